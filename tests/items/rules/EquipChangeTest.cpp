// The save record after a wide-view equipment change: the chosen item's two copies carry the new wearer, the
// slot's previous item is freed, and a worn item taken from another member leaves that member first.
#include <gtest/gtest.h>

#include <memory>

#include "items/rules/EquipChange.h"
#include "menu/rules/EquipRemoval.h"

using T = ITEM::EITEMTYPE;
using M = MAIN::EquipMenu;

namespace {
ITEM::ItemData Gear(std::int64_t uid, T type = T::WEAPON) {
    ITEM::ItemData d;
    d.UID = uid;
    d.ITEMID = static_cast<int>(uid);
    d.TYPE = type;
    d.AMOUNT = 1;
    d.EXP = 100;
    return d;
}

std::shared_ptr<CData> Member(int id, int seq) {
    auto c = std::make_shared<CData>();
    c->ID = id;
    c->PARTYSEQ = seq;
    c->TARGETFLG = true;
    c->PARTYinFLG = true;
    return c;
}

// Wears the owned record `uid` in c's slot as a change would have left it.
void Wear(SoulDataRecord& r, CData& c, M menu, std::int64_t uid) { ASSERT_TRUE(ITEM::WearInSlot(r, c, menu, uid)); }
}  // namespace

TEST(EquipChange, TheChosenItemIsWornOnBothCopiesAndThePreviousOneIsFreed) {
    SoulDataRecord r;
    auto lead = Member(8, 0), second = Member(3, 1);
    r.CDats = {lead, second};
    r.itemDatas = {Gear(1000), Gear(1001), Gear(1002, T::ARMOR_B)};
    Wear(r, *second, M::MW, 1000);
    EXPECT_EQ(second->WEAPON_M.UID, 1000);
    EXPECT_EQ(second->WEAPON_M.EXP, 1) << "the wearer's party position";
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1000)->EQUIPID, 3);

    Wear(r, *second, M::MW, 1001);
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1000)->EQUIPID, 0) << "the previous weapon is freed";
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1000)->EXP, 100);
    const ITEM::ItemData* worn = ITEM::FindByUID(r.itemDatas, 1001);
    EXPECT_EQ(worn->EQUIPID, 3);
    EXPECT_EQ(worn->EXP, 1);
    EXPECT_EQ(worn->equipMenu, M::MW);
    EXPECT_EQ(second->WEAPON_M.equipMenu, M::MW);

    // The lead takes it: the change first takes it off the second member, then puts it on.
    TakeOff(r, *ITEM::FindByUID(r.itemDatas, 1001));
    Wear(r, *lead, M::MW, 1001);
    EXPECT_EQ(second->WEAPON_M.UID, 0) << "the second member's slot empties";
    EXPECT_EQ(lead->WEAPON_M.UID, 1001);
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1001)->EQUIPID, 8);
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1001)->EXP, 0);

    Wear(r, *lead, M::AR2, 1002);
    EXPECT_EQ(lead->ARMOR_B.UID, 1002) << "the second armour is a gear slot too";
}

TEST(EquipChange, OnlyGearSlotsAndOwnedItemsChange) {
    SoulDataRecord r;
    auto lead = Member(8, 0);
    r.CDats = {lead};
    r.itemDatas = {Gear(1000)};
    EXPECT_FALSE(ITEM::WearInSlot(r, *lead, M::SF, 1000)) << "abilities are switched, not worn";
    EXPECT_FALSE(ITEM::WearInSlot(r, *lead, M::SB1, 1000));
    EXPECT_FALSE(ITEM::WearInSlot(r, *lead, M::MW, 4242)) << "not owned";
    EXPECT_EQ(lead->WEAPON_M.UID, 0);
    EXPECT_EQ(r.itemDatas[0].EQUIPID, 0);
}

TEST(EquipChange, TheVesselWearsUnderItsOwnId) {
    SoulDataRecord r;
    r.ID = 100;
    r.itemDatas = {Gear(1100, T::SOULBIT), Gear(1101, T::SOULBIT)};
    ASSERT_TRUE(ITEM::VesselWearInSlot(r, M::SB2, 1100));
    EXPECT_EQ(r.SOULBIT2.UID, 1100);
    EXPECT_EQ(r.SOULBIT2.EQUIPID, 100);
    EXPECT_EQ(r.SOULBIT2.equipMenu, M::SB2);
    ASSERT_TRUE(ITEM::VesselWearInSlot(r, M::SB2, 1101));
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1100)->EQUIPID, 0) << "the previous soul bit is freed";
    EXPECT_EQ(ITEM::FindByUID(r.itemDatas, 1101)->EQUIPID, 100);
    EXPECT_FALSE(ITEM::VesselWearInSlot(r, M::MW, 1101)) << "no vessel slot";
}
