#pragma once
#include <optional>
#include <string>

class Game;

// Real frames timed from the start of one to the start of the next (in a window that includes the wait for
// the next 1/60 s): what a player sees. And each frame's own work (update, layout, drawing, the present's
// hand-over), without that wait: what is judged against the frame's budget.
struct FrameTimes {
    int frames = 0;
    double seconds = 0;         // wall time of them all
    double worstMs = 0;         // the longest frame
    int missed = 0;             // frames that took half a frame or more over the 1/60 s
    double cpuMsPerFrame = 0;   // the process's processor time (every thread), per frame
    double workMsPerFrame = 0;  // a frame's time less its wait for its turn to show, on average
    double worstWorkMs = 0;     // ... and the most of it
};

// Drives a running game like a player: taps through the event system, the back key, whole 1/60 s frames.
// Scenario tests and driver scripts use the same class.
class Driver {
public:
    explicit Driver(Game& game) : game_(game) {}

    void RunFrames(int frames);
    // Whole frames: the smallest count whose time reaches `seconds`.
    void RunSeconds(float seconds);
    // Runs frames for `seconds` of wall time (whole frames), timing each.
    FrameTimes TimeFrames(float seconds);
    bool RunUntilActive(const std::string& name, float seconds);
    template <class Pred>
    bool RunUntil(Pred pred, float seconds) {
        for (int f = FramesFor(seconds); f > 0 && !QuitRequested(); --f) {
            if (pred()) return true;
            RunFrames(1);
        }
        return pred();
    }

    // False when no active object has that name.
    bool Tap(const std::string& name);
    bool Press(const std::string& name);
    bool Release(const std::string& name);
    void TapAt(float x, float y);
    void Back();
    bool Key(const std::string& key, bool down);

    bool IsActive(const std::string& name) const;
    std::optional<std::string> TextOf(const std::string& name) const;
    bool LogContains(const std::string& text) const;
    bool QuitRequested() const;

    bool Screenshot(const std::string& file, std::string& why);
    bool Dump(const std::string& file, std::string& why);

    static int FramesFor(float seconds);
    Game& game() { return game_; }

private:
    Game& game_;
};
