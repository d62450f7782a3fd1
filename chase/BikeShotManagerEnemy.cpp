// An enemy's flight script and volleys: a cyclic list of moves through stage slots, each with the volleys
// fired during it (beams, eruptions at slots, shots along a path).
#include <string>

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/BikeShotManager.h"
#include "chase/ShotDestruct.h"
#include "chase/rules/FlightTimes.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"

namespace {
// Trims the six decimals of to_string for the log: 1.5 goes from 1.500000 to 1.5, and 2 goes from
// 2.000000 to 2. with its dot, then to 2.
std::string Seconds(float s) {
    std::string t = std::to_string(s);
    while (t.size() > 1 && t.back() == '0') t.pop_back();
    if (!t.empty() && t.back() == '.') t.pop_back();
    return t;
}
}  // namespace

float BikeShotManager::CalcWait(const std::vector<Enemy::EnemyShot>& es) const { return VolleyTime(es); }

// The flag lets the script start once, so repeated calls cannot run two scripts on one enemy.
// StopCoEB does not reset it.
void BikeShotManager::StartCoEB() {
    if (coEBStarted_) return;
    coEBStarted_ = true;
    CoEB = StartCoroutine(CoEnemyBehavior());
}

// Stops the flight script alone. Volleys already started are separate routines and check for death
// themselves.
void BikeShotManager::StopCoEB() {
    if (CoEB) StopCoroutine(CoEB);
}

// The script is copied once before the first wait, but the record is fetched again on every pass,
// so a death ends the loop at the next move. An empty script or a missing record ends it too.
Routine BikeShotManager::CoEnemyBehavior() {
    std::vector<Enemy::EnemyBehavior> script;
    if (auto c = Record()) script = c->ENEMYBEHAVIORs;
    co_await Wait(1);
    int index = 0;
    while (true) {
        std::shared_ptr<CData> c = Record();
        if (script.empty() || !c || c->DEATH) co_return;
        const Enemy::EnemyBehavior b = script[static_cast<size_t>(index)];
        // Not awaited, so the volleys run alongside the move started below.
        if (!b.ESes.empty()) StartCoroutine(CoEnemeyShot(b.ESes));
        Debug::Log(std::to_string(index) + "のムーブ" + Seconds(b.MoveWait) + "秒");
        Ref<::BattleManager> bm = Director();
        // One slot gives a straight move and two or more a curve through them all. With no slots
        // the enemy holds its place, and the waits still run.
        if (bm && b.PATH.size() == 1) {
            Tween::LocalMove(transform(), bm->pos.GetPOS(b.PATH[0], true), b.MoveWait).SetEase(Ease::Linear);
        } else if (bm && b.PATH.size() >= 2) {
            std::vector<Vector3> points;
            for (EPOS slot : b.PATH) points.push_back(bm->pos.GetPOS(slot, true));
            Tween::LocalPath(transform(), points, MoveTime(b), PathType::CatmullRom, 10).SetEase(Ease::Linear);
        }
        Debug::Log(std::to_string(index) + "のムーブ終了" + Seconds(b.NextBehaviorWait) + "秒待機");
        co_await Wait(b.MoveWait);
        // With MoveWait 2, NextBehaviorWait 1 and a volley time of 3, the next move begins 6 s
        // after this one.
        co_await Wait(b.NextBehaviorWait + CalcWait(b.ESes));
        index = NextBehaviorIndex(index, static_cast<int>(script.size()));
    }
}

// The list is taken by value because the routine outlives the caller's loop variable. ShotWait is
// served before and after each entry: with ShotWait 0.5, Vallet 3 and ValletWait 0.2, bullets
// leave at 0.5, 0.7 and 0.9 s and the entry ends at 1.6 s.
Routine BikeShotManager::CoEnemeyShot(std::vector<Enemy::EnemyShot> es) {
    for (const Enemy::EnemyShot& s : es) {
        co_await Wait(s.ShotWait);
        for (int j = 0; j < s.Vallet; ++j) {
            std::shared_ptr<CData> c = Record();
            // After death the remaining bullets are skipped without their waits.
            if (!c || c->DEATH) continue;
            FireBullet(s, j);
            co_await Wait(s.ValletWait);
        }
        co_await Wait(s.ShotWait);
    }
}

void BikeShotManager::FireBullet(const Enemy::EnemyShot& s, int j) {
    Ref<::BattleManager> bm = Director();
    const Vector3 p = transform()->localPosition;
    const Vector3 muzzle{p.x + 50, p.y, 0};
    if (s.TYPE == ESHOTTYPE::E_BEAM || s.TYPE == ESHOTTYPE::E_PSYFLAME) {
        PlayClip(PsyFlameShotSE, 1);
        PlayAt(PsyFlameSUBFX_P, muzzle);
        // The flight lasts ValletWait, so a beam reaches its end as the next bullet falls due.
        if (Ref<GameObject> beam = PlayAt(ESHOT_BEAMFX_P, muzzle))
            if (auto sd = beam->GetComponent<ShotDestruct>())
                sd->tweener =
                    Tween::LocalMove(beam->transform(), {p.x + 1000, p.y, 0}, s.ValletWait).SetEase(Ease::InExpo);
    } else if (s.TYPE == ESHOTTYPE::E_VOLCAN) {
        PlayClip(PsyFlameShotSE, 1);
        PlayAt(PsyFlameSUBFX_P, muzzle);
        // Bullet j erupts at slot j of PATH, so the path needs at least Vallet slots; beyond that
        // only the warning is logged for the effect.
        if (j < static_cast<int>(s.PATH.size()) && bm) {
            PlayAt(ESHOT_VOLAN_P, bm->pos.GetPOS(s.PATH[static_cast<size_t>(j)], true));
        } else {
            Debug::LogWarning("BikeShotManager: an eruption volley has no slot for bullet " + std::to_string(j));
        }
        StartCoroutine(PlayAlertAndFire(ESHOT_VOLAN_ALERTSE, ESHOT_VOLAN_SE, 0));
    } else {
        PlayAt(PsyFlameSUBFX_P, muzzle);
        // The remaining types reuse the beam object but fly it through all the slots of PATH
        // within ValletWait.
        if (Ref<GameObject> shot = PlayAt(ESHOT_BEAMFX_P, muzzle); shot && bm && !s.PATH.empty()) {
            std::vector<Vector3> points;
            for (EPOS slot : s.PATH) points.push_back(bm->pos.GetPOS(slot, true));
            if (auto sd = shot->GetComponent<ShotDestruct>())
                sd->tweener = Tween::LocalPath(shot->transform(), points, s.ValletWait, PathType::CatmullRom, 10)
                                  .SetEase(Ease::Linear);
        }
    }
}

// Six beeps at 0.15 s plus 0.25 s put the camera shake and the eruption sound 1.15 s after the
// start. The last parameter is unnamed and has no effect on this timing.
Routine BikeShotManager::PlayAlertAndFire(AudioClipPtr alert, AudioClipPtr fire, float) {
    for (int beep = 0; beep < 6; ++beep) {
        PlayClip(alert, 1);
        co_await Wait(0.15f);
    }
    co_await Wait(0.25f);
    if (Ref<::BattleManager> bm = Director()) bm->ShakeCamera(0.05f, 20, 30);
    PlayClip(fire, 1);
}
