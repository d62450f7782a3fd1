// Cards on the table (cards/): stand-in bodies for the director's and the battle HUD's operations that the
// card layer calls, until their own are merged. Each does the least the card layer relies on and logs.
#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CSBonus.h"
#include "battle/Status.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

void BattleManager::ShowMessage(const std::string& msg, const MessageOptions&) {
    Debug::Log("BattleManager.ShowMessage is not built yet: " + msg);
}

void BattleManager::SceneLock() {
    if (SceneCanvas)
        if (auto group = SceneCanvas->GetComponent<CanvasGroup>()) group->interactable = false;
}

Routine BattleManager::SceneWaitOpen(float w, bool spOpenflg, int seq, bool, bool) {
    co_await Wait(w);
    if (SceneCanvas)
        if (auto group = SceneCanvas->GetComponent<CanvasGroup>()) group->interactable = true;
    if (!spOpenflg) co_return;
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        if (seq != 9 && seq != i) continue;
        auto status = PartyStatus(i);
        if (!status || !status->charaData || status->charaData->DEATH) continue;
        for (auto& card : status->SPPREFABs)
            if (card)
                if (auto sp = card->GetComponent<SPManager>()) sp->SetTouch(true);
    }
}

void BattleManager::LocKButton(bool FLG) {
    Debug::Log(std::string("BattleManager.LocKButton is not built yet: ") + (FLG ? "on" : "off"));
}

void BattleManager::AddTutorial(ECONFIRM e) {
    auto shell = GameObject::Find(GameManager::kObjectName);
    auto gm = shell ? shell->GetComponent<GameManager>() : Ref<GameManager>{};
    SoulData* record = gm ? gm->Record() : nullptr;
    if (!record) return;
    auto& list = record->TutorialDatas;
    if (std::any_of(list.begin(), list.end(), [e](const auto& t) { return t.TutorialID == e; })) return;
    list.push_back({e, false});
}

void BattleManager::ShakeCamera(float, float, int) { Debug::Log("BattleManager.ShakeCamera is not built yet"); }

void BcUiManager::SetSEQ() {
    if (UiDECK)
        if (auto deck = UiDECK->GetComponent<DeckManager>()) deck->SEQ = SEQ;
}

void BcUiManager::PlayTOUCHRELOAD() {
    auto bm = battleManager ? battleManager->GetComponent<BattleManager>() : Ref<BattleManager>{};
    if (bm && bm->OpeningFLG_8) return;
    if (TOUCHRELOADFX) TOUCHRELOADFX->SetActive(true);
    RELOADFLG = true;
}

void BcUiManager::StopTOUCHRELOAD() {
    if (TOUCHRELOADFX) TOUCHRELOADFX->SetActive(false);
    RELOADFLG = false;
}

void CSBonus::Popup(int) {
    Debug::Log("CSBonus.Popup is not built yet: " + PopupString);
    Destroy(gameObject());
}
