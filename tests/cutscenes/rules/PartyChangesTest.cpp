/*
 * Checks how characters enter and leave the party, whom healing reaches and how gear is taken off.
 * A character's PARTYSEQ is a position counted from 0, and worn gear repeats it in EXP, next to
 * the wearer's id in EQUIPID. The same item exists twice, as a copy in the character's slot and as
 * an entry in the item list, so Leave and StripGear have to change both.
 */
#include "cutscenes/rules/PartyChanges.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<CData> Chara(int id, bool in, int seq) {
    auto c = std::make_shared<CData>();
    c->ID = id;
    c->PARTYinFLG = in;
    c->PARTYSEQ = seq;
    return c;
}

// Builds gear marked as worn; EXP holds the wearer's party position here, not experience.
ITEM::ItemData Worn(std::int64_t uid, int wearer, int seq) {
    ITEM::ItemData d;
    d.UID = uid;
    d.EQUIPID = wearer;
    d.EXP = seq;
    return d;
}

TEST(PartyChanges, NewcomerTakesTheNextPositionUntilThePartyIsFull) {
    struct Case {
        std::vector<int> inParty;  // ids in the party besides the vessel
        int joiner;
        bool joins;
        int seq;
    };
    // The vessel, id 0, takes up no position: with only 1 beside it, the joiner gets position 1.
    // Three others fill the party, and a refused joiner keeps the PARTYSEQ it had.
    const Case cases[] = {
        {{}, 2, true, 0},      {{1}, 2, true, 1}, {{1, 2}, 3, true, 2}, {{1, 2, 3}, 4, false, 0},  // full
        {{1, 2}, 2, false, 1},                                                                     // already in
    };
    for (const auto& c : cases) {
        std::vector<std::shared_ptr<CData>> cdats{Chara(0, true, 0)};
        for (size_t i = 0; i < c.inParty.size(); ++i) cdats.push_back(Chara(c.inParty[i], true, static_cast<int>(i)));
        // A joiner who is already in the party has a record by now, so no second one with the same
        // id is added.
        if (std::ranges::find(c.inParty, c.joiner) == c.inParty.end()) cdats.push_back(Chara(c.joiner, false, 0));
        auto joined = PartyChanges::Join(cdats, c.joiner);
        ASSERT_EQ(joined.size(), c.joins ? 1u : 0u) << "joiner " << c.joiner;
        for (const auto& d : cdats)
            if (d->ID == c.joiner) {
                EXPECT_TRUE(d->PARTYinFLG || !c.joins);
                EXPECT_EQ(d->PARTYSEQ, c.seq) << "joiner " << c.joiner;
            }
    }
}

TEST(PartyChanges, LeavingRenumbersThePartyAndRewritesTheWornMarks) {
    auto a = Chara(1, true, 0), b = Chara(2, true, 1), c = Chara(3, true, 2);
    b->WEAPON_M = Worn(1001, 2, 1);
    b->ARMOR_B = Worn(1002, 2, 1);  // the second body armour keeps its mark
    c->ACCE_2 = Worn(1003, 3, 2);
    c->WEAPON_S = Worn(1004, 0, 7);  // not worn: left alone
    std::vector<std::shared_ptr<CData>> cdats{a, b, c}, party{a, b, c};
    std::vector<ITEM::ItemData> items{b->WEAPON_M, b->ARMOR_B, c->ACCE_2};

    // With position 0 gone, character 2 moves from 1 to 0 and character 3 from 2 to 1; the EXP of
    // their worn gear follows in both the slot and the list.
    auto left = PartyChanges::Leave(cdats, party, items, 1);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_FALSE(a->PARTYinFLG);
    ASSERT_EQ(party.size(), 2u);
    EXPECT_EQ(b->PARTYSEQ, 0);
    EXPECT_EQ(c->PARTYSEQ, 1);
    EXPECT_EQ(b->WEAPON_M.EXP, 0);
    EXPECT_EQ(items[0].EXP, 0);
    EXPECT_EQ(b->ARMOR_B.EXP, 1);
    EXPECT_EQ(items[1].EXP, 1);
    EXPECT_EQ(c->ACCE_2.EXP, 1);
    EXPECT_EQ(items[2].EXP, 1);
    EXPECT_EQ(c->WEAPON_S.EXP, 7);

    // Someone not in the party: nothing changes.
    EXPECT_TRUE(PartyChanges::Leave(cdats, party, items, 1).empty());
    EXPECT_TRUE(PartyChanges::Leave(cdats, party, items, 9).empty());
    EXPECT_EQ(party.size(), 2u);
}

TEST(PartyChanges, HealReachesThePartyAndTheReserveOnly) {
    auto in = Chara(1, true, 0), reserve = Chara(3, false, 0), out = Chara(4, false, 0);
    reserve->OPT = 2;
    // Full means the maximum plus the extra: 100 + 20 = 120 HP and 30 + 5 = 35 SP. The reserve is
    // told apart by OPT 2 alone, since its PARTYinFLG is false like that of the one left out.
    for (auto& c : {in, reserve, out}) c->MAXHP = 100, c->HPX = 20, c->MAXSP = 30, c->SPX = 5, c->HP = 1, c->SP = 1;
    PartyChanges::HealParty({in, reserve, out});
    EXPECT_EQ(in->HP, 120);
    EXPECT_EQ(in->SP, 35);
    EXPECT_EQ(reserve->HP, 120);
    EXPECT_EQ(out->HP, 1);
    EXPECT_EQ(out->SP, 1);
}

TEST(PartyChanges, StrippedGearGoesBackFree) {
    CData genzo;
    genzo.ID = 3;
    genzo.WEAPON_M = Worn(1200, 3, 1);
    genzo.ARMOR_B = Worn(1201, 3, 1);
    genzo.ACCE_1 = Worn(5, 3, 1);  // his own starting gear stays on him
    std::vector<ITEM::ItemData> items{genzo.WEAPON_M, genzo.ARMOR_B};
    // Freed gear gets EQUIPID 0 and EXP 100 in the list, and its slot drops to UID 0. ARMOR_B is
    // passed over, so its slot and its list entry both still name the wearer.
    PartyChanges::StripGear(genzo, items);
    EXPECT_EQ(genzo.WEAPON_M.UID, 0);
    EXPECT_EQ(items[0].EQUIPID, 0);
    EXPECT_EQ(items[0].EXP, 100);
    EXPECT_EQ(genzo.ARMOR_B.UID, 1201);
    EXPECT_EQ(items[1].EQUIPID, 3);
    EXPECT_EQ(genzo.ACCE_1.UID, 5);
}

}  // namespace
