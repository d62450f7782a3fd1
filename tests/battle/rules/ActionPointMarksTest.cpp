// The rules of a battle card's five marks, by a table of cases.
#include <gtest/gtest.h>

#include <array>

#include "battle/rules/ActionPointMarks.h"

namespace {

TEST(ActionPointMarks, UsedMarksComeFromTheRightOfTheLitOnes) {
    using M = MarkState;
    const struct {
        int select, selected;
        std::array<MarkState, 5> marks;
    } cases[] = {
        {5, 2, {M::Ready, M::Ready, M::Ready, M::Used, M::Used}},
        {3, 1, {M::Ready, M::Ready, M::Used, M::Hidden, M::Hidden}},
        {3, 0, {M::Ready, M::Ready, M::Ready, M::Hidden, M::Hidden}},
        {2, 2, {M::Used, M::Used, M::Hidden, M::Hidden, M::Hidden}},
        {0, 0, {M::Hidden, M::Hidden, M::Hidden, M::Hidden, M::Hidden}},
        {7, 1, {M::Ready, M::Ready, M::Ready, M::Ready, M::Ready}},   // at most five lit; the used one is off-board
        {2, 4, {M::Used, M::Used, M::Hidden, M::Hidden, M::Hidden}},  // spending more than lit dims only what is lit
    };
    for (const auto& c : cases)
        EXPECT_EQ(ActionPointMarks(c.select, c.selected), c.marks) << c.select << "/" << c.selected;
}

}  // namespace
