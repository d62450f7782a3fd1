/*
 * Gives the timing and retargeting of the hits that follow the first one of an enemy's multi-hit
 * card. After picks the card's waits and reroll flags, and Build pairs them up and marks the final
 * hit.
 */
#include "actions/rules/EnemyChainSchedule.h"

namespace {

// `rerolls[i]` for each later hit; the final one is the last entry.
std::vector<ChainHit> Build(std::initializer_list<float> waits, std::initializer_list<bool> rerolls) {
    std::vector<ChainHit> out;
    auto r = rerolls.begin();
    for (float w : waits) out.push_back({w, *r++, false});
    if (!out.empty()) out.back().last = true;
    return out;
}

}  // namespace

bool EnemyChainSchedule::IsChain(ESPID kind) {
    const int k = static_cast<int>(kind);
    // Relies on the chain kinds being consecutive in ESPID; a value added between these two would
    // count as a chain, yet get an empty schedule without a case in After.
    return k >= static_cast<int>(ESPID::WSHOT) && k <= static_cast<int>(ESPID::MULTISTINGER_4);
}

std::vector<ChainHit> EnemyChainSchedule::After(ESPID kind) {
    switch (kind) {
        case ESPID::WSHOT:
        case ESPID::MULTISLASH_2:
        case ESPID::MULTISTINGER_2:
            return Build({0.4f}, {true});
        case ESPID::TSHOT:
            return Build({0.5f, 0.5f}, {true, true});
        case ESPID::HACHINOS:
            // Seven later hits make eight in all, the last 2.1 seconds after the first.
            return Build({0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f, 0.3f}, {true, true, true, true, true, true, true});
        case ESPID::SHOTGUN:
            // No rerolls, so no new target is drawn between these hits.
            return Build({0.5f, 0.5f}, {false, false});
        case ESPID::QTBULLET:
        case ESPID::QIBULLET:
            return Build({0.5f, 0.5f, 0.5f}, {false, false, false});
        case ESPID::MULTIARMS_3:
            return Build({0.4f, 0.6f}, {true, true});
        case ESPID::MULTIARMS_5:
            return Build({0.5f, 0.45f, 0.4f, 0.6f}, {true, true, true, true});
        case ESPID::MULTISLASH_4:
        case ESPID::MULTISTINGER_4:
            return Build({0.3f, 0.3f, 0.3f}, {true, true, true});
        default:
            return {};
    }
}
