// The rules of drop shadow sizes, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/ShadowSize.h"

namespace {

TEST(ShadowSize, SizeClassesAndTheirExceptions) {
    using Z = CharaData::ESIZE;
    const struct {
        Z size;
        bool rider;
        int id;
        float w, h;
        Vector2 shadow;
    } cases[] = {
        {Z::S, true, 3, 400, 100, {200, 45}},  // a rider is 200 wide whatever its width
        {Z::S, false, 3, 100, 100, {120, 50}},     {Z::SS, false, 3, 100, 100, {50, 40}},
        {Z::M, false, 1610, 300, 100, {700, 270}}, {Z::XL, false, 1610, 300, 100, {700, 270}},
        {Z::L, false, 12, 300, 100, {300, 60}},    {Z::OBJ, false, 12, 300, 100, {300, 160}},
    };
    for (const auto& c : cases) {
        Vector2 s = ShadowSize(c.size, c.rider, c.id, c.w, c.h);
        EXPECT_FLOAT_EQ(s.x, c.shadow.x) << static_cast<int>(c.size);
        EXPECT_FLOAT_EQ(s.y, c.shadow.y) << static_cast<int>(c.size);
    }
}

}  // namespace
