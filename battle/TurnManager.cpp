/*
 * Turn is a timeline of waits, with the tweens running alongside. The banner moves in at once, the
 * caption is written at 0.1 s, and the exit starts at 0.55 s and takes 0.1 s.
 */
#include "battle/TurnManager.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

std::string TurnManager::Caption(int count) {
    char digits[16];
    // Three is a minimum width: 7 gives 007 and 1234 stays 1234. Sixteen characters hold any
    // 32-bit int with its sign.
    std::snprintf(digits, sizeof digits, "%03d", count);
    return std::string("<< TURN ") + digits;
}

Routine TurnManager::Turn(int count) {
    Tween::LocalMove(Ref<Transform>(transform()), {0, 280, 0}, 0.05f).SetEase(Ease::InCirc);
    co_await Wait(0.1f);
    if (SDTEXT) {
        SDTEXT->text = Caption(count);
        Tween::LocalMove(Ref<Transform>(SDTEXT->transform()), {-50, 50, 0}, 0.2f).SetEase(Ease::OutCirc);
    }
    co_await Wait(0.1f);
    co_await Wait(0.35f);
    Tween::LocalMove(Ref<Transform>(transform()), {-2000, 280, 0}, 0.1f).SetEase(Ease::InCirc);
}
