// A cleared wave on the director: the cards still selected are taken back and refunded, and the next wave's
// enemies are built from the sheet while the turn counter starts again.
#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EnemyObject.h"
#include "items/records/ItemMonoObject.h"
#include "tests/battle/DirectorScene.h"
#include "tests/cards/CardTable.h"

namespace {

// Plays the end of a wave in two settings. On the card table, ReStart runs with no enemies to
// build, so what shows is how selected cards are handed back and paid for. In the director scene
// two enemy groups are queued, the first group's only enemy is marked dead, and the running
// director finds that out and builds the second. Checks are spaced by engine time, because the
// work is spread over frames.
class Refunds : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        // Each read moves the clock on by one millisecond, so no two reads give the same time. The
        // lambda is mutable because the running time lives in its own copy of t.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
        chara = MakeCharaManager()->GetComponent<CharaManager>();
        bm->CharaManager = chara->gameObject();
        chara->Wave = 1;
        chara->WaveALL = 2;  // a second wave, with nobody in it
    }
    void TearDown() override {
        // The source is set on DateTime itself and would outlast this fixture, so it is cleared
        // here.
        DateTime::SetNowSource({});
        CardTable::TearDown();
    }
    Ref<CharaManager> chara;
};

TEST_F(Refunds, TheFirstSelectedCardIsLostAndEachFurtherOneReturnsAnActionPoint) {
    using K = ESPID;
    auto four = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    auto full = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    Bcui(0)->SELECT = Bcui(1)->SELECT = 5;
    for (int i = 0; i < 4; ++i) Card(four, i)->TouchSoulPanel();
    for (int i = 0; i < 2; ++i) Card(full, i)->TouchSoulPanel();
    // The count is held on the member and on the card's view, so both start at four. Two selected
    // cards would earn one more point, which the cap must swallow.
    full->SELECTADD = 4;
    Bcui(1)->SELECTADD = 4;
    ASSERT_EQ(bm->GetSelectedSBCount(), 6);

    bm->StartCoroutine(bm->ReStart());
    engine.RunSeconds(0.7f);
    // Four cards were selected: the first is lost and the other three return a point each, 4 - 1 =
    // 3.
    EXPECT_EQ(four->SELECTADD, 3);
    EXPECT_EQ(Bcui(0)->SELECTADD, 3);
    EXPECT_EQ(full->SELECTADD, 4) << "never above four";
    for (const auto& s : {four, full})
        for (size_t i = 0; i < s->SPPREFABs.size(); ++i) EXPECT_FALSE(Card(s, static_cast<int>(i))->blnSelect);
    EXPECT_EQ(chara->Wave, 1) << "no wave was left to build";
}

using namespace director_scene;

class NextWave : public DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        auto sheet = std::make_shared<EnemyObject>();
        Enemy worm;
        worm.ID = ENEMYID::Worm;
        worm.NAME = "ワーム";
        worm.MAXHP = 40;
        worm.MAXBREAK = 6;
        worm.WEAPON_M = std::make_shared<ITEM::ItemMonoObject>();
        // The copy shares the worm's weapon object and keeps its stats; only the ID and name
        // differ.
        Enemy gargoyle = worm;
        gargoyle.ID = ENEMYID::Gargoyle;
        gargoyle.NAME = "ガーゴイル";
        sheet->ENEMYs = {worm, gargoyle};
        chara->EnemyOBJ = sheet;
        auto vessel = std::make_shared<CData>();
        vessel->TARGETFLG = true;
        auto hero = std::make_shared<CData>();
        hero->ID = 8;
        hero->NAME = "M0";
        hero->PARTYinFLG = hero->TARGETFLG = true;
        record->CDats = {vessel, hero};
        chara->MakeChara();
    }
    static EV::ENEMYIDPOS At(ENEMYID id, EPOS e) {
        EV::ENEMYIDPOS p;
        p.ENEMYID = id;
        p.ePOS = e;
        p.LV = 1;
        return p;
    }
};

TEST_F(NextWave, ClearingAWaveBuildsTheNextFromTheSheetAndTheTurnCounterStartsAgain) {
    std::vector<EV::ENEMYIDPOSGROUP> waves(2);
    waves[0].ENEMYs = {At(ENEMYID::Worm, EPOS::DF_CENTER)};
    waves[1].ENEMYs = {At(ENEMYID::Gargoyle, EPOS::FW_CENTER), At(ENEMYID::Worm, EPOS::DF_CENTER)};
    chara->SetEnemyGroup(waves);
    Ref<BattleManager> bm = Open();
    ASSERT_TRUE(bm);
    engine.RunSeconds(3);
    ASSERT_EQ(bm->BCHARENEMYs.size(), 1u);
    ASSERT_FALSE(bm->LiveEnemySEQs.empty()) << "the set-up built the live lists";
    // Held apart from BCHARENEMYs, which is refilled for the next wave, so the old actor's
    // destruction can still be seen.
    Ref<GameObject> cleared = bm->BCHARENEMYs[0];

    // The turn's only actor killed the worm and is back.
    cleared->GetComponent<Status>()->charaData->DEATH = true;
    // The death was written straight into the record, so the live lists are brought up to date by
    // hand.
    bm->UPDLiveSEQ();
    bm->TurnCount = 3;
    bm->AllCharCount = bm->TurnEndCharCount = bm->CosCount = 1;
    engine.RunFrames(2);
    EXPECT_FALSE(cleared) << "the cleared wave's actors are destroyed";
    EXPECT_EQ(chara->Wave, 2);
    EXPECT_EQ(bm->TurnCount, 0);

    engine.RunSeconds(0.7f);
    ASSERT_EQ(bm->BCHARENEMYs.size(), 2u);
    EXPECT_EQ(bm->EnemyCount, 2);
    EXPECT_EQ(bm->AllCharCount, static_cast<int>(bm->BCHARs.size()) + 2);
    EXPECT_EQ(bm->LiveEnemySEQs.size(), 2u);
    for (const auto& c : chara->charaDatas)
        EXPECT_FALSE(c->DEATH && !c->TARGETFLG) << "the dead enemy's record is gone";
    engine.RunSeconds(1.1f);
    // TurnCount went from 3 to 0 and now counts the new wave's first turn, while TotalTurnCount
    // runs on across waves.
    EXPECT_EQ(bm->TurnCount, 1);
    EXPECT_EQ(bm->TotalTurnCount, 2);
}

}  // namespace
