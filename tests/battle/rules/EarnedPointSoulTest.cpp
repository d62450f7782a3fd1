// The rules of the vessel's soul after an earned point, by a table of cases.
#include <gtest/gtest.h>

#include <optional>

#include "battle/rules/EarnedPointSoul.h"

namespace {

TEST(EarnedPointSoul, TheVesselGainsFiveUpToAFullSoul) {
    const struct {
        int soul;
        std::optional<int> after;
    } cases[] = {{0, 5}, {94, 99}, {95, 100}, {96, 100}, {99, 100}, {100, std::nullopt}};
    for (const auto& c : cases) EXPECT_EQ(EarnedPointSoul(c.soul), c.after) << c.soul;
}

}  // namespace
