#pragma once
// Plays the running motorbike chase as a player would, through the real bike panel: the shot button is held
// with a finger, the weapons are tapped, and the bike is steered with the keyboard's W, A, S and D (the same
// handlers as the steering buttons). It reads only what the screen shows: where the bike, the enemies and
// their shots are. It gives up after a cap of game time saying what it was waiting for. Tests use it.
//
//   ChasePlayer player(driver, {ChasePlayer::Style::Careful});
//   if (player.Play() != ChasePlayer::Outcome::Won) FAIL() << player.why();
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/scene/Ref.h"

class BattleManager;
class Driver;
class GameObject;

class ChasePlayer {
public:
    enum class Outcome {
        Won,      // the result panel is up
        Lost,     // the lose panel is up
        Stalled,  // the cap was reached: why() says what was waiting
    };
    // How it plays:
    // - Careful: steers the bike level with the weakest enemy and behind it, so its shots fly at it; slashes
    //   the beams that come along its row (a parry) and shoots straight after;
    // - HoldFire: holds the shot button with the gun the panel chose and never steers (careless).
    enum class Style { Careful, HoldFire };
    struct Options {
        Style style = Style::Careful;
        // Game time the chase may take to reach its result (60 frames a second).
        float maxSeconds = 600;
    };

    ChasePlayer(Driver& driver, Options options);

    // Frames until the chase's result (or the cap).
    Outcome Play();
    Outcome Result() const;  // Stalled while the chase still runs

    // One line per event worth a look afterwards: a wave's start, a hit taken, a parry, the end.
    const std::vector<std::string>& log() const { return log_; }
    float secondsPlayed() const { return static_cast<float>(frames_) / 60.0f; }
    int parries() const { return parries_; }
    int hitsTaken() const { return hitsTaken_; }
    const std::string& why() const { return why_; }
    // The enemies that stood still for longer than any flight script rests while they were alive and the
    // driver fought on ("" when every one kept flying).
    const std::string& stillEnemies() const { return still_; }

private:
    Ref<BattleManager> Director() const;
    void Frame(BattleManager& bm);
    void Careful(BattleManager& bm);
    // Holds one steering key (or none) toward `goal`, a place in the director.
    void SteerTo(const Vector3& at, const Vector3& goal);
    void Hold(const std::string& key);
    void Shoot(bool on);
    // The enemy shots' places this frame beside their earlier ones.
    void WatchShots(const BattleManager& bm);
    // Whether an enemy shot is on its way along the bike's row and about to reach the slash.
    bool BeamComing(const BattleManager& bm, const Vector3& at) const;
    void Note(const std::string& line);
    void WatchEnemies(const BattleManager& bm);

    // An enemy shot as seen so far: where it first showed, where it was the last two frames.
    struct Seen {
        float firstX = 0, prevX = 0, lastX = 0;
        int frames = 0;
    };

    Driver& driver_;
    Options options_;
    std::vector<std::string> log_;
    std::string held_;       // the steering key held
    bool shooting_ = false;  // the shot button is held
    int frames_ = 0;
    int parries_ = 0;
    int hitsTaken_ = 0;
    int lastHP_ = -1;
    int wave_ = 0;
    bool wasParrying_ = false;
    bool reversed_ = false;                    // the open parry has been answered
    int slashFrames_ = 0;                      // frames since the slash was chosen (0: not chosen by the player)
    std::unordered_map<uint64_t, Seen> seen_;  // by the shot's object
    struct Flying {
        Vector3 at;
        int movedAt = 0;  // the frame it last moved
        bool told = false;
    };
    std::unordered_map<uint64_t, Flying> flying_;  // by the enemy's object
    std::string still_;
    std::string why_;
};
