// The ACTION button and the commit: every actor's cards in play order, the turn's order by rolled speed
// (or by the moment each actor stood by), the links between consecutive attackers, and the hand-over.
#include <algorithm>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/records/CardKindGroups.h"
#include "cards/rules/ActionSpeed.h"
#include "dialogs/TutorialInfoManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {

Ref<Status> StatusOf(const Ref<GameObject>& go) { return ComponentOf<Status>(go); }
Ref<ActionManager> ActorOf(const Ref<GameObject>& go) { return ComponentOf<ActionManager>(go); }
Ref<SPManager> CardOf(const Ref<GameObject>& go) { return ComponentOf<SPManager>(go); }
// A missing status or missing character data counts as dead, so code that has passed this test may
// use s and s->charaData without testing them again.
bool Dead(const Ref<Status>& s) { return !s || !s->charaData || s->charaData->DEATH; }

// The mode is read through the CharaManager object to its save data. A gap anywhere on that path
// gives NORMAL, so the turn is then ordered by speed rather than by stand-by time.
EBATTLEMODE ModeOf(const BattleManager& bm) {
    if (!bm.CharaManager) return EBATTLEMODE::NORMAL;
    auto cm = bm.CharaManager->GetComponent<CharaManager>();
    auto save = cm ? cm->GetSoulData() : Ref<SoulData>{};
    return save ? save->BATTLEMODE : EBATTLEMODE::NORMAL;
}

// An object without an SPManager gets the latest possible time, so it sorts behind the real cards
// and the comparison stays consistent.
DateTime TimeOf(const Ref<GameObject>& go) {
    auto sp = CardOf(go);
    return sp ? sp->timeSelectedTime : DateTime::MaxValue();
}

// The sort is stable: cards with the same selection time keep the order they had in the hand.
void SortBySelection(std::vector<Ref<GameObject>>& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const Ref<GameObject>& a, const Ref<GameObject>& b) { return TimeOf(a) < TimeOf(b); });
}

bool HoldsSelected(const Status& s) {
    for (const auto& go : s.SPPREFABs) {
        auto sp = CardOf(go);
        if (sp && sp->blnSelect && sp->eSPID != ESPID::END) return true;
    }
    return false;
}

bool IsDamageKind(const Ref<GameObject>& go) {
    auto sp = CardOf(go);
    return sp && (sp->Data.KIND == KIND::DMG || sp->Data.KIND == KIND::DMG_DEBUFF);
}

// A soul drive commits only when a driving member holds a selected card.
bool SoulDriveHolds(const std::vector<Ref<GameObject>>& party) {
    // An empty party, or one whose driving members have selected nothing, gives false, and
    // ActionStart then refuses the commit.
    bool any = false;
    for (const auto& go : party) {
        auto s = StatusOf(go);
        auto a = ActorOf(go);
        if (s && a && a->SDFLG && HoldsSelected(*s)) any = true;
    }
    return any;
}

// A member links to the party attacker before it when both open with damage: its first card (neither
// petrified nor darkened) and the other's last card before its END marker.
bool LinkHolds(const ActionManager& prev, const ActionManager& next) {
    auto first = next.SP.empty() ? Ref<SPManager>{} : CardOf(next.SP.front());
    bool holds = first && !first->PETRO_FLG && !first->DARK_FLG && IsDamageKind(next.SP.front());
    // Only the first END counts. For a queue of other kind, damage, END, endAt is 2 and the card
    // at index 1 decides, so the link can hold. Without an END, endAt stays -1, and with END in
    // front it is 0; both fail the endAt > 0 test, which also keeps endAt - 1 inside the queue.
    int endAt = -1;
    for (int i = 0; i < static_cast<int>(prev.SP.size()); ++i)
        if (auto sp = CardOf(prev.SP[i]); sp && sp->eSPID == ESPID::END) {
            endAt = i;
            break;
        }
    return holds && prev.SP.size() >= 2 && endAt > 0 && IsDamageKind(prev.SP[endAt - 1]);
}

// A scene without a canvas, or a canvas without a group, counts as open.
bool InputOpen(const BattleManager& bm) {
    if (!bm.SceneCanvas) return true;
    auto group = bm.SceneCanvas->GetComponent<CanvasGroup>();
    return !group || group->interactable;
}

}  // namespace

// Early returns ignore the press before any sound or lock. In NORMAL mode the commit follows
// through CoActionStart; in FIRSTTOUCH and RAPID every living fighter is first hurried towards
// standing by, and ForceAction commits later if nothing else has. The second argument is unused.
void BattleManager::TouchAction(bool SD, bool) {
    if (OpeningFLG_8) {
        // In the opening, turn 1 needs one selected card and turns 2 to 4 need two; from turn 5 on
        // there is no minimum.
        const int selected = GetSelectedSBCount();
        if (TurnCount == 1 && selected < 1) return;
        if (TurnCount >= 2 && TurnCount <= 4 && selected < 2) return;
    }
    if (TR_ALTANATION2_FLG && !TR_ALTANATION3_FLG) {
        auto first = BCHARs.empty() ? Ref<ActionManager>{} : ActorOf(BCHARs[0]);
        if (!first || !first->ALT_FLG) return;
    }
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (gm) gm->VibeSuccess();
    if (InputOpen(*this) && !WINFLG) {
        audioSource = GetComponent<AudioSource>();
        if (audioSource && ACTIONSE) audioSource->PlayOneShot(ACTIONSE, gm ? gm->GetVolume(0.5f) : 0.5f);
        SceneLock();
    }
    // The input state is asked for again here, after SceneLock may have run, rather than reused
    // from the test above.
    if (!InputOpen(*this) && SD) SDFADEZEROFLG = true;

    const EBATTLEMODE mode = ModeOf(*this);
    if (mode == EBATTLEMODE::NORMAL) {
        for (const auto& go : BCHARs) {
            auto s = StatusOf(go);
            if (!Dead(s) && s->SELECTED > 0)
                if (auto a = ActorOf(go)) a->StandbyNormal();
        }
        StartCoroutine(CoActionStart());
        return;
    }
    if (mode != EBATTLEMODE::FIRSTTOUCH && mode != EBATTLEMODE::RAPID) return;
    // This stays true only if no living fighter had a countdown started or hurried below. A member
    // with no selected card is marked as standing by at once, so it does not hold up the others.
    bool allStandBy = true;
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        auto a = ActorOf(go);
        if (Dead(s) || !a || a->StandByFLG) continue;
        if (a->CountDownFLG) {
            a->ForceCountDown(0.01f, true);
            allStandBy = false;
        } else if (!HoldsSelected(*s)) {
            a->StandByFLG = true;
        } else {
            a->CountDownAction(false, true);
            allStandBy = false;
        }
    }
    for (const auto& go : BCHARENEMYs) {
        auto a = ActorOf(go);
        if (Dead(StatusOf(go)) || !a || a->StandByFLG) continue;
        a->ForceCountDownEnemy(0.01f, true);
        allStandBy = false;
    }
    if (allStandBy) CheckAutoAction(false);
    // This runs even when CheckAutoAction has just started a commit. That one reaches ActionStart
    // after 0.1 s, or 0.3 s with the storage open, so ActionStartFLG is normally up when
    // ForceAction looks at it after 1 s, and the turn is not committed twice.
    StartCoroutine(ForceAction());
}

// Commits the turn once both sides are ready, and otherwise returns without committing. The party
// is judged first, because enemies are hurried only when no member is still holding them up.
void BattleManager::CheckAutoAction(bool) {
    bool partyReady = true;
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        auto a = ActorOf(go);
        if (Dead(s) || !a || a->StandByFLG || !s->charaData->PARTYinFLG || !s->charaData->TARGETFLG) continue;
        for (const auto& card : s->SPPREFABs) {
            auto sp = CardOf(card);
            if (!sp) continue;
            using enum ESPID;
            const ESPID k = sp->eSPID;
            // END and the guard B forms other than BPARRY do not hold up the party. One card of
            // another kind does, selected or not, as long as its owner is not standing by.
            if (k == END || (CardKindGroups::IsGuardBForm(k) && k != BPARRY)) continue;
            partyReady = false;
        }
    }
    bool enemiesReady = true;
    for (const auto& go : BCHARENEMYs) {
        auto a = ActorOf(go);
        if (Dead(StatusOf(go)) || !a || a->StandByFLG) continue;
        // An enemy hurried below still counts as not ready, so this call ends without a commit and
        // a later call has to make it.
        enemiesReady = false;
        if (partyReady) {
            SceneLock();
            a->ForceCountDownEnemy(0.01f, true);
        }
    }
    if (!partyReady || !enemiesReady) return;
    auto reset = [](const Ref<GameObject>& go) {
        auto a = ActorOf(go);
        if (!a) return;
        a->CoAutoActionCD = {};
        a->StandByFLG = a->CountDownFLG = a->ForceCountDownFLG = false;
        if (a->UiAutoActionSlider) {
            a->UiAutoActionSlider->SetMaxValue(10);
            a->UiAutoActionSlider->SetValue(0);
            a->UiAutoActionSlider->gameObject()->SetActive(false);
        }
        if (a->UiReady) a->UiReady->SetActive(false);
    };
    for (const auto& go : BCHARs) {
        reset(go);
        if (auto a = ActorOf(go)) a->ChangeABIandSOTRAGE(false);
        if (auto s = StatusOf(go); s && s->UNIONINFO)
            if (auto group = s->UNIONINFO->GetComponent<CanvasGroup>()) group->interactable = false;
    }
    for (const auto& go : BCHARENEMYs) {
        auto a = ActorOf(go);
        // StandByFLG has to be read before reset clears it. All living enemies stand by at this
        // point, so the cancel concerns only those that Dead counts out.
        if (a && !a->StandByFLG) a->CancelCountDownEnemy();
        reset(go);
    }
    SceneLock();
    StartCoroutine(CoActionStart());
}

Routine BattleManager::CoActionStart() {
    if (StorageOpenFLG) {
        CloseStorage(false, 0);
        co_await Wait(0.2f);
    }
    co_await Wait(0.1f);
    ActionStart();
}

Routine BattleManager::ForceAction() {
    co_await Wait(1.0f);
    if (!InputOpen(*this) && !ActionStartFLG) ActionStart();
}

// The order matters: entries are collected, then sorted, and only then handed over, as the links
// depend on who follows whom. The flag goes up first, which makes ForceAction and AutoTouch hold
// back.
void BattleManager::ActionStart() {
    ActionStartFLG = true;
    Action.clear();
    // The refusal comes before enlisting, which halves HATE, adds END markers and touches cards; a
    // refused commit must leave all that undone.
    if (SOULDRIVEflg && !SoulDriveHolds(BCHARs)) {
        RefuseSoulDriveCommit();
        return;
    }
    ActionFin = false;
    StartPartyTurn();
    TOTALSEQs.clear();
    // Members are enlisted before enemies. As OrderTurn sorts stably, a member goes before an
    // enemy with the same speed or stand-by time.
    for (const auto& go : BCHARs) EnlistMember(go);
    for (const auto& go : BCHARENEMYs) EnlistEnemy(go);
    AllCharCount = static_cast<int>(TOTALSEQs.size());
    OrderTurn();
    HandOverActions();
    if (TOTALSEQs.empty()) {
        // Nobody acts: the turn is over at once rather than waiting for actors that never start.
        ActionFin = true;
        NobodyActsFLG = true;
        Debug::Log("BattleManager.ActionStart: no actor acts this turn");
    }
}

void BattleManager::RefuseSoulDriveCommit() {
    // Refused: nothing was committed, so a later ACTION (or the safety commit) may commit again.
    ActionStartFLG = false;
    StartCoroutine(SEPlayNoBS());
    StartCoroutine(SceneWaitOpen(0.1f, true, 0));
    if (auto s = StatusOf(SDC); s && s->charaData)
        if (auto card = ComponentOf<BcUiManager>(s->BCUI); card && card->SDCOUNT == 0)
            SDFade(false, s->charaData->PARTYSEQ, 1, 0, false);
}

void BattleManager::StartPartyTurn() {
    for (const auto& go : BCHARs) {
        if (auto a = ActorOf(go)) a->ResetAddFLG();
        auto s = StatusOf(go);
        if (s && s->BCUI)
            if (auto card = s->BCUI->GetComponent<BcUiManager>()) card->StartTurn();
        if (OpeningFLG_8 && s)
            for (const auto& c : s->SPPREFABs)
                if (auto sp = CardOf(c)) sp->StopTutorialFocus();
    }
    if (OpeningFLG_8)
        if (auto menu = ComponentOf<::MainManager>(MainManager); menu && menu->UiTUTORIAL_STEPINFO)
            if (auto banner = menu->UiTUTORIAL_STEPINFO->GetComponent<TutorialInfoManager>()) banner->Hide();
}

void BattleManager::EnlistMember(const Ref<GameObject>& go) {
    RandomSource& random = Random::Source();
    auto s = StatusOf(go);
    auto a = ActorOf(go);
    if (!s || !a || !s->charaData) return;
    // Halved at each commit, for dead and idle members too: 80 becomes 40, then 20.
    s->HATE *= 0.5f;
    LINKCOUNT = LINKBKHIT = LINKBKDAMAGE = 0;
    // HandOverActions raises LINKD and NEXTENEMY but does not lower them, so last turn's values
    // have to be cleared here, before the hand-over.
    a->LINK = a->LINKD = a->LINKMOVED = a->NEXTENEMY = a->STAYRETURN = false;
    a->LINKID = 0;
    if (s->charaData->DEATH || (SOULDRIVEflg && !a->SDFLG)) return;
    CoSEQ e;
    e.FLG = true;
    // PARTYSEQ serves as the index into BCHARs, both in CreatePanelEnd and in HandOverActions, so
    // it must match the member's place there.
    e.SEQ = s->charaData->PARTYSEQ;
    PartySpeedContext ctx;
    ctx.spd = s->charaData->SPD;
    ctx.spdx = s->charaData->SPDX;
    ctx.alternateForm = a->ALT_FLG;
    ctx.opening = OpeningFLG_8;
    ctx.coldBridge = DUNGEONDATA && ColdBridge(DUNGEONDATA->DUNGEONID, LongLived::IsCleared(CUT::ECUTID::C_BRIDGE_01),
                                               s->charaData->ARMOR_A.ITEMID);
    e.StandByTime = a->StandByTime;
    bool hasEnd = false;
    int selected = 0;
    for (const auto& c : s->SPPREFABs) {
        auto sp = CardOf(c);
        if (!sp) continue;
        hasEnd |= sp->eSPID == ESPID::END;
        selected += sp->blnSelect ? 1 : 0;
        // The whole hand feeds the speed, not just the selected cards.
        ctx.handSpeedTypes.push_back(sp->Data.SPTYPE);
    }
    e.SPD = PartySpeed(ctx, random);
    if (selected > 0) {
        // The marker must be in the hand before the sort and the copy below. Without it the queue
        // would have no END, and LinkHolds would refuse a link from this member to the next.
        if (!hasEnd) CreatePanelEnd(true, e.SEQ);
        FireUnion(go);
        SortBySelection(s->SPPREFABs);
        for (const auto& c : s->SPPREFABs) {
            auto sp = CardOf(c);
            // Cards with blnMatch stay out of the queue. The others go in by selection time, with
            // no test of blnSelect, unlike an enemy's cards.
            if (!sp || sp->blnMatch) continue;
            if (sp->blnSC) {
                sp->SEPlaySoulChain();
                sp->PlaySoulUnionEffect();
                sp->TouchSoulPanelUnion();
            }
            e.PREFAB.push_back(c);
        }
        TOTALSEQs.push_back(std::move(e));
    }
    // With or without an entry, the member's art chooser goes.
    StartCoroutine(DestroyUnionFade(random.Range(0.15f, 0.2f), s->UNIONINFO));
}

// An enemy picks its cards here, at the commit: the first ones of its hand are touched, then the
// selected ones are queued with a fresh END marker and its debuff cards.
void BattleManager::EnlistEnemy(const Ref<GameObject>& go) {
    auto s = StatusOf(go);
    auto a = ActorOf(go);
    if (!s || !a || !s->charaData || s->charaData->DEATH || (SOULDRIVEflg && !a->SDFLG) || s->SPPREFABs.empty()) return;
    CoSEQ e;
    e.FLG = false;
    e.SEQ = s->charaData->PARTYSEQ;
    e.StandByTime = a->StandByTime;
    e.SPD = EnemySpeed(s->charaData->SPD, s->charaData->SPDX, s->BREAKTURN > 0, Random::Source());
    // Old END markers go first, so that they take none of the RECIVEHAND places below and the hand
    // ends up with just the new one.
    std::erase_if(s->SPPREFABs, [](const Ref<GameObject>& c) {
        auto sp = CardOf(c);
        return sp && sp->eSPID == ESPID::END;
    });
    // With RECIVEHAND 3, a hand of five has its first three cards touched and a hand of two has
    // both.
    const int n = std::min<int>(s->charaData->RECIVEHAND, static_cast<int>(s->SPPREFABs.size()));
    for (int i = 0; i < n; ++i)
        if (auto sp = CardOf(s->SPPREFABs[i])) sp->TouchSoulPanelEnemy();
    // Counted after the touches, which may select cards, and before the END marker joins the hand.
    int selected = 0;
    for (const auto& c : s->SPPREFABs)
        if (auto sp = CardOf(c); sp && sp->blnSelect) ++selected;
    CreatePanelEnd(false, e.SEQ);
    SortBySelection(s->SPPREFABs);
    for (const auto& c : s->SPPREFABs) {
        auto sp = CardOf(c);
        if (sp && (sp->blnSelect || sp->eSPID == ESPID::END)) e.PREFAB.push_back(c);
    }
    for (const auto& d : s->DEBUFF_SPPREFABs) {
        auto dsp = CardOf(d);
        if (!dsp) continue;
        // The queue is searched as it grows, so two debuff cards with the same eSPID add only one,
        // and none if the hand already queued that eSPID.
        const bool held = std::any_of(e.PREFAB.begin(), e.PREFAB.end(), [&](const Ref<GameObject>& c) {
            auto sp = CardOf(c);
            return sp && sp->eSPID == dsp->eSPID;
        });
        if (held) continue;
        dsp->TouchSoulPanelEnemy();
        e.PREFAB.push_back(d);
    }
    // The debuff cards were appended behind the END marker; sorting again puts them where their
    // selection times belong.
    SortBySelection(e.PREFAB);
    // Debuff cards do not raise the count, so an enemy with nothing but those gets no entry.
    if (selected > 0) TOTALSEQs.push_back(std::move(e));
}

void BattleManager::OrderTurn() {
    for (auto& e : TOTALSEQs) {
        std::vector<ESPID> unions;
        for (const auto& c : e.PREFAB)
            if (auto sp = CardOf(c); sp && sp->blnUNION && sp->blnSelect) unions.push_back(sp->eSPID);
        // The boost has to be applied before the sort that compares SPD. Only union cards that are
        // selected count towards it.
        e.SPD = UnionSpeedBoost(e.SPD, unions);
    }
    const EBATTLEMODE mode = ModeOf(*this);
    // NORMAL puts the highest speed first, the two timed modes the earliest stand-by. In any other
    // mode the entries keep the order in which they were enlisted.
    if (mode == EBATTLEMODE::NORMAL)
        std::stable_sort(TOTALSEQs.begin(), TOTALSEQs.end(),
                         [](const CoSEQ& a, const CoSEQ& b) { return a.SPD > b.SPD; });
    else if (mode == EBATTLEMODE::FIRSTTOUCH || mode == EBATTLEMODE::RAPID)
        std::stable_sort(TOTALSEQs.begin(), TOTALSEQs.end(),
                         [](const CoSEQ& a, const CoSEQ& b) { return a.StandByTime < b.StandByTime; });
}

// Hand-over: each actor's queue, and the links between consecutive actors of one side.
void BattleManager::HandOverActions() {
    Ref<GameObject> prevObj;
    bool prevParty = false;
    int k = 0;
    for (auto& e : TOTALSEQs) {
        const auto& side = e.FLG ? BCHARs : BCHARENEMYs;
        // A skipped entry does not advance k, so the next valid one is still treated as the first,
        // and links are judged between actors that really enter the queue.
        if (e.SEQ < 0 || e.SEQ >= static_cast<int>(side.size()) || !side[e.SEQ]) continue;
        Ref<GameObject> obj = side[e.SEQ];
        if (k == 0) {
            prevObj = obj;
            prevParty = e.FLG;
        } else {
            // LINK on an entry means the same side as the actor before. For member A, member B,
            // enemy C, enemy D, it is true for B and D and false for C, and B gets NEXTENEMY.
            e.LINK = prevParty == e.FLG;
            if (prevParty && !e.FLG)
                if (auto p = ActorOf(prevObj)) p->NEXTENEMY = true;
        }
        auto a = ActorOf(obj);
        auto s = StatusOf(obj);
        if (a && s && s->charaData) {
            a->battlePOS = s->charaData->BATTLEPOS;
            a->rect = obj->transform();
            // Cards are appended, so anything still in SP would play first. The queue must be
            // filled before LinkHolds below, which reads this actor's first card.
            for (const auto& c : e.PREFAB) a->SP.push_back(c);
            a->PartySEQ = e.SEQ;
        }
        // For the first actor prevObj is the actor itself; the k > 0 tests keep it from being
        // linked to itself.
        auto p = ActorOf(prevObj);
        if (e.FLG && e.LINK && k > 0 && a && p) {
            // The link is stored on both ends: the earlier member gets LINK and the follower's
            // character ID, the follower gets LINKD. Enemies need no damage cards: following one
            // another is enough to set LINK on the earlier one.
            if (LinkHolds(*p, *a)) {
                p->LINK = true;
                p->LINKID = s ? s->charaData->ID : 0;
                a->LINKD = true;
            } else {
                p->LINK = false;
            }
        } else if (e.FLG) {
            if (p) p->LINK = false;
        } else if (p) {
            p->LINK = e.LINK && k > 0;
        }
        Action.push_back(obj);
        if (k > 0) {
            prevObj = obj;
            prevParty = e.FLG;
        }
        StartActionFlg = true;
        ++k;
    }
}

Routine BattleManager::AutoTouch() {
    if (ActionStartFLG) co_return;
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        if (Dead(s)) continue;
        // The loop runs over a copy, so a touch that changes SPPREFABs cannot invalidate it.
        const auto hand = s->SPPREFABs;
        for (const auto& c : hand) {
            auto sp = CardOf(c);
            if (!sp) continue;
            using enum ESPID;
            const ESPID k = sp->eSPID;
            if (k == END || k == BGURD || k == BDODGE || k == BGAIASHELD || k == BMIRAGE || k == BMIGHTYGURD ||
                k == BSTEPGURD || k == BHIGHGURD || k == CRYONICS)
                continue;
            sp->TouchSoulPanel();
        }
    }
    co_await Wait(1.0f);
    // The press goes through the same checks as a player's, so the opening's minimum number of
    // cards applies here too.
    TouchAction(false, false);
}

// Adds an END marker to the hand of the fighter at index seq, in the party if flg is true, else
// among the enemies. An index out of range or a fighter without a status adds nothing.
void BattleManager::CreatePanelEnd(bool flg, int seq) {
    const auto& side = flg ? BCHARs : BCHARENEMYs;
    auto s = seq >= 0 && seq < static_cast<int>(side.size()) ? StatusOf(side[seq]) : Ref<Status>{};
    if (!s) return;
    auto go = Instantiate(SpPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!go) return;
    go->tag = "sb";
    auto sp = go->GetComponent<SPManager>();
    if (!sp) return;
    sp->TargetFlg = CurrentTargetFlg;
    sp->TargetSeq = CurrentTargetSEQ;
    sp->eSPID = ESPID::END;
    // The marker is appended at the back of the hand; this time decides its place once
    // SortBySelection runs.
    sp->timeSelectedTime = SPManager::EndMarkerTime();
    sp->BCharaID = seq;
    sp->BcharaFLG = flg;
    sp->SetTouch(false);
    sp->blnUsed = true;
    go->transform()->localPosition = {0, 0, 0};
    sp->SetObject(false, false);
    if (auto group = go->GetComponent<CanvasGroup>()) group->alpha = 0;
    s->SPPREFABs.push_back(go);
}

Routine BattleManager::SEPlayNoBS() {
    auto gm = ComponentOf<::GameManager>(GameManager);
    audioSource = GetComponent<AudioSource>();
    if (audioSource && NoBS) audioSource->PlayOneShot(NoBS, gm ? gm->GetVolume(1) : 1);
    // The await is what makes this function a coroutine; without one it would have to return a
    // Routine itself.
    co_await NextFrame();
}
