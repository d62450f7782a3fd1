// The opening battle's step guide: the fixed piles, and at each of the first four turns the step banner,
// the buttons it allows and the cards it focuses; the alternate-form step of the later tutorial battle.
#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Blinker.h"
#include "battle/BreakManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/rules/TutorialGuide.h"
#include "dialogs/TutorialInfoManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

// Replaces whatever pile the actor had, in the order of the entries. An actor without a Status is
// passed over.
void Pile(const Ref<GameObject>& actor, const std::vector<TutorialPileEntry>& entries, BattleManager& bm) {
    auto s = ComponentOf<Status>(actor);
    if (!s) return;
    s->TMPDECKs.clear();
    for (const auto& e : entries)
        s->TMPDECKs.push_back(bm.MakeTutorialTMPDeck(static_cast<int>(e.kind), static_cast<int>(e.type)));
}

void Interactable(const Ref<GameObject>& go, bool on) {
    if (auto b = ComponentOf<Button>(go)) b->interactable = on;
}

}  // namespace

// The two tests are independent, so one call may set the party's pile, the enemy's, both or
// neither. CUTDATASUB is checked for null before its CID is read.
void BattleManager::SetTutorialPiles() {
    if (OpeningFLG_8 && !BCHARs.empty()) Pile(BCHARs[0], OpeningPile(), *this);
    if (CUTSUB_FLG && CUTDATASUB && CUTDATASUB->CID == CUT::ECUTID::ENMEY01 && !BCHARENEMYs.empty())
        Pile(BCHARENEMYs[0], FirstEnemyPile(), *this);
}

// Leaves the first enemy with BREAK at 8 whatever state it was in. If a break is still running it
// is ended first, with its effect and its gauge look, so that the new value doesn't sit beside the
// signs of the old break.
void BattleManager::StageOpeningBreak() {
    auto first = BCHARENEMYs.empty() || !BCHARENEMYs[0] ? Ref<Status>{} : BCHARENEMYs[0]->GetComponent<Status>();
    if (!first) return;
    if (first->BREAKTURN > 0) {
        first->BREAKTURN = 0;
        if (auto a = BCHARENEMYs[0]->GetComponent<ActionManager>(); a && a->BREAKFX) {
            if (auto ps = a->BREAKFX->GetComponent<ParticleSystem>()) ps->Stop();
            Destroy(a->BREAKFX);
            // Cleared together with the destroy, so the actor holds no handle to an effect that is
            // gone.
            a->BREAKFX = {};
        }
        if (auto gauge = ComponentOf<BreakManager>(Info)) {
            if (gauge->UiFill) {
                if (auto blink = gauge->UiFill->GetComponent<Blinker>()) blink->SetEnabled(false);
                gauge->UiFill->color = Color(0.925f, 0.7f, 0, 1);
            }
            gauge->ON = true;
        }
    }
    first->BREAK = 8;
    // SetBreak takes no value, so it is called once BREAK has its new number.
    if (auto info = ComponentOf<EnemyInfoManager>(Info)) info->SetBreak();
}

// Both parts wait for FirstTutorialInfoFlg by polling every 0.2 seconds. TurnCount is read after
// that wait, so the guide follows the turn that is current when the flag is raised, not the one in
// which the routine was started.
Routine BattleManager::ShowTutorial(float wait) {
    co_await Wait(wait);
    auto gm = LongLived::Shell(GameManager);
    auto word = [gm](const std::string& w) { return LongLived::Word(gm, w); };
    auto banner = [this, word](int step) {
        // The leading :: is needed: inside this class the plain name MainManager means the member
        // object, which hides the type.
        auto menu = ComponentOf<::MainManager>(MainManager);
        auto info = menu ? ComponentOf<TutorialInfoManager>(menu->UiTUTORIAL_STEPINFO) : Ref<TutorialInfoManager>{};
        auto text = TutorialStepOf(step);
        // A step without text, or a menu without the step panel, shows no banner; the rest of the
        // guide carries on.
        if (!info || !text) return;
        menu->UiTUTORIAL_STEPINFO->SetActive(true);
        info->SetData(word(text->message), word("STEP") + text->label);
        info->Show();
    };
    // Returns a copy of the hand's list, empty when there is no first member, so the loops below
    // need no check of their own.
    auto firstHand = [this]() {
        auto s = BCHARs.empty() || !BCHARs[0] ? Ref<Status>{} : BCHARs[0]->GetComponent<Status>();
        return s ? s->SPPREFABs : std::vector<Ref<GameObject>>{};
    };
    if (OpeningFLG_8) {
        while (!FirstTutorialInfoFlg) co_await Wait(0.2f);
        auto card = PartyCard(0);
        // Turn 4 is the ability's turn: the focus mark comes on here, and below the ability button
        // unlocks and the deck returns to full alpha. On turns 1 to 3 the button stays locked, and
        // storage is locked on all four.
        if (TurnCount == 4 && card && card->UiABIFOCUS) card->UiABIFOCUS->SetActive(true);
        if (TurnCount >= 1 && TurnCount <= 4) {
            if (card) {
                Interactable(card->UiABI, TurnCount == 4);
                Interactable(card->UiSTORAGE, false);
                // The dimming is applied once, on the first turn, and holds by itself over the
                // next ones.
                if (TurnCount == 1) {
                    LongLived::SetGroupAlpha(card->UiDECK, 0.2f);
                    LongLived::SetGroupAlpha(card->UiSTORAGE, 0.2f);
                    if (card->ITEM_LABEL) LongLived::SetGroupAlpha(card->ITEM_LABEL->gameObject(), 0.2f);
                }
                if (TurnCount == 4) LongLived::SetGroupAlpha(card->UiDECK, 1);
            }
            // Alpha alone would leave the hidden canvas open to touches, so interactable is
            // switched off with it.
            if (TurnCount == 1 && CanvasUtsuwa)
                if (auto g = CanvasUtsuwa->GetComponent<CanvasGroup>()) {
                    g->alpha = 0;
                    g->interactable = false;
                }
            banner(TurnCount);
        }
        // Counts from 1 and only over slots that hold a card: with the first slot empty, the card
        // in the second is number 1. TutorialFocused gets this number, not the slot's index.
        int number = 0;
        for (const auto& go : firstHand()) {
            auto sp = ComponentOf<SPManager>(go);
            if (!sp) continue;
            ++number;
            // Past the last step the guide lets go of the hand: a hand held dimmed and locked could never
            // finish the battle.
            if (TurnCount > kGuidedTurns) {
                sp->StopTutorialFocus();
                continue;
            }
            // The card's own record: the fixed pile deals its kicks as quick and heavy, which the catalogue's
            // kick (a normal one) is not, and step 3 asks for exactly those two.
            sp->SetTutorialFocus(TutorialFocused(TurnCount, number, sp->eSPID, sp->Data.SPTYPE));
        }
    }
    // Separate from the opening guide and without a turn test of its own.
    if (!TR_ALTANATION2_FLG) co_return;
    while (!FirstTutorialInfoFlg) co_await Wait(0.2f);
    // The focus is taken off each card in the hand, which leaves the ability mark as the one thing
    // this step points at.
    for (const auto& go : firstHand())
        if (auto sp = ComponentOf<SPManager>(go)) sp->SetTutorialFocus(false);
    if (auto card = PartyCard(0); card && card->UiABIFOCUS) card->UiABIFOCUS->SetActive(true);
    banner(kAlternateFormStep);
}
