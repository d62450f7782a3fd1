// The town's clock routine on screen time, and the rest and quick heal on the save record's party.
#include <gtest/gtest.h>

#include <memory>

#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"
#include "world/CityManager.h"

namespace {

// Runs the town's clock and healing coroutines against a small save record and reads the outcome
// back from that record. SetUp first puts a record on an object of its own, then makes the town
// manager, and gives the record a party of one hurt member at 23:50 on day 1. The tests call the
// manager and let the engine run for a set time. The member is shared with the record, so what the
// manager heals shows in the fixture's own pointer.
class TownClock : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        town = MakeCityManager()->GetComponent<CityManager>();
        member = std::make_shared<CData>();
        member->PARTYinFLG = true;
        member->MAXHP = 100;
        member->HP = 25;
        member->MAXSP = 30;
        member->SP = 3;
        record->CDats = {member};
        record->DAY = 1;
        // Ten minutes before midnight, so two five-minute steps are enough to change the day.
        record->HOUR = 23;
        record->MIN = 50;
    }
    Ref<SoulData> record;
    Ref<CityManager> town;
    std::shared_ptr<CData> member;
};

TEST_F(TownClock, StepsRunOneWaitApartAndRollIntoTheNextDay) {
    town->UpdateTime(1, 10, 0.1f, 5, false);  // two 5-minute steps, then one hour
    engine.RunFrames(1);
    EXPECT_EQ(record->MIN, 55);
    // The second step comes one 0.1 s wait after the first: 23:55 plus 5 minutes gives 0:00 on day
    // 2.
    engine.RunSeconds(0.1f);
    EXPECT_EQ(record->DAY, 2);
    EXPECT_EQ(record->HOUR, 0);
    EXPECT_EQ(record->MIN, 0);
    EXPECT_EQ(record->TIMECATEGORY, ETIMECATEGORY::MIDNIGHT);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(record->HOUR, 1);
    EXPECT_FLOAT_EQ(town->EnvColor.b, 0.8f);
}

TEST_F(TownClock, RestAdvancesByItsHoursAndHealsAfterASecond) {
    // A quarter of each maximum is restored: HP 25 + 100 * 0.25 = 50. Three hours from 23:50 end
    // at 2:50 on day 2.
    town->StartCoroutine(town->HEAL(3, 0.25f));
    engine.RunSeconds(0.5f);
    EXPECT_EQ(member->HP, 25);  // not yet
    engine.RunSeconds(1.0f);
    EXPECT_EQ(member->HP, 50);
    EXPECT_EQ(member->SP, 3 + 8);  // 7.5 rounds to the even 8
    EXPECT_EQ(record->DAY, 2);
    EXPECT_EQ(record->HOUR, 2);
    EXPECT_EQ(record->MIN, 50);
}

TEST_F(TownClock, QuickHealFillsThePartyAndTakesOneStep) {
    town->QuickHEAL();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(member->HP, 100);
    EXPECT_EQ(member->SP, 30);
    EXPECT_EQ(record->MIN, 55);
}

TEST_F(TownClock, IndoorLayersKeepTheirColourAndUnknownLayersAreWhite) {
    const Color wall{0.2f, 0.3f, 0.4f, 1};
    EXPECT_FLOAT_EQ(town->GetColor(false, 1, wall, ETIMECATEGORY::NO).r, 0.2f);
    EXPECT_FLOAT_EQ(town->GetColor(true, 9, wall, ETIMECATEGORY::DAY).r, 1.0f);
}

}  // namespace

namespace {

TEST_F(TownClock, RestButtonShowsOnceItsCutIsCleared) {
    town->UiREST = GameObject::Create("UiREST");
    town->Show(false, false, false);
    EXPECT_FALSE(town->UiREST->activeSelf());
    record->CLEAREVENTs.push_back(CUT::ECUTID::IZUNA);
    town->Show(false, false, false);
    EXPECT_TRUE(town->UiREST->activeSelf());
    // The third argument hides the button even though the cut is already cleared.
    town->Show(false, false, true);
    EXPECT_FALSE(town->UiREST->activeSelf());
}

}  // namespace
