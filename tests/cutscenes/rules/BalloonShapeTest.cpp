/*
 * Checks two steps of shaping a balloon: OutlineOf maps a sized kind to an outline, and
 * InsideOutline tells whether a point lies within one. Points are measured from the balloon's
 * centre, and each is tried against all five outlines, so a row shows where the shapes part.
 */
#include "cutscenes/rules/BalloonShape.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using K = CUT::ETALKFUKIDASHITYPE;
using O = BalloonOutline;

namespace {

// Base kinds such as NORMAL, and the shop marker, give no outline.
TEST(BalloonShape, EachSizedKindHasTheOutlineOfItsBaseShape) {
    const struct {
        K kind;
        std::optional<O> outline;
    } cases[] = {
        {K::S, O::Plain},        {K::X, O::Plain},
        {K::L_R, O::Round},      {K::X_R, O::Round},
        {K::M_TOGE, O::Spiky},   {K::X_TELCK, O::Wavy},
        {K::L_MIND, O::Cloud},   {K::NORMAL, std::nullopt},
        {K::TOGE, std::nullopt}, {K::OBJ_SHOP, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(OutlineOf(c.kind), c.outline) << static_cast<int>(c.kind);
}

// A point `radius` out from the centre toward `angle` (radians).
struct Point {
    float u, v;
};
Point Toward(float angle, float radius) { return {radius * std::cos(angle), radius * std::sin(angle)}; }

TEST(BalloonShape, OutlinesDifferWhereTheirEdgesDo) {
    constexpr float pi = std::numbers::pi_v<float>;
    // (0.9, 0.9) lies 1.27 from the centre, so it is in the box but outside the round shape. The
    // wave's crest and trough sit at pi/28 and 3 pi/28, half a wave apart, which fits 14 waves
    // around; with another number these points would no longer hit them.
    const struct {
        const char* where;
        Point at;
        bool plain, round, spiky, wavy, cloud;
    } cases[] = {
        {"centre", {0, 0}, true, true, true, true, true},
        {"near a corner", {0.9f, 0.9f}, true, false, false, false, false},
        {"a burst's point on the right", {0.96f, 0}, true, true, true, false, false},
        {"between two points of the burst", Toward(pi / 16, 0.9f), true, true, false, true, true},
        {"a puff of the cloud", Toward(pi / 10, 0.9f), true, true, true, true, true},
        {"a crest of the wave", {0.97f, 0.97f * std::tan(pi / 28)}, true, true, false, true, false},
        {"a trough of the wave", Toward(3 * pi / 28, 0.97f), true, true, true, false, true},
        {"outside the box", {1.05f, 0}, false, false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InsideOutline(O::Plain, c.at.u, c.at.v), c.plain) << c.where;
        EXPECT_EQ(InsideOutline(O::Round, c.at.u, c.at.v), c.round) << c.where;
        EXPECT_EQ(InsideOutline(O::Spiky, c.at.u, c.at.v), c.spiky) << c.where;
        EXPECT_EQ(InsideOutline(O::Wavy, c.at.u, c.at.v), c.wavy) << c.where;
        EXPECT_EQ(InsideOutline(O::Cloud, c.at.u, c.at.v), c.cloud) << c.where;
    }
}

}  // namespace
