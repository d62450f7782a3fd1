// The hand-over from a cut scene (or exploration) into its battle: the cut's stage gives way, the wipe plays and
// the set-up starts. The battle's end (TerminateBattle) hands the director back to the cut at its resume point.
#include "battle/BattleManager.h"
#include "engine/post/PostProcessLayer.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "menu/MainManager.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"

namespace {
template <class T>
Ref<T> Part(const Ref<GameObject>& holder) {
    return ComponentOf<T>(holder);
}

void SetX(const Ref<GameObject>& g, float x) {
    if (!g) return;
    Vector3 at = g->transform()->localPosition;
    at.x = x;
    g->transform()->localPosition = at;
}
}  // namespace

Routine BattleManager::ShowBattle(float wait, float scspeed, bool bgmstayloop) {
    (void)scspeed;
    BGMSTAYLOOP_FLG = bgmstayloop;
    SceneLock();
    while (ShakeFLG) co_await Wait(0.2f);

    if (SceneCanvas) Tween::LocalMove(Ref<Transform>(SceneCanvas->transform()), {0, 0, 0}, 1).SetEase(Ease::OutCirc);
    if (auto menu = Part<::MainManager>(MainManager); menu && menu->CanvasButton)
        menu->CanvasButton->gameObject()->SetActive(true);
    Destroy(ActiveFukidashi);
    ActiveFukidashi = {};

    Ref<BcManager> backdrop = GetComponentInParent<BcManager>(true);
    if (backdrop && backdrop->LightFLG && OpeningFLG_8)
        for (const auto& layer : {backdrop->BGF, backdrop->BGB, backdrop->BGB_1}) SetX(layer, 0);
    // The cut's props that stay (a street lamp) stay on the battle's stage; the rest wait for the cut's return.
    for (const auto& e : OBJLISTs)
        if (e.OBJ && !e.STAYFLG) e.OBJ->SetActive(false);
    if (backdrop) {
        backdrop->SaveSpeedCut();
        backdrop->SaveSpeed();
    }

    if (auto camera = GameObject::Find("Main Camera"))
        if (auto layer = camera->GetComponent<PostProcessLayer>()) layer->SetEnabled(true);
    Ref<SoulData> record = Part<SoulData>(ItemManager);
    auto volume = Part<::PostProcessVolume>(PostProcessVolume);
    if (volume && record && record->OP_PPSA) volume->SetEnabled(true);

    StartCoroutine(StartFade(EFADETYPE::BATTLEIN, false, 0.2f, false));
    co_await Wait(0.2f);
    co_await Wait(wait);
    StartCoroutine(AwakeBattle());
    co_await Wait(0.5f);
    if (auto v = Part<::PostProcessVolume>(PostProcessVolume)) v->SetEnabled(false);
}
