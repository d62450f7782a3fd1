// Rest in the town, played by taps on a loaded play-through: the rest button suggests the hours the party
// needs, the slider chooses others, the body follows it, and OK rests as many hours as the body said.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenarios/LoadedSlot.h"
#include "world/rules/RestHeal.h"

namespace {

class Rest : public LoadedSlot {
protected:
    // A play-through past the cut that opens rest, its pages read, the party at half HP and SP at 8:00.
    void BootHurt() {
        ASSERT_NO_FATAL_FAILURE(BootIntoSlot([](SoulData& r) {
            for (CUT::ECUTID cut : {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA})
                r.CLEAREVENTs.push_back(cut);
            for (ECONFIRM page : {ECONFIRM::TR_MAIN, ECONFIRM::TR_MAIN_1, ECONFIRM::TR_OPTION})
                r.TutorialDatas.push_back({page, true});
            r.DAY = 2;
            r.HOUR = 8;
            r.MIN = 0;
            for (const auto& c : r.CDats)
                if (c && c->PARTYinFLG) {
                    c->HP = (c->MAXHP + c->HPX) / 2;
                    c->SP = (c->MAXSP + c->SPX) / 2;
                }
        }));
    }
    std::string Body(int hours, int percent) const {
        return gm->ConvT_WORD("きゅうそくするジカンをセッテイしてください\n@Aジカン(+HP@B% +SP@C%)\n",
                              std::to_string(hours), std::to_string(percent), std::to_string(percent));
    }
    // A press on the slider at `hours` of its twelve, as a finger puts it there.
    void SlideTo(float hours) {
        Ref<Slider> slider = dialog->UiBREAKSlider;
        const Vector2 centre = EventSystem::ScreenCenterOf(*slider->gameObject());
        const float width = RectTransform::Of(slider->gameObject())->rect().width;
        play().TapAt(centre.x + width * (hours / 12.0f - 0.5f), centre.y);
        play().RunFrames(1);
    }
};

TEST_F(Rest, TheBodyFollowsTheSliderAndOkRestsTheHoursItShows) {
    ASSERT_NO_FATAL_FAILURE(BootHurt());
    ASSERT_TRUE(play().IsActive("UiREST")) << "rest opens once IZUNA is cleared";
    ASSERT_TRUE(play().Tap("UiREST"));
    play().RunSeconds(0.3f);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::BREAKTIME);
    EXPECT_EQ(dialog->UiBREAKSlider->value(), 5) << "half HP suggests five hours";
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, Body(5, 50));

    // The bar shows its hours: a fill up to the handle.
    Ref<RectTransform> fill = dialog->UiBREAKSlider->fillRect;
    Ref<RectTransform> handle = dialog->UiBREAKSlider->handleRect;
    ASSERT_TRUE(fill && handle);
    EXPECT_NEAR(fill->anchorMax().x, 5.0f / 12, 1e-4);
    EXPECT_NEAR(handle->anchorMin().x, 5.0f / 12, 1e-4);

    SlideTo(11.2f);
    EXPECT_EQ(dialog->UiBREAKSlider->value(), 11);
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, Body(11, 100)) << "from eleven hours the body shows a full heal";
    SlideTo(3.2f);
    ASSERT_EQ(dialog->UiBREAKSlider->value(), 3);
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, Body(3, 30));
    EXPECT_NEAR(fill->anchorMax().x, 3.0f / 12, 1e-4);

    SoulData* record = gm->Record();
    std::vector<std::pair<int, int>> before;
    for (const auto& c : record->CDats)
        if (c && c->PARTYinFLG) before.emplace_back(c->HP, c->SP);
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(3.5f);
    EXPECT_FALSE(play().IsActive("UiCONFIRM")) << "the dialog goes once the rest is over";
    EXPECT_EQ(record->DAY, 2);
    EXPECT_EQ(record->HOUR, 11) << "three hours, as the body said";
    EXPECT_EQ(record->MIN, 0);
    size_t i = 0;
    for (const auto& c : record->CDats)
        if (c && c->PARTYinFLG) {
            const int maxHp = c->MAXHP + c->HPX;
            EXPECT_EQ(c->HP, std::min(maxHp, before[i].first + RoundHalfToEven(0.3 * maxHp))) << c->NAME;
            ++i;
        }
    EXPECT_EQ(city->txtTIME_H->text, "11");
    EXPECT_EQ(city->txtADRRES->text, gm->ConvT_EVENT(city->MapName)) << "the address stays after the rest";
    EXPECT_FALSE(city->txtADRRES->text.empty());
}

}  // namespace
