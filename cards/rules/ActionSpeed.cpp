/*
 * Works out the speed of party members and enemies as a scaled base times a random roll, with
 * boosts for selected union cards applied to a speed passed in.
 */
#include "cards/rules/ActionSpeed.h"

#include "engine/core/Debug.h"

bool ColdBridge(DUN::EDUNGEONID dungeon, bool bridgeSceneCleared, int armourId) {
    return dungeon == DUN::EDUNGEONID::D5_5_BRIDGE && !bridgeSceneCleared && armourId != 2006;
}

double PartySpeed(const PartySpeedContext& c, RandomSource& random) {
    double spd = c.spd + c.spdx;
    if (c.alternateForm) spd *= 1.25;
    if (c.coldBridge) {
        const double before = spd;
        spd *= 0.5;
        Debug::Log("れいきでスピードダウン:" + std::to_string(before) + "⇨" + std::to_string(spd));
    }
    const float s = static_cast<float>(spd);
    // A scaled speed of 100 rolls between 60 and 150. The card factors below then multiply up: two
    // QUICK cards give x1.5625.
    spd = random.Range(s * 0.6f, s * 1.5f);
    for (ESPTYPE t : c.handSpeedTypes) {
        if (t == ESPTYPE::QUICK) spd *= 1.25;
        if (t == ESPTYPE::HEAVY) spd *= 0.75;
    }
    // Comes last so that it replaces the roll, though the random draw has been used.
    if (c.opening) spd = 99999;
    return spd;
}

double EnemySpeed(int spd, int spdx, bool broken, RandomSource& random) {
    const float s = static_cast<float>(spd + spdx);
    const double rolled = random.Range(s * 0.8f, s * 1.5f);
    // The roll is drawn even for a broken enemy.
    return broken ? 0.0 : rolled;
}

double UnionSpeedBoost(double speed, const std::vector<ESPID>& selectedUnionKinds) {
    // Boosts stack, so two such cards make x4.
    for (ESPID k : selectedUnionKinds) {
        if (k == ESPID::SONICSHOOT || k == ESPID::SONICBLOW || k == ESPID::DAYBREAK) {
            speed *= 2;
            Debug::Log(std::string(EnumName(k)) + "で行動順アップ！");
        }
    }
    return speed;
}
