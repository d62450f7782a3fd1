// A character's battle state: a new one, the turn reset, and the party member's shared record.
#include <gtest/gtest.h>

#include <memory>

#include "battle/Status.h"
#include "battle/records/CData.h"
#include "battle/records/SPOWData.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// Each test gets an engine of its own, which exists before MakeStatus creates an object and
// outlives the test body.
class BattleState : public ::testing::Test {
protected:
    Engine engine;
    Ref<Status> MakeStatus() { return GameObject::Create("actor")->AddComponent<Status>(); }
};

TEST_F(BattleState, NewStatusHasBlankRecordAndClearedBattleState) {
    auto s = MakeStatus();
    ASSERT_TRUE(s->charaData);
    EXPECT_EQ(s->charaData->OPT, 1);
    EXPECT_EQ(s->SELECT, 1);
    EXPECT_EQ(s->MAXBREAK, 0);  // the constructor's 10 is cleared at once
    EXPECT_EQ(s->BREAKINTERVAL, 2);
    // The same coordinates that Pos gives for the slot PT_ONLY.
    EXPECT_EQ(s->BATTLEPOS_LIVE, Vector3(300, 300, -6.1f));
    EXPECT_TRUE(s->TMPDECKs.empty());
    EXPECT_TRUE(s->SPPREFABs.empty());
    EXPECT_TRUE(s->ESTATEs.empty());
    EXPECT_TRUE(s->BUFFDEBUFFs.empty());
    EXPECT_FLOAT_EQ(s->HATE, 0.0f);
}

// Fields that must be reset first get values unlike their cleared ones, so one that ClearTemp
// misses shows up. Those it must keep are set as well and checked last.
TEST_F(BattleState, ClearTempResetsTurnStateButKeepsRecordBuffsAndIdentity) {
    auto s = MakeStatus();
    auto record = std::make_shared<CData>();
    record->ID = 8;
    s->charaData = record;
    auto card = GameObject::Create("card");
    auto info = GameObject::Create("union info");
    s->BCUI = card;
    s->UNIONINFO = info;
    s->TMPDECKs.push_back(SPOWData(ESPID::SLASH, 1, ESPTYPE::NORMAL));
    // The same card is in both lists and in BCUI. ClearTemp has to drop the list entries without
    // destroying the object, or BCUI would lose its card too.
    s->SPPREFABs.push_back(card);
    s->DEBUFF_SPPREFABs.push_back(card);
    s->BATTLEPOS_LIVE = Vector3(1, 2, 3);
    s->SELECT = 3;
    s->SELECTADD = 2;
    s->SELECTED = 2;
    s->RECIVEHANDADD = 1;
    s->BREAK = 7;
    s->MAXBREAK = 20;
    s->BREAKINTERVAL = 5;
    s->BREAKTURN = 1;
    s->REINFORCE = s->OVERCLOCK = s->SBBONUS_FLG = s->AWAKEAP_FLG = s->RELOADFLG = true;
    s->TARGETENEMY = Vector3(4, 4, 4);
    s->TARGETENEMYPOS = Vector3(5, 5, 5);
    s->ESTATEs.push_back(CharaData::ESTATE::POISON);
    s->ACTSEQ = 2.5f;
    s->HATE = 9.0f;
    s->ADD_AWAKEDEBUFF = 2;
    s->BUFFDEBUFFs.push_back({});
    s->FRONG_FLG = true;
    s->SEQ = 1610;
    s->TmpSyncRate = 1.5f;

    s->ClearTemp();
    engine.Step();  // the union-info widget goes at the end of the frame

    EXPECT_TRUE(s->TMPDECKs.empty());
    EXPECT_TRUE(s->SPPREFABs.empty());
    EXPECT_TRUE(s->DEBUFF_SPPREFABs.empty());
    // Some fields go back to a starting value other than zero: this position, SELECT at 1 and
    // BREAKINTERVAL at 2, the same as on a new status.
    EXPECT_EQ(s->BATTLEPOS_LIVE, Vector3(300, 300, -6.1f));
    EXPECT_EQ(s->SELECT, 1);
    EXPECT_EQ(s->SELECTADD, 0);
    EXPECT_EQ(s->SELECTED, 0);
    EXPECT_EQ(s->RECIVEHANDADD, 0);
    EXPECT_EQ(s->BREAK, 0);
    EXPECT_EQ(s->MAXBREAK, 0);
    EXPECT_EQ(s->BREAKINTERVAL, 2);
    EXPECT_EQ(s->BREAKTURN, 0);
    EXPECT_FALSE(s->REINFORCE || s->OVERCLOCK || s->SBBONUS_FLG || s->AWAKEAP_FLG || s->RELOADFLG);
    EXPECT_EQ(s->TARGETENEMY, Vector3::zero());
    EXPECT_EQ(s->TARGETENEMYPOS, Vector3::zero());
    EXPECT_TRUE(s->ESTATEs.empty());
    EXPECT_FLOAT_EQ(s->ACTSEQ, 0.0f);
    EXPECT_FLOAT_EQ(s->HATE, 0.0f);
    EXPECT_EQ(s->ADD_AWAKEDEBUFF, 0);
    // Two separate effects: the status lets go of its handle, and the widget itself is destroyed,
    // which the local handle shows by turning false.
    EXPECT_TRUE(s->UNIONINFO.empty());
    EXPECT_FALSE(info);

    // From here on, what must outlive the reset. The record is compared by pointer, so an equal
    // copy would not do.
    EXPECT_EQ(s->charaData, record);
    EXPECT_EQ(s->BCUI, card);
    // Checked after the step, when a pending destruction would already have taken effect.
    EXPECT_TRUE(card);
    EXPECT_EQ(s->BUFFDEBUFFs.size(), 1u);
    EXPECT_TRUE(s->FRONG_FLG);
    EXPECT_EQ(s->SEQ, 1610);
    EXPECT_FLOAT_EQ(s->TmpSyncRate, 1.5f);
}

// charaData is a shared pointer, so damage in battle lands in the saved character at once, 100 -
// 30 = 70, with no copying back. Giving the status a copy of the record would break this.
TEST_F(BattleState, PartyMemberStateSharesTheSaveRecordsCharacter) {
    auto saved = std::make_shared<CData>();
    saved->HP = 100;
    auto s = MakeStatus();
    s->charaData = saved;
    s->charaData->HP -= 30;
    EXPECT_EQ(saved->HP, 70);
}

}  // namespace
