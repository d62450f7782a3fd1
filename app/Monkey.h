#pragma once
// Plays the game from the title at random, as a careless player would: taps on the named buttons that are
// live, taps anywhere, long presses, the back key and waits, a whole frame at a time, from a seed. When the
// game quits (the back key on the title) it is started again over the same save folder. A long run is played in
// legs, each from a fresh start: from the title, and from the town of a play-through further on, where the leg
// runs the story event that leads on (the station's, into the dungeon; the highway ramp's, into the chase) by
// taps before it plays at random, so that the screens deep in the story are played too. The run fails on a
// handler fault (an empty reference or an exception that abandoned a handler), on a leak, when no tap is
// taken for lockSeconds of game time (a lock never released, or a screen with no live button) and, in a
// sanitized build, reports the seed and the last actions before a sanitizer ends the process.
//
//   MonkeyOptions o;
//   o.frames = 10000;
//   o.seed = 7;
//   MonkeyResult r = Monkey(o).Run();
//   if (!r.ok) std::cerr << r.Report();
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "engine/scene/Ref.h"

class Game;
class GameObject;

struct MonkeyOptions {
    int frames = 10000;
    uint64_t seed = 1;
    // Empty: a fresh folder in the temporary directory, removed afterwards.
    std::string saveDir;
    // Game time without any tap taken before the run fails.
    float lockSeconds = 30;
    // How many of the last actions a failure lists.
    int history = 40;
    // A leak check over the whole run once the game is gone (needs the leak sanitizer).
    bool checkLeaks = true;
    // Off: the back key is never pressed (and the title never quits).
    bool backKey = true;
    // Frames of each leg; 0: a third of the run, at least 1,000 and at most 10,000.
    int legFrames = 0;
    // Called on each start of the game once it has booted (tests plant faults with it).
    std::function<void(Game&)> onStart;
};

struct MonkeyAction {
    int frame = 0;
    std::string what;
};

struct MonkeyResult {
    bool ok = true;
    std::string failure;  // what went wrong, with the state of the screen
    int framesRun = 0;
    int framesAsked = 0;  // the run's length, which sets its legs: the replay asks for the same
    int restarts = 0;
    std::vector<MonkeyAction> lastActions;
    std::set<std::string> tapped;  // every named object tapped or pressed
    std::set<std::string> errors;  // distinct error and warning lines of the log (not faults by themselves)
    std::map<std::string, float> longestLocks;  // each of the game's input locks: its longest hold (seconds)
    std::set<std::string> screens;              // the screens the run reached ("town", "battle", "dungeon", ...)
    // Resident memory of the process in kB: its peak, after the first tenth of the run and at its end (play that
    // keeps what it no longer needs shows as the end above the first tenth).
    long peakKb = 0, earlyKb = 0, lateKb = 0;
    uint64_t seed = 0;

    // The seed, the failure and the last actions, for a person to replay it.
    std::string Report() const;
};

class Monkey {
public:
    explicit Monkey(MonkeyOptions options);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    MonkeyResult Run();

    // Named objects a tap would reach now: active, with a live handler of taps (an interactable button, an
    // enabled trigger or target). `reachableOnly` keeps those whose centre is not covered by something else.
    static std::vector<GameObject*> LiveButtons(bool reachableOnly);

private:
    bool StartGame();
    void StopGame();
    void Step();  // one frame, then the checks
    void Fail(const std::string& why);
    void Note(std::string what);
    void Act();
    void CheckInput();
    void CheckLocks();
    void NoteScreens();
    void StartLeg(int leg);
    bool TapNamed(const std::string& name);
    void Settle(int frames);
    void NoteMemory();
    std::string DescribeScreen() const;
    int Roll(int n);
    GameObject* Pick(const std::vector<GameObject*>& live);

    MonkeyOptions options_;
    AppOptions appOptions_;
    std::string ownSaveDir_;
    std::unique_ptr<Game> game_;
    std::mt19937_64 rng_;
    MonkeyResult result_;
    std::deque<MonkeyAction> history_;
    std::map<std::string, int> tapCount_;
    // Frames each of the game's input locks has been held without a break.
    std::map<std::string, int> lockHeld_;
    int logCallback_ = -1;
    int frame_ = 0;
    int legs_ = 0;                // legs begun
    int nextLegFrame_ = 0;        // the frame the next leg begins at
    int lastInputFrame_ = 0;      // the last frame a tap would have been taken
    bool sawLiveButton_ = false;  // since lastInputFrame_: something was live but covered
};
