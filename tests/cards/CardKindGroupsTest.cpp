// Membership of the card-kind groups, checked by number as the rules list them.
#include <gtest/gtest.h>

#include <set>

#include "cards/records/CardKindGroups.h"

namespace {
std::set<int> Members(bool (*group)(ESPID)) {
    std::set<int> out;
    for (int n = 0; n <= 600; ++n)
        if (group(static_cast<ESPID>(n))) out.insert(n);
    return out;
}

std::set<int> Range(int from, int to) {
    std::set<int> out;
    for (int n = from; n <= to; ++n) out.insert(n);
    return out;
}
}  // namespace

TEST(CardKindGroups, EachGroupHoldsExactlyTheListedKinds) {
    using namespace CardKindGroups;
    EXPECT_EQ(Members(IsGuard), (std::set<int>{100, 105, 125, 126, 169, 170, 177, 178, 179, 183, 326}));
    // 523, 524, 526 and 527 are second and third dodge and parry forms, not standing guards.
    EXPECT_EQ(Members(IsGuardBForm), (std::set<int>{519, 520, 521, 522, 525, 528, 529, 530, 531, 532}));
    EXPECT_EQ(Members(IsBadStatusWithFaceEffect), (std::set<int>{196, 197, 500, 501, 502, 503, 504, 505}));
    EXPECT_EQ(Members(IsAlternateFormArt), Range(337, 356));
    EXPECT_EQ(Members(IsHealShowingCost), (std::set<int>{144, 148, 228, 229, 230, 231}));
    EXPECT_EQ(Members(IsItemHeal), (std::set<int>{549, 550}));
    EXPECT_EQ(Members(IsAbilityValueCard), (std::set<int>{2, 327}));
    EXPECT_EQ(Members(IsHighHate), (std::set<int>{128, 173}));
    EXPECT_EQ(Members(IsEndMarker), (std::set<int>{600}));
}
