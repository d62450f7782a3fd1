// An ability or item from the battle storage window acting on the cards of a hand: a change of kind on every
// qualifying card, the marking of cards for the player to pick one, the cures of bad-status cards, an item's
// soul bits put into a hand, and the finish that pays for an ability and closes the window.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/BattleLookups.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/rules/AbilityUseRules.h"
#include "items/rules/CardChoiceRules.h"
#include "shell/GameManager.h"

namespace {

using battle_lookup::Director;
using battle_lookup::Member;
using battle_lookup::Shell;

using ABI = ITEM::ESOULABITYPE;

Ref<Status> StatusOf(const Ref<GameObject>& actor) { return ComponentOf<Status>(actor); }

Ref<BcUiManager> CardOf(const Ref<Status>& s) { return s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{}; }

Ref<SPManager> SpOf(const Ref<GameObject>& go) { return ComponentOf<SPManager>(go); }

void Alpha(const Ref<GameObject>& go, float a) {
    if (auto g = ComponentOf<CanvasGroup>(go)) g->alpha = a;
}

HandCard HandCardOf(const SPManager& sp) {
    HandCard c;
    c.kind = sp.eSPID;
    c.category = sp.Data.KIND;
    c.status = sp.Data.ESPSTATUS;
    c.element = sp.Data.ELEMNT;
    c.crush = sp.Data.CRUSH;
    c.range = sp.Data.Range || sp.OWRange;
    c.dark = sp.DARK_FLG;
    c.petro = sp.PETRO_FLG;
    c.alternate = sp.ALT_FLG;
    c.unionCard = sp.blnUNION;
    c.guard = sp.GURD_DODGE_FLG;
    c.guardCount = sp.GURD_COUNT;
    return c;
}

// The member's hand cards in hand order.
std::vector<Ref<SPManager>> Hand(const Ref<Status>& s) {
    std::vector<Ref<SPManager>> out;
    if (!s) return out;
    for (const auto& go : s->SPPREFABs)
        if (auto sp = SpOf(go)) out.push_back(sp);
    return out;
}

// Deselects a selected card the way a tap does (its action point comes back).
void Deselect(SPManager& sp) {
    if (!sp.blnSelect) return;
    Debug::Log("TouchSoulPanel()");
    sp.TouchSoulPanel();
}

// The label over the deck icon for each loaded soul bit, 0.4 s apart.
Routine PopLater(Ref<DeckManager> deck, std::string text, float delay, float y) {
    co_await Wait(delay);
    if (deck) deck->PanelMessagePOPLAP(std::move(text), Color(0.925f, 0.7f, 0, 1), y);
}

// The item's display name; its own name when the catalogue has none.
std::string ItemName(const Ref<GameManager>& gm, const ITEM::ItemData& item) {
    std::string name = gm ? gm->ConvT_ItemName(item.ITEMID) : std::string();
    return name.empty() ? item.NAME : name;
}

}  // namespace

void ItemButtonUseManager::NoCardError() {
    auto gm = Shell();
    const std::string name = ItemName(gm, Item_);
    ShowError(gm ? gm->ConvT_WORD("[@A]のこうかをうけるソウルビットがそんざいしません", name) : name);
}

void ItemButtonUseManager::ChangeSB(int member) {
    auto s = StatusOf(Member(Director(), member));
    std::vector<Ref<SPManager>> marked;
    for (const auto& sp : Hand(s)) {
        const HandCard card = HandCardOf(*sp);
        const bool take =
            Item_.SOULABILITY.FLG_ALL ? ChangedByAll(card) : CardQualifies(Chooser::ChangeSB, Item_, card);
        if (!take) continue;
        sp->ChoiceABIFLG = ABI::CHANGE;
        marked.push_back(sp);
    }
    const int count = static_cast<int>(marked.size());
    for (const auto& sp : marked) {
        if (!sp) continue;
        Deselect(*sp);
        Debug::Log("ChoiceEffect()");
        sp->ChoiceEffect(count, false, Item_);
    }
    if (count == 0) {
        NoCardError();
        return;
    }
    Debug::Log("RetrunChoiceSB()");
    RetrunChoiceSB(false);
}

int ItemButtonUseManager::MarkForChoice(int member, bool other) {
    auto s = StatusOf(Member(Director(), member));
    int count = 0;
    for (const auto& sp : Hand(s)) {
        if (!CardQualifies(other ? Chooser::ChoiceSBOther : Chooser::ChoiceSB, Item_, HandCardOf(*sp))) continue;
        ++count;
        if (Storage) {
            Alpha(Storage->UiBATTLE_DESCRIPTION, 0);
            // Under the window the card shows above its plate, and it alone takes a tap.
            sp->gameObject()->transform()->SetParent(Storage->transform(), true);
        }
        sp->ChoiceABIFLG = Item_.SOULABILITY.ESOULABITYPE;
    }
    return count;
}

void ItemButtonUseManager::ChoiceSB(int member) { OpenChoice(MarkForChoice(member, false)); }

void ItemButtonUseManager::ChoiceSBOther() {
    auto bm = Director();
    if (!bm) return;
    int count = 0;
    for (int i = 0; i < static_cast<int>(bm->BCHARs.size()); ++i) {
        auto s = StatusOf(bm->BCHARs[i]);
        if (s && s->charaData && !s->charaData->DEATH && s->charaData->ID != 0) count += MarkForChoice(i, true);
    }
    OpenChoice(count);
}

void ItemButtonUseManager::OpenChoice(int count) {
    if (Item_.SOULABILITY.FLG_ALL) return;
    if (count == 0) {
        if (auto source = GetComponent<AudioSource>(); source && nocostSE) source->PlayOneShot(nocostSE, 0.7f);
        NoCardError();
        return;
    }
    if (!Storage) return;
    auto gm = Shell();
    Alpha(Storage->Title, 0);
    Alpha(Storage->TilteSELECTSB, 1);
    if (Storage->TilteSELECTSB) {
        // Just over the title's place, which the choice hides: higher up it would cover the enemy's info.
        Storage->TilteSELECTSB->transform()->localPosition = {-330, 280, 0};
        if (auto text = Storage->TilteSELECTSB->GetComponentInChildren<Text>()) {
            const std::string name = ItemName(gm, Item_);
            text->text = gm ? gm->ConvT_WORD("[@A]のこうかをうけるソウルビットをせんたく", name) : name;
        }
    }
    Alpha(Storage->UiABIWINDOW, 0);
    if (Storage->UiABICLOSEPANEL) Storage->UiABICLOSEPANEL->raycastTarget = true;
    Storage->ChoiceOpen = true;
    // The hands are locked while the window is open; the marked cards alone take the pick.
    if (auto bm = Director())
        for (const auto& actor : bm->BCHARs)
            for (const auto& sp : Hand(StatusOf(actor)))
                if (sp->ChoiceABIFLG != ABI::NO) sp->SetTouch(true);
}

void ItemButtonUseManager::RetrunChoiceSB(bool handclear) {
    auto bm = Director();
    if (!bm) return;
    const int member = Storage ? Storage->SEQ : 0;
    auto user = Member(bm, member);
    if (ABIFLG) {
        bm->UseSPRAP(member, AbilityCost(Item_), 0.1f);
        if (auto animator = ComponentOf<Animator>(user)) animator->SetTrigger("USE_ABI");
        if (auto actor = ComponentOf<ActionManager>(user)) actor->UseAbiRAP(Item_, 0.25f);
    }
    // Every hand is unmarked, the user's and those a pick among every member marked; none takes taps until the
    // window's close gives the hands back.
    for (const auto& actor : bm->BCHARs)
        for (const auto& sp : Hand(StatusOf(actor))) {
            sp->ChoiceABIFLG = ABI::NO;
            sp->SetTouch(false);
        }
    if (Storage) Storage->ChoiceOpen = false;
    if (handclear) bm->UseHandClear(true);
    if (ABIFLG) bm->CloseStorage(true, 0);
}

bool ItemButtonUseManager::CheckAnti(int member, ITEM::VALUTYPE antiid) {
    for (const auto& sp : Hand(StatusOf(Member(Director(), member))))
        if (CureReaches(antiid, HandCardOf(*sp))) return true;
    NoCardError();
    return false;
}

bool ItemButtonUseManager::UseAnti(const ITEM::ItemData& item, int member, ITEM::VALUTYPE antiid) {
    std::vector<Ref<SPManager>> marked;
    for (const auto& sp : Hand(StatusOf(Member(Director(), member)))) {
        if (!CureReaches(antiid, HandCardOf(*sp))) continue;
        sp->ChoiceABIFLG = ABI::REMOVE_DEBUFF;
        marked.push_back(sp);
    }
    const int count = static_cast<int>(marked.size());
    for (const auto& sp : marked) {
        if (!sp) continue;
        Deselect(*sp);
        Debug::Log("ChoiceEffect()");
        sp->ChoiceEffect(count, false, item);
        sp->DEBUFF_LOCK = false;
        if (antiid == ITEM::VALUTYPE::ANTI_PETRO) {
            sp->SetPETRO(false);
        } else if (antiid == ITEM::VALUTYPE::ANTI_DARK) {
            sp->SetDARK(false);
        } else {
            Deselect(*sp);
            sp->UsePanel(false, true);
        }
    }
    if (count == 0) {
        NoCardError();
        return false;
    }
    Debug::Log("RetrunChoiceSB()");
    RetrunChoiceSB(true);
    return true;
}

int ItemButtonUseManager::PutItemSoulBits(int member) {
    auto bm = Director();
    auto status = StatusOf(Member(bm, member));
    if (!bm || !status) return 0;
    if (auto group = ComponentOf<CanvasGroup>(Storage)) group->interactable = false;
    auto gm = Shell();
    auto card = CardOf(status);
    auto deck = card ? ComponentOf<DeckManager>(card->UiDECK) : Ref<DeckManager>{};
    // A soul bit given with an HP or SP effect carries the last such effect's value.
    int value = 0;
    for (const auto& up : Item_.STATUSUPs)
        if (up.vALUTYPE == ITEM::VALUTYPE::HP || up.vALUTYPE == ITEM::VALUTYPE::SP) value = up.VALUE;
    int count = 0;
    for (const auto& sb : Item_.SPDATAs)
        for (int k = 0; k < sb.COUNT; ++k) {
            ++count;
            SPOWData entry(sb.ESPID, sb.LV, sb.ESPTYPE);
            entry.ETARGETTYPE = sb.ETARGETTYPE;
            entry.ABIFLG = true;
            entry.VALUE = value;
            status->TMPDECKs.insert(status->TMPDECKs.begin(), entry);
            const std::string name = gm ? gm->ConvT_SBName(sb.ESPID) : std::string(EnumName(sb.ESPID));
            bm->StartCoroutine(
                PopLater(deck, "+" + name, static_cast<float>(count - 1) * 0.4f, static_cast<float>(count * 20 - 20)));
        }
    if (card && card->UiINFO)
        Tween::PunchScale(card->UiINFO->gameObject()->transform(), {10, 10, 0}, 0.2f, 1, 1).SetEase(Ease::OutQuart);
    bm->SoulPanelInfo(member);
    bm->SBInfoShake(member);
    if (deck) deck->AddItem();
    return count;
}

Routine ItemButtonUseManager::OpenItemToSB2(int member) {
    const int count = PutItemSoulBits(member);
    // The routine runs on the director: the entry may go with its window, so nothing of it is read from here on.
    co_await Wait(0.1f);
    auto bm = Director();
    auto status = StatusOf(Member(bm, member));
    if (!status || !status->charaData) co_return;
    if (BattleManager::GetSBCount(status->SPPREFABs) < status->charaData->MAXHAND) bm->ReciveHandItem(member, count);
    co_await Wait(0.1f);
    bm = Director();
    status = StatusOf(Member(bm, member));
    if (status && status->charaData && BattleManager::GetSBCount(status->SPPREFABs) >= status->charaData->MAXHAND)
        if (auto c = CardOf(status)) c->StopTOUCHRELOAD();
}
