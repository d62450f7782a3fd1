// The menu's soul-fragment counter: its places, its number and its count to a new total.
#include "menu/SoulFragmentManager.h"

#include "engine/ui/RectTransform.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

namespace {

// The tests write record->SOULFRAGMENT and then read the counter's text; the number is never
// passed in, so the counter has to find the SoulData record by itself.
class SoulFragmentCounter : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        counter = MakeSoulFragmentManager(nullptr)->GetComponent<SoulFragmentManager>();
    }
    Ref<SoulData> record;
    Ref<SoulFragmentManager> counter;
};

TEST_F(SoulFragmentCounter, ShowsTheOwnedFragmentsOnScreenAndParksOffIt) {
    EXPECT_EQ(counter->transform()->localPosition, Vector3(950, 820, 0));
    record->SOULFRAGMENT = 350;
    counter->Show();
    EXPECT_EQ(counter->transform()->localPosition, Vector3(131, 820, 0));
    EXPECT_EQ(counter->SFData->text, "350");
    counter->Hide();
    EXPECT_EQ(counter->transform()->localPosition, Vector3(950, 820, 0));
}

TEST_F(SoulFragmentCounter, CountsDownToWhatIsLeftAfterASpendOverOneAndAHalfSeconds) {
    record->SOULFRAGMENT = 350;
    counter->SetCounter();
    // SetCounter has just put 350 on the counter as the start of the count; changing the record
    // alone starts nothing, UpdateCounter does.
    record->SOULFRAGMENT = 150;
    counter->UpdateCounter();
    engine.RunSeconds(0.75f);
    int shown = std::stoi(counter->SFData->text);
    // Halfway through, the strict bounds fail both for a count that has not begun and for one that
    // jumped straight to 150.
    EXPECT_LT(shown, 350);
    EXPECT_GT(shown, 150);
    // 0.75 + 0.8 = 1.55 seconds, slightly past the full count, so the last step does not hang on
    // an exact frame.
    engine.RunSeconds(0.8f);
    EXPECT_EQ(counter->SFData->text, "150");
}

TEST_F(SoulFragmentCounter, WithoutARecordItShowsZero) {
    Destroy(record->gameObject());
    engine.RunSeconds(0.02f);
    counter->SetCounter();
    EXPECT_EQ(counter->SFData->text, "0");
}
}  // namespace
