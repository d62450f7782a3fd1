// The rules of actors' skin sheets, by a table of cases.
#include <gtest/gtest.h>

#include <string>

#include "battle/rules/SkinTexturePath.h"

namespace {

TEST(SkinTexturePath, ActorsWearTheirSheets) {
    EXPECT_EQ(SkinTexturePath(true, "SLIME_A", 3, true, true), "Animations/Enemy/SLIME_A");
    EXPECT_EQ(SkinTexturePath(false, "", 8, false, false), "Animations/8A");
    EXPECT_EQ(SkinTexturePath(false, "", 8, true, true), "Animations/8R");
    EXPECT_EQ(SkinTexturePath(false, "", 3, false, true), "Animations/3B");
}

}  // namespace
