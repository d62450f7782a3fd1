// The director's operations on hands and draw piles: card creation and slots, the first hand, the refills,
// the enemies' draws, the reloads, clearing used cards, and the deck counter.
#include <algorithm>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "cards/records/CardKindGroups.h"
#include "cards/rules/HandSlots.h"
#include "cards/rules/PileDraws.h"
#include "cards/rules/ReloadPrice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using LongLived::Shell;
using LongLived::Word;

namespace {

Ref<SPManager> CardOf(const Ref<GameObject>& card) { return ComponentOf<SPManager>(card); }

// Missing actors and actors without character data count as not alive, so callers can pass the
// result of a failed lookup straight in and skip it with this one test.
bool Alive(const Ref<Status>& s) { return s && s->charaData && !s->charaData->DEATH; }
// Dereferences the status, so callers must have checked it first. Cards held in DEBUFF_SPPREFABs
// are not part of this count.
int HandSize(const Ref<Status>& s) { return static_cast<int>(s->SPPREFABs.size()); }
int PileSize(const Ref<Status>& s) { return static_cast<int>(s->TMPDECKs.size()); }

constexpr Color kDanger{1, 0, 0.2f, 1};

void ShineOff(const Ref<GameObject>& go) {
    if (!go) return;
    if (auto shine = go->GetComponent<ShineEffect>()) shine->SetEnabled(false);
}

// Destroys and removes every card of a list that `drop` picks, walking from the last to the first.
template <class Pick>
void DropCards(std::vector<Ref<GameObject>>& cards, Pick drop) {
    // Walking backwards keeps the indexes still to be visited valid after an erase: with cards 1
    // and 3 of five picked, the visits are 4, 3, 2, 1, 0 and no card is skipped.
    for (int i = static_cast<int>(cards.size()) - 1; i >= 0; --i) {
        auto sp = CardOf(cards[i]);
        // An entry without an SPManager is dropped before the pick is asked, so the pick can rely
        // on a real card. The pick runs once for each card that has one, which lets callers use it
        // to change the cards that stay.
        if (!sp || drop(*sp)) {
            Destroy(cards[i]);
            cards.erase(cards.begin() + i);
        }
    }
}

}  // namespace

// ---- lookups ----

Ref<Status> BattleManager::PartyStatus(int seq) const {
    // A bad index or an empty slot gives an empty reference rather than a fault. A status that
    // comes back non-empty therefore also proves that BCHARs[seq] can be used directly, which
    // several loops below rely on.
    if (seq < 0 || seq >= static_cast<int>(BCHARs.size()) || !BCHARs[seq]) return {};
    return BCHARs[seq]->GetComponent<Status>();
}

Ref<Status> BattleManager::EnemyStatus(int seq) const {
    if (seq < 0 || seq >= static_cast<int>(BCHARENEMYs.size()) || !BCHARENEMYs[seq]) return {};
    return BCHARENEMYs[seq]->GetComponent<Status>();
}

Ref<BcUiManager> BattleManager::PartyCard(int seq) const {
    // The prefab list has priority. The BCUI link on the status is used only when the list has no
    // object for this member.
    if (seq >= 0 && seq < static_cast<int>(BcUiPrefabs.size()) && BcUiPrefabs[seq])
        return BcUiPrefabs[seq]->GetComponent<BcUiManager>();
    auto status = PartyStatus(seq);
    return status ? ComponentOf<BcUiManager>(status->BCUI) : Ref<BcUiManager>{};
}

// ---- card creation and slots ----

void BattleManager::CreatePanel(bool flg, int seq, int PanelNo, SPOWData sPOWData, bool enemydebuff, bool firstflg) {
    // The flag chooses the side: true looks seq up among the party, false among the enemies. An
    // unknown actor is logged and nothing is instantiated.
    auto owner = flg ? PartyStatus(seq) : EnemyStatus(seq);
    if (!owner) {
        Debug::LogError("BattleManager.CreatePanel: no actor " + std::to_string(seq));
        return;
    }
    auto card = Instantiate(SpPrefab);
    auto sp = CardOf(card);
    if (!sp) return;
    // A new card starts untouchable. UseHandClear and UseHandClearCancel are the places in these
    // operations that turn touch on, and only for living party members.
    sp->SetTouch(false);
    sp->TargetFlg = CurrentTargetFlg;
    sp->TargetSeq = CurrentTargetSEQ;
    // The slot number is the ordering key of the hand: SortHand sorts by it. The draw methods pass
    // the current hand size, so a hand holding slots 0 to 2 gets its next card in slot 3.
    sp->ViewNo = PanelNo;
    sp->eSPID = sPOWData.ESPID;
    sp->BCharaID = seq;
    sp->timeSelectedTime = DateTime::MaxValue();
    sp->OwLv = sPOWData.LV;
    sp->OWValue = sPOWData.VALUE;
    sp->OwSPTYPE = sPOWData.ESPTYPE;
    sp->ABILITY_BORN_SB = sPOWData.ABIFLG;

    // Only while OpeningFLG_8 is set, on turn 4, a HEAT card that carries the ability flag takes
    // the tutorial focus, and the member's own ability focus marker is switched off so that the
    // two do not show together.
    if (OpeningFLG_8 && TurnCount == 4 && sPOWData.ESPID == ESPID::HEAT && sPOWData.ABIFLG) {
        sp->SetTutorialFocus(true);
        if (auto bcui = PartyCard(seq); bcui && bcui->UiABIFOCUS) bcui->UiABIFOCUS->SetActive(false);
    }

    switch (sPOWData.ETARGETTYPE) {
        case ETARGETTYPE::SELF:
            sp->OWSelf = true;
            break;
        case ETARGETTYPE::WISE:
            sp->OWWise = true;
            break;
        case ETARGETTYPE::RANGE:
            sp->OWRange = true;
            break;
        default:
            break;
    }
    ShineOff(sp->SBFRONT);
    ShineOff(sp->SBFRONT_DOWN);
    ShineOff(sp->SBTYPEBACK);

    const auto& holders = flg ? BcUiPrefabs : BcUiEnmeyPrefabs;
    // Only the upper bound needs a check, because a negative seq has already failed the owner
    // lookup. Without a holder the card is still created, just not parented.
    Ref<GameObject> holder = seq < static_cast<int>(holders.size()) ? holders[seq] : Ref<GameObject>{};
    if (holder) card->transform()->SetParent(holder->transform(), false);
    card->transform()->localPosition = {170, 74, 0};

    // Party and enemy cards differ from here on. The side is stored on the card before any of the
    // panel calls below run.
    sp->BcharaFLG = flg;
    if (flg) {
        sp->RecivePanel(PanelNo, firstflg);
        sp->SetSoulPanel(false, false, false);
        owner->SPPREFABs.push_back(card);
        return;
    }
    // These cards go to their own list and skip RecivePanel, so they take no slot and do not count
    // toward the enemy's hand size when draws are worked out.
    if (enemydebuff) {
        sp->SetSoulPanel(false, false, false);
        owner->DEBUFF_SPPREFABs.push_back(card);
        return;
    }
    sp->RecivePanel(PanelNo, false);
    sp->SetSoulPanel(false, false, false);
    owner->SPPREFABs.push_back(card);
}

void BattleManager::SortHand() {
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        if (!status) continue;
        auto& hand = status->SPPREFABs;
        // The comparison and the slot list below dereference the card component without a check,
        // so entries that lack one must leave the list first. They are only removed from the list
        // here, not destroyed.
        hand.erase(std::remove_if(hand.begin(), hand.end(), [](const Ref<GameObject>& c) { return !CardOf(c); }),
                   hand.end());
        // A stable sort keeps cards with the same slot number in their present order, so repeated
        // calls do not make them swap places.
        std::stable_sort(hand.begin(), hand.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
            return CardOf(a)->ViewNo < CardOf(b)->ViewNo;
        });
        std::vector<HandSlot> slots;
        for (const auto& c : hand) slots.push_back({CardOf(c)->ViewNo, CardOf(c)->eSPID == ESPID::END});
        // The slots were gathered in hand order, so m.card indexes the sorted hand directly. The
        // hand must not change between building the list and applying the moves.
        for (const SlotMove& m : CloseHandGaps(slots)) CardOf(hand[m.card])->AlignmentPanel(m.slot);
        // Runs after the sort because it acts on the first entry of the hand, which is now the
        // card with the lowest slot number.
        ForceDEBUFF(BCHARs[i]);
    }
}

void BattleManager::ForceDEBUFF(Ref<GameObject> actor) {
    auto status = ComponentOf<Status>(actor);
    if (!status || status->SPPREFABs.empty() || !Alive(status)) return;
    auto sp = CardOf(status->SPPREFABs[0]);
    // The lock makes repeated calls harmless: SortHand comes here each time it runs, and a card
    // already forced has DEBUFF_LOCK set and is left alone. A card that is already selected is not
    // touched again either.
    if (!sp || sp->DEBUFF_LOCK || sp->blnSelect) return;
    auto gm = Shell();
    const std::string danger = Word(gm, "DANGER") + "!";
    auto markRed = [&sp] {
        if (sp->SBTYPEBACK)
            if (auto back = sp->SBTYPEBACK->GetComponent<Image>()) back->color = kDanger;
    };
    if (CardKindGroups::IsBadStatusWithFaceEffect(sp->eSPID)) {
        sp->PanelMessagePOPLAP(danger, kDanger, 0.3f);
        // The touch is made in code, standing in for the player's own, and comes before the lock
        // is set.
        sp->TouchSoulPanel();
        sp->DEBUFF_LOCK = true;
        markRed();
    }
    if (sp->PETRO_FLG) {
        sp->PanelMessagePOPLAP(danger, kDanger, 0.3f);
        // Both flags are lowered for the duration of the forced touch and raised again right after
        // it, so the card ends up locked and still petrified.
        sp->DEBUFF_LOCK = false;
        sp->PETRO_FLG = false;
        sp->TouchSoulPanel();
        sp->PETRO_FLG = true;
        sp->DEBUFF_LOCK = true;
        markRed();
    }
}

void BattleManager::DeleteEndPanel() {
    // Removing these cards leaves their slot numbers unused. Nothing here moves the remaining
    // cards; SortHand closes such gaps.
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i)
        if (auto status = PartyStatus(i))
            DropCards(status->SPPREFABs, [](const SPManager& sp) { return sp.eSPID == ESPID::END; });
}

void BattleManager::DestroyHand() { StartCoroutine(FinalizePanel()); }

Routine BattleManager::FinalizePanel() {
    // Members are emptied one after another, a tenth of a second per card, so a hand of five takes
    // about half a second before the next member starts.
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        if (!status) continue;
        // The loop pauses between cards, so it walks a copy: a change to the live list during a
        // pause cannot invalidate the iteration.
        const std::vector<Ref<GameObject>> hand = status->SPPREFABs;
        for (const auto& card : hand) {
            if (auto sp = CardOf(card)) sp->OutPanel();
            co_await Wait(0.1f);
            Destroy(card);
        }
        // The status is looked up again because time has passed since the first lookup and the
        // actor may be gone.
        if (auto s = PartyStatus(i)) s->SPPREFABs.clear();
    }
}

// ---- draws ----

bool BattleManager::DrawPartyCard(int seq, bool firstflg) {
    auto status = PartyStatus(seq);
    if (!status || status->TMPDECKs.empty()) return false;
    // The entry is copied because it is erased from the pile below, after the card has been built
    // from it.
    const SPOWData top = status->TMPDECKs.front();
    CreatePanel(true, seq, HandSize(status), top, false, firstflg);
    status->TMPDECKs.erase(status->TMPDECKs.begin());
    // Called once the entry has left the pile, so the counter shows the reduced number.
    SoulPanelInfo(seq);
    // False means there was no actor or the pile was empty, which the dealing loops use to stop
    // early.
    return true;
}

void BattleManager::DrawEnemyCard(int seq) {
    auto status = EnemyStatus(seq);
    if (!status || status->TMPDECKs.empty()) return;
    // Same order as a party draw: copy the front entry, build the card, then erase. Enemies have
    // no counter to refresh and report no result.
    const SPOWData top = status->TMPDECKs.front();
    CreatePanel(false, seq, HandSize(status), top, false, false);
    status->TMPDECKs.erase(status->TMPDECKs.begin());
}

void BattleManager::FirstReciveHand(float wait, int adddebuff) {
    auto gm = Shell();
    if (SoulData* record = gm ? gm->Record() : nullptr) {
        // The passive cards are handled before the coroutine starts, so the pile sizes it reads
        // already take them into account. Without a shell or a record this step is skipped and the
        // deal goes on.
        for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i)
            if (auto status = PartyStatus(i); status && status->charaData)
                PutPassiveAwakeCards(record->itemDatas, status->charaData->ID, status->TMPDECKs);
    }
    StartCoroutine(InitSoulPanel_Start(wait, adddebuff));
}

Routine BattleManager::InitSoulPanel_Start(float wait, int adddebuff) {
    SetTutorialPiles();
    auto gm = Shell();
    std::string banner;
    // Empty when adddebuff has no environment card. The piles, effects and banner below are then
    // left alone and only the normal deal takes place.
    const auto env = EnvironmentCardOf(adddebuff);
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        if (!status || !status->charaData) continue;
        if (Alive(status)) {
            CData& chara = *status->charaData;
            // Three conditions must hold: the member has environment cards due, the environment
            // defines one, and the member's ARMOR_A item does not spare them from it.
            if (status->ADD_AWAKEDEBUFF > 0 && env && !EnvironmentSpares(adddebuff, chara.ARMOR_A.ITEMID)) {
                auto am = BCHARs[i]->GetComponent<ActionManager>();
                for (int k = 0; k < status->ADD_AWAKEDEBUFF; ++k) {
                    // Draws take the front entry, so inserting there makes these the first cards
                    // dealt. With two due, a pile of A, B becomes env, env, A, B. This happens
                    // before the draw count is worked out, so the pile size includes them.
                    status->TMPDECKs.insert(status->TMPDECKs.begin(),
                                            ::MakeTutorialTMPDeck(static_cast<int>(env->kind), 0));
                    if (am) {
                        const Template* fx = nullptr;
                        AudioClipPtr clip;
                        switch (env->effect) {
                            case EnvironmentEffect::Poison:
                                fx = &am->POISON_prefab, clip = am->POISON_SE;
                                break;
                            case EnvironmentEffect::Burn:
                                fx = &am->YAKEDO_prefab, clip = am->YAKEDO_SE;
                                break;
                            case EnvironmentEffect::Freeze:
                                fx = &am->TOKETSU_prefab, clip = am->TOKETSU_SE;
                                break;
                            case EnvironmentEffect::Shock:
                                fx = &am->KANDEN_prefab, clip = am->KANDEN_SE;
                                break;
                            case EnvironmentEffect::None:
                                break;
                        }
                        // Effects need the global switch and a filled-in prefab. The sound and the
                        // pop-up text below do not depend on that switch.
                        if (fx && OP_FXFLG && !fx->empty()) {
                            if (auto effect = Instantiate(*fx, BCHARs[i]->transform())) {
                                effect->transform()->localPosition = {0, 0, 0};
                                effect->transform()->localScale = {0.5f, 0.5f, 0};
                                if (auto ps = effect->GetComponent<ParticleSystem>()) ps->Play();
                            }
                        }
                        if (clip && am->audioSource)
                            am->audioSource->PlayOneShot(clip, gm ? gm->GetVolume(0.6f) : 0.6f);
                        am->PopOther(true, chara.PARTYSEQ, env->wordLookedUp ? Word(gm, env->word) : env->word,
                                     KIND::DEBUFF, 0.4f, 0, 1.8f, 26, 0.05f);
                    }
                    // Only remembered here. Each affected member overwrites it, and the message is
                    // shown once after the whole party has been dealt, however many were affected.
                    banner = env->bannerLookedUp ? Word(gm, env->banner) : env->banner;
                }
            }
            const int draws = FirstHandDraws(HandSize(status), PileSize(status), chara.STARTHAND);
            for (int k = 0; k < draws; ++k) {
                // Stops as soon as a draw fails, which also avoids waiting for cards that will not
                // come.
                if (!DrawPartyCard(i, true)) break;
                co_await Wait(0.03f);
            }
            // The waits above let other code run, so the status is fetched again before its hand
            // and pile are read.
            status = PartyStatus(i);
            if (!status) continue;
            if (PromptAfterFirstHand(HandSize(status), PileSize(status), status->RELOADFLG, Alive(status)))
                if (auto bcui = PartyCard(i)) bcui->PlayTOUCHRELOAD();
        }
        // Cleared for dead members too, so a count that was not used cannot carry over to a later
        // first hand.
        status->ADD_AWAKEDEBUFF = 0;
        // Runs once the hand is complete, so a harmful first card is forced only after the
        // member's dealing has ended.
        ForceDEBUFF(BCHARs[i]);
    }
    if (!banner.empty()) {
        MessageOptions banner_options;
        banner_options.wait = 1.0f;
        banner_options.info = true;
        ShowMessage(banner, banner_options);
    }
    for (int e = 0; e < static_cast<int>(BCHARENEMYs.size()); ++e) {
        auto status = EnemyStatus(e);
        // Also skips empty enemy slots, since a failed lookup is not alive; charaData can be read
        // below without another check.
        if (!Alive(status)) continue;
        const int draws = FirstEnemyHandDraws(HandSize(status), PileSize(status), status->charaData->RECIVEHAND, true);
        for (int k = 0; k < draws; ++k) {
            DrawEnemyCard(e);
            co_await Wait(0.02f);
        }
    }
    // Started only after both sides have been dealt. The tutorial runs beside it with the same
    // wait rather than after it.
    StartCoroutine(SceneWaitOpen(wait, true, 9));
    if (OpeningFLG_8) StartCoroutine(ShowTutorial(wait));
}

void BattleManager::ReciveHand() { StartCoroutine(InitSoulPanel()); }

void BattleManager::ReciveHand(int SEQ, bool forcedebuff) { StartCoroutine(InitSoulPanelOne(SEQ, forcedebuff)); }

Routine BattleManager::InitSoulPanel() {
    // Each refill is awaited, so members receive their cards in turn, left to right in BCHARs
    // order, and not all at once.
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) co_await RefillMember(i, 0.02f);
}

Routine BattleManager::InitSoulPanelOne(int SEQ, bool forcedebuff) {
    co_await RefillMember(SEQ, 0.1f);
    // The refill tolerates a bad index by itself, but BCHARs is indexed directly here, so the
    // range is checked again.
    if (forcedebuff && SEQ >= 0 && SEQ < static_cast<int>(BCHARs.size())) ForceDEBUFF(BCHARs[SEQ]);
}

Routine BattleManager::RefillMember(int seq, float gap) {
    auto status = PartyStatus(seq);
    if (!status || !status->charaData) co_return;
    auto bcui = PartyCard(seq);
    // A pending reload must come before the draw count below, because that count depends on the
    // size of the pile. The flag is cleared first, so one request leads to one reload.
    if (status->RELOADFLG && Alive(status)) {
        status->RELOADFLG = false;
        // The member's deck object does the reload when there is one; otherwise the pile is
        // refilled directly through DeckReload.
        auto deck = bcui ? ComponentOf<DeckManager>(bcui->UiDECK) : Ref<DeckManager>{};
        if (deck)
            deck->Reload();
        else
            DeckReload(seq);
        if (bcui && bcui->UiINFO)
            Tween::PunchScale(bcui->UiINFO->gameObject()->transform(), {10, 10, 0}, 0.2f, 1, 1).SetEase(Ease::OutQuart);
    }
    // Copied to a local because it is needed again after the waits, when the status may have been
    // fetched anew.
    const int MAXHAND = status->charaData->MAXHAND;
    const int draws = RefillDraws(HandSize(status), PileSize(status), MAXHAND, Alive(status));
    for (int k = 0; k < draws; ++k) {
        // Checked before every card, since the member can die during the wait after the previous
        // one.
        if (!Alive(status) || !DrawPartyCard(seq, false)) break;
        co_await Wait(gap);
        // If the actor has disappeared during the wait the refill ends at once, leaving out the
        // prompt and the resets below.
        status = PartyStatus(seq);
        if (!status) co_return;
    }
    // Fetched again for the same reason as the status: the earlier reference dates from before the
    // waits.
    bcui = PartyCard(seq);
    if (PromptAfterRefill(HandSize(status), PileSize(status), MAXHAND, status->RELOADFLG, Alive(status)) && bcui)
        bcui->PlayTOUCHRELOAD();
    status->RECIVEHANDADD = 0;
    if (bcui && bcui->UiReciveAddData) bcui->UiReciveAddData->text.clear();
}

void BattleManager::RestartReciveHand() { StartCoroutine(InitSoulPanel_ReStart()); }

Routine BattleManager::InitSoulPanel_ReStart() {
    // This only starts the party's refill and returns, so the enemies below draw while the party
    // is still being dealt.
    ReciveHand();
    for (int e = 0; e < static_cast<int>(BCHARENEMYs.size()); ++e) {
        auto status = EnemyStatus(e);
        if (!Alive(status)) continue;
        // Cards with the OTD status are counted separately and passed beside the full hand size,
        // so the rule for a new wave can tell them from ordinary cards.
        const int badStatus = static_cast<int>(
            std::count_if(status->SPPREFABs.begin(), status->SPPREFABs.end(), [](const Ref<GameObject>& c) {
                auto sp = CardOf(c);
                return sp && sp->Data.ESPSTATUS == ESPSTATUS::OTD;
            }));
        const int draws = NewWaveEnemyDraws(HandSize(status), badStatus, PileSize(status), status->charaData->MAXHAND);
        for (int k = 0; k < draws; ++k) {
            DrawEnemyCard(e);
            co_await Wait(0.02f);
        }
    }
}

void BattleManager::ReciveEnemyHand() { StartCoroutine(InitEnemySoulPanel()); }

Routine BattleManager::InitEnemySoulPanel() {
    for (int e = 0; e < static_cast<int>(BCHARENEMYs.size()); ++e) {
        auto status = EnemyStatus(e);
        if (!status || !status->charaData) continue;
        const CData& c = *status->charaData;
        // The count is fixed before the first wait, so changes made to the hand or pile while the
        // cards are being dealt do not alter it.
        const int draws = EnemyDraws(HandSize(status), PileSize(status), c.MAXHAND, c.RECIVEHAND, status->RECIVEHANDADD,
                                     Alive(status));
        for (int k = 0; k < draws; ++k) {
            DrawEnemyCard(e);
            co_await Wait(0.1f);
        }
        // The extra draws apply to one deal only. The reset uses a fresh lookup because the waits
        // may have outlived the actor.
        if (auto s = EnemyStatus(e)) s->RECIVEHANDADD = 0;
    }
}

// ---- reloads ----

void BattleManager::DeckReloadEnemy() {
    for (int e = 0; e < static_cast<int>(BCHARENEMYs.size()); ++e) {
        auto status = EnemyStatus(e);
        if (!status || !status->charaData) continue;
        // Enemies reload without a request flag, animation or counter: the pile is rebuilt from
        // the full deck as soon as it runs low against the number of cards they receive.
        if (EnemyPileRunsLow(PileSize(status), status->charaData->RECIVEHAND))
            RebuildEnemyPile(status->charaData->DECKs, status->TMPDECKs);
    }
}

void BattleManager::DeckReload() {
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        // This version reloads only members whose hand is empty; anyone still holding a card keeps
        // their pile as it is.
        if (!status || !status->charaData || !status->SPPREFABs.empty()) continue;
        ReloadAndShufflePile(status->charaData->DECKs, status->TMPDECKs);
        if (auto card = ComponentOf<BcUiManager>(status->BCUI)) card->PlayRELOADING();
        StartCoroutine(SoulPanelInfoWrite(i));
    }
}

void BattleManager::DeckReload(int SEQ) {
    auto status = PartyStatus(SEQ);
    if (!status || !status->charaData) return;
    // Unlike the version for the whole party, this one does not look at the hand. The pile itself
    // is updated immediately, and only the counter text follows a frame later.
    ReloadUnderPile(status->charaData->DECKs, status->TMPDECKs);
    if (auto card = ComponentOf<BcUiManager>(status->BCUI)) card->PlayRELOADING();
    StartCoroutine(SoulPanelInfoWrite(SEQ));
}

// ---- used cards ----

void BattleManager::UseHandClear(bool enable) {
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        if (!status) continue;
        const bool alive = Alive(status);
        // The pick does two jobs in one pass: used cards are dropped, and those that stay become
        // touchable if asked for and the member is alive. With enable false, touch is left as it
        // was rather than turned off.
        DropCards(status->SPPREFABs, [enable, alive](SPManager& sp) {
            if (sp.blnUsed) return true;
            if (enable && alive) sp.SetTouch(true);
            return false;
        });
        // The action manager's card list is emptied together with the hand, so it does not keep
        // references to the cards just destroyed.
        if (auto am = BCHARs[i]->GetComponent<ActionManager>()) am->SP.clear();
    }
    // Must follow the removal, so that the gaps left by used cards are closed. It also forces a
    // harmful card that has moved to the front. Enemy hands below are not realigned.
    SortHand();
    for (int e = 0; e < static_cast<int>(BCHARENEMYs.size()); ++e) {
        auto status = EnemyStatus(e);
        if (!status) continue;
        auto used = [](const SPManager& sp) { return sp.blnUsed; };
        DropCards(status->SPPREFABs, used);
        DropCards(status->DEBUFF_SPPREFABs, used);
        if (auto am = BCHARENEMYs[e]->GetComponent<ActionManager>()) am->SP.clear();
    }
}

void BattleManager::UseHandClearCancel(int seq) {
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        // Here seq is compared with the character's PARTYSEQ, not with the position in BCHARs, so
        // the whole list has to be searched.
        if (!status || !status->charaData || status->charaData->PARTYSEQ != seq) continue;
        const bool alive = Alive(status);
        auto& hand = status->SPPREFABs;
        // Does the clearing and realigning for one member, but leaves the action manager's list
        // alone and does not force a harmful first card, as UseHandClear does.
        DropCards(hand, [alive](SPManager& sp) {
            if (sp.blnUsed) return true;
            if (alive) sp.SetTouch(true);
            return false;
        });
        // The component can be dereferenced without a check because DropCards has just removed
        // entries that lack one.
        std::stable_sort(hand.begin(), hand.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
            return CardOf(a)->ViewNo < CardOf(b)->ViewNo;
        });
        std::vector<HandSlot> slots;
        for (const auto& c : hand) slots.push_back({CardOf(c)->ViewNo, CardOf(c)->eSPID == ESPID::END});
        for (const SlotMove& m : CloseHandGaps(slots)) CardOf(hand[m.card])->AlignmentPanel(m.slot);
    }
}

void BattleManager::ReplayTouchReload() {
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        auto status = PartyStatus(i);
        // Prompts only living members with an empty pile and no reload already requested; a member
        // who has asked for one is not asked again.
        if (status && status->TMPDECKs.empty() && !status->RELOADFLG && Alive(status))
            if (auto bcui = PartyCard(i)) bcui->PlayTOUCHRELOAD();
    }
}

void BattleManager::ReplayTouchReload_STOP() {
    // Stops the prompt for all living members, whatever the state of their pile or reload flag.
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i)
        if (Alive(PartyStatus(i)))
            if (auto bcui = PartyCard(i)) bcui->StopTOUCHRELOAD();
}

SPOWData BattleManager::MakeTutorialTMPDeck(int eSPID, int eSPTYPE) { return ::MakeTutorialTMPDeck(eSPID, eSPTYPE); }

// ---- the deck counter and the reload's soul trail ----

void BattleManager::SoulPanelInfo(int i) { StartCoroutine(SoulPanelInfoWrite(i)); }

Routine BattleManager::SoulPanelInfoWrite(int i) {
    // Waiting a frame means the pile is read after this frame's changes, so several requests made
    // together all write the final count.
    co_await NextFrame();
    auto status = PartyStatus(i);
    auto bcui = PartyCard(i);
    if (status && bcui && bcui->UiINFO) bcui->UiINFO->text = PileCounterText(PileSize(status));
}

void BattleManager::SBInfoShake(int i) {
    auto bcui = PartyCard(i);
    if (!bcui || !bcui->UiDECK) return;
    Tween::PunchScale(bcui->UiDECK->transform(), {0.25f, 0.25f, 0}, 0.15f, 10, 1).SetEase(Ease::OutCirc);
}

Routine BattleManager::ReloadSoulFX(Vector3 FROM, Vector3 TO) {
    co_await NextFrame();
    // Chosen before the effect check and awaited at the end in either case, so a caller waits 0.1
    // to 0.5 seconds even when effects are off.
    const float duration = Random::Range(0.1f, 0.5f);
    if (OP_FXFLG && SceneCanvas && !RELOADSOULFXPrefab.empty() && !RELOADSOULFX_TRAILPrefab.empty()) {
        RELOADSOULFX = Instantiate(RELOADSOULFXPrefab, SceneCanvas->transform());
        RELOADSOULFX_TRAIL = Instantiate(RELOADSOULFX_TRAILPrefab, SceneCanvas->transform());
        for (const auto& fx : {RELOADSOULFX, RELOADSOULFX_TRAIL}) {
            if (!fx) continue;
            // Both effects start slightly up and to the left of FROM: from (100, 50) they begin at
            // (90, 60), with z set to 0.
            fx->transform()->SetPosition({FROM.x - 10, FROM.y + 10, 0});
            if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
            // Four seconds is well beyond the longest flight of half a second, so the trail
            // arrives before it is removed.
            Destroy(fx, 4);  // nothing else ends them
        }
        if (RELOADSOULFX_TRAIL)
            Tween::LocalMove(RELOADSOULFX_TRAIL->transform(), {TO.x, TO.y, TO.z - 10}, duration).SetEase(Ease::OutCirc);
    }
    co_await Wait(duration);
}
