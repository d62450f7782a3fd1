// The stage slots of a group by its size; other sizes keep their authored slots.
#include <gtest/gtest.h>

#include <vector>

#include "world/rules/EnemySlots.h"

namespace {

// Gives groups of zero to six enemies the same starting slot, runs SetEnemyPos and compares the
// slots in member order. Since every enemy starts at FW_CENTER, which no layout for one to five
// uses, a slot left untouched shows up at once.
EV::ENEMYIDPOSGROUP Group(size_t n) {
    EV::ENEMYIDPOSGROUP g;
    g.ENEMYs.resize(n);
    for (auto& e : g.ENEMYs) e.ePOS = EPOS::FW_CENTER;
    return g;
}

TEST(EnemySlotsTest, LaysAGroupOutByItsSize) {
    using E = EPOS;
    const struct {
        size_t size;
        std::vector<EPOS> want;
    } cases[] = {
        {0, {}},
        {1, {E::MD_CENTER}},
        {2, {E::MD_OVER, E::MD_UNDER}},
        {3, {E::DF_CENTER, E::FW_OVER, E::FW_UNDER}},
        {4, {E::MD_CENTER, E::FW_OVER, E::FW_UNDER, E::DF_CENTER}},
        {5, {E::MD_CENTER, E::FW_OVER, E::FW_UNDER, E::DF_OVER, E::DF_UNDER}},
        {6, std::vector<EPOS>(6, E::FW_CENTER)},
    };
    // A group of three must become DF_CENTER, FW_OVER, FW_UNDER, while six enemies all keep
    // FW_CENTER.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        EV::ENEMYIDPOSGROUP g = Group(c.size);
        SetEnemyPos(g);
        std::vector<EPOS> got;
        for (const auto& e : g.ENEMYs) got.push_back(e.ePOS);
        EXPECT_EQ(got, c.want);
    }
}

}  // namespace
