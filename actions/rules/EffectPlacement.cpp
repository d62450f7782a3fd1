/*
 * Maps a card's effect position to an anchor and offset, with one table for each situation: party
 * hit, enemy hit and secondary step. The same EFXPOS can land differently in each, so a change to
 * one table does not carry over. Where a table answers with travels, the Place holds no position,
 * and FlightOf supplies the start and path instead. Positions a table doesn't list come back with
 * Anchor::NONE.
 */
#include "actions/rules/EffectPlacement.h"

#include "engine/core/Random.h"

namespace EffectPlacement {

namespace {

Place On(Anchor anchor, Vector3 at) {
    Place p;
    p.anchor = anchor;
    p.at = at;
    return p;
}

Place Travels() {
    Place p;
    p.travels = true;
    return p;
}

}  // namespace

Place PartyHit(EFXPOS pos, const Actors& a, RandomSource& random) {
    switch (pos) {
        case EFXPOS::SELF: {
            Place p = On(Anchor::SELF, {});
            p.templateOffset = true;
            return p;
        }
        case EFXPOS::NEAR:
            return On(Anchor::SELF, {-60, 0, 0});
        case EFXPOS::TARGET: {
            Place p = On(Anchor::TARGET, {});
            p.resetsDamageCount = a.targetOnParty;
            return p;
        }
        case EFXPOS::SELF_FOOT_STAY:
            // A height of 100 puts this 120 below the actor; EnemyHit uses 1.0 times the height
            // and SubStep 1.5.
            return On(Anchor::STAGE, a.self - Vector3{0, 1.2f * a.selfHeight, 0});
        case EFXPOS::TARGET_OVER: {
            // With a target in the party the effect goes over the actor itself. Depth is flattened
            // to 0 either way.
            const Vector3& from = a.targetOnParty ? a.self : a.target;
            return On(Anchor::STAGE, {from.x, from.y, 0});
        }
        case EFXPOS::TARGET_RANDOM: {
            // Whole-number jitter, x drawn before y; swapping the draws would change the result
            // for a given random sequence.
            const int r = random.Range(-10, 10);
            const int s = random.Range(-10, 10);
            return On(Anchor::TARGET, {static_cast<float>(r), static_cast<float>(s), 0});
        }
        case EFXPOS::SELF_TO_TARGET:
        case EFXPOS::SELF_TO_TARGET_HORMING:
            return Travels();
        case EFXPOS::TARGET_WITH: {
            Place p = On(Anchor::TARGET, {});
            p.follows = true;
            return p;
        }
        case EFXPOS::SELF_WITH:
            return On(Anchor::SELF, {});
        default:
            return {};
    }
}

// Uses fixed stage positions except for SELF_WITH, which sits under the actor. TARGET_WITH is
// treated as TARGET here and does not follow, and travelling positions are not placed.
Place EnemyHit(EFXPOS pos, const Actors& a) {
    switch (pos) {
        case EFXPOS::SELF:
            return On(Anchor::STAGE, a.self);
        case EFXPOS::NEAR:
            return On(Anchor::STAGE, a.self + Vector3{100, 0, 0});
        case EFXPOS::TARGET:
        case EFXPOS::TARGET_WITH:
            return On(Anchor::STAGE, a.target);
        case EFXPOS::SELF_FOOT_STAY:
            return On(Anchor::STAGE, a.self - Vector3{0, a.selfHeight, 0});
        case EFXPOS::TARGET_OVER:
            return On(Anchor::STAGE, a.target + Vector3{0, 100, 0});
        case EFXPOS::SELF_WITH:
            return On(Anchor::SELF, {});
        default:
            return {};
    }
}

Place SubStep(EFXPOS pos, const Actors& a) {
    switch (pos) {
        case EFXPOS::SELF:
            return On(Anchor::SELF, {0, 0, -50});
        case EFXPOS::NEAR:
        case EFXPOS::SELF_LEFT:
            return On(Anchor::SELF, {-60, 0, 0});
        case EFXPOS::TARGET:
            return On(Anchor::TARGET, {});
        case EFXPOS::TARGET_WITH: {
            Place p = On(Anchor::TARGET, {});
            p.follows = true;
            return p;
        }
        case EFXPOS::SELF_FOOT:
            return On(Anchor::SELF, {0, -80, 0});
        case EFXPOS::SELF_STAY:
            return On(Anchor::STAGE, a.self);
        case EFXPOS::SELF_FOOT_STAY:
            return On(Anchor::STAGE, a.self - Vector3{0, 1.5f * a.selfHeight, 0});
        case EFXPOS::NEAR_STAY:
            return On(Anchor::STAGE, a.self + Vector3{-80, 20, 0});
        case EFXPOS::RANGE:
            // A fixed spot on the stage, whoever acts or is targeted.
            return On(Anchor::STAGE, {-200, 55, -100});
        case EFXPOS::SELF_TO_TARGET:
        case EFXPOS::SELF_TO_TARGET_HORMING:
            return Travels();
        case EFXPOS::SELF_WITH:
            return On(Anchor::SELF, {});
        default:
            return {};
    }
}

Flight FlightOf(EFXPOS pos, ESPID card, const Vector3& self, const Vector3& target, bool targetOnParty,
                RandomSource& random) {
    Flight f;
    // The homing path ignores the card. It passes a point 60 or more to the right of the target,
    // then ends within 30 of it on each axis, so the last point is rarely the exact target.
    if (pos == EFXPOS::SELF_TO_TARGET_HORMING) {
        const float a = static_cast<float>(random.Range(60, 120));
        const float b = static_cast<float>(random.Range(-50, 50));
        const float c = static_cast<float>(random.Range(-30, 30));
        const float d = static_cast<float>(random.Range(-30, 30));
        f.start = self + Vector3{-40, 20, 0};
        f.points = {target + Vector3{a, b, 0}, target + Vector3{c, d, 0}};
        return f;
    }
    if (card == ESPID::SHOT) {
        // A SHOT starts beside the target, not at the actor: 50 to the left of a party member, 50
        // to the right of an enemy.
        f.start = targetOnParty ? target - Vector3{50, 0, 0} : target + Vector3{50, 0, 0};
    } else if (card == ESPID::FBALL) {
        f.start = self + Vector3{80, 60, 0};
        f.straight = true;
    } else {
        f.start = self + Vector3{-80, 20, 0};
    }
    f.points = {f.start, target};
    // A straight flight needs only its destination, so the start is dropped from the points and
    // kept in f.start alone.
    if (f.straight) f.points = {target};
    return f;
}

}  // namespace EffectPlacement
