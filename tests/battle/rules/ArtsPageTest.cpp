// The rules of the arts pages a party card opens, by a table of cases.
#include <gtest/gtest.h>

#include "battle/rules/ArtsPage.h"

namespace {

TEST(ArtsPage, FourMembersHaveArtsPages) {
    const struct {
        int id;
        ECONFIRM kind;
        const char* caption;
    } cases[] = {
        {8, ECONFIRM::TR_ARTS_1, "-ヤクモのARTS(アーツ)-"},
        {3, ECONFIRM::TR_ARTS_2, "-ゲンゾウのARTS(アーツ)-"},
        {9, ECONFIRM::TR_ARTS_3, "-イズナのARTS(アーツ)-"},
        {6, ECONFIRM::TR_ARTS_4, "-ヒヅメのARTS(アーツ)-"},
    };
    for (const auto& c : cases) {
        auto page = ArtsPageFor(c.id);
        ASSERT_TRUE(page) << c.id;
        EXPECT_EQ(page->kind, c.kind) << c.id;
        EXPECT_EQ(page->caption, c.caption) << c.id;
    }
    for (int id : {0, 1, 2, 4, 5, 7, 10, 1610}) EXPECT_FALSE(ArtsPageFor(id)) << id;
}

}  // namespace
