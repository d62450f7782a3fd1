// The rules of enemy sizes, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/EnemyRectSize.h"

namespace {

// Puts one 100 by 50 rectangle through the size classes. SS and XL leave it alone, S changes only
// the height, M changes both sides, and L, LL and OBJ change only the width.
TEST(EnemyRectSize, SizeClassesWidenTheRectangle) {
    using Z = CharaData::ESIZE;
    const struct {
        Z size;
        Vector2 out;
    } cases[] = {{Z::SS, {100, 50}}, {Z::S, {100, 60}},  {Z::M, {280, 60}},  {Z::L, {300, 50}},
                 {Z::LL, {400, 50}}, {Z::XL, {100, 50}}, {Z::OBJ, {300, 50}}};
    for (const auto& c : cases) {
        Vector2 r = EnemyRectSize(c.size, {100, 50});
        EXPECT_FLOAT_EQ(r.x, c.out.x) << static_cast<int>(c.size);
        EXPECT_FLOAT_EQ(r.y, c.out.y) << static_cast<int>(c.size);
    }
}

}  // namespace
