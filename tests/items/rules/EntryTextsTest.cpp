// The small texts of a list entry: an ability's SP cost (four abilities of fixed cost, none for passives), its
// slot row, and the alternation cool-down.
#include <gtest/gtest.h>

#include "items/rules/EntryTexts.h"

using ABI = ITEM::ESOULABITYPE;

TEST(EntryTexts, AbilityCostsSlotsAndCoolDown) {
    struct Case {
        int id;
        ABI kind;
        int cost;
        const char* text;
    } cases[] = {
        {4003, ABI::LV, 10, " 10"},        {4004, ABI::HEAL_HP, 15, " 15"},
        {4646, ABI::LV, 3, " 10"},         {4651, ABI::LV, 3, " 10"},
        {4647, ABI::LV, 3, " 16"},         {4652, ABI::CHANGE, 0, " 16"},
        {4001, ABI::PASSIVE_AWAKE, 5, ""}, {4002, ABI::PASSIVE_AWAKE_AP, 5, ""},
        {4646, ABI::PASSIVE, 5, ""},
    };
    for (const Case& c : cases) {
        ITEM::ItemData item;
        item.ITEMID = c.id;
        item.SOULABILITY.ESOULABITYPE = c.kind;
        item.SOULABILITY.SPCOST = c.cost;
        EXPECT_EQ(ITEM::AbilityCostText(item), c.text) << c.id;
    }
    EXPECT_EQ(ITEM::SlotRow(0), "");
    EXPECT_EQ(ITEM::SlotRow(3), "■■■");
    EXPECT_EQ(ITEM::CoolDownText(0), "");
    EXPECT_EQ(ITEM::CoolDownText(59), "00:59");
    EXPECT_EQ(ITEM::CoolDownText(61), "01:01");
    EXPECT_EQ(ITEM::CoolDownText(180), "03:00");
}
