// The rules of lines between particles, by a table of cases.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/rules/ParticleLinks.h"

namespace {

TEST(ParticleLinks, NearbyPairsAreJoinedOnce) {
    std::vector<Vector3> at = {{0, 0, 0}, {1, 0, 0}, {0, 0.5f, 0}, {5, 5, 0}};
    using P = std::pair<size_t, size_t>;
    EXPECT_EQ(ParticleLinks(at, 1), (std::vector<P>{{0, 1}, {0, 2}}));  // exactly at the distance counts
    EXPECT_EQ(ParticleLinks(at, 0.1f), (std::vector<P>{}));
    EXPECT_EQ(ParticleLinks({}, 1), (std::vector<P>{}));
}

}  // namespace
