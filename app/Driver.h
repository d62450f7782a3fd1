#pragma once
#include <optional>
#include <string>

class Game;

// Drives a running game like a player: taps through the event system, the back key, whole 1/60 s frames.
// Scenario tests and driver scripts use the same class.
class Driver {
public:
    explicit Driver(Game& game) : game_(game) {}

    void RunFrames(int frames);
    // Whole frames: the smallest count whose time reaches `seconds`.
    void RunSeconds(float seconds);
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
