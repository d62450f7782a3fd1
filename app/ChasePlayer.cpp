#include "app/ChasePlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/BikeShotManager.h"
#include "chase/BikeUIManager.h"
#include "chase/ChaseRoad.h"
#include "chase/ShootingPlayerManager.h"
#include "chase/ShotDestruct.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "shell/LongLivedObjects.h"

namespace {

// What the player knows of the bike from looking at it: the slash cuts a circle 75 ahead of the bike, about
// 60 wide each way, a moment after the button goes down; the bike's own body is about 40 wide each way.
constexpr float kSlashAhead = 75;
constexpr float kSlashReach = 70;
constexpr float kBodyReach = 60;
// The careful player keeps this far behind its aim (shots fly toward lower x, beams toward higher x).
constexpr float kGap = 210;
// No flight script rests this long between two moves.
constexpr int kStillFrames = 15 * 60;
// How far from an eruption's mark its blast reaches the bike.
constexpr float kBlastReach = 100;
// An enemy shot closer than this (in x, on the bike's row) makes it choose the slash.
constexpr float kWatch = 420;

bool Living(const Ref<Status>& s) { return s && s->charaData && !s->charaData->DEATH; }

}  // namespace

ChasePlayer::ChasePlayer(Driver& driver, Options options) : driver_(driver), options_(options) {}

Ref<BattleManager> ChasePlayer::Director() const { return LongLived::Director(); }

ChasePlayer::Outcome ChasePlayer::Result() const {
    Ref<BattleManager> bm = Director();
    if (!bm) return Outcome::Stalled;
    if (bm->LOSE && bm->LOSE->activeInHierarchy()) return Outcome::Lost;
    if (bm->WINFLG && bm->ResulButton && bm->ResulButton->activeInHierarchy()) return Outcome::Won;
    return Outcome::Stalled;
}

void ChasePlayer::Note(const std::string& line) {
    char at[32];
    std::snprintf(at, sizeof at, "%7.2f s ", secondsPlayed());
    log_.push_back(at + line);
}

ChasePlayer::Outcome ChasePlayer::Play() {
    const int cap = Driver::FramesFor(options_.maxSeconds);
    while (frames_ < cap && !driver_.QuitRequested()) {
        if (const Outcome r = Result(); r != Outcome::Stalled) {
            Note(r == Outcome::Won ? "won" : "lost");
            Hold("");
            Shoot(false);
            return r;
        }
        Ref<BattleManager> bm = Director();
        if (!bm) {
            why_ = "the director is gone";
            return Outcome::Stalled;
        }
        const int before = frames_;
        Frame(*bm);
        if (frames_ == before) {
            driver_.RunFrames(1);
            ++frames_;
        }
    }
    Hold("");
    Shoot(false);
    Ref<BattleManager> bm = Director();
    why_ = "no result after " + std::to_string(static_cast<int>(options_.maxSeconds)) + " s of game time";
    if (bm) {
        int alive = 0;
        for (const auto& e : bm->BCHARENEMYs) alive += Living(ComponentOf<Status>(e));
        why_ += ": wave " + std::to_string(wave_) + ", " + std::to_string(alive) + " enemies alive";
        if (Ref<Status> s = ComponentOf<Status>(bm->DCHARA); s && s->charaData)
            why_ += ", the driver at " + std::to_string(s->charaData->HP) + " HP";
        if (bm->WINFLG) why_ += ", won but no result panel";
    }
    return Outcome::Stalled;
}

void ChasePlayer::Frame(BattleManager& bm) {
    Ref<Status> me = ComponentOf<Status>(bm.DCHARA);
    if (!Living(me) || bm.WINFLG) return;
    if (auto chara = ComponentOf<CharaManager>(bm.CharaManager); chara && chara->Wave != wave_) {
        wave_ = chara->Wave;
        Note("wave " + std::to_string(wave_) + " of " + std::to_string(chara->WaveALL));
    }
    const int hp = me->charaData->HP;
    if (lastHP_ >= 0 && hp < lastHP_) {
        ++hitsTaken_;
        Note("hit: " + std::to_string(lastHP_) + " -> " + std::to_string(hp) + " HP");
    }
    lastHP_ = hp;
    if (bm.MOBILEFADE_FLG && !wasParrying_) {
        ++parries_;
        Note("parry");
    }
    wasParrying_ = bm.MOBILEFADE_FLG;
    WatchEnemies(bm);
    if (bm.BCHARENEMYs.empty()) return;
    if (options_.style == Style::HoldFire) {
        Shoot(true);
        return;
    }
    Careful(bm);
}

void ChasePlayer::WatchEnemies(const BattleManager& bm) {
    if (bm.RestartMobileFlg) return;
    for (const auto& e : bm.BCHARENEMYs) {
        Ref<Status> s = ComponentOf<Status>(e);
        if (!Living(s)) continue;
        const Vector3 at = e->transform()->localPosition;
        auto [it, added] = flying_.try_emplace(e->id().Packed(), Flying{at, frames_, false});
        Flying& f = it->second;
        if (added) continue;
        if (std::abs(at.x - f.at.x) + std::abs(at.y - f.at.y) > 0.01f) {
            f.at = at;
            f.movedAt = frames_;
        } else if (frames_ - f.movedAt > kStillFrames && !f.told) {
            f.told = true;
            still_ += s->charaData->NAME + " stood still from " + std::to_string(f.movedAt / 60) + " s; ";
            Note(s->charaData->NAME + " stopped flying");
        }
    }
}

void ChasePlayer::Hold(const std::string& key) {
    if (key == held_) return;
    if (!held_.empty()) driver_.Key(held_, false);
    if (!key.empty()) driver_.Key(key, true);
    held_ = key;
}

void ChasePlayer::Shoot(bool on) {
    if (on == shooting_) return;
    if (on ? driver_.Press("BUTTON_SHOT") : driver_.Release("BUTTON_SHOT")) ++frames_;
    shooting_ = on;
}

void ChasePlayer::SteerTo(const Vector3& at, const Vector3& goal) {
    const float dy = goal.y - at.y, dx = goal.x - at.x;
    if (dy > 8)
        Hold("w");
    else if (dy < -8)
        Hold("s");
    else if (dx < -25)
        Hold("a");
    else if (dx > 25)
        Hold("d");
    else
        Hold("");
}

void ChasePlayer::WatchShots(const BattleManager& bm) {
    std::unordered_map<uint64_t, Seen> now;
    for (const Transform* t : bm.transform()->children()) {
        Ref<ShotDestruct> sd = t->gameObject()->GetComponent<ShotDestruct>();
        if (!sd || sd->Shoter || sd->Death) continue;
        const uint64_t key = t->gameObject()->id().Packed();
        const float x = t->localPosition.x;
        Seen s{x, x, x, 0};
        if (auto it = seen_.find(key); it != seen_.end()) s = it->second;
        s.prevX = s.lastX;
        s.lastX = x;
        ++s.frames;
        now[key] = s;
    }
    seen_ = std::move(now);
}

bool ChasePlayer::BeamComing(const BattleManager& bm, const Vector3& at) const {
    const float slashX = at.x - kSlashAhead;
    for (const Transform* t : bm.transform()->children()) {
        Ref<ShotDestruct> sd = t->gameObject()->GetComponent<ShotDestruct>();
        if (!sd || sd->Shoter || sd->Death || sd->NoDeflect) continue;
        const Vector3 p = t->localPosition;
        if (std::abs(p.y - at.y) > kSlashReach) continue;
        auto it = seen_.find(t->gameObject()->id().Packed());
        if (it == seen_.end() || it->second.frames < 3) continue;
        const Seen& s = it->second;
        const float step = s.lastX - s.prevX;
        if (step <= 0.01f) continue;
        // Where it will be in one to three frames, its speed growing as it has grown so far.
        const float before = s.prevX - s.firstX, after = s.lastX - s.firstX;
        const float grow = before > 0.5f ? std::clamp(after / before, 1.0f, 2.5f) : 1.0f;
        float x = s.lastX, d = after;
        for (int k = 1; k <= 3; ++k) {
            if (grow > 1.01f) {
                d *= grow;
                x = s.firstX + d;
            } else {
                x += step;
            }
            if (x >= slashX - kSlashReach && x <= slashX + kSlashReach) return true;
        }
    }
    return false;
}

void ChasePlayer::Careful(BattleManager& bm) {
    Ref<BikeShotManager> bike = ComponentOf<BikeShotManager>(bm.DCHARA);
    Ref<BikeUIManager> panel = ComponentOf<BikeUIManager>(bm.UiBIKE);
    Ref<ShootingPlayerManager> steer = ComponentOf<ShootingPlayerManager>(bm.DCHARA);
    if (!bike || !panel || !steer) return;
    const Vector3 at = bm.DCHARA->transform()->localPosition;
    WatchShots(bm);

    // A parry is being played out: with the slash in hand, the shot button pressed again sends the beam back.
    if (bike->DEFLECT) {
        if (!reversed_ && bike->Slash_readyflg) {
            Shoot(false);
            Shoot(true);
            reversed_ = true;
            Note("reversal");
        }
        return;
    }
    reversed_ = false;

    // The aim: the living enemy with the least HP left.
    Ref<GameObject> aim;
    int least = std::numeric_limits<int>::max();
    for (const auto& e : bm.BCHARENEMYs) {
        Ref<Status> s = ComponentOf<Status>(e);
        if (Living(s) && s->charaData->HP < least) least = s->charaData->HP, aim = e;
    }
    if (!aim) {
        Hold("");
        Shoot(false);
        return;
    }
    const Vector3 target = aim->transform()->localPosition;
    // Level with it and behind it, within the road's bounds, and clear of the marks where the road will erupt.
    const Vector3 lo = ChaseRoad::InFrame({steer->bounds.xMin, steer->bounds.yMin, 0}),
                  hi = ChaseRoad::InFrame({steer->bounds.xMax, steer->bounds.yMax, 0});
    Vector3 goal{std::clamp(target.x + kGap, lo.x, hi.x), std::clamp(target.y, lo.y, hi.y), 0};
    bool near = false;
    for (const Transform* t : bm.transform()->children()) {
        Ref<ShotDestruct> sd = t->gameObject()->GetComponent<ShotDestruct>();
        if (!sd || sd->Shoter || sd->Death) continue;
        const Vector3 p = t->localPosition;
        if (sd->NoDeflect) {
            // Out of the blast's way: behind it, or above or below it where behind is past the road's end.
            for (const Vector3& place : {goal, at})
                if (std::abs(p.x - place.x) < kBlastReach && std::abs(p.y - place.y) < kBlastReach) {
                    if (p.x + kBlastReach + 20 <= hi.x)
                        goal.x = p.x + kBlastReach + 20;
                    else
                        goal.y = p.y > (lo.y + hi.y) / 2 ? lo.y : hi.y;
                }
            continue;
        }
        if (std::abs(p.y - at.y) <= kSlashReach + 20 && p.x < at.x && p.x > at.x - kWatch) near = true;
    }
    SteerTo(at, goal);

    // An enemy shot on its way along the row: the slash is chosen while it comes, and cuts as it arrives.
    if (bike->Slash_readyflg) {
        ++slashFrames_;
        Shoot(BeamComing(bm, at) && !bike->Slash_shotflg);
        if (!near && slashFrames_ > 40 && !bm.MOBILEFADE_FLG) {
            Shoot(false);
            if (!bike->HandGunReloading && !panel->TapAWaitFLG && driver_.Tap("BUTTON_A")) ++frames_;
            if (bike->HandGun_readyflg) slashFrames_ = 0;
        }
        return;
    }
    if (near && !panel->TapBWaitFLG) {
        Shoot(false);
        if (driver_.Tap("BUTTON_B")) ++frames_;
        slashFrames_ = 1;
        return;
    }
    if (!bike->HandGun_readyflg && !bike->HandGunReloading && !panel->TapAWaitFLG) {
        if (driver_.Tap("BUTTON_A")) ++frames_;
        return;
    }
    Shoot(bike->HandGun_readyflg && std::abs(target.y - at.y) < kBodyReach && target.x < at.x - 20);
}
