// The battle storage window's item list (a member's battle items, the first one ready to use on the party's
// cards), the tap-to-use panels, and the way back from a soul-bit choice to the ability list.
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/UseItemManager.h"
#include "items/rules/BattleItemRules.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {

using LongLived::Director;
using LongLived::Shell;

}  // namespace

// Rebuilds the battle list from scratch on each call. BFLG goes up before the details are filled,
// because the details pane tests it to put the lines in EFFECT and to leave the menu cards alone.
void ItemStorageManager::TouchUSE_BATTLE() {
    BFLG = true;
    auto gm = Shell();
    if (gm) gm->PlaySE(ESE::SELECT, 1, true);
    for (const auto& entry : Items)
        if (entry) Destroy(entry);
    // The list and both selections are emptied together, so none of them still refers to a
    // destroyed entry.
    Items.clear();
    SELECTEDBUTTON = {};
    SelectiveButton = {};
    if (SoulData* record = gm ? gm->Record() : nullptr) {
        for (const ITEM::ItemData* item : BattleItemList(record->itemDatas)) {
            auto go = Instantiate(Template(ItemButtonUseManager::kTemplateName),
                                  ItemContent ? ItemContent->transform() : transform());
            auto entry = ComponentOf<ItemButtonUseManager>(go);
            if (!entry) continue;
            entry->Storage = GetComponent<ItemStorageManager>();
            entry->BFLG = true;
            entry->ABIFLG = false;
            entry->SetData(item->UID);
            PlaceBattleEntry(*entry);
            Items.push_back(go);
        }
    }
    // The result is empty when no entry could be selected, for example with an empty list; then
    // nothing is opened.
    if (Ref<ItemButtonUseManager> first = SelectFirstBattleEntry()) first->OpenUiseItem();
}

// Takes the pending item off the actors' cards: the panel is switched off, its item button dropped
// and SEQ set back to 0. An actor without a Status or a card is skipped.
void ItemStorageManager::ClearUsePanels() {
    auto bm = Director();
    if (!bm) return;
    for (const auto& actor : bm->BCHARs) {
        auto s = ComponentOf<Status>(actor);
        auto card = s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{};
        if (!card) continue;
        card->SetUSE(false);
        if (auto use = ComponentOf<UseItemManager>(card->UITAPTOUSE_TOUCHPANEL)) {
            use->ITEMBUTTON = {};
            use->SEQ = 0;
        }
    }
}

// Undoes the choice view in two steps. The window's own titles, flag and sound come first and need
// no battle; the soul bits follow only when there is a director.
void ItemStorageManager::TouchCancelChoiceSB() {
    LongLived::SetGroupAlpha(Title, 1);
    LongLived::SetGroupAlpha(TilteSELECTSB, 0);
    LongLived::SetGroupAlpha(UiABIWINDOW, 1);
    if (UiABICLOSEPANEL) UiABICLOSEPANEL->raycastTarget = false;
    ChoiceOpen = false;
    if (auto gm = Shell()) gm->PlaySE(ESE::CANCEL, 1, false);
    auto bm = Director();
    if (!bm) return;
    LongLived::SetGroupAlpha(UiBATTLE_DESCRIPTION, 1);
    for (const auto& actor : bm->BCHARs) {
        auto s = ComponentOf<Status>(actor);
        if (!s) continue;
        // Each soul bit gives up its choice mode and goes back under its own actor's card. Without
        // a BCUI it keeps the parent it has.
        for (const auto& go : s->SPPREFABs) {
            if (!go) continue;
            if (auto sp = go->GetComponent<SPManager>()) {
                sp->ChoiceABIFLG = ITEM::ESOULABITYPE::NO;
                sp->SetTouch(false);  // locked again until the window closes
            }
            if (s->BCUI) go->transform()->SetParent(s->BCUI->transform(), true);
        }
    }
}
