// One hit on the battle table through CalcDamage: dodge and guard cards, bad-status cards into a member's pile
// and an enemy's queue, heals; and the small pieces of presentation: footsteps, bark placement, time scale
// events and the pull of an enemy target.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/time/TimeScale.h"
#include "engine/ui/RectTransform.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

// Drives CalcDamage directly instead of running a whole card. A test deals the cards, then Play
// puts one card's values on the attacker, then Strike makes the call; Standing does the dealing
// and the Play for the guard and dodge tests.
class Hit : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        // Each reading moves the clock on by one millisecond from a fixed start, so no two
        // readings are equal and none depends on the real time. The lambda is mutable because it
        // keeps the time between calls.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
        // Seeding comes after the base set-up, so draws made there do not shift the sequence a
        // test sees.
        Random::InitState(3);
    }
    // The clock source and the time scale outlive the fixture, so both are put back here;
    // otherwise later tests would run with this clock or a slowed time.
    void TearDown() override {
        DateTime::SetNowSource({});
        TimeScale::Reset();
        CardTable::TearDown();
    }
    static Ref<ActionManager> Actor(const Ref<Status>& s) { return s->GetComponent<ActionManager>(); }
    // Gives the first dealt card of this kind, or an empty Ref when none was dealt, which is why
    // some tests assert the result before using it.
    static Ref<SPManager> Find(const Ref<Status>& s, ESPID kind) {
        for (const auto& c : s->SPPREFABs)
            if (auto sp = c->GetComponent<SPManager>(); sp->eSPID == kind) return sp;
        return {};
    }
    // The attacker holds `card` in play as the runner leaves it at a hit frame.
    static void Play(const Ref<ActionManager>& am, const Ref<SPManager>& card) {
        // The values are copied from the card at this moment, so a test that changes Data.TURN
        // must do so before Play; BKTURN would otherwise keep the old number.
        am->SPact = card->gameObject();
        am->KIND = card->Data.KIND;
        am->SPSTATUS = card->Data.ESPSTATUS;
        am->ELEMENT = card->Data.ELEMNT;
        am->CRUSH = card->Data.CRUSH;
        am->BKTURN = card->Data.TURN;
        am->Totalhit = card->Data.TotalHit;
        am->coshit = 1;
        am->hit = 1;
    }
    // flg chooses the side that is hit, true for the party and false for the enemies, and seq is
    // the place on that side. CalcDamage returns the text and fills three outputs; wr is dropped,
    // and the other two are passed on only when the caller gives a pointer.
    std::string Strike(const Ref<ActionManager>& am, bool flg, int seq, std::string* debuffOut = nullptr,
                       int* typeOut = nullptr) {
        std::string wr, debuff;
        int type = 0;
        std::string text = am->CalcDamage(flg, seq, wr, debuff, type);
        if (debuffOut) *debuffOut = debuff;
        if (typeOut) *typeOut = type;
        return text;
    }
    // A member holding one standing guard (or dodge) card, hit by an enemy's punch.
    struct Stand {
        Ref<Status> member, enemy;
        Ref<SPManager> standing, punch;
    };
    // The opening hand must contain the wanted kind, since the result of Find is used here without
    // a check. ATK 40 against DEF 1 makes an unguarded punch cost HP, so a full HP bar afterwards
    // is the standing card's work.
    Stand Standing(ESPID kind, int lv, int count) {
        Stand s;
        s.member = AddMember(Deck({kind, K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH}));
        s.member->charaData->MAXHP = 100;
        s.member->charaData->DEF = 1;
        s.enemy = AddEnemy(Deck({K::PUNCH}), 1);
        s.enemy->charaData->ATK = 40;
        bm->FirstReciveHand(0.2f, 500);
        bm->ReciveEnemyHand();
        // Dealing takes time, so the cards are looked up only after this second has run.
        engine.RunSeconds(1);
        s.standing = Find(s.member, kind);
        // GURD_FLG makes the card a standing one, Data.LV is its strength, and GURD_COUNT is how
        // many more hits it answers.
        s.standing->GURD_FLG = true;
        s.standing->Data.LV = lv;
        s.standing->GURD_COUNT = count;
        s.punch = s.enemy->SPPREFABs.at(0)->GetComponent<SPManager>();
        Play(Actor(s.enemy), s.punch);
        return s;
    }
};

// The count runs 2, 1, 0 over two hits, and blnUsed is up once it reaches 0. The actor's bonus
// flags are not reset between the hits, so both belong to the same round and SELECTADD stays at 1.
TEST_F(Hit, ADodgeCardTakesTheWholeHitAndLosesACount) {
    auto s = Standing(K::BDODGE, 1, 2);
    EXPECT_EQ(Strike(Actor(s.enemy), true, 0), "かいひ");
    EXPECT_EQ(s.member->charaData->HP, 100);
    EXPECT_EQ(s.standing->GURD_COUNT, 1);
    EXPECT_TRUE(Actor(s.member)->Add_DodgeFlg) << "the dodge's action point";
    EXPECT_EQ(s.member->SELECTADD, 1);
    Strike(Actor(s.enemy), true, 0);
    EXPECT_EQ(s.standing->GURD_COUNT, 0);
    EXPECT_TRUE(s.standing->blnUsed) << "used up";
    EXPECT_EQ(s.member->SELECTADD, 1) << "once per round";
}

// The same card with two counts but level 0 lets the hit through and keeps both counts, so a count
// alone is not enough to dodge.
TEST_F(Hit, ADodgeCardOfLevelZeroDoesNotDodge) {
    auto s = Standing(K::BDODGE, 0, 2);
    EXPECT_NE(Strike(Actor(s.enemy), true, 0), "かいひ");
    EXPECT_LT(s.member->charaData->HP, 100);
    EXPECT_EQ(s.standing->GURD_COUNT, 2);
}

// Unlike a dodge, a guarded hit still returns a damage number, here "0", and the guard word comes
// back through debuff with the type GURD. A count is spent, 3 to 2, even though no damage got
// through.
TEST_F(Hit, AGuardCardSoftensTheHitAndSaysSo) {
    auto s = Standing(K::BGURD, 17, 3);
    std::string debuff;
    int type = 0;
    EXPECT_EQ(Strike(Actor(s.enemy), true, 0, &debuff, &type), "0") << "17 levels of guard take everything";
    EXPECT_EQ(debuff, "ぼうぎょ");
    EXPECT_EQ(type, static_cast<int>(EDAMGETYPE::GURD));
    EXPECT_EQ(s.standing->GURD_COUNT, 2);
    EXPECT_EQ(s.member->charaData->HP, 100);
}

// The same card with the same TURN of 3 gives different amounts by side: two cards and "x2" for a
// member, three cards and "x3" for an enemy.
TEST_F(Hit, PoisonGoesIntoAMembersPileAndAnEnemysQueue) {
    auto member = AddMember(Deck({K::PPOISON, K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH}));
    auto enemy = AddEnemy(Deck({K::PPOISON}), 1);
    bm->FirstReciveHand(0.2f, 500);
    bm->ReciveEnemyHand();
    engine.RunSeconds(1);

    // The enemy casts on the member: TURN 3 gives two cards on top of its pile and two extra draws.
    auto cast = enemy->SPPREFABs.at(0)->GetComponent<SPManager>();
    // The card that is cast and the card it leaves behind are different kinds: PPOISON lays
    // DPOISON, named by SPID_EXCHANGE. The counts below look for DPOISON, so they would mean
    // nothing if this failed.
    ASSERT_EQ(cast->Data.SPID_EXCHANGE, K::DPOISON);
    cast->Data.TURN = 3;
    Play(Actor(enemy), cast);
    // Taken after dealing and just before the hit, so the growth counts only the cards this hit
    // adds.
    const size_t pile = member->TMPDECKs.size();
    const std::string text = Strike(Actor(enemy), true, 0);
    ASSERT_EQ(member->TMPDECKs.size(), pile + 2);
    // The front of TMPDECKs is the top of the pile, so the new cards must be at 0 and 1.
    EXPECT_EQ(member->TMPDECKs[0].ESPID, K::DPOISON);
    EXPECT_EQ(member->TMPDECKs[1].ESPID, K::DPOISON);
    EXPECT_EQ(member->RECIVEHANDADD, 2);
    EXPECT_NE(text.find("x2"), std::string::npos) << text;

    // The member casts on the enemy: three cards laid, one of them queued at once.
    auto mine = Find(member, K::PPOISON);
    ASSERT_TRUE(mine);
    mine->Data.TURN = 3;
    Play(Actor(member), mine);
    EXPECT_NE(Strike(Actor(member), false, 0).find("x3"), std::string::npos);
    // DEBUFF_SPPREFABs holds the cards laid on the enemy and SP the ones queued for its turn, so
    // the two are counted apart.
    EXPECT_EQ(enemy->DEBUFF_SPPREFABs.size(), 3u);
    int queued = 0;
    for (const auto& c : Actor(enemy)->SP)
        if (c->GetComponent<SPManager>()->eSPID == K::DPOISON) ++queued;
    EXPECT_EQ(queued, 1) << "one card per bad-status kind";
    EXPECT_TRUE(Actor(member)->Add_DebuffFlg);
}

// Poison goes by the element OTHER, and even REGIST, the slightest resistance, stops it. TURN is 3
// as in the test above, where the pile grew by two, so the unchanged pile and the empty text come
// from the resistance.
TEST_F(Hit, AMemberResistingOtherIsNotPoisoned) {
    auto member = AddMember(Deck({K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH}));
    member->charaData->WEAKELEMENTs.push_back({CharaData::EWEAK::REGIST, CharaData::EELEMNT::OTHER});
    auto enemy = AddEnemy(Deck({K::PPOISON}), 1);
    bm->FirstReciveHand(0.2f, 500);
    bm->ReciveEnemyHand();
    engine.RunSeconds(1);
    auto cast = enemy->SPPREFABs.at(0)->GetComponent<SPManager>();
    cast->Data.TURN = 3;
    Play(Actor(enemy), cast);
    const size_t pile = member->TMPDECKs.size();
    EXPECT_EQ(Strike(Actor(enemy), true, 0), "");
    EXPECT_EQ(member->TMPDECKs.size(), pile);
}

// The healer is its own target, as place 0 on the party side. It has room for only 5 HP, so HP
// must stop at 100.
TEST_F(Hit, AHealNeverRaisesHPAboveTheMaximum) {
    auto healer = AddMember(Deck({K::HEAL, K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH}));
    AddEnemy(Deck({K::PUNCH}), 1);
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    healer->charaData->MAXHP = 100;
    healer->charaData->HP = 95;
    healer->charaData->PSY = 50;
    auto heal = Find(healer, K::HEAL);
    ASSERT_TRUE(heal);
    Play(Actor(healer), heal);
    EXPECT_FALSE(Strike(Actor(healer), true, 0).empty());
    EXPECT_EQ(healer->charaData->HP, 100);
    EXPECT_TRUE(Actor(healer)->Add_HealFlg);
    // Lowered by hand so that the second heal, at full HP, would show if it raised the flag again.
    Actor(healer)->Add_HealFlg = false;
    Strike(Actor(healer), true, 0);
    EXPECT_FALSE(Actor(healer)->Add_HealFlg) << "a full member gives no action point";
}

// ATK 500 against 5 HP must leave the HP at 0, not below. The same hit marks the enemy dead, takes
// it off the live list, and tells the attacker both that its target is gone and that it earned the
// finishing bonus.
TEST_F(Hit, AFallenEnemyIsHandedToDeathOnce) {
    auto member = AddMember(Deck({K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH, K::PUNCH}));
    member->charaData->ATK = 500;
    auto enemy = AddEnemy(Deck({K::PUNCH}), 1);
    enemy->charaData->HP = 5;
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    Play(Actor(member), Card(member, 0));
    // The live lists are updated while the enemy still stands, so an empty LiveEnemySEQs at the
    // end is the hit's doing.
    bm->UPDLiveSEQ();
    Strike(Actor(member), false, 0);
    EXPECT_EQ(enemy->charaData->HP, 0);
    EXPECT_TRUE(enemy->charaData->DEATH);
    EXPECT_TRUE(Actor(member)->TargetChange);
    EXPECT_TRUE(Actor(member)->Add_FinishFlg);
    EXPECT_TRUE(bm->LiveEnemySEQs.empty());
}

// ---- presentation ----

TEST_F(Hit, FootstepsAreSpacedByTheirWait) {
    auto member = AddMember(Deck({K::PUNCH}));
    auto am = Actor(member);
    am->STEPSE = AudioClip::Tone("step");
    // A started coroutine runs up to its first wait at once, so the steps sound at 0, 0.2 and 0.4
    // s. The checks fall at 0, 0.21 and 0.41 s, and one more second shows that no fourth step
    // follows.
    am->StartCoroutine(am->CoSteps(3, 0.2f));
    EXPECT_EQ(sound.PlaysOf("step").size(), 1u) << "the first at once";
    engine.RunSeconds(0.21f);
    EXPECT_EQ(sound.PlaysOf("step").size(), 2u);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(sound.PlaysOf("step").size(), 3u);
    engine.RunSeconds(1);
    EXPECT_EQ(sound.PlaysOf("step").size(), 3u);
}

// The member stands at the origin, so the expected positions are plain offsets. The LINKs bark
// hangs on the scene canvas and German moves it further left, from -110 to -155; the DEATHs bark
// hangs on the member at a local offset of (-10, 40).
TEST_F(Hit, AUnionBarkSitsByTheLanguage) {
    Templates::Register("TestBalloon", [] { return GameObject::Create<RectTransform>("Balloon"); });
    auto member = AddMember(Deck({K::PUNCH}));
    member->gameObject()->transform()->localPosition = {0, 0, 0};
    auto am = Actor(member);
    am->FukidashiPrefab = Template("TestBalloon");
    const std::pair<ELANG, float> cases[] = {{ELANG::KOREAN, -110}, {ELANG::DEUTSCH, -155}, {ELANG::JAPANESE, -110}};
    for (auto [lang, x] : cases) {
        gm->LANG = lang;
        am->StartCoroutine(am->TalkStart(member->gameObject(), CUT::ETALKTIMING::TALK_BATTLE_LINKs, 1, true, false));
        ASSERT_TRUE(am->Fukidashi);
        EXPECT_FLOAT_EQ(am->Fukidashi->transform()->position().x, x);
        EXPECT_FLOAT_EQ(am->Fukidashi->transform()->position().y, 75);
        EXPECT_EQ(am->Fukidashi->transform()->parent(), bm->SceneCanvas->transform()) << "it stays where it was said";
    }
    gm->LANG = ELANG::JAPANESE;
    am->StartCoroutine(am->TalkStart(member->gameObject(), CUT::ETALKTIMING::TALK_BATTLE_DEATHs, 1, false, false));
    EXPECT_EQ(am->Fukidashi->transform()->localPosition, Vector3(-10, 40, 0));
    EXPECT_EQ(am->Fukidashi->transform()->parent(), member->gameObject()->transform()) << "a normal bark follows";
}

// Each event sets the scale outright instead of multiplying the current one: after 0.1 the second
// event gives 0.2, not a fraction of it.
TEST_F(Hit, TimeScaleEventsGoThroughTheOneOwner) {
    auto am = Actor(AddMember(Deck({K::PUNCH})));
    am->Event_TimeSlow();
    EXPECT_FLOAT_EQ(TimeScale::value(), 0.1f);
    am->Event_TimeSlow_ALT();
    EXPECT_FLOAT_EQ(TimeScale::value(), 0.2f);
    am->Event_TimeNormal();
    EXPECT_FLOAT_EQ(TimeScale::value(), 1.0f);
}

TEST_F(Hit, APickPullsAnEnemyTargetOnlyAndBringsItBack) {
    auto member = AddMember(Deck({K::PUNCH}));
    auto enemy = AddEnemy(Deck({K::PUNCH}), 1);
    member->gameObject()->transform()->localPosition = {-100, 20, 0};
    enemy->BATTLEPOS_LIVE = {300, 50, 0};
    enemy->gameObject()->transform()->localPosition = enemy->BATTLEPOS_LIVE;
    auto am = Actor(member);
    // FxFLG and FxSEQ name the target the way Strike's arguments do, side first and then place.
    // With the party side chosen, the enemy at the same place 0 must not move.
    am->FxFLG = true;
    am->FxSEQ = 0;
    am->Event_Pick();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(enemy->gameObject()->transform()->localPosition, Vector3(300, 50, 0)) << "a party target is left alone";
    am->FxFLG = false;
    am->Event_Pick();
    engine.RunSeconds(0.5f);
    // The enemy lands 120 to the left of the member at -100 and on the member's height of 20, not
    // on its own 50.
    EXPECT_EQ(enemy->gameObject()->transform()->localPosition, Vector3(-220, 20, 0));
    am->Event_Pick_Back();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(enemy->gameObject()->transform()->localPosition, Vector3(300, 50, 0));
}

}  // namespace
