/*
 * Sets the battle's shared buttons and the mission button from one flag, then walks the party with
 * the same flag. Each member's soul card triggers are switched off whichever way the flag points,
 * and only then does ReleasesCardButtons decide from seq whether that member's own buttons follow
 * it. Missing objects or components are skipped.
 */
#include "battle/BattleManager.h"

#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/rules/SceneLockRules.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "menu/MainManager.h"

namespace {
void SetInteractable(const Ref<GameObject>& obj, bool on) {
    if (!obj) return;
    if (auto button = obj->GetComponent<Button>()) button->interactable = on;
}
}  // namespace

void BattleManager::LockStorageButton(bool FLG, int seq, bool targetflg) {
    SetInteractable(BACTION, FLG);
    SetInteractable(BOPTION, FLG);
    // These two need more than FLG: with FLG true and targetflg true they stay shut while BACTION
    // and BOPTION open.
    SetInteractable(BONE, FLG && !targetflg);
    SetInteractable(BALL, FLG && !targetflg);
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    if (menu && menu->UiMISSION_BUTTON) {
        SetInteractable(menu->UiMISSION_BUTTON, FLG);
        if (auto group = menu->UiMISSION_BUTTON->GetComponent<CanvasGroup>()) group->alpha = FLG ? 1 : 0.4f;
    }
    for (const auto& actor : BCHARs) {
        Ref<Status> status = ComponentOf<Status>(actor);
        if (!status) continue;
        for (const auto& card : status->SPPREFABs)
            if (card)
                if (auto trigger = card->GetComponent<EventTrigger>()) trigger->SetEnabled(false);
        Ref<BcUiManager> ui = ComponentOf<BcUiManager>(status->BCUI);
        if (!ui || !ReleasesCardButtons(seq, ui->SEQ)) continue;
        SetInteractable(ui->UiABI, FLG);
        SetInteractable(ui->TOUCHRELOADFX, FLG);
        SetInteractable(ui->UiSTORAGE, FLG);
    }
}
