// Small pieces of exploration on the director: the dungeon panel's fade out, the talk's short wait, the
// marker shown on the room's first object, the list entries' refresh and the shortcut to the missions.
#include "battle/BattleManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "shell/LongLivedObjects.h"
#include "world/ObjectManager.h"
#include "world/SelectableUiManager.h"

// The panel vanishes at once, since alpha drops to 0 in one step, but it stays active for one more
// second with its input off. Input is switched on again just before the panel is deactivated, so
// the next activation does not inherit a dead panel. Alpha stays at 0 here, so showing the panel
// again includes raising it.
Routine BattleManager::FadeDungeonUI() {
    if (Ref<CanvasGroup> g = LongLived::GroupOf(UiDUNGEON)) {
        g->interactable = false;
        g->alpha = 0;
    }
    co_await Wait(1);
    if (Ref<CanvasGroup> g = LongLived::GroupOf(UiDUNGEON)) g->interactable = true;
    if (UiDUNGEON) UiDUNGEON->SetActive(false);
}

Routine BattleManager::CowaitTalk() {
    talkwait = false;
    co_await Wait(0.25f);
    talkwait = true;
}

Routine BattleManager::ShowTargetFX(float wait) {
    co_await Wait(wait);
    // The room can change during the wait, so the list is tested afterwards; front() on an empty
    // vector is undefined.
    if (ROOMOBJs.empty()) co_return;
    const Ref<GameObject> first = ROOMOBJs.front();
    if (!DTARGETFXPrefab.empty() && first) {
        // The previous marker goes first, so repeated calls leave one marker at most.
        Destroy(DTARGETFX);
        DTARGETFX = Instantiate(DTARGETFXPrefab, transform());
        if (DTARGETFX) {
            DTARGETFX->transform()->localPosition = first->transform()->localPosition;
            if (auto ps = DTARGETFX->GetComponent<ParticleSystem>()) ps->Play();
        }
    }
    // Selection happens even without a marker prefab. The index set below names this same object,
    // and GoObj acts on it.
    if (Ref<ObjectManager> o = ComponentOf<ObjectManager>(first)) {
        o->SELECTFLG = true;
        o->TouchOBJEVENT();
    }
    ROOMOBJsINDEX = 0;
}

void BattleManager::D_SET_SELECTABLEBUTTONs_UI_SELECT() {
    for (const Ref<GameObject>& obj : ROOMOBJs)
        if (Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj))
            if (Ref<SelectableUiManager> e = ComponentOf<SelectableUiManager>(o->SELECTABLEUI))
                e->SwitchSelect(o->SELECTFLG);
}

void BattleManager::TouchMissionShortCut() {
    if (Ref<::MainManager> menu = LongLived::Menu()) menu->OpenMission_DirectMission();
}
