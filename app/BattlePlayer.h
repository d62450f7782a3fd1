#pragma once
// Plays the running battle as a player would (carefully or not, see Cards), through the real event system on the real
// objects: whenever the party may choose, each living member taps cards from its hand up to its action points, then the
// ACTION button commits, and frames run until the next choice or the result. It keeps a log of every turn (who chose
// which cards) and every number the battle showed, for a determinism check to compare, and gives up after a cap of
// turns or frames saying what it was waiting for. Tests and benchmarks both use it.
//
//   BattlePlayer player(driver);
//   if (player.Play() != BattlePlayer::Outcome::Won) FAIL() << player.why();
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Ref.h"

class BattleManager;
class BcUiManager;
class Status;
class Driver;
class GameObject;

class BattlePlayer {
public:
    enum class Outcome {
        Won,      // the result panel takes its tap
        Lost,     // the lose panel is up
        Left,     // the battle is over and its director gone (an escape, or an end by other means)
        Stalled,  // a cap was reached, or a tap did not land: why() says what was waiting
    };
    // Which of a member's cards it taps and where it aims them:
    // - Careful: the party strikes the weakest enemy together, and a member low on HP drinks a battle potion
    //   from its pockets, or heals and guards, before it strikes;
    // - DamagingFirst: the damaging cards first at whatever the cursor stands on, HP never minded (careless);
    // - NeverDamaging: never a damaging card (the party only guards, heals and waits, so the enemies win).
    enum class Cards { Careful, DamagingFirst, NeverDamaging };
    struct Options {
        Cards cards = Cards::DamagingFirst;
        int maxTurns = 60;
        // Game time one turn may take to come back to a choice or a result (60 frames a second).
        int maxFramesPerTurn = 60 * 90;
        // Watching for the numbers costs a look at every object each frame; a benchmark may turn it off.
        bool recordNumbers = true;
        // The soul a careful member keeps for an ability still to come (a guided form change): it drinks a potion
        // only while its SP is above this, and plays no soul-paid heal that would take it below.
        int keepSoul = 0;
        // Called after every frame the player runs (a test's watch on the battle).
        std::function<void()> everyFrame;
    };

    explicit BattlePlayer(Driver& driver);
    BattlePlayer(Driver& driver, Options options);

    // Turns until the battle's result (or a stall).
    Outcome Play();
    // Frames until the party may choose or the battle has a result; false (with why()) at the cap.
    bool WaitForChoice(int maxFrames);
    // One choice and its commit: the cards tapped, then ACTION. False (with why()) when a tap did not land.
    bool ChooseAndCommit();
    // The escape button, once the party may choose; true when the battle was left. A failed escape costs the
    // turn (the enemies act): false, and why() says so.
    bool Escape();

    // What the screen shows now.
    bool PartyMayChoose() const;
    Outcome Result() const;  // Stalled while the battle still runs

    // One line per turn ("turn 3 wave 1: NAME SLASH HEAT | NAME2 -") and per number shown ("  120").
    const std::vector<std::string>& log() const { return log_; }
    // The numbers shown, in the order they appeared.
    const std::vector<std::string>& numbers() const { return numbers_; }
    int turnsPlayed() const { return turns_; }
    int framesRun() const { return frames_; }
    const std::string& why() const { return why_; }

private:
    Ref<BattleManager> Director() const;
    // Why the party may not choose now: the first object or flag in the way ("" when it may); the turn's
    // state in detail when `explain`.
    std::string Waiting(bool explain = true) const;
    void Frame();
    void WatchNumbers();
    bool TapCard(const Ref<GameObject>& card, std::string& line);
    // The careful player's aim: the living enemy with the least HP left, tapped unless the cursor is on it.
    bool AimAtTheWeakest(BattleManager& bm, std::string& line);
    // A member whose pile and hand are spent taps its reload prompt (closing the first reload's page).
    bool Reload(BcUiManager& ui, Status& s, std::string& line);
    // A careful member low on HP: its ITEM button, the first item of the window that heals HP, and the tap on
    // the member's card that uses it (nothing when the window holds none).
    bool DrinkPotion(BattleManager& bm, BcUiManager& ui, Status& s, std::string& line);

    Driver& driver_;
    Options options_;
    std::vector<std::string> log_, numbers_;
    std::unordered_set<unsigned long long> seenNumbers_;
    int turns_ = 0;
    int frames_ = 0;
    std::string why_;
    mutable Ref<GameObject> director_;  // the director's object, as last found
};
