// A gear's enhancement slots on plain records: filling, the first empty slot, emptying with the slots above
// moving down, and which enhance item comes back.
#include <gtest/gtest.h>

#include "items/rules/EnhancementSlots.h"

using V = ITEM::VALUTYPE;

namespace {
ITEM::StatusUP Up(V kind, int value) {
    ITEM::StatusUP u;
    u.vALUTYPE = kind;
    u.VALUE = value;
    return u;
}
// The kind comes as a number and is cast, so a case can use a card by its number alone.
ITEM::SPItemData Bit(int kind, ESPTYPE type = ESPTYPE::NORMAL) {
    ITEM::SPItemData b;
    b.ESPID = static_cast<ESPID>(kind);
    b.ESPTYPE = type;
    return b;
}
}  // namespace

TEST(EnhancementSlots, EmptyingASlotMovesTheSlotsAboveDown) {
    ITEM::ItemData gear;
    gear.ENHANCEMAX = 3;
    // ENHANCE_SEQ stays 0 here, which marks an effect as belonging to no slot. That is why slot 1
    // still counts as empty on the next line.
    gear.STATUSUPs = {Up(V::ATK, 8)};  // the gear's own
    EXPECT_EQ(ITEM::FirstEmptySlot(gear), 1);
    ITEM::FillSlot(gear, 1, Up(V::DEF, 1));
    ITEM::FillSlot(gear, 2, Bit(0));
    ITEM::FillSlot(gear, 3, Up(V::ATK, 1));
    // Slots count from 1, so 0 is free to mean that none of the ENHANCEMAX slots is empty.
    EXPECT_EQ(ITEM::FirstEmptySlot(gear), 0);

    EXPECT_EQ(ITEM::ClearSlot(gear, 2), 6841) << "a normal punch comes back";
    EXPECT_TRUE(ITEM::SlotFilled(gear, 1));
    EXPECT_TRUE(ITEM::SlotFilled(gear, 2)) << "the former slot 3";
    EXPECT_FALSE(ITEM::SlotFilled(gear, 3));
    EXPECT_EQ(ITEM::FirstEmptySlot(gear), 3);
    // The gear's own ATK 8, the DEF of slot 1 and the ATK that was in slot 3.
    ASSERT_EQ(gear.STATUSUPs.size(), 3u);
    EXPECT_EQ(gear.STATUSUPs[0].ENHANCE_SEQ, 0) << "the gear's own effects stay";
    // The effect filled into slot 3 is renumbered to 2, closing the gap.
    EXPECT_EQ(gear.STATUSUPs[2].ENHANCE_SEQ, 2);
    EXPECT_TRUE(gear.SPDATAs.empty());
}

TEST(EnhancementSlots, TheRefundFollowsTheReverseTables) {
    struct Case {
        const char* what;
        ITEM::ItemData gear;
        int refund;
    };
    // The fold fills slot 1 once per argument, so one slot can hold a soul bit and a status-up
    // together, as in the last case.
    auto with = [](auto... effects) {
        ITEM::ItemData g;
        g.ENHANCEMAX = 1;
        (ITEM::FillSlot(g, 1, effects), ...);
        return g;
    };
    const Case cases[] = {
        {"+1 ATK", with(Up(V::ATK, 1)), 6802},
        {"+2 ATK has no item", with(Up(V::ATK, 2)), 0},
        {"+3 item slots", with(Up(V::BATTLESTORAGE, 3)), 3081},
        {"a dirty rock", with(Bit(216, ESPTYPE::DIRTY)), 6902},
        {"a heavy charge maps whatever the type", with(Bit(2, ESPTYPE::HEAVY)), 6852},
        {"an unknown card", with(Bit(1)), 0},
        {"soul bits after status-ups", with(Bit(100), Up(V::DEF, 3)), 6850},
    };
    for (const Case& c : cases) {
        // ClearSlot changes the gear, so it works on a copy of the const case.
        ITEM::ItemData gear = c.gear;
        EXPECT_EQ(ITEM::ClearSlot(gear, 1), c.refund) << c.what;
        // The slot empties even when the refund is 0 and no item comes back.
        EXPECT_FALSE(ITEM::SlotFilled(gear, 1)) << c.what;
    }
}
