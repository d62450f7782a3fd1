// The character record: its stored field order and the defaults of a template authored with few fields.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/records/CData.h"
#include "engine/io/Record.h"

namespace {

// Iteration follows the order in which the fields were written, so comparing these lists checks
// the order as well as the names.
std::vector<std::string> Keys(const OrderedJson& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

// The character record's fields as the save files list them, grouped as the design table groups them.
std::vector<std::string> ExpectedCDataFields() {
    // These 32 names open the record. The groups below must be appended in exactly this sequence,
    // since the result is compared position by position. CharaRecordsTest.cpp builds the same
    // list, so a field added to CData has to go into both.
    std::vector<std::string> f = {"NAME",
                                  "OPT",
                                  "ID",
                                  "PARTYinFLG",
                                  "GETSYNCBONUSs",
                                  "MAKE_INIT",
                                  "PARTYSEQ",
                                  "TARGETFLG",
                                  "FIRSTNAME",
                                  "LASTNAME",
                                  "TYPE",
                                  "JOBTYPE",
                                  "SOULFOOD",
                                  "SIZE",
                                  "FLYING",
                                  "DECKs",
                                  "LV",
                                  "MAXHP",
                                  "HP",
                                  "MAXSP",
                                  "SP",
                                  "MAXBS",
                                  "BS",
                                  "DP",
                                  "ABI_SLOT",
                                  "ABI_SLOTX",
                                  "ALT_COOLTIME_MINUTE",
                                  "ALT_COUNT",
                                  "MAXITEM",
                                  "STARTHAND",
                                  "RECIVEHAND",
                                  "MAXHAND"};
    for (const char* s : {"ATK", "DEF", "PSY", "TEC", "SPD", "LUK", "WIL", "LOV", "CHA", "HCK"}) f.push_back(s);
    for (const char* s : {"WEAPON_M", "WEAPON_S", "ARMOR_A", "ARMOR_B", "ACCE_1", "ACCE_2", "ACCE_3", "ACCE_4",
                          "SOUL_1", "SOUL_2", "UNION_1", "UNION_2"})
        f.push_back(s);
    // The letters' order is part of the stored format: it gives ELEMF_ATK, ELEMI_ATK, ELEMV_ATK
    // and so on. Reordering the string would reorder 32 expected fields.
    const std::string elems = "FIVWGLDH";
    // Two separate loops, because all eight _ATK fields come before the first _DEF field; one loop
    // pushing both would interleave them.
    for (char e : elems) f.push_back(std::string("ELEM") + e + "_ATK");
    for (char e : elems) f.push_back(std::string("ELEM") + e + "_DEF");
    for (const char* s : {"HPX", "SPX", "SPhealX", "HATEX", "ATKX", "DEFX", "PSYX", "TECX", "SPDX", "LUKX"})
        f.push_back(s);
    // The bonus fields carry the X before the underscore, ELEMFX_ATK beside the base field
    // ELEMF_ATK.
    for (char e : elems) f.push_back(std::string("ELEM") + e + "X_ATK");
    for (char e : elems) f.push_back(std::string("ELEM") + e + "X_DEF");
    for (const char* s : {"WEAKCRUSHs",
                          "WEAKELEMENTs",
                          "WEAKSTATEs",
                          "TALK_BATTLE_READYs",
                          "TALK_BATTLE_READYBOSSs",
                          "TALK_BATTLE_ATTACKs",
                          "TALK_BATTLE_SUPPORTs",
                          "TALK_BATTLE_SUPPORTHXs",
                          "TALK_BATTLE_DAMAGEs",
                          "TALK_BATTLE_COOLs",
                          "TALK_BATTLE_DEATHs",
                          "TALK_BATTLE_FINISHs",
                          "TALK_BATTLE_WINs",
                          "TALK_BATTLE_SELFs",
                          "TALK_BATTLE_UNIONSTARTs",
                          "TALK_BATTLE_LVUPs",
                          "TALK_ALTANATEs",
                          "TALK_ALTANATE_RETURNs",
                          "TALK_ITEM_FOOD_NO",
                          "TALK_ITEM_MEDIC",
                          "TALK_ITEM_MEDIC_NO",
                          "TALK_BATTLE_LINKs",
                          "TALK_BATTLE_LINKDs",
                          "EPOS",
                          "BATTLEPOS",
                          "DEATH",
                          "DROP_ITEM_N",
                          "DROP_ITEM_R",
                          "DROP_ITEM_SR",
                          "DROP_ITEM_UR",
                          "DROP_YEN",
                          "DROP_EXP",
                          "DROP_SF",
                          "SHADOWMATH",
                          "SHADOWWIDTH",
                          "POSADJUSTY",
                          "ENEMYBEHAVIORs",
                          "ENEMY_LINK_DEATH_FLG"})
        f.push_back(s);
    return f;
}

TEST(CharacterRecord, WritesAll134FieldsInDeclarationOrderUnderTheirNames) {
    auto expected = ExpectedCDataFields();
    // Checks the list itself before it is used: 32 opening names, 10 stats, 12 slots, 16 element
    // values, 10 bonuses, 16 element bonuses and 38 closing names make 134. A name dropped from
    // the list by mistake stops here with a clear count.
    ASSERT_EQ(expected.size(), 134u);
    // A default record is enough, since empty lists and zero values are written too. A renamed,
    // moved, added or missing field all make the comparison fail.
    EXPECT_EQ(Keys(WriteRecord(CData{})), expected);
}

TEST(CharacterRecord, ATemplateAuthoredWithOnlyItsNameHasOneOptionFourAbilitySlotsAndEmptySlots) {
    CData c;
    // A false result means the record was read without an error. Only NAME is in the text, so
    // everything checked below is what CData starts with and what reading must leave alone when a
    // key is absent.
    ASSERT_FALSE(ReadRecord(OrderedJson::parse(R"({"NAME": "A"})"), c, EnumForm::Name));
    // These four defaults are not zero. A template that leaves them out relies on them, so
    // changing one changes every such template.
    EXPECT_EQ(c.OPT, 1);
    EXPECT_EQ(c.ABI_SLOT, 4);
    EXPECT_FLOAT_EQ(c.SHADOWMATH, 2.0f);
    EXPECT_FLOAT_EQ(c.SHADOWWIDTH, 1.0f);
    EXPECT_EQ(c.ID, 0);
    EXPECT_EQ(c.HP, 0);
    EXPECT_FALSE(c.PARTYinFLG);
    EXPECT_EQ(c.EPOS, EPOS::DF_UNDER);
    EXPECT_TRUE(c.GETSYNCBONUSs.empty());
    EXPECT_TRUE(c.DECKs.empty());
    EXPECT_TRUE(c.WEAKELEMENTs.empty());
    EXPECT_TRUE(c.TALK_ITEM_MEDIC_NO.empty());
    // UID 0 marks an empty equipment slot. Five of the twelve slots stand in for the rest, with a
    // weapon, a sub weapon, armour, an accessory and a union slot among them.
    for (const ITEM::ItemData* slot : {&c.WEAPON_M, &c.WEAPON_S, &c.ARMOR_A, &c.ACCE_2, &c.UNION_2})
        EXPECT_EQ(slot->UID, 0);
    EXPECT_FALSE(c.DROP_ITEM_N);
    EXPECT_FLOAT_EQ(c.ELEMF_ATK, 0.0f);
}

}  // namespace
