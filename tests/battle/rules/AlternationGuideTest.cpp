// When the other form's lesson guides the lead into the form, by a table of cases.
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/AlternationGuide.h"

namespace {

TEST(AlternationGuide, ComesWhenTheLeadIsLowOrAFoeIsHeldAtItsLastPoint) {
    const struct {
        int hp, full;
        std::vector<int> foes;
        bool due;
        const char* why;
    } cases[] = {
        {39, 100, {80, 60}, true, "the lead below two fifths"},
        {40, 100, {80, 60}, false, "two fifths exactly is not low"},
        {100, 100, {80, 1}, true, "a foe held at its last point, the lead at full HP"},
        {100, 100, {0, 2}, false, "a fallen foe is not held"},
        {100, 100, {}, false, "no foes"},
        {0, 0, {1}, false, "no lead"},
    };
    for (const auto& c : cases) EXPECT_EQ(AlternationGuideDue(c.hp, c.full, c.foes), c.due) << c.why;
}

}  // namespace
