// The rest and quick-heal panels after their OK: the rest runs the town's heal and hides the dialog; a quick
// heal takes its price or stays open with the money error.
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/dialogs/DialogFixture.h"
#include "world/CityManager.h"
#include "world/rules/RestHeal.h"

namespace {

class RestPanel : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        town = MakeCityManager()->GetComponent<CityManager>();
        // Party members and characters with OPT 2 start at 1 HP and 0 SP so that a heal shows. The
        // clock is set to 10:00, so any time spent can be read straight from HOUR and MIN.
        for (auto& c : record->CDats) {
            if (!c->PARTYinFLG && c->OPT != 2) continue;
            c->HP = 1;
            c->SP = 0;
        }
        record->HOUR = 10;
        record->MIN = 0;
    }
    // The first party member with a positive MAXHP, or null when there is none; the first test
    // asserts on it before use.
    std::shared_ptr<CData> Member() const {
        for (auto& c : record->CDats)
            if (c->PARTYinFLG && c->MAXHP > 0) return c;
        return nullptr;
    }
    Ref<CityManager> town;
};

TEST_F(RestPanel, RestOfThreeHoursAdvancesTheClockHealsAndHides) {
    auto m = Member();
    ASSERT_TRUE(m);
    ConfirmManager::Context c;
    c.defaulthealvalue = 3;
    Ask(ECONFIRM::BREAKTIME, c);
    dialog->PushOK();
    engine.RunSeconds(2.0f);
    EXPECT_EQ(record->HOUR, 13);
    // Three hours restore 0.3 of the full HP, which is MAXHP plus HPX, on top of the 1 HP left and
    // capped at full. With a full HP of 100 that is 1 + 30 = 31. The product is rounded half to
    // even, so the test must round the same way.
    EXPECT_EQ(m->HP, std::min(m->MAXHP + m->HPX, 1 + RoundHalfToEven(0.3 * (m->MAXHP + m->HPX))));
    EXPECT_TRUE(dialog->gameObject()->activeSelf());  // faded out, still there until the rest ends
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(RestPanel, RestOfZeroHoursOnlyHides) {
    ConfirmManager::Context c;
    c.defaulthealvalue = 0;
    Ask(ECONFIRM::BREAKTIME, c);
    // Neither the clock nor the HP may move, though OK is pressed as for a real rest.
    dialog->PushOK();
    engine.RunSeconds(1.5f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(record->HOUR, 10);
    EXPECT_EQ(Member()->HP, 1);
}

TEST_F(RestPanel, QuickHealTakesThePriceOrStaysOpen) {
    ConfirmManager::Context c;
    c.yen = 300;
    c.checkmsg = "heal?";
    // One short of the price of 300: the refusal must leave money and HP untouched.
    record->YEN = 299;
    Ask(ECONFIRM::Q_QUICKHEAL, c);
    dialog->PushOK();
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(record->YEN, 299);
    EXPECT_EQ(Member()->HP, 1);

    record->YEN = 500;
    // The same open dialog is answered again without a new Ask. Now 500 - 300 leaves 200, HP goes
    // to full and five minutes pass.
    dialog->PushOK();
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
    EXPECT_EQ(record->YEN, 200);
    EXPECT_EQ(Member()->HP, Member()->MAXHP + Member()->HPX);
    EXPECT_EQ(record->MIN, 5);
}

}  // namespace
