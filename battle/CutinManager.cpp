/*
 * Runs the cut-in as one coroutine that starts tweens without awaiting them; the waits between
 * them set the pace. A missing face, caption or effect is skipped without shortening the sequence.
 */
#include "battle/CutinManager.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace {
Ref<Transform> Tr(const Ref<GameObject>& g) { return g ? Ref<Transform>(g->transform()) : Ref<Transform>(); }
}  // namespace

Routine CutinManager::CutIn(std::shared_ptr<Sprite> face) {
    if (FACE) {
        if (auto image = FACE->GetComponent<Image>()) image->sprite = face;
        if (auto sr = FACE->GetComponent<SpriteRenderer>()) sr->sprite = face;
    }
    Tween::LocalMove(Ref<Transform>(transform()), {0, 400, 0}, 0.1f).SetEase(Ease::InCirc);
    co_await Wait(0.1f);
    if (SDTEXT) Tween::LocalMove(Tr(SDTEXT), {-20, 150, 0}, 0.3f).SetEase(Ease::OutCirc);
    if (FACE) Tween::LocalPath(Tr(FACE), {Vector3(0, 0, 0)}, 0.15f, PathType::CatmullRom, 10).SetEase(Ease::OutCirc);
    // Outlasts the 0.3 s caption slide and the 0.15 s face path, so both are at rest when the
    // effect plays.
    co_await Wait(0.4f);
    if (FX) FX->Play();
    co_await Wait(0.6f);
    // The coroutine ends here, 1.1 s in; the tween runs on for the last 0.1 s.
    Tween::LocalMove(Ref<Transform>(transform()), {-2000, 400, 0}, 0.1f).SetEase(Ease::InCirc);
}
