// The rules of animation frame swaps, by a table of cases.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "battle/rules/SpriteFrameSwap.h"

namespace {

TEST(SpriteFrameSwap, FamiliesSwapAtTheLastUnderscore) {
    const std::map<std::string, std::string> families = {{"A", "B"}, {"walk_8A", "walk_3A"}};
    EXPECT_EQ(SwappedFrameName("A_12", families), "B_12");
    EXPECT_EQ(SwappedFrameName("walk_8A_3", families), "walk_3A_3");
    EXPECT_EQ(SwappedFrameName("A12", families), std::nullopt);   // no "_": never swapped
    EXPECT_EQ(SwappedFrameName("C_12", families), std::nullopt);  // no row for the family
}

}  // namespace
