// The turn loop: the per-frame step that starts the actors one at a time and notices the turn's end, the
// turn's end itself, the next wave, and the bookkeeping that follows both.
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/ActorParts.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Blinker.h"
#include "battle/BreakManager.h"
#include "battle/CharaManager.h"
#include "battle/EncounterManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/Status.h"
#include "battle/WaveInfoManager.h"
#include "battle/rules/AlternationGuide.h"
#include "battle/rules/BreakRecovery.h"
#include "battle/rules/WaveRefund.h"
#include "cards/SPManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

using namespace ActorParts;

namespace {

void ShowNumber(const Ref<Text>& t, int n) {
    if (t) t->text = std::to_string(n);
}

// The member's character panel on its card takes touches again.
void CharacterPanelTakesTouches(const Ref<BcUiManager>& card) {
    if (!card || !card->UiCHARAPANEL) return;
    if (auto image = card->UiCHARAPANEL->GetComponent<Image>()) image->raycastTarget = true;
}

// The turn's entry at position i; empty past its end.
Ref<GameObject> EntryAt(const std::vector<Ref<GameObject>>& action, int i) {
    return i >= 0 && i < static_cast<int>(action.size()) ? action[i] : Ref<GameObject>();
}

// Acts only on a card whose blnSC is set and whose effect exists, and clears blnSC first, so a
// second call on the same card does nothing.
void UnionGlowOff(const Ref<GameObject>& c) {
    auto sp = CardOf(c);
    if (!sp || !sp->blnSC || !sp->SoulUnionElementEffect) return;
    sp->blnSC = false;
    if (auto ps = sp->SoulUnionElementEffect->GetComponent<ParticleSystem>()) ps->Stop();
}

}  // namespace

// Looks for a finished turn first, then for work that waited on ActionFin, and last for the next
// actor to start. EndTurn and restartWave both clear StartActionFlg and the two counters, so the
// start check at the bottom can't send out an actor of the turn that was just closed.
void BattleManager::Update() {
    if (RestartMobileFlg) StartCoroutine(RestartMobile());
    if (CutSceneFLG) return;

    // RestartFLG is cleared here so that the next frame doesn't start a second ReStart. Zeroing
    // both counters likewise keeps the count check from matching again. AllCharCount is
    // provisional, because ReStart counts again once the new wave stands.
    const auto restartWave = [this] {
        RestartFLG = false;
        StartCoroutine(ReStart());
        AllCharCount = static_cast<int>(BCHARs.size() + BCHARENEMYs.size());
        StartActionFlg = false;
        TurnEndCharCount = CosCount = 0;
    };
    // With three members and two enemies AllCharCount is 5, and the turn ends when
    // TurnEndCharCount reaches 5. The test for 0 keeps an empty battle, where 0 equals 0, from
    // ending a turn on every frame.
    if (AllCharCount != 0 && AllCharCount == TurnEndCharCount) {
        UPDLiveSEQ();
        ActionStartFLG = false;
        if (RestartFLG)
            restartWave();
        else
            EndTurn();
    } else if (StartActionFlg && RestartFLG) {
        // The last enemy fell during the turn: whoever has not acted yet does not act. The turn is over, so the
        // countdown modes' safety commit may commit in the next wave.
        ActionStartFLG = false;
        restartWave();
    } else if (NobodyActsFLG) {
        // Ends a turn through this flag instead of the counters. It is consumed before the work
        // starts, so one raise gives one turn end.
        NobodyActsFLG = false;
        UPDLiveSEQ();
        ActionStartFLG = false;
        if (RestartFLG)
            restartWave();
        else
            EndTurn();
    }

    // Waits for ActionFin, which TurnProgress sets after its counting, so the fade doesn't cut
    // into a turn's bookkeeping. SDFADEZEROFLG is dropped first to make this run once per request.
    if (SOULDRIVEflg && ActionFin && SDFADEZEROFLG) {
        SDFADEZEROFLG = false;
        if (auto s = StatusOf(SDC)) {
            SceneLock();
            StartCoroutine(SceneWaitOpen(0.2f, true, 9, false, false));
            StartCoroutine(WaitSDFade(false, s->charaData ? s->charaData->PARTYSEQ : 0, 1, 0.2f));
        }
    }
    // SoulLimitCountDown raises SLZEROFLG when the limit runs out while a turn or a restart is
    // under way. The party is consumed here once the bookkeeping is done and no soul drive is
    // running.
    if (!SOULDRIVEflg && ActionFin && SLZEROFLG) {
        SLZEROFLG = false;
        SceneLock();
        StartCoroutine(SoulOver());
    }

    // CosCount counts actors started and TurnEndCharCount actors finished, so equal counts mean
    // nobody is on the move. From 0 and 0 the first start makes CosCount 1, and the next start has
    // to wait until TurnEndCharCount is 1 as well and StartActionFlg is up again.
    if (StartActionFlg && TurnEndCharCount == CosCount && CosCount < AllCharCount) {
        StartActionFlg = false;
        CosCount += 1;
        StartCoroutine(IGO());
    }
}

// Closes a turn within the same wave. The hands, the counters and every actor are reset at once,
// while the break gauges, the turn numbers and ActionFin follow 0.3 seconds later in TurnProgress.
void BattleManager::EndTurn() {
    // Whatever slow motion an action left behind ends with its turn.
    if (TimeScale::value() != 1) Debug::Log("BattleManager: the time scale goes back to 1 at the turn's end");
    TimeScale::Reset();

    UseHandClear(false);
    ReciveHand();
    StartActionFlg = false;
    // Without this the count check in Update would match again on the next frame and end the turn
    // twice.
    TurnEndCharCount = CosCount = 0;
    Action.clear();
    DeckReloadEnemy();
    ReciveEnemyHand();
    UPDLiveSEQ();
    DeleteEndPanel();
    for (const auto& actor : BCHARs) ResetPartyAtTurnEnd(actor);
    UpdateCOUNTDOWNMAX();
    for (const auto& actor : BCHARENEMYs) ResetEnemyAtTurnEnd(actor);
    StartCoroutine(Aligment());
    StartCoroutine(SceneWaitOpen(0.5f, true, 9, false, false));
    if (SOULDRIVEflg)
        if (auto s = StatusOf(SDC); s && s->charaData)
            if (auto card = CardOfActor(SDC); card && card->SDCOUNT == 0)
                SDFade(false, s->charaData->PARTYSEQ, 1, 0, false);
    StartCoroutine(TurnProgress(0.3f));
}

// Unlike the enemy reset, this carries on for a fallen member: the flags, the buffs and the glows
// are still settled, and only the reopening of the ability and storage buttons is held back.
void BattleManager::ResetPartyAtTurnEnd(const Ref<GameObject>& actor) {
    auto s = StatusOf(actor);
    auto a = ActorOf(actor);
    if (!s || !a) return;
    auto card = CardOfActor(actor);
    s->REINFORCE = false;
    CharacterPanelTakesTouches(card);
    a->BACK_FLG = true;
    a->blnCancel = false;
    if (card) card->CloseBUFFDEBUFF();
    if (!Dead(s)) a->ChangeABIandSOTRAGE(true);
    a->StandByTime = ActionManager::StandBySentinel();
    a->TargetOBJ = {};
    a->ProgressBuffDebuff();
    a->ResetAddFLG();
    CheckReturnAltanate(actor);
    for (const auto& c : s->SPPREFABs) UnionGlowOff(c);
}

// A fallen enemy gets its two flags back and nothing more; its action countdown and its buffs
// stand still.
void BattleManager::ResetEnemyAtTurnEnd(const Ref<GameObject>& actor) {
    auto s = StatusOf(actor);
    auto a = ActorOf(actor);
    if (!a) return;
    a->BACK_FLG = true;
    a->blnCancel = false;
    if (Dead(s)) return;
    a->StandByTime = ActionManager::StandBySentinel();
    a->CountDownActionEnemy();
    a->ProgressBuffDebuff();
}

// The flag is cleared before the coroutine starts, so one request gives one return even though
// both the turn's end and the wave's end call this. The coroutine is started on the actor, not on
// the director.
void BattleManager::CheckReturnAltanate(Ref<GameObject> C) {
    auto a = ActorOf(C);
    if (!a || !a->ALT_RETUIRNFLG) return;
    a->ALT_RETUIRNFLG = false;
    a->StartCoroutine(a->ReturnAltanate());
}

// Sends out one actor, the entry of Action at TurnEndCharCount. Update starts it once per actor,
// and it leaves the counters alone unless it skips the entry, since a real action has to report
// its own end.
Routine BattleManager::IGO() {
    if (TurnEndCharCount == 0) co_await Wait(0.1f);
    if (Action.empty() || TurnEndCharCount >= static_cast<int>(Action.size())) co_return;
    Ref<GameObject> actor = EntryAt(Action, TurnEndCharCount);
    auto s = StatusOf(actor);
    // A skipped entry is reported as finished on the spot. If it was the third, CosCount is 3 and
    // TurnEndCharCount goes from 2 to 3, so the counts match and Update can start the fourth on a
    // later check.
    if (Dead(s) || LiveEnemySEQs.empty()) {
        StartActionFlg = true;
        TurnEndCharCount += 1;
        co_return;
    }
    auto gm = ComponentOf<::GameManager>(GameManager);
    // TARGETFLG false marks an enemy, which leaves through GoE; a party member goes on to Go
    // below.
    if (!s->charaData->TARGETFLG) {
        // One member not yet back in place is enough to delay the enemy. It is a single pause of
        // 0.2 seconds, not a wait until everybody has returned.
        bool partyAway = false;
        for (const auto& p : BCHARs)
            if (auto pa = ActorOf(p); pa && !pa->BACK_FLG) partyAway = true;
        if (partyAway) co_await Wait(0.2f);
        // Action and the counter may have changed during a wait, so the entry is looked up again
        // and not reused.
        actor = EntryAt(Action, TurnEndCharCount);
        auto a = ActorOf(actor);
        // blnCancel only silences the announcement; GoE is still called after the pause.
        if (a && !a->blnCancel) {
            if (OP_FXFLG) ShowAtActor(a->ENEMYSTANDBY_READYFX, actor);
            if (a->audioSource && a->ENEMYSTANDBY_READYSE)
                a->audioSource->PlayOneShot(a->ENEMYSTANDBY_READYSE, gm ? gm->GetVolume(0.5f) : 0.5f);
        }
        co_await Wait(0.2f);
        if (auto go = ActorOf(EntryAt(Action, TurnEndCharCount))) go->GoE();
        co_return;
    }
    auto a = ActorOf(actor);
    if (a) {
        if (OP_FXFLG) ShowAtActor(a->STANDBY_READYFX, actor);
        if (a->audioSource && a->STANDBY_READYSE)
            a->audioSource->PlayOneShot(a->STANDBY_READYSE, gm ? gm->GetVolume(0.2f) : 0.2f);
        if (a->LINKD && OP_FXFLG) ShowAtActor(LINKFXPrefab, actor);
    }
    co_await Wait(0.2f);
    // If the turn was cleared during the wait, EntryAt returns an empty reference and nobody is
    // sent out.
    if (auto go = ActorOf(EntryAt(Action, TurnEndCharCount))) go->Go();
}

// The effect is made under the actor to take its position, then hung under the director so that it
// no longer follows the actor as it moves off. An empty template or a missing actor shows nothing.
void BattleManager::ShowAtActor(const Template& fx, const Ref<GameObject>& actor) {
    if (fx.empty() || !actor) return;
    Ref<GameObject> made = Instantiate(fx, actor->transform());
    if (!made) return;
    made->transform()->localPosition = {0, 0, 0};
    made->transform()->SetParent(transform(), true);
    if (auto ps = made->GetComponent<ParticleSystem>()) ps->Play();
}

// Goes on after a wave has fallen: either to Win or to a new set of enemies. The old enemies and
// their cards are removed before the new ones are made, and the counters and the party are reset
// only after the wait, when the new wave can be counted.
Routine BattleManager::ReStart() {
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    if (!chara) {
        Debug::LogError("BattleManager.ReStart: no character manager; the battle can't go on");
        co_return;
    }
    // With WaveALL at 3, finishing wave 3 wins, while finishing wave 2 goes on below.
    if (chara->Wave >= chara->WaveALL) {
        StartCoroutine(Win());
        co_return;
    }
    // TurnProgress at the end adds one, so the new wave opens on turn 1. TotalTurnCount is left
    // alone and runs on across waves.
    TurnCount = 0;
    ShowNumber(WaveinfoTurn, TurnCount);
    UseHandClear(false);
    auto& records = chara->charaDatas;
    // Walks backwards because erase moves the later records down: removing index 3 of 5 puts the
    // old 4 at 3, which has already been checked. Fallen party members keep their records.
    for (int i = static_cast<int>(records.size()) - 1; i >= 0; --i)
        if (records[i] && records[i]->DEATH && !records[i]->TARGETFLG) records.erase(records.begin() + i);
    DeleteEndPanel();
    for (const auto& e : BCHARENEMYs)
        if (e) Destroy(e);
    BCHARENEMYs.clear();
    for (const auto& c : BcUiEnmeyPrefabs)
        if (c) Destroy(c);
    BcUiEnmeyPrefabs.clear();
    chara->MakeEnemyOneWave(MINIMALFLG, CUTSUB_FLG);
    co_await Wait(0.6f);

    // Fetched again because the component may have gone during the wait.
    chara = ComponentOf<::CharaManager>(CharaManager);
    if (!chara) co_return;
    CharaInitEnemy();
    SBRELOADCOUNT = 0;
    RestartReciveHand();
    // This is the count Update compares against from now on, so it has to follow the setup of the
    // new enemies.
    EnemyCount = static_cast<int>(BCHARENEMYs.size());
    AllCharCount = static_cast<int>(BCHARs.size()) + EnemyCount;
    UPDLiveSEQ();
    CurrentTargetSEQ = 0;
    CurrentTargetFlg = false;
    CTEnemySEQ = 0;
    StartCoroutine(InitTarget());
    StartActionFlg = false;
    TurnEndCharCount = CosCount = 0;
    Action.clear();
    for (const auto& actor : BCHARs) ResetPartyAtWaveEnd(actor);
    for (const auto& actor : BCHARs)
        if (auto s = StatusOf(actor); s && s->charaData) StartCoroutine(SoulPanelInfoWrite(s->charaData->PARTYSEQ));
    StartCoroutine(Aligment());

    auto gm = ComponentOf<::GameManager>(GameManager);
    // The last wave changes the music. In a cut scene battle the track depends on CUTDATASUB, and
    // without that data the music stays as it is.
    if (chara->Wave == chara->WaveALL && gm) {
        if (!CUTSUB_FLG)
            gm->PlaySubBgm(EBGM::BATTLE_LASTWAVE, 1, true);
        else if (CUTDATASUB)
            gm->PlaySubBgm(CUTDATASUB->CID == CUT::ECUTID::C_LASTBATTLE ? EBGM::BATTLE_LAST : EBGM::BATTLE_LASTWAVE, 1,
                           true);
    }
    if (auto banner = ComponentOf<EncounterManager>(Encounter)) banner->ShowEncounter(chara->Wave, chara->WaveALL);
    if (auto wave = ComponentOf<WaveInfoManager>(WaveInfo)) wave->ShowWaveInfo(chara->Wave, chara->WaveALL);
    StartCoroutine(SceneWaitOpen(1.2f, true, 9, false, false));
    UpdateCOUNTDOWNMAX();
    // The new enemies haven't been through ResetEnemyAtTurnEnd, where this countdown step
    // otherwise happens.
    for (const auto& e : BCHARENEMYs)
        if (auto a = ActorOf(e)) a->CountDownActionEnemy();
    if (SOULDRIVEflg)
        if (auto s = StatusOf(SDC); s && s->charaData)
            if (auto card = CardOfActor(SDC); card && card->SDCOUNT == 0)
                SDFade(false, s->charaData->PARTYSEQ, 1, 1.0f, false);
    StartCoroutine(TurnProgress(1.0f));
    SetDPAndRate();
}

// Does the work of the turn's end reset and also ends OVERCLOCK and gives back what was selected
// from the hand. Living members are also sent back through the DODGE2 animation wait.
void BattleManager::ResetPartyAtWaveEnd(const Ref<GameObject>& actor) {
    auto s = StatusOf(actor);
    auto a = ActorOf(actor);
    if (!s || !a) return;
    auto card = CardOfActor(actor);
    CharacterPanelTakesTouches(card);
    s->OVERCLOCK = s->REINFORCE = false;
    a->BACK_FLG = true;
    a->blnCancel = false;
    if (card) card->CloseBUFFDEBUFF();
    if (!Dead(s)) {
        StartCoroutine(CoWaitAnimation(actor, "DODGE2", 0.1f));
        a->ChangeABIandSOTRAGE(true);
    }
    a->StandByTime = ActionManager::StandBySentinel();
    a->TargetOBJ = {};
    a->ProgressBuffDebuff();
    a->ResetAddFLG();
    CheckReturnAltanate(actor);

    // The hand as it stands: glows off, then the selections taken back and refunded.
    std::vector<Ref<GameObject>> hand = s->SPPREFABs;
    // Holds one entry per place in the hand, with a default one where the card is missing, because
    // the refund answers are read back by the same index.
    std::vector<HandCardAtWaveEnd> cards;
    for (const auto& c : hand) {
        UnionGlowOff(c);
        HandCardAtWaveEnd h;
        if (auto sp = CardOf(c)) {
            h.selected = sp->blnSelect;
            h.locked = sp->DEBUFF_LOCK;
            h.badStatus = sp->Data.ESPSTATUS == ::ESPSTATUS::OTD;
            h.kind = sp->eSPID;
        }
        cards.push_back(h);
    }
    // Judged for the whole hand before any card is touched, so the cancels and refunds below can't
    // alter the decision for a later card.
    const WaveRefund refund = RefundsAtWaveEnd(cards, s->SELECTADD);
    for (size_t i = 0; i < hand.size(); ++i) {
        auto sp = CardOf(hand[i]);
        if (!sp) continue;
        if (refund.takenBack[i]) sp->TouchRestartCancel();
        // Taking back and refunding are separate answers: a card can be cancelled without a
        // refund. Each refund adds one to the status and to the card panel alike, so two refunds
        // raise both by 2.
        if (!refund.refunds[i]) continue;
        s->SELECTADD += 1;
        if (card) {
            card->SELECTADD += 1;
            card->UpdateSELECTADD(true, hand[i]->transform()->position(), ESELECTADD::REVERSE);
        }
    }
}

// The second half of a turn's end, shared by EndTurn and ReStart, which pass 0.3 and 1.0 seconds.
// It readies the living members' selections, settles the break gauges, advances the turn numbers,
// sets ActionFin and then opens any tutorial that is due.
Routine BattleManager::TurnProgress(float wait, bool sdfnflg, int sdfnseq) {
    (void)sdfnflg;
    (void)sdfnseq;
    co_await Wait(wait);
    for (size_t i = 0; i < BCHARs.size(); ++i) {
        auto s = StatusOf(BCHARs[i]);
        auto a = ActorOf(BCHARs[i]);
        if (!s || !a || Dead(s)) continue;
        // A member in a running soul drive has these values set ahead of ResetSELECT, so that call
        // already works with them.
        if (a->SDFLG && SOULDRIVEflg) {
            s->SELECTADD = 0;
            s->SELECT = 5;
        }
        a->ResetSELECT();
    }
    for (size_t i = 0; i < BCHARs.size(); ++i) StartCoroutine(Aligment());

    auto gm = ComponentOf<::GameManager>(GameManager);
    const EGAMEMODE mode = gm ? gm->GAMEMODE : EGAMEMODE::NORMAL;
    for (const auto& e : BCHARENEMYs) {
        auto s = StatusOf(e);
        if (!s || Dead(s)) continue;
        // The rule works on a copy of the gauge, so its results are written back by hand.
        // BREAKINTERVAL is only an input. What follows the recovered test is for enemies that come
        // out of their break this turn.
        const BreakAfterTurn after = BreakGaugeAfterTurn({s->BREAK, s->MAXBREAK, s->BREAKTURN, s->BREAKINTERVAL}, mode);
        s->BREAK = after.gauge.BREAK;
        s->MAXBREAK = after.gauge.MAXBREAK;
        s->BREAKTURN = after.gauge.BREAKTURN;
        if (!after.recovered) continue;
        if (auto a = ActorOf(e); a && a->BREAKFX) {
            if (auto ps = a->BREAKFX->GetComponent<ParticleSystem>()) ps->Stop();
            Destroy(a->BREAKFX);
            // Dropping the reference keeps the next recovery from stopping and destroying the same
            // effect again.
            a->BREAKFX = {};
        }
        if (auto info = ComponentOf<EnemyInfoManager>(Info)) info->UpdateMaxvalue(e);
        if (auto gauge = ComponentOf<BreakManager>(Info)) {
            if (gauge->UiFill) {
                if (auto blink = gauge->UiFill->GetComponent<Blinker>()) blink->SetEnabled(false);
                gauge->UiFill->color = Color(0.925f, 0.7f, 0, 1);
            }
            gauge->ON = true;
        }
    }
    if (auto info = ComponentOf<EnemyInfoManager>(Info)) info->SetBreak();
    TotalTurnCount += 1;
    ShowNumber(WaveinfoTotalTurn, TotalTurnCount);
    TurnCount += 1;
    ShowNumber(WaveinfoTurn, TurnCount);
    // Set only now, so that Update's waiting fade and SoulOver start after the gauges and turn
    // numbers are settled.
    ActionFin = true;

    if (OpeningFLG_8) {
        struct Page {
            int turn;
            ECONFIRM kind;
            const char* title;
            ECONFIRM next;
            const char* nextTitle;
        };
        static constexpr Page kPages[] = {
            {2, ECONFIRM::TR_SB_3, "-AP-", ECONFIRM::TR_ARTS_1, "-ヤクモのARTS(アーツ)-"},
            {3, ECONFIRM::TR_SB_5, "-WEAK/RESIST/INVALID-", ECONFIRM::TR_SB_2, "-ソウルビット(タイプ)-"},
            {4, ECONFIRM::TR_SB_4, "-バースト-", ECONFIRM::Q_NO, ""},
        };
        // TurnCount has already been raised, so turn 1 matches no page and the first one opens on
        // turn 2. ShowTutorial is started after the loop whether or not a page matched.
        for (const Page& p : kPages) {
            if (p.turn != TurnCount) continue;
            if (p.turn == 4) AddTutorial(ECONFIRM::TR_ABI);
            FirstTutorialInfoFlg = false;
            if (gm && gm->UiCONFIRM) {
                gm->UiCONFIRM->SetActive(true);
                ConfirmManager::Context context;
                context.msg = gm->ConvT_WORD(p.title);
                context.enext1 = p.next;
                context.enext1_msg = *p.nextTitle ? gm->ConvT_WORD(p.nextTitle) : std::string();
                context.opening = true;
                if (auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) dialog->Open(p.kind, context);
            }
            if (p.turn == 3) StageOpeningBreak();
        }
        StartCoroutine(ShowTutorial(0.3f));
    }

    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    // Shown once, in wave 2, and judged by the first party member alone. TR_ALTANATION2_FLG is set
    // only when the guide is really due, so until then the check is repeated at each turn's
    // progress.
    if (TR_ALTANATION_FLG && !TR_ALTANATION2_FLG && chara && chara->Wave == 2 && !BCHARs.empty()) {
        auto s = StatusOf(BCHARs[0]);
        auto a = ActorOf(BCHARs[0]);
        std::vector<int> foes;
        for (const auto& enemy : BCHARENEMYs)
            if (auto e = StatusOf(enemy); e && e->charaData) foes.push_back(e->charaData->HP);
        // The second value is the member's full health including HPX: with MAXHP 200 and HPX 50
        // the rule gets 250.
        if (s && a && s->charaData &&
            AlternationGuideDue(s->charaData->HP, s->charaData->HPX + s->charaData->MAXHP, foes)) {
            a->ChangeABIandSOTRAGE_ALT(false);
            if (auto b = ComponentOf<Button>(UiSOULABI_BUTTON)) b->interactable = false;
            TR_ALTANATION2_FLG = true;
            FirstTutorialInfoFlg = false;
            AddTutorial(ECONFIRM::TR_ABI_8);
            audioSource = GetComponent<AudioSource>();
            if (audioSource && HEARTSE) audioSource->PlayOneShot(HEARTSE, gm ? gm->GetVolume(1) : 1);
            if (gm && gm->UiCONFIRM) {
                gm->UiCONFIRM->SetActive(true);
                ConfirmManager::Context context;
                context.msg = gm->ConvT_WORD("-オルタネイション-");
                context.opening = true;
                if (auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>())
                    dialog->Open(ECONFIRM::TR_ABI_8, context);
            }
            StartCoroutine(ShowTutorial(0.3f));
        }
    }
}

Routine BattleManager::Turn() { co_await NextFrame(); }

// Plays the standby motion of the living members who have something selected, 0.2 seconds apart,
// so three of them delay the action's start by 0.6 seconds. Looping by index rereads the party's
// size after each wait, where an iterator could be left dangling if the list changed.
Routine BattleManager::CoStanbyMotion() {
    for (size_t i = 0; i < BCHARs.size(); ++i) {
        auto s = StatusOf(BCHARs[i]);
        if (Dead(s) || s->SELECTED <= 0) continue;
        if (auto a = ActorOf(BCHARs[i])) a->StandbyNormal();
        co_await Wait(0.2f);
    }
    // Reached even if no member had a selection, so the action phase starts either way.
    StartCoroutine(CoActionStart());
}
