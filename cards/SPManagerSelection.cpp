// A card's selection, its enemy choice and its use (the guard B form, the break re-sort, hate, sync rate).
#include <algorithm>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/records/CardKindGroups.h"
#include "cards/rules/GuardTable.h"
#include "cards/rules/SelectionAllowance.h"
#include "cards/rules/UseHate.h"
#include "dialogs/ConfirmManager.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {

Ref<BattleManager> DirectorOf(const Ref<GameObject>& go) { return ComponentOf<BattleManager>(go); }

// `play` counts only when switching on; switching off ignores it.
void Shine(const Ref<GameObject>& go, bool on, bool play = false) {
    if (!go) return;
    if (auto shine = go->GetComponent<ShineEffect>()) {
        shine->SetEnabled(on);
        if (on && play) shine->Play();
    }
}

void TintImage(const Ref<GameObject>& go, Color c) {
    if (!go) return;
    if (auto image = go->GetComponent<Image>()) image->color = c;
}

// Takes the handle by reference and empties it, so a second call, or a call on an empty handle,
// does nothing.
void DestroyHeld(Ref<GameObject>& go) {
    if (go) ::Destroy(go);
    go = {};
}

}  // namespace

Ref<Status> SPManager::OwnerStatus() const {
    auto bm = DirectorOf(battleManager);
    if (!bm) return {};
    // BCharaID is an index into the owner's own side, so the same number means different
    // characters for party and enemy cards. An index out of range or an empty slot gives an empty
    // result, which callers must test.
    const auto& side = BcharaFLG ? bm->BCHARs : bm->BCHARENEMYs;
    if (BCharaID < 0 || BCharaID >= static_cast<int>(side.size()) || !side[BCharaID]) return {};
    return side[BCharaID]->GetComponent<Status>();
}

// Uses PETRO_SUBFLG rather than PETRO_FLG, because SetPETRO(false) keeps the former up while it
// drops the selection.
bool SPManager::IsCounted() const { return IsCountedCard(BcharaFLG, Data.ESPSTATUS, eSPID, PETRO_SUBFLG); }

void SPManager::TouchSoulPanel() {
    if (StatusMenuFlg) {
        if (!TouchOKflg) return;
        auto gm = ComponentOf<GameManager>(gameManager);
        if (!gm) return;
        gm->PlaySE(ESE::SELECT, 1, true);
        if (gm->UiCONFIRM) {
            gm->UiCONFIRM->SetActive(true);
            if (auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) {
                ConfirmManager::Context c;
                c.msg = GetDescription();
                dialog->Open(ECONFIRM::ALERT_CLOSE, c);
            }
        }
        return;
    }
    // These locks block deselecting as well as selecting, so code that lifts one must clear its
    // flag before it toggles the card. DARK_FLG is not tested: a dark card can still be selected.
    if (DEBUFF_LOCK || PETRO_FLG || TUTORIAL_LOCK_FLG) return;
    // Must precede OwnerStatus, which finds the owner through this handle.
    battleManager = GameObject::Find(BattleManager::kObjectName);
    if (IsEnd() || !BcharaFLG) return;
    auto owner = OwnerStatus();
    if (owner && owner->charaData && owner->charaData->DEATH) return;
    auto bm = DirectorOf(battleManager);
    Ref<ActionManager> actor = ComponentOf<ActionManager>(owner);

    if (blnSelect) {
        timeSelectedTime = DateTime::MaxValue();
        StartCoroutine(SEPlaySelectOffSoulPanel());
        // Only a counted card took a point when it was selected, so only a counted card asks for
        // one back.
        if (IsCounted() && actor) {
            actor->ChangeSELECT(false, false);
            if (bm) bm->CheckActionFocus();
        }
        blnSelect = false;
        Shine(SBFRONT, false);
        Shine(SBTYPEBACK, false);
        TintImage(SBTYPEBACK, GetColor(false));
        if (bm) bm->StartCoroutine(bm->SoulPanelInfoWrite(BCharaID));
        if (bm && owner) bm->SerchUnion(owner->gameObject());
        return;
    }

    // The allowance is checked before any state changes, so a refused card only plays its sound.
    // Cards that are not counted skip the check and can be selected with no points left.
    if (IsCounted()) {
        Ref<BcUiManager> card = owner ? ComponentOf<BcUiManager>(owner->BCUI) : Ref<BcUiManager>{};
        // The owner's on-screen battle card is the first source for both numbers; the Status is
        // used when there is none, and zero when there is no owner either.
        const int selected = card ? card->SELECTED : (owner ? owner->SELECTED : 0);
        const int allowance = card ? card->SELECT : (owner ? owner->SELECT : 0);
        if (SelectionRefused(true, selected, allowance)) {
            StartCoroutine(SEPlayNoSP());
            return;
        }
        if (actor) actor->ChangeSELECT(true, false);
        if (bm) bm->CheckActionFocus();
    }

    if (blnUNION) StartCoroutine(PanelMessagePOP(Data.NAME, Color(1, 0.8f, 0.4f, 1), 0, 0));
    blnSelect = true;
    if (auto gm = ComponentOf<GameManager>(gameManager)) gm->VibeSelect();
    if (TOUCHFX)
        if (auto ps = TOUCHFX->GetComponent<ParticleSystem>()) ps->Play();
    Shine(SBFRONT, true);
    Shine(SBTYPEBACK, true, true);
    TintImage(SBTYPEBACK, GetColor(true));
    // The stamp fixes the card's place in the action queue: UsePanel sorts by it in ascending
    // order, so cards tapped earlier come first and unselected ones, at MaxValue, come last.
    timeSelectedTime = DateTime::Stamp();

    // Forced targets: the hand's enemy-aimed cards follow the cursor; this card's own rule wins last.
    if (bm && owner) {
        // TargetFlg false aims at the enemy list and true at the party list, with TargetSeq the
        // index there. The loop re-aims every enemy-aimed card in the hand, not just the tapped
        // one.
        for (const auto& go : owner->SPPREFABs) {
            auto other = ComponentOf<SPManager>(go);
            if (other && other->Data.FORCEENEMYTARGET) {
                other->TargetFlg = false;
                other->TargetSeq = bm->CTEnemySEQ;
            }
        }
        if (Data.FORCEPARTYTARGET) {
            TargetFlg = true;
            TargetSeq = bm->CTPartySEQ;
        }
        // Overrides the party rule above. With the party cursor at 0 and owner 2, a card carrying
        // both flags has TargetSeq 0 after the first test and 2 after this one.
        if (Data.FORCESELFTARGET) {
            TargetFlg = true;
            TargetSeq = BCharaID;
        }
        // Only an aim at an existing enemy updates the owner's TargetOBJ; a party or self target
        // leaves the previous one in place.
        if (!TargetFlg && !Data.FORCESELFTARGET && TargetSeq >= 0 &&
            TargetSeq < static_cast<int>(bm->BCHARENEMYs.size()) && actor)
            actor->TargetOBJ = bm->BCHARENEMYs[TargetSeq];
    }
    Tween::ShakeScale(gameObject()->transform(), 0.05f, 0.1f, 10, 90, true);
    StartCoroutine(SEPlaySelectSoulPanel());
    if (bm) bm->StartCoroutine(bm->SoulPanelInfoWrite(BCharaID));
    if (bm && owner) bm->SerchUnion(owner->gameObject());
}

// Tests neither blnSelect nor the locks, so it also works on a locked card and changes nothing
// more when repeated.
void SPManager::TouchCancel() {
    blnSelect = false;
    timeSelectedTime = DateTime::MaxValue();
    Shine(SBFRONT, false);
    Shine(SBTYPEBACK, false);
    TintImage(SBTYPEBACK, GetColor(false));
}

void SPManager::TouchRestartCancel() {
    timeSelectedTime = DateTime::MaxValue();
    auto owner = OwnerStatus();
    // Asks for a point back without testing blnSelect or IsCounted(), so call this once, and only
    // for a selected card that took a point.
    if (auto actor = ComponentOf<ActionManager>(owner)) actor->ChangeSELECT(false, true);
    blnSelect = false;
    Shine(SBFRONT, false);
    Shine(SBTYPEBACK, false);
    TintImage(SBTYPEBACK, GetColor(false));
}

// Selects without a toggle, an allowance check or a point spent; calling it on a selected card
// gives that card a new stamp.
void SPManager::TouchSoulPanelUnion() {
    battleManager = GameObject::Find(BattleManager::kObjectName);
    blnSelect = true;
    TintImage(SBTYPEBACK, GetColor(true));
    timeSelectedTime = DateTime::Stamp();
    StartCoroutine(SEPlaySelectSoulPanel());
    if (auto bm = DirectorOf(battleManager)) bm->StartCoroutine(bm->SoulPanelInfoWrite(BCharaID));
}

void SPManager::TouchSoulPanelEnemy() {
    if (IsEnd()) return;
    auto owner = OwnerStatus();
    if (owner && owner->charaData && owner->charaData->DEATH) return;
    if (blnSelect) {
        // An enemy's choice spends no action points through this method, so there is nothing to
        // give back here.
        blnSelect = false;
        timeSelectedTime = DateTime::MaxValue();
        Shine(SBTYPEBACK, false);
        TintImage(SBTYPEBACK, GetColor(false));
        return;
    }
    blnSelect = true;
    if (auto image = GetComponent<Image>()) image->color = Color(1, 1, 1, 1);
    timeSelectedTime = DateTime::Stamp();
    auto bm = DirectorOf(battleManager);
    if (!bm) return;
    // The director's current target is the default; each forced rule below overwrites it, and the
    // last one that applies wins.
    TargetFlg = bm->CurrentTargetFlg;
    TargetSeq = bm->CurrentTargetSEQ;
    // Seen from an enemy, the enemy side is the party, hence TargetFlg true. The sort puts the
    // highest HATE first: of 5, 12 and 8 the member with 12 is chosen, and an empty list gives
    // index 0. It reorders the director's own list, not a copy.
    if (Data.FORCEENEMYTARGET) {
        TargetFlg = true;
        auto& live = bm->LivePartySEQs;
        std::sort(live.begin(), live.end(), [](const TARGETLIST& a, const TARGETLIST& b) { return a.HATE > b.HATE; });
        TargetSeq = live.empty() ? 0 : live.front().SEQ;
    }
    if (Data.FORCEPARTYTARGET) {
        TargetFlg = false;
        // Refreshes the live list before it is sorted by HPper. The lowest comes first, so of 80,
        // 35 and 60 the enemy at 35 is chosen.
        bm->UPDLiveSEQ();
        auto& live = bm->LiveEnemySEQs;
        std::sort(live.begin(), live.end(), [](const TARGETLIST& a, const TARGETLIST& b) { return a.HPper < b.HPper; });
        TargetSeq = live.empty() ? 0 : live.front().SEQ;
    }
    if (Data.FORCESELFTARGET) {
        TargetFlg = false;
        TargetSeq = BCharaID;
    }
}

void SPManager::UsePanel(bool BREAK, bool ForceCancel) {
    // A broken card is already spent; a second use must not add hate or sync rate again.
    if (BREAK_FLG) return;
    blnUsed = true;
    auto owner = OwnerStatus();
    Ref<ActionManager> actor = ComponentOf<ActionManager>(owner);
    if (ALT_FLG && actor) actor->ALT_RETUIRNFLG = true;
    // The end marker stops here, but only after it has been marked used and has passed on its
    // ALT_FLG.
    if (IsEnd()) return;
    auto tr = gameObject()->transform();
    // An enemy card just fades and rises; hate, sync rate and the guard form are for party cards.
    if (!BcharaFLG) {
        StartCoroutine(FadeAlpha(0, 0.2f));
        Tween::MoveY(tr, tr->position().y + 1, 0.2f).SetEase(Ease::OutQuad);
        return;
    }
    // A card removed by an item was not played, so it earns no sync rate.
    if (!ForceCancel) SetSkillType();
    Tween::PunchScale(tr, {0.2f, 0.2f, 0}, 0.15f, 10, 1).SetEase(Ease::InCirc);
    if (BREAK) {
        BREAK_FLG = true;
        // MaxValue sends the broken card behind everything still selected, and behind a marker at
        // EndMarkerTime(). The sort has to be stable because unselected cards all share MaxValue
        // and must keep their order. An empty handle counts as MaxValue too, which keeps the
        // comparison consistent.
        timeSelectedTime = DateTime::MaxValue();
        if (actor) {
            auto& queue = actor->SP;
            std::stable_sort(queue.begin(), queue.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                auto sa = ComponentOf<SPManager>(a);
                auto sb = ComponentOf<SPManager>(b);
                const DateTime ta = sa ? sa->timeSelectedTime : DateTime::MaxValue();
                const DateTime tb = sb ? sb->timeSelectedTime : DateTime::MaxValue();
                return ta < tb;
            });
        }
    }
    // Must run before the guard branch below, which replaces eSPID with the exchanged kind.
    if (owner) owner->HATE = HateAfterUse(owner->HATE, Data.TotalMag, eSPID);
    if (blnSC) DestroyHeld(SoulUnionElementEffect);
    if (DARK_FLG || PETRO_FLG) DestroyHeld(SPBUFFDEBUFFEffect);
    // A petrified card skips this whole block: it shows no use effect and never becomes a standing
    // guard, it only fades.
    if (!PETRO_FLG) {
        const bool bForm = CardKindGroups::IsGuardBForm(eSPID);
        if (bForm || CardKindGroups::IsBadStatusWithFaceEffect(eSPID)) DestroyHeld(SPBUFFDEBUFFEffect);
        DestroyHeld(ABIFX);
        Shine(SBTYPEBACK, false);
        if (!UseEffect.empty()) {
            auto fx = Instantiate(UseEffect);
            if (fx) {
                Vector3 p = tr->position();
                fx->transform()->SetPosition({p.x, p.y, 0});
                if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
            }
        }
        if (bForm) {
            // A card already in its B form is a standing guard being used up, so the guard ends
            // and the card goes on to the fade below.
            GURD_FLG = false;
        } else if (auto guard = GuardTableEntry(eSPID)) {
            if (ForceCancel) return;
            // The card stays on the table as a standing guard, so the used and selected marks are
            // taken back. The return at the end of this branch keeps it from fading.
            blnSelect = false;
            blnUsed = false;
            timeSelectedTime = DateTime::MaxValue();
            GURD_COUNT = guard->count;
            GURD_DODGE_FLG = guard->dodgeFlag;
            // SPID_EXCHANGE comes from the old kind's Data, so it is read before SetSoulPanel sets
            // the card up as the new kind.
            eSPID = Data.SPID_EXCHANGE;
            SetSoulPanel(false, true, false);
            GURD_FLG = true;
            blnUNION = false;
            blnSC = false;
            // Written after SetSoulPanel so that the face ends up showing the remaining guard
            // count.
            if (txtLvData) txtLvData->text = std::to_string(GURD_COUNT);
            Shine(SBTYPEBACK, true, true);
            return;
        }
    }
    if (SBTYPEBACK)
        if (auto group = SBTYPEBACK->GetComponent<CanvasGroup>()) LongLived::FadeGroup(group, 0, 0.3f);
    StartCoroutine(FadeAlpha(0, 0.8f));
    Tween::MoveY(tr, tr->position().y + 1, 0.8f).SetEase(Ease::OutQuad);
}

Routine SPManager::ChainUsePanel() {
    // Set before the wait, so the card already counts as used while it is still visible. This
    // shorter path leaves out the hate, the break sort and the guard form of UsePanel.
    blnUsed = true;
    if (!BcharaFLG || IsEnd()) co_return;
    SetSkillType();
    co_await Wait(0.2f);
    Shine(SBTYPEBACK, false);
    StartCoroutine(FadeAlpha(0, 0.2f));
    auto tr = gameObject()->transform();
    Tween::MoveY(tr, tr->position().y + 1, 0.2f).SetEase(Ease::OutQuad);
}

void SPManager::SetSkillType() {
    // The zeros add no bonus; the card still earns the director's base sync rate.
    if (!IsEnd()) AddSkillPoint(0, 0, 0);
}

void SPManager::AddSkillPoint(int, int, float bonusSyncrate) {
    auto bm = DirectorOf(battleManager);
    auto owner = OwnerStatus();
    if (!bm || !owner) return;
    float rate = bm->DP_SYNCRATE;
    // Halves the base rate only, while the reload rule below halves the sum with the bonus. With a
    // base of 2 and a bonus of 1, ALT_FLG gives 1 + 1 = 2 and an SBRELOADCOUNT of 3 makes it 1; a
    // TmpSyncRate of 9.5 then stops at the cap of 10.
    if (auto actor = owner->GetComponent<ActionManager>(); actor && actor->ALT_FLG) {
        rate /= 2;
        Debug::Log("AltanatePenalty Rate 1/2!");
    }
    float gain = rate + bonusSyncrate;
    if (bm->SBRELOADCOUNT > 2) gain /= 2;
    owner->TmpSyncRate = std::min(owner->TmpSyncRate + gain, 10.0f);
}

void SPManager::SetPETRO(bool on) {
    // Has to change before the deselection further down, because TouchSoulPanel refuses a card
    // while PETRO_FLG is set.
    PETRO_FLG = on;
    if (on) {
        TintImage(SBFRONT, Palette::COLROR_PETRO);
        // Petrification, darkness and the kind's own face effect share this one handle, so the
        // earlier effect is destroyed before the new one takes its place.
        DestroyHeld(SPBUFFDEBUFFEffect);
        SPBUFFDEBUFFEffect = SpawnFaceEffect(PETROFX);
        PETRO_SUBFLG = true;
        return;
    }
    TintImage(SBFRONT, Palette::COLROR_B);
    if (blnSelect) TouchSoulPanel();  // not counted while PETRO_SUBFLG holds, so no point comes back
    PETRO_SUBFLG = false;
    DestroyHeld(SPBUFFDEBUFFEffect);
}

void SPManager::SetDARK(bool on) {
    DARK_FLG = on;
    if (on) {
        if (txtLvData) {
            // The hidden level text is kept in SPBK and put back on switching off. Switch on once
            // per switch off, since a second call would save the emptied text, and switch off only
            // a card that is dark.
            SPBK = txtLvData->text;
            txtLvData->text.clear();
        }
        DestroyHeld(SPBUFFDEBUFFEffect);
        SPBUFFDEBUFFEffect = SpawnFaceEffect(DARKFX);
        return;
    }
    if (txtLvData) txtLvData->text = SPBK;
    if (blnSelect) TouchSoulPanel();
    DestroyHeld(SPBUFFDEBUFFEffect);
}

void SPManager::SetUnionEffectElement(int) {
    // The element number is ignored: there is one effect for all. It is created without a parent
    // here, then attached and played by PlaySoulUnionEffect, and UsePanel destroys it when blnSC
    // is set.
    if (!EEFFECT_ZERO.empty()) SoulUnionElementEffect = Instantiate(EEFFECT_ZERO);
}

void SPManager::PlaySoulUnionEffect() {
    // Needs an earlier SetUnionEffectElement; without its instance nothing plays.
    if (!SoulUnionElementEffect) return;
    SoulUnionElementEffect->transform()->SetParent(gameObject()->transform(), false);
    SoulUnionElementEffect->transform()->localPosition = {0, 0, -100};
    if (auto ps = SoulUnionElementEffect->GetComponent<ParticleSystem>()) ps->Play();
}

void SPManager::SEPlaySoulChain() { PlayCardSound(SeSoulChain, 0.3f); }
