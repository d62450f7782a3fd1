// The rules of an earned point's caption, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/SelectAddCaption.h"

namespace {

// Looks up captions by the number of their reason and checks the word, the vertical offset and the
// sorting offset. Numbers outside the table, here 14 and -1, fall back to the row of reason 0:
// FINISH, -10 and 0.
TEST(SelectAddCaption, ReasonsHaveTheirWordsAndOffsets) {
    const struct {
        int reason;
        const char* word;
        float dy;
        int sorting;
    } cases[] = {
        {0, "FINISH", -10, 0},  {2, "DEFENSE", 0, 0},   {3, "BURST", 30, -4},    {5, "CRITICAL", -30, 4},
        {8, "BUFF", 0, 0},      {10, "HEAL", 15, 0},    {11, "SUPPORT", -15, 0}, {13, "DODGE", 0, 0},
        {14, "FINISH", -10, 0}, {-1, "FINISH", -10, 0},  // outside the table
    };
    for (const auto& c : cases) {
        auto caption = SelectAddCaptionOf(static_cast<ESELECTADD>(c.reason));
        EXPECT_EQ(caption.word, c.word) << c.reason;
        EXPECT_EQ(caption.offsetY, c.dy) << c.reason;
        EXPECT_EQ(caption.sortingOffset, c.sorting) << c.reason;
    }
}

}  // namespace
