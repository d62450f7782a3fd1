/*
 * Plays the cut caption: after a delay it fills the labels that exist, then fades and slides
 * itself in together.
 */
#include "cutscenes/CutInfoManager.h"

#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/LongLivedObjects.h"

Routine CutInfoManager::Play(std::string name, int ep, std::string place) {
    (void)ep;
    co_await Wait(kDelay);
    // Tested after the wait, so switching off during the delay still counts.
    if (OFF) co_return;
    if (EP) EP->text = place.empty() ? "EPISODE" : place;
    if (NAME) NAME->text = name;
    LongLived::FadeGroup(GetComponent<CanvasGroup>(), 1, 0.4f);
    Tween::LocalMove(transform(), {-262, 660, 0}, 0.3f).SetEase(Ease::OutCirc);
}
