#include "battle/BattleManager.h"

#include <string>

#include "battle/BcUiManager.h"
#include "battle/records/CData.h"
#include "battle/CharaManager.h"
#include "battle/HitManager.h"
#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"

Routine BattleManager::AwakeBattle() {
    Debug::Log("BattleManager.AwakeBattle: the battle set-up (actors and enemy waves) is not built yet");
    ShowPartyCards();
    co_return;
}

void BattleManager::ShowPartyCards() {
    Ref<::CharaManager> chara = CharaManager ? CharaManager->GetComponent<::CharaManager>() : Ref<::CharaManager>();
    if (!chara || !SceneCanvas) return;
    Ref<GameObject> area = GameObject::Find("BCUI");
    Transform* parent = area && area->transform()->root() == SceneCanvas->transform()->root() ? area->transform()
                                                                                               : SceneCanvas->transform();
    for (const auto& card : BcUiPrefabs) Destroy(card);
    BcUiPrefabs.clear();
    int count = 0;
    for (const auto& record : chara->charaDatas)
        if (record && record->ID != 0) ++count;
    int seq = 0;
    for (const auto& record : chara->charaDatas) {
        if (!record || record->ID == 0) continue;  // the vessel has no card
        Ref<GameObject> card = Instantiate(Template("BcUi"), parent);
        if (!card) break;
        float x = (static_cast<float>(seq) - static_cast<float>(count - 1) / 2) * 360.0f;
        card->transform()->localPosition = {x, -700, 0};
        if (auto ui = card->GetComponent<BcUiManager>()) {
            ui->SEQ = record->PARTYSEQ;
            ui->Fill(*record, 1);
            ui->SetBS(0, true);
        }
        BcUiPrefabs.push_back(card);
        ++seq;
    }
}

void BattleManager::ShowHitCounter(int hit, int dmg, bool last, float math, bool link) {
    if (HitCounter)
        if (auto old = HitCounter->GetComponent<HitManager>()) old->Fade();
    prevhitcounter = HitCounter;
    HitCounter = Instantiate(HitCounterPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!HitCounter) return;
    HitCounter->transform()->localPosition = {200, 250, 0};
    if (auto hm = HitCounter->GetComponent<HitManager>()) hm->ShowHit(hit, dmg, last, math, link);
}
