// The bodies of a wave's enemies: their size classes, shrunk together until none covers another.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "battle/rules/EnemyStillSizes.h"

namespace {

using Z = CharaData::ESIZE;

// Checks the body sizes worked out for a wave, first against a known width and then pair by pair
// for overlap. Bodies are rectangles centred on their positions and cover each other only if they
// do so on both axes; the small slack lets touching edges pass.
bool Overlap(const EnemyStill& a, Vector2 sa, const EnemyStill& b, Vector2 sb) {
    const float eps = 0.01f;
    return std::abs(a.at.x - b.at.x) < (sa.x + sb.x) / 2 - eps && std::abs(a.at.y - b.at.y) < (sa.y + sb.y) / 2 - eps;
}

// In the three-row case the M and L bodies stand 90 apart and are 150 and 172.5 wide, so they
// touch at a factor of 90 / 161.25, about 0.56. The SS body shrinks by it too, from 112.5 to about
// 62.8.
TEST(EnemyStillSizes, AWaveStandsApartAtTheLargestSizeThatAllows) {
    const struct {
        const char* what;
        std::vector<EnemyStill> wave;
        float largest;  // the first enemy's width
    } cases[] = {
        {"one enemy keeps its class's body", {{{-200, 300}, Z::L}}, 150 * 1.15f},
        {"far apart, both whole", {{{-400, 300}, Z::M}, {{0, 300}, Z::SS}}, 150},
        // The town's three-enemy wave: front centre, middle under, back centre.
        {"the front, middle and back rows",
         {{{-80, 300}, Z::SS}, {{-250, 220}, Z::M}, {{-340, 300}, Z::L}},
         150 * 0.75f * 90 / ((150 + 150 * 1.15f) / 2)},
        {"one above the other are apart by height", {{{-200, 200}, Z::M}, {{-200, 360}, Z::M}}, 150},
        {"two on one home shrink no further than the floor", {{{-200, 300}, Z::M}, {{-200, 300}, Z::M}}, 150 * 0.4f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Vector2> sizes = EnemyStillSizes(c.wave);
        ASSERT_EQ(sizes.size(), c.wave.size());
        EXPECT_NEAR(sizes[0].x, c.largest, 0.01f);
        EXPECT_FLOAT_EQ(sizes[0].x, sizes[0].y) << "a square body";
        // A lone enemy has no pair to compare, and two on the same spot still overlap at the floor
        // of 0.4.
        if (c.wave.size() < 2 || (c.wave[0].at.x == c.wave[1].at.x && c.wave[0].at.y == c.wave[1].at.y)) continue;
        for (size_t i = 0; i < c.wave.size(); ++i)
            for (size_t j = i + 1; j < c.wave.size(); ++j)
                EXPECT_FALSE(Overlap(c.wave[i], sizes[i], c.wave[j], sizes[j])) << i << " and " << j;
    }
}

}  // namespace
