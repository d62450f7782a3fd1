// The action runner: an actor plays its turn's queue card by card, moving for each card, then returns home
// and hands the turn on to the director's next actor.
#include <algorithm>
#include <cmath>
#include <string>

#include "actions/ActionManager.h"
#include "actions/rules/ActionMoveRules.h"
#include "actions/rules/ActionTargetRules.h"
#include "actions/rules/EnemyChainSchedule.h"
#include "battle/ActorParts.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/EnemyManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/SPManager.h"
#include "chase/BikeShotManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {

using ActorParts::ActorOf;
using ActorParts::CardOf;
using ActorParts::Dead;
using ActorParts::StatusOf;
using LongLived::Shell;

// A missing card is not an END card, so callers that must tell an empty queue from a finished one
// test for the card separately.
bool IsEnd(const Ref<SPManager>& sp) { return sp && sp->eSPID == ESPID::END; }

// The trigger of a card whose record names none: a one-hit support clip, so the walk goes on.
constexpr const char* kNoActTrigger = "BUFF";

Template TemplateNamed(const std::string& name) { return Template(name); }

}  // namespace

// ---- small helpers ----

Ref<::BattleManager> ActionManager::Director() {
    // Looked up for as long as the stored reference is empty, so a call made before the director
    // exists does no harm and a later one tries again.
    if (!BattleManager) BattleManager = LongLived::Director();
    return BattleManager;
}

Ref<Transform> ActionManager::Body() { return rect ? rect : Ref<Transform>(gameObject()->transform()); }

int ActionManager::SelfSeq() {
    auto s = GetComponent<Status>();
    return s && s->charaData ? s->charaData->PARTYSEQ : PartySEQ;
}

// An actor without a Status or record counts as an enemy, which decides the branch taken in
// Update, ActionSEQ and Return.
bool ActionManager::PartyActor() const {
    auto s = GetComponent<Status>();
    return s && s->charaData && s->charaData->TARGETFLG;
}

// Once ActionI has passed the last card this gives an empty reference, which the callers take as
// the end of the queue.
Ref<GameObject> ActionManager::CurrentCard() const {
    return ActionI >= 0 && ActionI < static_cast<int>(SP.size()) ? SP[ActionI] : Ref<GameObject>{};
}

Ref<GameObject> ActionManager::TargetObject(bool partySide, int seq) {
    auto bm = Director();
    if (!bm) return {};
    const auto& list = partySide ? bm->BCHARs : bm->BCHARENEMYs;
    return seq >= 0 && seq < static_cast<int>(list.size()) ? list[seq] : Ref<GameObject>{};
}

// Answers from the director's list as it last stood and does not refresh it, so UPDLiveSEQ must
// have run since the last death. No director counts as no enemy.
bool ActionManager::EnemyLives() {
    auto bm = Director();
    return bm && !bm->LiveEnemySEQs.empty();
}

void ActionManager::SetAnimTrigger(std::string_view name) {
    if (auto anim = GetComponent<Animator>()) anim->SetTrigger(name);
}

// Chains a movement to the next step of the turn. The reference is tested when the tween ends, not
// when it starts, since the actor may be gone by then.
void ActionManager::MoveThen(Vector3 to, float seconds, void (ActionManager::*done)()) {
    Ref<ActionManager> self(this);
    auto finish = [self, done] {
        if (self) ((*self).*done)();
    };
    Tween::LocalMove(Body(), to, seconds).SetEase(Ease::InSine).OnComplete(finish);
}

float ActionManager::GetTargetYAdjust(int eSIZE) {
    return ActionMoveRules::GetTargetYAdjust(static_cast<CharaData::ESIZE>(eSIZE));
}

// ---- card preparation ----

void ActionManager::PrepareCard(const Ref<GameObject>& card, bool start, bool enemyStart) {
    auto sp = CardOf(card);
    if (!sp) return;
    const SoulPanel& d = sp->Data;
    auto bm = Director();
    Transform* canvas = bm && bm->SceneCanvas ? bm->SceneCanvas->transform() : nullptr;
    SPact = card;
    actclip = d.SE.empty() ? AudioClipPtr{} : AudioClip::Load(d.SE);
    if (auto t = TemplateNamed(d.Effect); !t.empty()) effect = Instantiate(t, canvas);
    // The range effect of the previous card goes first, and the reference is emptied so that a
    // card without one leaves nothing to destroy twice.
    if (effect_re) Destroy(effect_re);
    effect_re = {};
    if (auto t = TemplateNamed(d.Effect_RangeEnemey); !t.empty()) effect_re = Instantiate(t, canvas);
    if (!start) {
        effect_subs_se.clear();
        effect_subs_fx.clear();
        effect_subs_pos.clear();
        effect_subs_selftotargetwait.clear();
        fxI = 0;
    }
    // Each FX adds one entry to all four lists, even when its sound is empty, so one index means
    // the same FX in every list. Skipping an empty entry in one list would shift the rest against
    // each other.
    for (const FX& fx : d.FXs) {
        effect_subs_se.push_back(fx.SE.empty() ? AudioClipPtr{} : AudioClip::Load(fx.SE));
        effect_subs_fx.push_back(Template(fx.Effect));
        effect_subs_pos.push_back(fx.EFXPOS);
        effect_subs_selftotargetwait.push_back(fx.SELF_TO_TARGET_WAIT);
    }
    eFXPOS = d.EFXPOS;
    Lv = d.LV;
    Range = d.Range;
    Out = d.Out;
    Name = d.NAME;
    msgwait = d.MsgWaitDuration;
    blnMsgloop = d.MsgLoop;
    // An enemy's opening card starts with a total of one hit, whatever its record says. ActionSEQ
    // prepares the card again and then takes the record's number.
    Totalhit = enemyStart ? 1 : d.TotalHit;
    blnSc = sp->blnUNION;
    blnHitStopFlg = d.HitStopFlg;
    blnJumpflg = d.JumpFlg;
    JumpY = d.JumpY;
    JumpDuration = d.JumpDuration;
    blnRotateflg = d.RotateFlg;
    RotateZ = d.RotateZ;
    RotateDuration = d.RotateDuration;
    blnShakeflg = d.ShakeFlg;
    ShakeDuration = d.ShakeDuration;
    ShakeStrentgh = d.ShakeStrentgh;
    ShakeVibration = d.ShakeVibration;
    KIND = d.KIND;
    SPSTATUS = d.ESPSTATUS;
    ELEMENT = d.ELEMNT;
    STATE = d.STATE;
    CRUSH = d.CRUSH;
    CRACK = d.CRACKTYPE;
    if (start) {
        Value = d.VALUE;
        Act = d.ACT;
    }
    // A party member's opening call leaves the damage type alone. It is set when ActionSEQ
    // prepares the same card for playing.
    if (enemyStart || !start) DAMAGETYPE = d.EDAMGETYPE;
    ExORMag = 1;
}

// ---- targets ----

void ActionManager::SettleTarget(bool atStart) {
    auto bm = Director();
    auto sp = CardOf(CurrentCard());
    if (!bm || !sp) return;
    TargetCard card{PrevFLG, sp->Data.KIND, sp->eSPID, sp->Data.Self, sp->Data.Wise};
    const int self = SelfSeq();
    if (PartyActor()) {
        if (PrevFLG) {
            if (card.KIND == ::KIND::HEAL || card.Wise) bm->UPDLiveSEQ();
            PrevSEQ = ActionTargetRules::MemberPartyCard(card, PrevSEQ, self, bm->LivePartySEQs);
            return;
        }
        // The list is indexed by seat, like BCHARENEMYs. With enemy 1 fallen among three it is
        // {false, true, false}: PrevSEQ 1 then counts as dead, while -1 or 3 lies outside and does
        // not.
        std::vector<bool> dead;
        for (const auto& e : bm->BCHARENEMYs) dead.push_back(Dead(e));
        const bool targetDead = PrevSEQ >= 0 && PrevSEQ < static_cast<int>(dead.size()) && dead[PrevSEQ];
        // At the start the live lists are fresh, because Go and GoE have just called UPDLiveSEQ.
        // Later a dead target shows that they may be stale.
        if (!atStart && targetDead) bm->UPDLiveSEQ();
        auto choice = ActionTargetRules::MemberEnemyCard(PrevSEQ, dead, bm->LiveEnemySEQs, atStart, bm->CTEnemySEQ);
        if (!choice.log.empty()) Debug::Log(choice.log);
        PrevSEQ = choice.seq;
        // The flag is raised here but not lowered, so a change stays known until PartyActionEvent
        // has dealt with it.
        if (choice.targetChange) TargetChange = true;
        return;
    }
    if (PrevFLG) {
        if (atStart) {
            // An enemy's opening choice draws on the random source. Its later cards go by whether
            // the target still lives.
            PrevSEQ = ActionTargetRules::EnemyStartPartyCard(bm->LivePartySEQs, Random::Source(), PrevSEQ);
            return;
        }
        const bool targetDead = Dead(TargetObject(true, PrevSEQ));
        if (targetDead) bm->UPDLiveSEQ();
        auto choice = ActionTargetRules::EnemyEventPartyCard(PrevSEQ, targetDead, bm->LivePartySEQs);
        PrevSEQ = choice.seq;
        if (choice.targetChange) TargetChange = true;
        return;
    }
    if (!atStart && card.Wise && !card.Self) bm->UPDLiveSEQ();
    PrevSEQ = ActionTargetRules::EnemyEnemyCard(card, PrevSEQ, self, atStart, bm->LiveEnemySEQs);
}

// Works out where the actor stands to strike, so SettleTarget must have run first. A target
// without a Status leaves the last position unchanged.
void ActionManager::ComputeTargetPos() {
    auto target = TargetObject(PrevFLG, PrevSEQ);
    auto s = StatusOf(target);
    if (!s || !s->charaData) return;
    // Without a RectTransform the width is 0, and an enemy is then approached to the bare 70
    // units.
    const RectTransform* r = RectTransform::Of(target.get());
    NextTargetWidth = r ? r->width() : 0;
    NextTargetHight = r ? r->height() : 0;
    if (PrevFLG) {
        NextTargetPOS = s->charaData->BATTLEPOS;
        targetPOS = {NextTargetPOS.x + 60, NextTargetPOS.y, NextTargetPOS.z - 5};
    } else {
        NextTargetPOS = s->BATTLEPOS_LIVE;
        // The gap grows with the enemy's width: one 200 wide at x -300 gives -300 + 50 + 70, so
        // the actor stops at -180.
        targetPOS = {NextTargetPOS.x + NextTargetWidth * 0.25f + 70,
                     NextTargetPOS.y + ActionMoveRules::GetTargetYAdjust(s->charaData->SIZE), NextTargetPOS.z - 1};
    }
}

// ---- starting an action ----

void ActionManager::Go() {
    auto bm = Director();
    auto status = GetComponent<Status>();
    if (!bm || !status || !status->charaData) return;
    BACK_FLG = false;
    acting_ = true;
    CHARGELV = 0;
    coshit = 0;
    // A linked turn goes on from the totals its partner left with the director in WaitBack: after
    // 5 hits there, this actor's first hit is the sixth.
    hit = LINKD ? bm->LINKBKHIT : 0;
    totaldmg = LINKD ? bm->LINKBKDAMAGE : 0;
    bm->UPDLiveSEQ();
    fxI = 0;
    ActionControllCount = 0;
    GoDashFlg = PartyAttackFlg = TargetChange = false;
    DamageCount = 0;
    Lv = 0;
    Act.clear();
    // Slot 0 stays unused because Event_Action counts up before it sets a flag. The list grows if
    // a turn has more events than slots.
    ActionControllFlg.assign(7, false);
    ActionI = 0;
    auto first = CardOf(CurrentCard());
    if (!first) {  // nothing queued: it acts as if it held only the END card
        blnCancelEnd = true;
        Event_Action();
        return;
    }
    // Comes before the opening move is chosen, because it sets Out, on which that choice rests.
    PrepareCard(SP[0], true, false);
    PrevFLG = first->TargetFlg;
    PrevSEQ = first->TargetSeq;
    const std::string& NAME = status->charaData->NAME;
    Debug::Log(LINKD ? "ドライバーリンク！" + NAME + "のソウルドライバーがキョウメイする！"
                     : NAME + "のソウルドライバーがかがやく！");
    SettleTarget(true);
    ActionFlg = false;
    if (IsEnd(first)) {
        // With this flag ActionSEQ plays "ENDC" for the END card. No opening move is made, as
        // there is nobody to strike.
        blnCancelEnd = true;
        Event_Action();
        return;
    }
    SetAnimTrigger("USE_ACTION");
    const bool self = PrevFLG && PrevSEQ == SelfSeq();
    const bool petrified = first->PETRO_FLG;
    if (PrevFLG) {
        if (!Out && !self) SetAnimTrigger("PARTYMOVE");
    } else if (!petrified && !Out) {
        // The flag outlives the dash. It later decides between the "END" and "ENDS" triggers, how
        // long the way home takes and whether a link dodges.
        GoDashFlg = true;
        StartCoroutine(GoDash(LINKD));
    }
    for (const auto& m : bm->BCHARs)
        if (auto a = ActorOf(m)) a->DamageCount = 0;
    for (const auto& e : bm->BCHARENEMYs)
        if (auto a = ActorOf(e)) {
            a->DamageCount = 0;
            a->cY = e->transform()->localPosition.y;
            // Raised on each enemy for the whole of this turn. Return lowers it again.
            a->ActionFlg = true;
        }
    // Needs the target from SettleTarget, and the opening moves below need its targetPOS.
    ComputeTargetPos();
    DamageCount = 0;

    const float stepWait = SDFLG ? 0.1f : 0.2f;
    switch (ActionMoveRules::Opening(PrevFLG, Out, petrified, self)) {
        case OpeningMove::AllyStep:
            PartyAttackFlg = true;
            MoveThen(targetPOS, 0.15f, &ActionManager::Event_Action);
            break;
        case OpeningMove::Dash: {
            const float k = ActionMoveRules::OpeningDashFactor(SDFLG, LINKD);
            const float seconds = ActionMoveRules::DashSeconds(targetPOS.x, gameObject()->transform()->position().x, k);
            if (SDFLG)
                StartCoroutine(CoSteps(3, 0.1f));
            else
                StartCoroutine(LINKD ? CoSteps(2, 0.2f) : CoSteps(3, 0.2f));
            if (LINKD && bm->CHINEMATIC_FLG) Event_STARTTRAIL();
            Event_DashFX(false, EDASHTYPE::S, true, 0, 0);
            MoveThen(targetPOS, seconds, &ActionManager::Event_Action);
            break;
        }
        case OpeningMove::ShortStep: {
            StartCoroutine(CoSteps(1, stepWait));
            if (LINKD && bm->CHINEMATIC_FLG) {
                Event_STARTTRAIL();
                // Tells Event_Action to stop the trail once this short step is over.
                LINKMOVED = true;
            }
            Event_DashFX(false, EDASHTYPE::S, true, 0, 0);
            const Vector3 here = Body()->localPosition;
            MoveThen({here.x - 60, here.y, here.z}, SDFLG ? 0.05f : 0.1f, &ActionManager::Event_Action);
            break;
        }
    }
}

// Starts an enemy's turn. There is no opening move: the first event goes out at once and
// EnemyActionEvent picks the movement for each card. acting_ is set before the early exits because
// Return does nothing without it, and the turn would then not be counted as finished.
void ActionManager::GoE() {
    auto bm = Director();
    auto status = GetComponent<Status>();
    if (!bm || !status || !status->charaData) return;
    BACK_FLG = false;
    acting_ = true;
    CHARGELV = 0;
    Totalhit = 0;
    hit = 0;
    totaldmg = 0;
    bm->UPDLiveSEQ();
    fxI = 0;
    ActionControllCount = 0;
    GoDashFlg = false;
    DamageCount = 0;
    Lv = 0;
    Act.clear();
    ActionControllFlg.assign(7, false);
    ActionI = 0;
    auto first = CardOf(CurrentCard());
    if (!first) {
        Return();
        return;
    }
    PrepareCard(SP[0], true, true);
    for (const auto& m : bm->BCHARs)
        if (auto a = ActorOf(m)) a->DamageCount = 0;
    for (const auto& e : bm->BCHARENEMYs)
        if (auto a = ActorOf(e)) a->DamageCount = 0;
    PrevFLG = first->TargetFlg;
    PrevSEQ = first->TargetSeq;
    Debug::Log(status->charaData->NAME + "がおそいかかる！");
    bm->UPDLiveSEQ();
    SettleTarget(true);
    ActionFlg = false;
    DamageCount = 0;
    if (IsEnd(first))
        Return();
    else
        Event_Action();
}

// ---- action events ----

void ActionManager::Event_Action() {
    auto bm = Director();
    // During a cut the event is dropped and not counted; the actor merely takes its waiting pose.
    if (bm && bm->CUTNOW) {
        SetAnimTrigger("TAIKI");
        return;
    }
    // An animation may still send events after Return has ended the turn, and these are ignored.
    if (CutSceneFLG || !acting_) return;
    if (LINKMOVED) Event_STOPTRAIL();
    ++ActionControllCount;
    if (ActionControllCount >= static_cast<int>(ActionControllFlg.size()))
        ActionControllFlg.resize(ActionControllCount + 1, false);
    ActionControllFlg[ActionControllCount] = true;
}

void ActionManager::Event_Action_Hub() { StartCoroutine(CoActionHub()); }

Routine ActionManager::CoActionHub() {
    co_await Wait(0.2f);
    Event_Action();
}

// Turns raised flags into steps of the queue, in the order they came. Counting starts at 1 to
// match Event_Action.
void ActionManager::Update() {
    HitBlink();
    if (ActionControllCount < 1) return;
    auto bm = Director();
    // After a defeat the flags stay raised and the queue stands still.
    if (bm && bm->LoseFLG) return;
    const bool party = PartyActor();
    for (size_t n = 1; n < ActionControllFlg.size(); ++n) {
        if (!ActionControllFlg[n]) continue;
        // Lowered before the handler runs, so that the slot fires once even if the handler returns
        // early.
        ActionControllFlg[n] = false;
        if (party)
            PartyActionEvent();
        else
            EnemyActionEvent();
    }
}

// Plays the closing animation and spends just the END card. The other cards left in the queue stay
// unused.
void ActionManager::EndWithNoEnemyLeft() {
    SetAnimTrigger("END");
    for (const auto& c : SP)
        if (auto sp = CardOf(c); IsEnd(sp)) sp->UsePanel(false, false);
}

// One step of a party member's queue: settle the target, find where to stand, move there if
// needed, then play the card. Each move ends in ActionSEQ, and without a move it is called
// directly.
void ActionManager::PartyActionEvent() {
    auto bm = Director();
    if (!bm) return;
    SettleTarget(false);
    // Asked after SettleTarget, which refreshes the live list when the aimed enemy has fallen. If
    // that was the last one, the turn closes here rather than walking to an empty seat.
    if (!EnemyLives()) {
        EndWithNoEnemyLeft();
        return;
    }
    ComputeTargetPos();
    auto sp = CardOf(CurrentCard());
    PartyMoveFacts f;
    f.GoDashFlg = GoDashFlg;
    f.TargetChange = TargetChange;
    f.PartyAttackFlg = PartyAttackFlg;
    f.petrified = sp && sp->PETRO_FLG;
    f.enemySide = !PrevFLG;
    f.end = !sp || IsEnd(sp);
    f.cardOut = sp && sp->Data.Out;
    // Out still belongs to the card prepared last, since ActionSEQ prepares the current one after
    // the move. The rule can thus compare where the actor stood with what the next card wants.
    f.componentOut = Out;
    f.targetIsSelf = PrevFLG && PrevSEQ == SelfSeq();
    const float stepWait = SDFLG ? 0.1f : 0.2f;
    switch (ActionMoveRules::PartyMoveOf(ActionMoveRules::PartyRule(f))) {
        case PartyMove::None:
            TargetChange = false;
            ActionSEQ();
            break;
        case PartyMove::ReApproach:
            TargetChange = PartyAttackFlg = ActionFlg = false;
            StartCoroutine(CoSteps(1, stepWait));
            MoveThen(targetPOS, SDFLG ? 0.1f : 0.2f, &ActionManager::ActionSEQ);
            break;
        case PartyMove::AllyStep:
            // The flags record where the actor stands: GoDashFlg before an enemy, PartyAttackFlg
            // beside an ally. A step to an ally drops the first and the next line sets the second.
            TargetChange = ActionFlg = GoDashFlg = false;
            PartyAttackFlg = true;
            SetAnimTrigger("PARTYMOVE");
            Event_DashFX(true, EDASHTYPE::S, true, 0, 0);
            MoveThen(targetPOS, 0.15f, &ActionManager::ActionSEQ);
            break;
        case PartyMove::StepHome: {
            TargetChange = ActionFlg = GoDashFlg = PartyAttackFlg = false;
            Event_DashFX(false, EDASHTYPE::S, true, 0, 0);
            auto s = GetComponent<Status>();
            Vector3 home = s && s->charaData ? s->charaData->BATTLEPOS : battlePOS;
            // Stops 20 units short of the actor's own place: with home at x 300 it halts at 280.
            MoveThen({home.x - 20, home.y, home.z}, 0.15f, &ActionManager::ActionSEQ);
            break;
        }
        case PartyMove::Dash: {
            TargetChange = ActionFlg = false;
            GoDashFlg = true;
            SetAnimTrigger("GO");
            SetAnimTrigger("DASH");
            const float k = ActionMoveRules::EventDashFactor(SDFLG, PartyAttackFlg);
            const float seconds = ActionMoveRules::DashSeconds(targetPOS.x, gameObject()->transform()->position().x, k);
            StartCoroutine(CoSteps(3, stepWait));
            Event_DashFX(false, EDASHTYPE::S, true, 0, 0);
            // Lowered after the dash factor is taken, because that depends on whether the actor
            // comes from an ally's side.
            PartyAttackFlg = false;
            MoveThen(targetPOS, seconds, &ActionManager::ActionSEQ);
            break;
        }
    }
}

// One step of an enemy's queue: settle the target, announce the card, choose a movement by the
// card's data and time the hit phase to it. Jump reaches ActionSEQ through Landing, the others
// through WaitAction.
void ActionManager::EnemyActionEvent() {
    auto bm = Director();
    auto cur = CurrentCard();
    auto sp = CardOf(cur);
    if (!bm || !sp || IsEnd(sp)) {
        // ActionSEQ also handles a missing or END card and sends the enemy to Return.
        ActionSEQ();
        return;
    }
    SettleTarget(false);
    auto target = TargetObject(PrevFLG, PrevSEQ);
    // Its idle motion would pull it home in the middle of the attack.
    if (auto idle = GetComponent<EnemyManager>()) idle->blnAction = true;
    bm->ShowMessageE(sp->Data.NAME, sp->Data.UNIONFLG, sp->Data.ENEMYEFFECTWAIT, false, false, cur);
    auto body = Body();
    cY = body->localPosition.y;
    const float E = sp->Data.ENEMYEFFECTWAIT;
    // The movement takes four fifths of the card's effect wait. With a wait of 1.0, T is 0.8: a
    // swoop lasts 0.8 s with its hit phase at 0.4, and a jump lands after about 0.27.
    const float T = E * 0.8f;
    auto status = GetComponent<Status>();
    const bool other = status && status->charaData && status->charaData->JOBTYPE == CharaData::EJOBTYPE::OTHER;
    const EnemyMove move =
        ActionMoveRules::EnemyMoveOf(sp->Data.ESPSTATUS, other, sp->eSPID, sp->Data.Out, sp->Data.Self);
    if (move == EnemyMove::None) {
        StartCoroutine(WaitAction(0.2f));
        return;
    }
    Event_DashFX(true, EDASHTYPE::S, false, 0, 0);
    if (move == EnemyMove::Other) {
        ActionFlg = true;
        SetAnimTrigger("ATACK");
        StartCoroutine(WaitAction(0.5f));
        return;
    }
    if (sp->Data.UNIONFLG && bm->OP_FXFLG && !EnemyUnionPrefab.empty()) {
        if (auto fx = Instantiate(EnemyUnionPrefab, bm->gameObject()->transform())) {
            fx->transform()->SetPosition(gameObject()->transform()->position());
            if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
        }
    }
    const Vector3 home = status ? status->BATTLEPOS_LIVE : battlePOS;
    switch (move) {
        case EnemyMove::Jump: {
            ActionFlg = true;
            StartCoroutine(CoWaitFade(gameObject(), 0, 0.2f, T / 3));
            Event_DashFX(true, EDASHTYPE::L, false, 0, 100);
            Ref<ActionManager> self(this);
            // Shared by both branches below, so the landing comes at the same moment with or
            // without a target.
            auto land = [self] {
                if (self) self->Landing();
            };
            if (target) {
                const Vector3 t = target->transform()->localPosition;
                Tween::LocalJump(body, {t.x, t.y - 20, t.z - 1}, 240, 3, T / 3)
                    .SetEase(Ease::InOutCirc)
                    .OnComplete(land);
            } else {
                // Without this delayed call a jump that has no target would not reach ActionSEQ,
                // and the turn would hang.
                Tween::DelayedCall(T / 3, land);
            }
            break;
        }
        case EnemyMove::Swoop:
            if (target) {
                const Vector3 t = target->transform()->localPosition;
                const float z = status && status->FRONG_FLG ? -10.0f : t.z;
                // The path leads past the target and back home in one tween, so the hit phase is
                // timed from the start of the flight, halfway through it.
                Tween::LocalPath(body, {{t.x - 80, t.y, z}, home}, T, PathType::CatmullRom).SetEase(Ease::InOutCirc);
            }
            StartCoroutine(WaitAction(T / 2));
            break;
        case EnemyMove::Hop:
            Tween::LocalPath(body, {{home.x + 20, home.y, home.z}, home}, T / 2, PathType::CatmullRom)
                .SetEase(Ease::OutCirc);
            if (sp->Data.ESPSTATUS == ESPSTATUS::PSY && bm->OP_FXFLG)
                if (auto bike = GetComponent<BikeShotManager>()) bike->PlayPsy();
            StartCoroutine(WaitAction(T / 2));
            break;
        default:
            break;
    }
}

Routine ActionManager::WaitAction(float wait) {
    co_await Wait(wait);
    ActionSEQ();
}

// ActionSEQ goes first because preparing the card copies its jump and spin flags. WaitEnemyBack
// then clears them and brings the enemy home.
void ActionManager::Landing() {
    ActionFlg = false;
    Event_DashFX(true, EDASHTYPE::S, false, 0, 0);
    ActionSEQ();
    StartCoroutine(WaitEnemyBack(0.2f));
}

Routine ActionManager::WaitEnemyBack(float wait) {
    blnJumpflg = false;
    blnRotateflg = false;
    co_await Wait(wait);
    auto status = GetComponent<Status>();
    if (status) Tween::LocalMove(Body(), status->BATTLEPOS_LIVE, 0.2f);
}

// ---- the hit phase ----

void ActionManager::ActionSEQ() {
    auto bm = Director();
    DEATHFLG = false;
    if (bm) bm->ShakeFLG = false;
    // Counted anew for each card, while `hit` runs on through the turn.
    coshit = 0;
    blnMsgloopOne = false;
    ActionFlg = true;
    const bool party = PartyActor();
    if (party) cY = Body()->localPosition.y;
    auto cur = CurrentCard();
    auto sp = CardOf(cur);
    if (!sp) {  // a queue without its END card ends as if it had reached it
        if (party)
            SetAnimTrigger(GoDashFlg ? "END" : "ENDS");
        else
            Return();
        return;
    }
    const bool end = IsEnd(sp);
    if (sp->blnSelect) PrepareCard(cur, false, false);
    bool consume = true;
    auto gm = Shell(GameManager);
    // A petrified card under a debuff lock is not played. It shows its break effect on the actor
    // itself with a message, and is spent all the same.
    if (sp->PETRO_FLG && sp->DEBUFF_LOCK) {
        actclip = DEBUFF_LOCK_FORCEACTION_PETROFX_SE;
        Transform* canvas = bm && bm->SceneCanvas ? bm->SceneCanvas->transform() : nullptr;
        if (!DEBUFF_LOCK_FORCEACTION_PETROFX.empty()) effect = Instantiate(DEBUFF_LOCK_FORCEACTION_PETROFX, canvas);
        eFXPOS = EFXPOS::SELF;
        SetAnimTrigger("DEBUFF");
        if (bm) {
            ::BattleManager::MessageOptions o;
            o.sb = cur;
            o.wait = msgwait;
            bm->ShowMessage(LongLived::Word(gm, "BREAK") + "!", o);
        }
    } else if (!sp->blnSelect && !end) {
        // An unselected card is neither played nor spent, yet the queue still steps past it below.
        consume = false;
    } else if (party) {
        Act = sp->Data.ACT;
        if (end) {
            // Cancelling outranks the rest. Otherwise "ENDS" closes a turn that is not in a dash,
            // and the card's own trigger is kept for one that is.
            if (blnCancelEnd)
                Act = "ENDC";
            else if (!GoDashFlg)
                Act = "ENDS";
        }
        if (Act.empty()) Act = end ? "END" : kNoActTrigger;
        Debug::Log("★" + Act + "をトリガーにセット");
        SetAnimTrigger(Act);
        if (auto anim = GetComponent<Animator>()) anim->SetFloat("SPEED", SDFLG ? 1.3f : 1.0f);
        if (end) {
            ActionFlg = false;
        } else if (bm) {
            ::BattleManager::MessageOptions o;
            o.sb = cur;
            o.wait = msgwait;
            o.union_ = sp->Data.UNIONFLG;
            bm->ShowMessage(sp->Data.UNIONFLG ? Name + " Lv" + std::to_string(Lv) : Name, o);
        }
    } else if (end) {
        // An enemy has no closing animation to wait for here, so Return is called directly.
        Return();
        consume = false;
    }
    if (consume) sp->UsePanel(false, false);
    // The target of this card is saved before the next card's target overwrites PrevFLG and
    // PrevSEQ at the end. Effects that come later still strike the right actor.
    FxFLG = PrevFLG;
    FxSEQ = PrevSEQ;
    FxPOS = eFXPOS;
    // END does not advance the queue, so ActionI stays on it.
    if (end) return;
    const int old = ActionI;
    ++ActionI;
    if (!party && CardOf(SP[old])->blnSelect) {
        if (EnemyChainSchedule::IsChain(sp->eSPID))
            StartCoroutine(CoEnemyChain());
        else
            StartCoroutine(Event_Effect_Enemy(sp->Data.ENEMYEFFECTWAIT, false, false));
    }
    // Past the last card there is no next target, and the old values stay.
    if (auto next = CardOf(CurrentCard())) {
        PrevFLG = next->TargetFlg;
        PrevSEQ = next->TargetSeq;
    }
}

// ---- enemy chains ----

Routine ActionManager::CoEnemyChain() {
    auto card = ActionI >= 1 && ActionI - 1 < static_cast<int>(SP.size()) ? CardOf(SP[ActionI - 1]) : Ref<SPManager>{};
    if (!card) co_return;
    const float E = card->Data.ENEMYEFFECTWAIT;
    const std::vector<ChainHit> schedule = EnemyChainSchedule::After(card->eSPID);
    StartCoroutine(Event_Effect_Enemy(E, true, true));
    for (const ChainHit h : schedule) {
        co_await Wait(h.wait);
        // The new target must be in FxSEQ before the next hit starts.
        if (h.reroll) CheckEnemyChainSEQ();
        StartCoroutine(Event_Effect_Enemy(E, !h.last, false));
    }
}

// Picks a new victim between the hits of a chain. An empty party leaves the old target in place.
void ActionManager::CheckEnemyChainSEQ() {
    auto bm = Director();
    if (!bm) return;
    bm->UPDLiveSEQ();
    auto& party = bm->LivePartySEQs;
    if (party.empty()) return;
    ActionTargetRules::HighestHate(party);
    const int r = Random::Range(0, 11);
    // With the upper end excluded, as the index into the list needs, r runs from 0 to 10. The
    // values 3 to 10 take the front member, 8 chances in 11; the other 3 draw from everyone, the
    // front member included.
    FxSEQ = r > 2 ? party.front().SEQ : party[Random::Range(0, static_cast<int>(party.size()))].SEQ;
}

// ---- the return ----

void ActionManager::Return() {
    if (!acting_) return;  // every END animation calls it once; a second call would count the actor twice
    acting_ = false;
    auto bm = Director();
    if (auto idle = GetComponent<EnemyManager>(); idle) {
        auto self = GetComponent<Status>();
        // A fallen enemy keeps still for good.
        if (!(self && self->charaData && self->charaData->DEATH)) idle->blnAction = false;
    }
    if (bm) bm->UPDLiveSEQ();
    ActionFlg = false;
    if (!PartyActor()) {
        StartCoroutine(WaitBackEnemy());
        return;
    }
    if (bm)
        for (const auto& e : bm->BCHARENEMYs)
            if (auto a = ActorOf(e)) a->ActionFlg = false;
    StartCoroutine(WaitBack());
    TurnEndAligment();
}

// Closes the gaps that spent panels leave. With ViewNo 0 to 3 and panel 1 used, 2 moves to slot 1
// and 3 to slot 2. Used, END and broken cards take no slot.
void ActionManager::TurnEndAligment() {
    std::stable_sort(SP.begin(), SP.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        auto sa = CardOf(a), sb = CardOf(b);
        return (sa ? sa->ViewNo : 0) < (sb ? sb->ViewNo : 0);
    });
    int slot = 0;
    for (const auto& c : SP) {
        auto sp = CardOf(c);
        if (!sp || sp->blnUsed || IsEnd(sp) || sp->BREAK_FLG) continue;
        if (sp->ViewNo != slot) sp->AlignmentPanel(slot);
        ++slot;
    }
}

// Counts the actor as done, then either hands over to its link partner or goes straight home. The
// count comes before any wait or early exit, so the director's tally holds even if the walk home
// is left out.
Routine ActionManager::WaitBack() {
    auto bm = Director();
    if (!bm) co_return;
    blnCancelEnd = false;
    bm->TurnEndCharCount += 1;
    bm->StartActionFlg = true;
    auto cm = ComponentOf<::CharaManager>(CharaManager);
    if (!cm)
        if (auto go = GameObject::Find("CharaManager")) cm = go->GetComponent<::CharaManager>();
    const bool enemyLives = EnemyLives();
    // With the last wave beaten the actor stays where it stands. A missing CharaManager is treated
    // as the last wave.
    if (!enemyLives && (!cm || cm->Wave == cm->WaveALL)) co_return;
    float m = GoDashFlg ? 0.25f : 0.08f;
    Ref<GameObject> partner;
    bool linkAlive = false;
    if (enemyLives && LINK && !SDFLG) {
        for (const auto& go : bm->BCHARs)
            if (auto s = StatusOf(go); s && s->charaData && s->charaData->ID == LINKID) partner = go;
        auto pa = ActorOf(partner);
        const bool cancelled = blnCancel || (pa && pa->blnCancel);
        // A cancel on either side breaks the link. The partner's mark is cleared as well, or its
        // own turn would start from linked totals.
        if (cancelled && pa) pa->LINKD = false;
        // A partner that was found must be alive, but one that was not found does not stop the
        // link.
        linkAlive = !(partner && Dead(partner)) && !cancelled;
    }
    if (linkAlive) {
        auto gm = Shell(GameManager);
        bm->LINKCOUNT += 1;
        // Left with the director for the partner, whose Go picks up both totals when it starts
        // linked.
        bm->LINKBKHIT = hit;
        bm->LINKBKDAMAGE = totaldmg;
        bm->StartCoroutine(bm->LinkFade(0.2f));
        if (audioSource && LINKSE) audioSource->PlayOneShot(LINKSE, gm ? gm->GetVolume(1) : 1);
        StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_LINKs, 1, true, false));
        if (partner) {
            ::BattleManager::ResetTriggers(partner);
            if (auto anim = partner->GetComponent<Animator>()) anim->SetTrigger("STANDBY");
            PlayLinkLineFX(partner);
        }
        ::BattleManager::MessageOptions o;
        o.link = true;
        o.wait = 0.4f;
        bm->ShowMessage(LongLived::Word(gm, "DRIVER LINK!"), o);
        auto cmSave = cm ? cm->GetSoulData() : Ref<SoulData>{};
        if (cmSave && cmSave->OP_PPSA) {
            bm->OnPPS = true;
            // The volume sits on the director's own object: switching the object would stop the battle.
            if (auto volume = ComponentOf<PostProcessVolume>(bm->PostProcessVolume)) volume->SetEnabled(true);
        }
        SetAnimTrigger("LINK");
        Event_DashFX(false, EDASHTYPE::S, true, 0, 0);
        co_await Wait(0.2f);
        if (auto d = Director()) d->StartCoroutine(d->WaitSlow_2(0.01f, 0.03f));
        co_await Wait(0.2f);
        // The director is fetched again after the waits, since it may have gone in the meantime.
        if (auto d = Director()) {
            if (auto volume = ComponentOf<PostProcessVolume>(d->PostProcessVolume)) volume->SetEnabled(false);
            d->OnPPS = false;
        }
        // An actor standing before an enemy dodges first and gets a longer way home, 0.2 s against
        // 0.12.
        if (GoDashFlg) {
            StartCoroutine(LinkDodge());
            co_await Wait(0.7f);
            ActionFlg_DODGE = false;
            m = 0.2f;
        } else {
            m = 0.12f;
        }
        SetAnimTrigger("LINKRETURN");
        co_await Wait(0.05f);
    } else {
        co_await Wait(0.1f);
        if (SDFLG) m = 0.1f;
    }
    Event_DashFX(true, EDASHTYPE::S, true, 0, 0);
    // The turn's closing pose and flags are set in Back, once the actor has arrived.
    MoveThen(battlePOS, m, &ActionManager::Back);
    co_await Wait(0.18f);
}

// Only counts the enemy as done and clears its marks. It needs no walk home, because its movements
// already end at its own place.
Routine ActionManager::WaitBackEnemy() {
    if (auto bm = Director()) {
        bm->TurnEndCharCount += 1;
        bm->StartActionFlg = true;
    }
    blnHitStopFlg = false;
    ActionFlg = false;
    Event_STOPTRAIL();
    co_await Wait(0.15f);
}

// BACK_FLG tells that the actor has arrived home; Go and GoE lower it again.
void ActionManager::Back() {
    ActionFlg = false;
    blnHitStopFlg = false;
    BACK_FLG = true;
    SetAnimTrigger("READY");
    ActionFlg_DODGE = false;
}

void ActionManager::EnemyBack() {
    blnHitStopFlg = false;
    SetAnimTrigger("READY");
}

// Ties the event names to this actor's methods. The strings are the link, so a method can be
// renamed freely but a string must keep matching the event it answers, odd spelling included.
void ActionManager::RegisterRunnerEvents() {
    OnAnimationEvent("Event_Action", [this] { Event_Action(); });
    OnAnimationEvent("Event_Action_Hub", [this] { Event_Action_Hub(); });
    OnAnimationEvent("Return", [this] { Return(); });
    OnAnimationEvent("EnemyBack", [this] { EnemyBack(); });
    OnAnimationEvent("TurnEndAligment", [this] { TurnEndAligment(); });
    OnAnimationEvent("Event_STARTTALK", [this] { Event_STARTTALK(); });
    OnAnimationEvent("Event_STARTTALK_SUPPORT", [this] { Event_STARTTALK_SUPPORT(); });
    OnAnimationEvent("Event_FINISHTALK", [this] { Event_FINISHTALK(); });
    OnAnimationEvent("Event_ReturnLive", [this] { Event_ReturnLive(); });
    OnAnimationEvent("Event_TimeSlow", [this] { Event_TimeSlow(); });
    OnAnimationEvent("Event_TimeSlow_ALT", [this] { Event_TimeSlow_ALT(); });
    OnAnimationEvent("Event_TimeNormal", [this] { Event_TimeNormal(); });
    OnAnimationEvent("Event_UnionFade", [this] { Event_UnionFade(); });
    OnAnimationEvent("Event_Pick", [this] { Event_Pick(); });
    OnAnimationEvent("Event_Pick_Back", [this] { Event_Pick_Back(); });
    OnAnimationEvent("Event_GURD", [this] { Event_GURD(); });
}
