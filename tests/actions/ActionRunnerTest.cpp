// Actors playing their turn on a battle table: a member dashes at an enemy, plays its cards up to END with
// their hits and returns; a dead target is replaced; an enemy's multi-hit card follows its schedule; a DRIVER
// LINK hands over to the partner. The actors run the shipped animation controller and its hit frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "engine/time/TimeScale.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

// Matches by substring over the captured messages, so a short part also counts longer messages
// that contain it. The count covers what was captured since the last Debug::ClearCaptured, which a
// test repeating a scenario has to call itself.
int LogCount(const std::string& part) {
    return static_cast<int>(std::count_if(Debug::Captured().begin(), Debug::Captured().end(),
                                          [&](const auto& e) { return e.message.find(part) != std::string::npos; }));
}

// A test builds its actors first, then deals, selects cards and calls bm->ActionStart, which fills
// each actor's SP queue. Only then does it send the actors off with Go or GoE and run the engine
// until they report back. Tests of poses skip the cards and drive the actor directly.
class Runner : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        // The lambda owns its DateTime and moves it on by 1 ms at each reading, so no two readings
        // are equal and none depends on the machine's clock.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
        // A fixed seed repeats the same rolls in each run, which keeps damage and target choices
        // from varying between runs.
        Random::InitState(7);
    }
    // The clock source and the time scale are static state that outlives the fixture, so both are
    // put back here; otherwise the next test would start with them.
    void TearDown() override {
        DateTime::SetNowSource({});
        TimeScale::Reset();
        CardTable::TearDown();
    }

    // An actor on the stage at its home slot, animated by the shipped controller.
    static void Stage(const Ref<Status>& s, Vector3 home) {
        auto go = s->gameObject();
        go->AddComponent<Animator>()->SetController(AnimatorController::Load("BattleChara"));
        // Home is written to the record, the live status and the transform, so the three agree
        // before the actor moves; the checks for "back home" compare the transform with the
        // actor's battlePOS.
        s->charaData->BATTLEPOS = home;
        s->BATTLEPOS_LIVE = home;
        go->transform()->localPosition = home;
        // MAXHP takes the HP of this moment. Whoever wants another HP must set it before calling
        // Stage, as Enemy does; set later, it would leave the old maximum in place.
        s->charaData->MAXHP = s->charaData->HP;
    }
    Ref<Status> Member(int atk, Vector3 home) {
        auto s = AddMember(Deck({K::PUNCH, K::KICK, K::PUNCH, K::KICK, K::PUNCH}));
        s->charaData->ATK = atk;
        s->charaData->SPD = 50;
        Stage(s, home);
        return s;
    }
    // The deck is a parameter so that a test can give the enemy the one card it studies; the
    // default is a single PUNCH. HP is written before Stage, which copies it into MAXHP.
    Ref<Status> Enemy(int hp, Vector3 home, std::vector<SPOWData> deck = Deck({K::PUNCH})) {
        auto s = AddEnemy(deck, 1);
        s->charaData->HP = hp;
        s->charaData->DEF = 1;
        s->MAXBREAK = 1000;
        Stage(s, home);
        return s;
    }
    static Ref<ActionManager> Actor(const Ref<Status>& s) { return s->GetComponent<ActionManager>(); }
    // The hand arrives over engine time, not within the call, so a second is run before anyone
    // reads SPPREFABs or touches a card.
    void Deal() {
        bm->FirstReciveHand(0.2f, 500);
        engine.RunSeconds(1);
    }
    // SELECT is set to the number of slots before any panel is touched, and the panels are then
    // touched in the order given. Select(member, {0, 1}) sets SELECT to 2, then touches card 0 and
    // card 1.
    void Select(const Ref<Status>& member, std::initializer_list<int> slots) {
        Bcui(member->charaData->PARTYSEQ)->SELECT = static_cast<int>(slots.size());
        for (int i : slots) Card(member, i)->TouchSoulPanel();
    }
    // BACK_FLG goes down when Go starts the action and up on the return, so waiting for it right
    // after Go waits for the whole round trip.
    bool Home(const Ref<Status>& s) { return Actor(s)->BACK_FLG; }
};

TEST_F(Runner, AMemberDashesPlaysTwoCardsAtAnEnemyAndReturns) {
    auto member = Member(60, {-300, -100, 0});
    auto enemy = Enemy(500, {300, 100, 0});
    Deal();
    Select(member, {0, 1});
    // The cards are held from before the action, so their blnUsed can still be read after it,
    // whatever the hand looks like by then.
    auto first = member->SPPREFABs[0], second = member->SPPREFABs[1];
    bm->ActionStart();
    auto am = Actor(member);
    // Two chosen cards and the END behind them make three entries; with fewer, the walk checked
    // below could not take place.
    ASSERT_GE(am->SP.size(), 3u);
    // Counter and flag are cleared after ActionStart, so the 1 and the true checked at the end can
    // only come from this actor's return.
    bm->TurnEndCharCount = 0;
    bm->StartActionFlg = false;

    am->Go();
    EXPECT_FALSE(am->BACK_FLG);
    EXPECT_TRUE(am->GoDashFlg) << "an enemy card makes it dash";
    // Two frames are enough for the dash to leave x = -300 but far too few for it to be over, so
    // the position is read in mid-run.
    engine.RunFrames(2);
    EXPECT_NE(member->gameObject()->transform()->localPosition.x, -300.0f) << "on its way";
    ASSERT_TRUE(engine.RunUntil([&] { return Home(member); }, 1200));

    EXPECT_EQ(am->hit, 2) << "one hit per card";
    EXPECT_EQ(am->ActionI, 2);
    EXPECT_TRUE(first->GetComponent<SPManager>()->blnUsed);
    EXPECT_TRUE(second->GetComponent<SPManager>()->blnUsed);
    EXPECT_LT(enemy->charaData->HP, 500) << "the hits went through the damage formula";
    // The enemy survives, so the running total must equal the HP it lost; an enemy felled by a
    // blow larger than its remaining HP would not give this equality.
    EXPECT_EQ(am->totaldmg, 500 - enemy->charaData->HP);
    EXPECT_EQ(bm->TurnEndCharCount, 1);
    EXPECT_TRUE(bm->StartActionFlg);
    EXPECT_EQ(member->gameObject()->transform()->localPosition, am->battlePOS) << "back home";
}

// The weak enemy has 1 HP, so the first card fells it and the second finds its target dead.
// Enemies are numbered from 0 in the order they are added, so FxSEQ 1 at the end is the one with
// 500 HP.
TEST_F(Runner, ADeadTargetIsReplacedByTheFirstLiveEnemy) {
    auto member = Member(60, {-300, -100, 0});
    auto weak = Enemy(1, {300, 100, 0});
    auto other = Enemy(500, {200, -50, 0});
    Deal();
    Select(member, {0, 1});
    bm->ActionStart();
    auto am = Actor(member);
    am->Go();
    ASSERT_TRUE(engine.RunUntil([&] { return Home(member); }, 1200));
    EXPECT_TRUE(weak->charaData->DEATH);
    EXPECT_EQ(weak->charaData->HP, 0);
    EXPECT_LT(other->charaData->HP, 500) << "the second card went to the enemy still standing";
    EXPECT_EQ(am->FxSEQ, 1);
}

TEST_F(Runner, AMemberWhoseFirstCardFellsTheLastEnemyEndsItsActionAndHandsTheTurnOn) {
    auto member = Member(60, {-300, -100, 0});
    auto enemy = Enemy(1, {300, 100, 0});
    Deal();
    Select(member, {0, 1});
    auto second = member->SPPREFABs[1]->GetComponent<SPManager>();
    bm->ActionStart();
    auto am = Actor(member);
    bm->TurnEndCharCount = 0;
    bm->StartActionFlg = false;

    am->Go();
    // RestartFLG is awaited twice, first going up and then coming down. Waiting only for the low
    // state would succeed at once, before the card had struck.
    ASSERT_TRUE(engine.RunUntil([&] { return bm->RestartFLG; }, 600)) << "the first card's hit fells the enemy";
    EXPECT_TRUE(enemy->charaData->DEATH);
    // The fall of the last enemy on the last wave puts the member in its ready pose mid-card; its END motion
    // still ends the action, which counts it finished, and the director takes the turn on to the win.
    ASSERT_TRUE(engine.RunUntil([&] { return !bm->RestartFLG; }, 600))
        << "the member never reported back (animation state \"" << member->GetComponent<Animator>()->currentState()
        << "\")";
    EXPECT_FALSE(second->blnUsed) << "the card after the kill is not played";
    // Two cards were selected, so a count of 1 shows that the queue stopped after the kill.
    EXPECT_EQ(am->hit, 1);
    EXPECT_FALSE(am->BACK_FLG) << "on the last wave the member stays where it is";
}

TEST_F(Runner, AStruckMemberAtHomeFlinchesByTheBlowAndAFallenOneStaysDown) {
    auto member = Member(60, {-300, -100, 0});
    Enemy(500, {300, 100, 0});
    auto am = Actor(member);
    auto anim = member->GetComponent<Animator>();
    // KIRIMOMI shares the DAMAGE pose with NOMAL, while SHOOTING and DEBUFF leave the member in
    // IDLE. The poses are checked in one run on one member, so each case relies on the one before
    // having ended in IDLE.
    const struct {
        EDAMGETYPE type;
        const char* state;  // the pose the blow shows; IDLE when it shows none
    } cases[] = {{EDAMGETYPE::NOMAL, "DAMAGE"},    {EDAMGETYPE::MIDDLE, "DAMAGE_MID"}, {EDAMGETYPE::DOWN, "DOWN"},
                 {EDAMGETYPE::SHAGAMI, "SHAGAMI"}, {EDAMGETYPE::FUTTOBI, "FUTTOBI"},   {EDAMGETYPE::KIRIMOMI, "DAMAGE"},
                 {EDAMGETYPE::SHOOTING, "IDLE"},   {EDAMGETYPE::DEBUFF, "IDLE"}};
    for (const auto& c : cases) {
        am->OnDamageEffect(c.type, 0.2f, ECRACKTYPE::NO);
        // The animator takes a trigger when it is next updated, so the pose can be read only after
        // a frame has run.
        engine.RunFrames(1);
        EXPECT_EQ(anim->currentState(), c.state) << static_cast<int>(c.type);
        engine.RunSeconds(0.7f);
        EXPECT_EQ(anim->currentState(), "IDLE") << "the flinch ends in the ready pose";
    }
    // The state check alone can't tell a blow without a pose from a trigger the controller lacks,
    // as both leave IDLE. The log tells them apart.
    EXPECT_EQ(LogCount("no trigger parameter"), 0) << "every flinch has its pose";

    // DoDeath is called directly, without a blow that would have emptied the HP, so the test
    // empties it first.
    member->charaData->HP = 0;
    am->DoDeath(false, false, false);
    engine.RunSeconds(1);
    EXPECT_EQ(anim->currentState(), "DEATH") << "a fallen member stays down";
}

TEST_F(Runner, ARevivedMemberRisesAndItsRisingPoseCallsItBackToTheReadyPose) {
    auto member = Member(60, {-300, -100, 0});
    Enemy(500, {300, 100, 0});
    auto anim = member->GetComponent<Animator>();
    // The animator gets a frame in its starting state before the trigger is set, so LIVE is
    // entered from the pose of a standing member.
    engine.RunFrames(1);
    anim->SetTrigger("LIVE");  // what an item's or the bail-out's revival sets
    engine.RunFrames(1);
    EXPECT_EQ(anim->currentState(), "LIVE");
    engine.RunSeconds(1);
    EXPECT_EQ(anim->currentState(), "IDLE") << "the rising pose ends in the ready pose";
    EXPECT_EQ(LogCount("no trigger parameter"), 0);
    // The rising clip calls back into the actor through an animation event; an event nobody
    // handles shows up in the log, so the log is checked as well as the state.
    EXPECT_EQ(LogCount("has no receiver"), 0);
}

TEST_F(Runner, AQueueStartingWithEndMakesNoMoveAndReturns) {
    auto member = Member(60, {-300, -100, 0});
    Enemy(500, {300, 100, 0});
    Deal();
    // No card is selected and ActionStart is not called in this test, so the END card has to be
    // made by hand.
    bm->CreatePanelEnd(true, 0);
    auto am = Actor(member);
    // The END card is looked up by its kind and becomes the whole queue. Without one the queue
    // would keep its old content, which the size check below guards against.
    for (const auto& c : member->SPPREFABs)
        if (c->GetComponent<SPManager>()->eSPID == K::END) am->SP = {c};
    ASSERT_EQ(am->SP.size(), 1u);
    // The action returns to battlePOS, and with ActionStart left out it has to be filled from the
    // record here.
    am->battlePOS = member->charaData->BATTLEPOS;
    am->Go();
    EXPECT_FALSE(am->GoDashFlg);
    ASSERT_TRUE(engine.RunUntil([&] { return Home(member); }, 600));
    EXPECT_EQ(am->Act, "ENDC");
    EXPECT_EQ(bm->TurnEndCharCount, 1);
    EXPECT_EQ(member->gameObject()->transform()->localPosition, am->battlePOS);
    // The closing trigger must be set once. A second setting would not change the final position,
    // so only the log can show it.
    EXPECT_EQ(LogCount("★ENDCをトリガーにセット"), 1);
}

TEST_F(Runner, EventsOutsideAnActionAreNotTheWalks) {
    auto member = Member(60, {-300, -100, 0});
    Enemy(500, {300, 100, 0});
    Deal();
    auto am = Actor(member);
    // Called before any card is selected, so there is no walk for the event to advance and the
    // step count has to stay at 0.
    am->Event_Action();  // the guard pose's clip on a member at home
    EXPECT_EQ(am->ActionControllCount, 0);
    Select(member, {0});
    bm->ActionStart();
    bm->TurnEndCharCount = 0;
    am->Go();
    ASSERT_TRUE(engine.RunUntil([&] { return Home(member); }, 1200));
    // The member is already home when this second return comes. The second of engine time after it
    // gives a late count the chance to appear before the check for 1.
    am->Return();  // a second END animation
    engine.RunSeconds(1);
    EXPECT_EQ(bm->TurnEndCharCount, 1) << "the actor counts once";
}

TEST_F(Runner, AnEnemysChainCardHitsOnItsSchedule) {
    struct Case {
        K kind;
        float seconds;  // from the first hit to the last
    };
    // Both cards run in one test body on the same table, so each round has to clear what the one
    // before left behind.
    for (const Case c : {Case{K::HACHINOS, 2.1f}, Case{K::SHOTGUN, 1.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // The wait for the first hit below counts log lines. Lines left from the HACHINOS round
        // would end the SHOTGUN round's wait before its first hit.
        Debug::ClearCaptured();
        // The lists are emptied so that the new actors are numbered from 0 again; otherwise the
        // target range of 0 to 1 checked below would not fit the second round.
        bm->BCHARs.clear();
        bm->BCHARENEMYs.clear();
        bm->BcUiPrefabs.clear();
        bm->BcUiEnmeyPrefabs.clear();
        bm->TurnEndCharCount = 0;
        Member(60, {-300, -100, 0});
        Member(60, {-300, 100, 0});
        auto enemy = Enemy(500, {300, 100, 0}, Deck({c.kind}));
        bm->ReciveEnemyHand();
        engine.RunSeconds(1);
        bm->ActionStart();
        bm->StartActionFlg = false;  // the test starts the actors itself
        auto am = Actor(enemy);
        ASSERT_FALSE(am->SP.empty());
        am->GoE();
        // The first blow is recognised by the log line of the damage calculation, so this text has
        // to match the logged one.
        const char* kStruck = "CalcDamage (flg, seq)";
        ASSERT_TRUE(engine.RunUntil([&] { return LogCount(kStruck) >= 1; }, 600));
        // The clock starts at the first hit, not at GoE, because the Case seconds run from the
        // first hit to the last and leave out the approach.
        const float start = Time::time();
        // Only the last hit of the schedule hands the turn on, after every wait of it.
        ASSERT_TRUE(engine.RunUntil([&] { return bm->TurnEndCharCount == 1; }, 600));
        // This is a lower bound: the end is seen when the turn is handed on, which may come
        // somewhat after the last hit.
        EXPECT_GE(Time::time() - start, c.seconds);
        EXPECT_GE(am->FxSEQ, 0);
        EXPECT_LT(am->FxSEQ, 2);
    }
}

TEST_F(Runner, ADriverLinkHandsTheHitCountToThePartner) {
    auto lead = Member(60, {-300, -100, 0});
    auto partner = Member(60, {-300, 100, 0});
    auto enemy = Enemy(5000, {300, 100, 0});
    Deal();
    Select(lead, {0});
    Select(partner, {0});
    bm->ActionStart();
    bm->StartActionFlg = false;  // the test starts the actors itself
    auto a = Actor(lead), b = Actor(partner);
    // The selected card is an ordinary one, so the link is made by hand: LINK marks the lead and
    // LINKID names the partner by its record ID, not by its place in the party. Both must be set
    // before Go.
    a->LINK = true;
    a->LINKID = partner->charaData->ID;
    a->Go();
    ASSERT_TRUE(engine.RunUntil([&] { return bm->LINKCOUNT == 1; }, 1200));
    engine.RunFrames(1);  // the animators take the new triggers
    // The lead plays one card with one hit, so 1 is the count kept for the partner.
    EXPECT_EQ(bm->LINKBKHIT, 1);
    EXPECT_EQ(bm->LINKBKDAMAGE, a->totaldmg);
    EXPECT_TRUE(partner->GetComponent<Animator>()->IsInState("STANDBY")) << "the partner stands by";
    EXPECT_TRUE(lead->GetComponent<Animator>()->IsInState("LINK")) << "the lead holds its link pose";
    ASSERT_TRUE(engine.RunUntil([&] { return Home(lead); }, 1200));
    EXPECT_EQ(TimeScale::value(), 1.0f) << "the link's flash is over";

    // LINKD marks the partner as the receiving end. It starts only after the lead is home, when
    // the kept hit count and damage are complete.
    b->LINKD = true;
    b->Go();
    ASSERT_TRUE(engine.RunUntil([&] { return Home(partner); }, 1200));
    // One hit taken over from the lead and one of its own make 2. The enemy's loss below is
    // likewise the sum of both actors' blows, held in the partner's total.
    EXPECT_EQ(b->hit, 2) << "the partner's count goes on from the lead's";
    EXPECT_EQ(5000 - enemy->charaData->HP, b->totaldmg) << "and so does the damage total";
    EXPECT_EQ(bm->TurnEndCharCount, 2);
}

TEST_F(Runner, ACancelledPartnerBreaksTheLink) {
    auto lead = Member(60, {-300, -100, 0});
    auto partner = Member(60, {-300, 100, 0});
    Enemy(5000, {300, 100, 0});
    Deal();
    Select(lead, {0});
    Select(partner, {0});
    bm->ActionStart();
    bm->StartActionFlg = false;  // the test starts the actors itself
    auto a = Actor(lead), b = Actor(partner);
    a->LINK = true;
    a->LINKID = partner->charaData->ID;
    // The partner is already linked and cancelled when the lead sets off, so the lead must find
    // this out during its own action: LINKCOUNT stays 0 and the partner's LINKD is taken back.
    b->LINKD = true;
    b->blnCancel = true;
    a->Go();
    ASSERT_TRUE(engine.RunUntil([&] { return Home(lead); }, 1200));
    EXPECT_EQ(bm->LINKCOUNT, 0);
    EXPECT_FALSE(b->LINKD);
}

}  // namespace
