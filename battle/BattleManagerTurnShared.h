#pragma once
// Small lookups the turn loop's files share: an actor's parts, and whether it is out of the fight.
#include "actions/ActionManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"

namespace battle_turn {

template <class T>
Ref<T> Part(const Ref<GameObject>& holder) {
    return ComponentOf<T>(holder);
}
inline Ref<Status> StatusOf(const Ref<GameObject>& go) { return Part<Status>(go); }
inline Ref<ActionManager> ActorOf(const Ref<GameObject>& go) { return Part<ActionManager>(go); }
inline Ref<SPManager> CardOf(const Ref<GameObject>& go) { return Part<SPManager>(go); }
// The actor's battle card; empty when it has none.
inline Ref<BcUiManager> CardOfActor(const Ref<GameObject>& actor) {
    auto s = StatusOf(actor);
    return s ? Part<BcUiManager>(s->BCUI) : Ref<BcUiManager>();
}
// Gone, without a record, or dead.
inline bool Dead(const Ref<Status>& s) { return !s || !s->charaData || s->charaData->DEATH; }

// Tweens the alpha of the object's canvas group.
inline void FadeGroup(const Ref<GameObject>& g, float to, float duration) {
    Ref<CanvasGroup> c = Part<CanvasGroup>(g);
    if (!c) return;
    Tween::To<float>(
        Ref<Object>(c), [c] { return c ? c->alpha : 0.0f; },
        [c](const float& a) {
            if (c) c->alpha = a;
        },
        to, duration, "alpha");
}

}  // namespace battle_turn
