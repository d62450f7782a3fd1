// The director's side of the action runner: the DRIVER LINK's cut-in bars and its slow-motion flash.
#include "battle/BattleManager.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"

// The scale goes back to 1, not to its earlier value, under the same key that set it.
Routine BattleManager::WaitSlow_2(float wait, float scale) {
    TimeScale::Set(scale, "WaitSlow_2");
    co_await Wait(wait);
    TimeScale::Set(1, "WaitSlow_2");
}

Routine BattleManager::LinkFade(float wait) {
    if (!OP_FXFLG || !OUGI_UP || !OUGI_DOWN) co_return;
    Tween::LocalMove(OUGI_UP->transform(), {10, 1026, 0}, 0.1f).SetEase(Ease::OutCirc);
    Tween::LocalMove(OUGI_DOWN->transform(), {10, -750, 0}, 0.1f).SetEase(Ease::OutCirc);
    // The wait starts together with the slide-in, so 0.1 s of it is spent moving.
    co_await Wait(wait);
    // Checked again because either bar may have gone while the coroutine was suspended.
    if (!OUGI_UP || !OUGI_DOWN) co_return;
    Tween::LocalMove(OUGI_UP->transform(), {10, 2026, 0}, 0.1f).SetEase(Ease::InCirc);
    Tween::LocalMove(OUGI_DOWN->transform(), {10, -2026, 0}, 0.1f).SetEase(Ease::InCirc);
}
