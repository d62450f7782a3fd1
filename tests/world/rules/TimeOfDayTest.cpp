// The hour-to-category and tint table, and the palette names of the outdoor backdrop layers.
#include <gtest/gtest.h>

#include "world/rules/TimeOfDay.h"

namespace {

using E = ETIMECATEGORY;

// The rows sit on both sides of each change of category, such as 6 and 7 or 21 and 22, so a
// shifted bound shows up. MIDNIGHT runs across the end of the day, from 22 to 3. In EMORNING and
// EVENING the tint changes with each hour, so the category alone does not determine it.
TEST(TimeOfDayTest, EveryHourHasItsCategoryAndTint) {
    struct Case {
        int hour;
        E category;
        float r, g, b;
    };
    const Case cases[] = {
        {0, E::MIDNIGHT, 0.5f, 0.5f, 0.8f},  {3, E::MIDNIGHT, 0.5f, 0.5f, 0.8f},  {4, E::EMORNING, 0.7f, 0.5f, 0.8f},
        {5, E::EMORNING, 0.8f, 0.6f, 0.8f},  {6, E::EMORNING, 0.9f, 0.7f, 0.9f},  {7, E::DAY, 0.9f, 0.9f, 0.9f},
        {15, E::DAY, 0.9f, 0.9f, 0.9f},      {16, E::EVENING, 0.9f, 0.7f, 0.7f},  {17, E::EVENING, 0.8f, 0.6f, 0.6f},
        {18, E::EVENING, 0.7f, 0.6f, 0.7f},  {19, E::NIGHT, 0.6f, 0.6f, 0.8f},    {21, E::NIGHT, 0.6f, 0.6f, 0.8f},
        {22, E::MIDNIGHT, 0.5f, 0.5f, 0.8f}, {23, E::MIDNIGHT, 0.5f, 0.5f, 0.8f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hour);
        const TimeOfDay t = TimeOfDayAt(c.hour);
        EXPECT_TRUE(t.known);
        EXPECT_EQ(t.category, c.category);
        EXPECT_FLOAT_EQ(t.tint.r, c.r);
        EXPECT_FLOAT_EQ(t.tint.g, c.g);
        EXPECT_FLOAT_EQ(t.tint.b, c.b);
        EXPECT_FLOAT_EQ(t.tint.a, 1.0f);
    }
}

// The nearest hours outside are -1 and 24; the caller tells them from a real hour by known, as the
// white tint alone does not say so.
TEST(TimeOfDayTest, AnHourOutsideTheDayIsWhiteAndUnknown) {
    for (int hour : {-1, 24, 99}) {
        const TimeOfDay t = TimeOfDayAt(hour);
        EXPECT_FALSE(t.known) << hour;
        EXPECT_FLOAT_EQ(t.tint.r, 1.0f);
        EXPECT_FLOAT_EQ(t.tint.b, 1.0f);
    }
}

// The name joins a prefix for the category with a suffix for layers 1 to 5. EVNING is the spelling
// the names use, so it must stay. Layers 0 and 6 and the category NO have no colour and give an
// empty name.
TEST(TimeOfDayTest, LayerColourNames) {
    struct Case {
        E category;
        int layer;
        const char* name;
    };
    const Case cases[] = {
        {E::DAY, 1, "DAY_COLOR_FRONT"},
        {E::EVENING, 2, "EVNING_COLOR_MID"},
        {E::NIGHT, 3, "NIGHT_COLOR_BACK"},
        {E::MIDNIGHT, 4, "MIDNIGHT_COLOR_FAR"},
        {E::EMORNING, 5, "EMORNING_COLOR_SKY"},
        {E::NO, 1, ""},
        {E::DAY, 0, ""},
        {E::DAY, 6, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeColorName(c.category, c.layer), c.name);
}

}  // namespace
