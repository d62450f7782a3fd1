// The battle card's rules: bar stepping, the action-point marks, the buff panel, the countdown text and
// the earned-point captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/ActionPointMarks.h"
#include "battle/BarStep.h"
#include "battle/BuffPanelText.h"
#include "battle/CountdownText.h"
#include "battle/EarnedPointSoul.h"
#include "battle/SelectAddCaption.h"

namespace {

// Collects what BarStep returns until it reaches the target; the starting value is left out, so
// equal ends give an empty list. The guard stops after 1000 steps, which turns a step rule that
// never arrives into a failed comparison instead of a test that hangs.
std::vector<int> Steps(int from, int to) {
    std::vector<int> shown;
    for (int v = from, guard = 0; v != to && guard < 1000; ++guard) shown.push_back(v = BarStep(v, to));
    return shown;
}

// Both ends are included and the direction follows from their order: Range(12, 0) runs 12, 11,
// down to 0, and equal ends give one element. The loop condition tests the direction again on each
// pass, because the end test differs between rising and falling.
std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int v = from; from <= to ? v <= to : v >= to; v += from <= to ? 1 : -1) r.push_back(v);
    return r;
}

// The first list is taken by value, so appending changes a private copy and a braced list can be
// passed directly.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(BarStep, BarsHalveBigGapsThenTickByOne) {
    // The gap of 100 halves to reach 50, the gap of 50 gives 75, and the gap of 25 adds 25 / 2 =
    // 12 to give 87. The remaining 13 is under the threshold, so the bar then ticks by one from
    // 88.
    EXPECT_EQ(Steps(0, 100), Concat({50, 75, 87}, Range(88, 100)));
    // Falling rounds the step and not the position: from 25 the step is 25 / 2 = 12, which leaves
    // 13. Averaging the two ends would give 12 instead.
    EXPECT_EQ(Steps(100, 0), Concat({50, 25, 13}, Range(12, 0)));
    const struct {
        int value, target, next;
    } cases[] = {
        {0, 20, 1},    // a gap of exactly 20 moves by one
        {0, 21, 10},   // integer division
        {40, 19, 30},  // falling by half the gap
        {7, 7, 7},     // at the target nothing moves
        {5, 4, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(BarStep(c.value, c.target), c.next) << c.value << " -> " << c.target;
}

TEST(ActionPointMarks, UsedMarksComeFromTheRightOfTheLitOnes) {
    using M = MarkState;
    // The first number says how many marks are lit from the left, the second how many of those
    // turn Used, counted from the right end of the lit run. With 5 and 2, slots 0 to 2 stay Ready
    // and slots 3 and 4 are Used; slots past the lit run are Hidden.
    const struct {
        int select, selected;
        std::array<MarkState, 5> marks;
    } cases[] = {
        {5, 2, {M::Ready, M::Ready, M::Ready, M::Used, M::Used}},
        {3, 1, {M::Ready, M::Ready, M::Used, M::Hidden, M::Hidden}},
        {3, 0, {M::Ready, M::Ready, M::Ready, M::Hidden, M::Hidden}},
        {2, 2, {M::Used, M::Used, M::Hidden, M::Hidden, M::Hidden}},
        {0, 0, {M::Hidden, M::Hidden, M::Hidden, M::Hidden, M::Hidden}},
        {7, 1, {M::Ready, M::Ready, M::Ready, M::Ready, M::Ready}},  // at most five lit; the used one is off-board
        {2, 4, {M::Used, M::Used, M::Hidden, M::Hidden, M::Hidden}},  // spending more than lit dims only what is lit
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionPointMarks(c.select, c.selected), c.marks) << c.select << "/" << c.selected;
}

// The rate is passed as a positive number even for a debuff. The sign in the panel comes from
// CATEGORY, so Buff(VT::DEF, 15, true) must print as -15%.
CharaData::BUFFDEBUFF Buff(ITEM::VALUTYPE kind, float rate, bool debuff = false) {
    CharaData::BUFFDEBUFF b;
    b.vALUTYPE = kind;
    b.RATE = rate;
    b.CATEGORY = debuff ? CharaData::EBUFFCATEGORY::DEBUFF : CharaData::EBUFFCATEGORY::BUFF;
    return b;
}

TEST(BuffPanelText, LinesFollowTheStatOrderWithCapsAndMarks) {
    using VT = ITEM::VALUTYPE;
    // Labels go through the word lookup: the test's lookup brackets them so the calls show.
    auto word = [](std::string_view s) { return "[" + std::string(s) + "]"; };
    // Rates of one kind are summed with their sign before the cap applies: 90 + 60 = 150 prints as
    // 100%. A sum of zero drops its line, so a cancelled pair leaves a shown panel with empty
    // text, while a panel without records says NO DATA. The alternate form's line takes the place
    // of NO DATA, and a dead member hides the panel whatever records it has.
    const struct {
        const char* why;
        bool alive, alternate;
        std::vector<CharaData::BUFFDEBUFF> records;
        bool shown;
        std::string text;
    } cases[] = {
        {"no records", true, false, {}, true, "[NO DATA]"},
        {"dead", false, false, {Buff(VT::ATK, 20)}, false, ""},
        {"alternate form without records", true, true, {}, true, "[ALL]+"},
        {"alternate form first", true, true, {Buff(VT::DEF, 10)}, true, "[ALL]+\n[DEF]+10%"},
        {"stat order, debuffs negative",
         true,
         false,
         {Buff(VT::SPD, 5), Buff(VT::ATK, 20), Buff(VT::DEF, 15, true), Buff(VT::ELEMW_ATK, 30)},
         true,
         "[ATK]+20%\n[DEF]-15%\n[SPD]+5%\n[か ぜ]+30%"},
        {"buff and debuff cancel", true, false, {Buff(VT::PSY, 25), Buff(VT::PSY, 25, true)}, true, ""},
        {"capped at 100", true, false, {Buff(VT::TEC, 90), Buff(VT::TEC, 60)}, true, "[TEC]+100%"},
        {"capped at -100", true, false, {Buff(VT::ELEMH_ATK, 150, true)}, true, "[いやし]-100%"},
        {"halves round to even", true, false, {Buff(VT::ATK, 12.5f)}, true, "[ATK]+12%"},
        {"marks last, other kinds ignored",
         true,
         false,
         {Buff(VT::ANTI_ALT, 0), Buff(VT::HATE, 40), Buff(VT::ARTSMASTER, 0), Buff(VT::ELEMF_ATK, 10)},
         true,
         "[ほのお]+10%\n[ARTSMASTER]+\n[SOUL ERROR]"},
    };
    for (const auto& c : cases) {
        BuffPanel p = BuffPanelText(c.alive, c.alternate, c.records, word);
        EXPECT_EQ(p.shown, c.shown) << c.why;
        EXPECT_EQ(p.text, c.text) << c.why;
    }
}

TEST(CountdownText, FourDigitsSplitByAColon) {
    // The count is split as decimal digits, not converted to minutes and seconds: 9994 becomes
    // 99:94 and 1000 becomes 10:00. Short counts are padded with zeros, and a negative count is
    // shown as zero.
    const struct {
        int count;
        const char* text;
    } cases[] = {{9999, "99:99"}, {9994, "99:94"}, {1000, "10:00"}, {5, "00:05"}, {0, "00:00"}, {-5, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(CountdownText(c.count), c.text) << c.count;
}

TEST(SelectAddCaption, ReasonsHaveTheirWordsAndOffsets) {
    const struct {
        int reason;
        const char* word;
        float dy;
        int sorting;
    } cases[] = {
        {0, "FINISH", -10, 0}, {2, "DEFENSE", 0, 0},  {3, "BURST", 30, -4}, {5, "CRITICAL", -30, 4},
        {8, "BUFF", 0, 0},     {10, "HEAL", 15, 0},   {11, "SUPPORT", -15, 0}, {13, "DODGE", 0, 0},
        {14, "FINISH", -10, 0}, {-1, "FINISH", -10, 0},  // outside the table
    };
    for (const auto& c : cases) {
        // The cast lets the table hand over plain numbers, including 14 and -1, which must come
        // back with the same word and offsets as reason 0.
        auto caption = SelectAddCaptionOf(static_cast<ESELECTADD>(c.reason));
        EXPECT_EQ(caption.word, c.word) << c.reason;
        EXPECT_EQ(caption.offsetY, c.dy) << c.reason;
        EXPECT_EQ(caption.sortingOffset, c.sorting) << c.reason;
    }
}

TEST(EarnedPointSoul, TheVesselGainsFiveUpToAFullSoul) {
    const struct {
        int soul;
        // An empty result means that nothing is gained, which happens at 100. From 96 the sum
        // would be 101 and is held at 100, and 99 still returns a value because the vessel does
        // gain one.
        std::optional<int> after;
    } cases[] = {{0, 5}, {94, 99}, {95, 100}, {96, 100}, {99, 100}, {100, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(EarnedPointSoul(c.soul), c.after) << c.soul;
}

}  // namespace
