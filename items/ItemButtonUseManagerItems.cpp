// A battle item's entry in the storage window: the tap-to-use panels on the cards of the members it may be
// used on, the tap on one of them that starts the use, and the checks an item makes of its receiver.
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "battle/records/CData.h"
#include "items/BattleLookups.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/UseItemManager.h"
#include "items/rules/BattleItemRules.h"
#include "shell/GameManager.h"

namespace {

using battle_lookup::Director;
using battle_lookup::Member;
using battle_lookup::Shell;

Ref<Status> StatusOf(const Ref<GameObject>& actor) { return ComponentOf<Status>(actor); }

Ref<BcUiManager> CardOf(const Ref<Status>& s) { return s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{}; }

// Either a missing card or a card without the panel component gives an empty reference.
Ref<UseItemManager> PanelOf(const Ref<BcUiManager>& card) {
    return card ? ComponentOf<UseItemManager>(card->UITAPTOUSE_TOUCHPANEL) : Ref<UseItemManager>{};
}

// The item's display name; its own name when the catalogue has none.
std::string ItemName(const Ref<GameManager>& gm, const ITEM::ItemData& item) {
    std::string name = gm ? gm->ConvT_ItemName(item.ITEMID) : std::string();
    return name.empty() ? item.NAME : name;
}

}  // namespace

// Goes through the whole party and switches each card's tap-to-use panel on or off for this item.
// Abilities have no such panels and return at once.
void ItemButtonUseManager::OpenUiseItem() {
    if (ABIFLG) return;
    auto bm = Director();
    if (!bm) return;
    for (const auto& actor : bm->BCHARs) {
        auto s = StatusOf(actor);
        auto card = CardOf(s);
        if (!s || !s->charaData || !card) continue;
        // The answer rests on the item's id and on whether the member is dead, so one item can
        // suit the fallen and another the living.
        const bool takes = ItemTakesMember(Item_.ITEMID, s->charaData->DEATH);
        // Called for refusals too, which takes down a panel left on by an item opened earlier.
        card->SetUSE(takes);
        if (!takes) continue;
        if (auto panel = PanelOf(card)) {
            // The panel is told which entry opened it and whose seat it covers, so a tap can be
            // traced to both.
            panel->ITEMBUTTON = gameObject();
            panel->SEQ = s->charaData->PARTYSEQ;
        }
    }
}

// Panels are cleared before the use starts, so a second tap cannot land on them. The window's SEQ
// is the user and targetSEQ the receiver; without a window the user falls back to 0.
void ItemButtonUseManager::TouchItemUI(int targetSEQ) {
    if (Storage) Storage->ClearUsePanels();
    if (auto gm = Shell()) gm->PlaySE(ESE::SELECT, 1, true);
    auto bm = Director();
    if (!bm) return;
    StartCoroutine(bm->CoUse_Item(Storage ? Storage->SEQ : 0, Item_, gameObject(), targetSEQ));
}

void ItemButtonUseManager::TargetToUse() {
    if (ABIFLG) return;
    auto bm = Director();
    if (!bm) return;
    auto cursor = [](const Ref<GameObject>& actor, bool range) {
        if (auto target = ComponentOf<TargetManager>(actor)) target->SetTarget(range);
    };
    // A ranged item marks every filled seat, dead members included.
    if (Item_.USE_RANGE) {
        for (const auto& actor : bm->BCHARs)
            if (auto s = StatusOf(actor); s && s->charaData && s->charaData->ID != 0) cursor(actor, true);
        return;
    }
    // Has to come before CTPartySEQ is read below.
    bm->UPDLiveSEQ();
    auto current = StatusOf(Member(bm, bm->CTPartySEQ));
    if (current && current->charaData && !current->charaData->DEATH) {
        cursor(Member(bm, bm->CTPartySEQ), false);
        return;
    }
    // When the current member is dead, the first living one in party order gets the cursor: with
    // seat 1 current and dead and seat 0 alive, seat 0 is marked.
    for (const auto& actor : bm->BCHARs)
        if (auto s = StatusOf(actor); s && s->charaData && !s->charaData->DEATH) {
            cursor(actor, false);
            return;
        }
}

// The item has an effect only while cooldown minutes remain. At 0, or with no character data, the
// error is shown and the use refused.
bool ItemButtonUseManager::CheckAltanate(int member) {
    auto s = StatusOf(Member(Director(), member));
    if (s && s->charaData && s->charaData->ALT_COOLTIME_MINUTE > 0) return true;
    auto gm = Shell();
    const std::string name = ItemName(gm, Item_);
    ShowError(gm ? gm->ConvT_WORD("[@A]のこうかはありません", name) : name);
    return false;
}
