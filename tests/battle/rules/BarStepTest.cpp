// The rules of the bars of battle cards and the break gauge, by a table of cases.
#include <gtest/gtest.h>

#include <vector>

#include "battle/rules/BarStep.h"

namespace {

std::vector<int> Steps(int from, int to) {
    std::vector<int> shown;
    for (int v = from, guard = 0; v != to && guard < 1000; ++guard) shown.push_back(v = BarStep(v, to));
    return shown;
}

std::vector<int> Range(int from, int to) {
    std::vector<int> r;
    for (int v = from; from <= to ? v <= to : v >= to; v += from <= to ? 1 : -1) r.push_back(v);
    return r;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(BarStep, BarsHalveBigGapsThenTickByOne) {
    EXPECT_EQ(Steps(0, 100), Concat({50, 75, 87}, Range(88, 100)));
    EXPECT_EQ(Steps(100, 0), Concat({50, 25, 13}, Range(12, 0)));
    const struct {
        int value, target, next;
    } cases[] = {
        {0, 20, 1},    // a gap of exactly 20 moves by one
        {0, 21, 10},   // integer division
        {40, 19, 30},  // falling by half the gap
        {7, 7, 7},     // at the target nothing moves
        {5, 4, 4},
    };
    for (const auto& c : cases) EXPECT_EQ(BarStep(c.value, c.target), c.next) << c.value << " -> " << c.target;
}

}  // namespace
