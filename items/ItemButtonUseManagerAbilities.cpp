// An ability used from the battle storage window, once its refusals passed: the dispatch by its kind, the
// alternation, and the soul bits an ability loads onto the member's pile and into its hand.
#include <functional>
#include <map>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "dialogs/TutorialInfoManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "items/BattleLookups.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/rules/AbilityUseRules.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"

namespace {

using battle_lookup::Director;
using battle_lookup::Member;
using battle_lookup::Shell;

using ABI = ITEM::ESOULABITYPE;

// A null status gives an empty reference, so callers test the returned card alone.
Ref<BcUiManager> CardOf(const Ref<Status>& s) { return s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{}; }

void Trigger(const Ref<GameObject>& member, std::string_view name) {
    if (auto animator = ComponentOf<Animator>(member)) animator->SetTrigger(name);
}

}  // namespace

// Runs the ability of this entry for one member by looking its kind up in a table of handlers. The
// refusals are not repeated here: a missing director or actor just returns, after the entry is
// noted as the window's chosen one and the last error is cleared. Payment differs by kind, since
// some handlers pay at once and others leave it to the finish of the card choice.
void ItemButtonUseManager::OpenAbi(int member) {
    if (Storage) Storage->CHOICEITEM = gameObject();
    ClearError();
    auto bm = Director();
    auto user = Member(bm, member);
    auto actor = ComponentOf<ActionManager>(user);
    if (!bm || !actor) return;
    // The handlers capture this copy and the other locals by reference. That holds only because
    // the chosen one runs before the method returns, so none of them may be stored or run later.
    const ITEM::ItemData item = Item_;
    const int cost = AbilityCost(item);
    // The plain abilities: their pose, the actor's use, the SP paid, and the window closed after 1 s.
    auto plain = [&](const char* pose, float wait) {
        Trigger(user, pose);
        actor->UseAbiRAP(item, wait);
        bm->UseSPRAP(member, cost, 0.6f);
        bm->CloseStorage(true, 1);
    };
    // The picks among cards: the member's own, or with OTHER those of every living member.
    const std::function<void()> pick = [&] {
        // Nothing is paid here. RetrunChoiceSB charges the SP and closes the window, so an ability
        // that finds no fitting card costs nothing.
        if (item.SOULABILITY.OTHER)
            ChoiceSBOther();
        else
            ChoiceSB(member);
    };
    const std::map<ABI, std::function<void()>> handlers = {
        {ABI::ADD,
         [&] {
             // No CloseStorage call follows, because the routine itself closes the window after
             // its first 0.1 s.
             StartCoroutine(OpenItemToSB(member, 0));
             Trigger(user, "USE_ABI");
             actor->UseAbiRAP(item, 0.25f);
             bm->UseSPRAP(member, cost, 0.6f);
         }},
        {ABI::ALTANATE, [&] { StartALTANATE(member); }},
        {ABI::SOULDRIVE,
         [&] {
             auto status = user->GetComponent<Status>();
             // The fade is given the member's own PARTYSEQ, and the index into the battle list
             // stands in when there is no character data.
             bm->SDFade(true, status && status->charaData ? status->charaData->PARTYSEQ : member, item.LV, 1, false);
             StartCoroutine(OpenItemToSB(member, 0));
             actor->UseAbiRAP(item, 0.25f);
             bm->UseSPRAP(member, item.SOULABILITY.SPCOST, 0.6f);
         }},
        {ABI::DECOY, [&] { plain("USE_ABI", 0.25f); }},
        {ABI::BAILOUT,
         [&] {
             // Shares the opening motion and effect of the alternation, but loads no soul bits and
             // leaves ALT_COUNT alone.
             actor->PlayALTSTART();
             if (auto fx = ComponentOf<ParticleSystem>(actor->ALTSTART_FX)) fx->Play();
             plain("USE_ABI_ALT", 0);
         }},
        {ABI::OVERCLOCK, [&] { plain("USE_ABI_ALT", 0); }},
        {ABI::CHANGE,
         [&] {
             Debug::Log("case ESOULABITYPE.CHANGE");
             // ChangeSB pays through RetrunChoiceSB, and only when at least one card was changed.
             ChangeSB(member);
         }},
        {ABI::RANGE, pick},
        {ABI::REMOVE_DEBUFF, pick},
        {ABI::REPLACE, pick},
        {ABI::REMOVE, pick},
        {ABI::REPLACE_AP, pick},
        {ABI::REINFORCE, [&] { ChoiceSBOther(); }},
    };
    // Any other kind does nothing: no cost, and the window stays.
    if (auto h = handlers.find(item.SOULABILITY.ESOULABITYPE); h != handlers.end()) h->second();
}

// Loads the ability's soul bits, plays the alternation and pays for it, then counts it on the
// character. Everything after the TR_ALTANATION_FLG test serves the tutorial alone.
void ItemButtonUseManager::StartALTANATE(int member) {
    auto bm = Director();
    auto user = Member(bm, member);
    auto actor = ComponentOf<ActionManager>(user);
    auto status = ComponentOf<Status>(user);
    if (!bm || !actor || !status) return;
    // The 1 is the delay handed to CloseStorage, so the window outlasts the start of the motion;
    // ADD and SOULDRIVE pass 0.
    StartCoroutine(OpenItemToSB(member, 1));
    actor->PlayALTSTART();
    if (auto fx = ComponentOf<ParticleSystem>(actor->ALTSTART_FX)) fx->Play();
    Trigger(user, "USE_ABI_ALT");
    actor->UseAbiRAP(Item_, 0);
    bm->UseSPRAP(member, Item_.SOULABILITY.SPCOST, 0.6f);
    if (status->charaData) ++status->charaData->ALT_COUNT;
    if (!bm->TR_ALTANATION_FLG) return;
    actor->ChangeABIandSOTRAGE_ALT(true);
    // The tutorial step ends here: card focus and step panel go away, the ability button works
    // again, and TR_ALTANATION3_FLG records that this step is done.
    for (const auto& go : status->SPPREFABs)
        if (auto sp = ComponentOf<SPManager>(go)) sp->StopTutorialFocus();
    auto menuObject = GameObject::Find(MainManager::kObjectName);
    auto menu = ComponentOf<MainManager>(menuObject);
    if (auto info = menu ? ComponentOf<TutorialInfoManager>(menu->UiTUTORIAL_STEPINFO) : Ref<TutorialInfoManager>{})
        info->Hide();
    if (auto b = ComponentOf<Button>(bm->UiSOULABI_BUTTON)) b->interactable = true;
    bm->TR_ALTANATION3_FLG = true;
    if (!bm->BCHARs.empty())
        if (auto first = CardOf(ComponentOf<Status>(bm->BCHARs[0])); first && first->UiABIFOCUS)
            first->UiABIFOCUS->SetActive(false);
}

// Puts the soul bits on the pile first, then closes the window and asks for them in the hand after
// a short wait. The count from PutItemSoulBits is the number of bits, not of entries: one entry
// with COUNT 3 gives 3.
Routine ItemButtonUseManager::OpenItemToSB(int member, float wait) {
    const int count = PutItemSoulBits(member);
    auto bm = Director();
    auto status = Member(bm, member) ? Member(bm, member)->GetComponent<Status>() : Ref<Status>{};
    if (!bm || !status) co_return;
    if (status->charaData) bm->SetBs(member, status->charaData->BS, false);
    co_await Wait(0.1f);
    // The battle may have ended during the wait, so director and status are looked up again.
    bm = Director();
    if (!bm) co_return;
    bm->CloseStorage(true, wait);
    status = Member(bm, member) ? Member(bm, member)->GetComponent<Status>() : Ref<Status>{};
    // A full hand receives nothing and the bits stay on the pile. With MAXHAND 5, a hand of 4 asks
    // for the new cards and a hand of 5 does not.
    if (status && status->charaData && BattleManager::GetSBCount(status->SPPREFABs) < status->charaData->MAXHAND)
        bm->ReciveHandItem(member, count);
    co_await Wait(0.1f);
    // Counted again because the hand may have filled since; only a full hand stops the reload
    // touch.
    if (status && status->charaData && BattleManager::GetSBCount(status->SPPREFABs) >= status->charaData->MAXHAND)
        if (auto c = CardOf(status)) c->StopTOUCHRELOAD();
}
