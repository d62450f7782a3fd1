/*
 * Pins the numbers and names of enumerations that are stored as numbers, so that inserting,
 * removing or renaming an entry shows up as a failure. Each table gives ExpectEnumTable a sample
 * of number and name pairs together with the expected number of entries. Separate lookups then
 * check that a number just past the end, or a name that doesn't exist, gives nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "battle/records/ENEMYID.h"
#include "battle/records/EPOS.h"
#include "chase/records/ESHOTTYPE.h"
#include "tests/StoredEnumTesting.h"

namespace {

TEST(StoredEnumerations, StageSlotsCoverZeroTo175) {
    // The pairs mark where runs of slots begin and end, for instance DUN_HEKI_A_01 at 100 and
    // DUN_HEKI_F_09 at 153. A slot added inside a run moves the pairs after it.
    ExpectEnumTable<EPOS>({{0, "DF_UNDER"},
                           {13, "PT_ONLY"},
                           {21, "PT_SOULDRIVE"},
                           {22, "NONE"},
                           {28, "EXIT"},
                           {29, "DUN_A01"},
                           {91, "DUN_HEKIMEN09"},
                           {92, "DUN_UPDOOR"},
                           {99, "DUN_DOWN_ONOBJ"},
                           {100, "DUN_HEKI_A_01"},
                           {153, "DUN_HEKI_F_09"},
                           {154, "SHOT_OVER_1"},
                           {168, "SHOT_UNDER_5"},
                           {169, "SHOT_OVER_6"},
                           {171, "SHOT_UNDER_0"},
                           {172, "DUNGEON_CENTER"},
                           {175, "DF_CENTER_F2"}},
                          176);
    // Tries every number from 0 to 175, so a gap between the sampled pairs can't go unnoticed; 176
    // is the first that must fail.
    for (int i = 0; i < 176; ++i) EXPECT_TRUE(EnumFromNumber<EPOS>(i)) << i;
    EXPECT_FALSE(EnumFromNumber<EPOS>(176));
}

TEST(StoredEnumerations, EnemyKindsHoldTheBaseFamiliesAndSingles) {
    // Unlike the slots, these numbers are sparse. The count of 187 is what NONE, the 185 numbers
    // from 1500 to 1684, and 1800 add up to. Families repeat the base order: Orga is 11 after
    // Worm, and WrathOrga at 1659 is 11 after WrathWorm at 1648.
    ExpectEnumTable<ENEMYID>({{0, "NONE"},          {1500, "Worm"},           {1502, "Evilhand"},
                              {1511, "Orga"},       {1512, "FlameWorm"},      {1514, "Flamehand"},
                              {1538, "Elechand"},   {1574, "SilverEvilhand"}, {1607, "VoidOrga"},
                              {1608, "SoulBeast"},  {1610, "SoulEater"},      {1618, "StormBit"},
                              {1620, "MagnaBit"},   {1626, "SoulZero"},       {1647, "Car"},
                              {1648, "WrathWorm"},  {1650, "WrathHand"},      {1659, "WrathOrga"},
                              {1660, "VICEKEEPER"}, {1684, "GENZO_D"},        {1800, "WIZARD_SHOOTING"}},
                             187);
    EXPECT_FALSE(EnumFromNumber<ENEMYID>(1685));
    // The Wrath family's entry at Evilhand's place, 1648 + 2 = 1650, is called WrathHand, so the
    // name built by the usual pattern must not be found.
    EXPECT_FALSE(EnumFromName<ENEMYID>("WrathEvilhand"));
}

TEST(StoredEnumerations, CharacterEnumerationsAtBothEnds) {
    // In each of these tables the last pair's number is one less than the count, so the numbering
    // runs from 0 with no gaps. Names are compared as spelled, so correcting a spelling also means
    // changing it here.
    ExpectEnumTable<CharaData::ERACETYPE>({{0, "HUMAN"}, {4, "ENEMY_BOSS"}, {9, "ENEMY_BOSS_HIGH"}}, 10);
    ExpectEnumTable<CharaData::EJOBTYPE>({{0, "ZERO"}, {7, "OTHER"}}, 8);
    ExpectEnumTable<CharaData::EELEMNT>({{0, "NO"}, {7, "DARK"}, {9, "HEAL"}}, 10);
    ExpectEnumTable<CharaData::ECRUSH>({{0, "NO"}, {5, "SUBMIT"}}, 6);
    ExpectEnumTable<CharaData::ESTATE>({{0, "CLEAR"}, {6, "PSYBURST"}}, 7);
    ExpectEnumTable<CharaData::EWEAK>({{0, "NO"}, {4, "INVAILD"}, {7, "HIGH_WEAK"}}, 8);
    ExpectEnumTable<CharaData::ESIZE>({{0, "SS"}, {6, "OBJ"}}, 7);
    ExpectEnumTable<CharaData::ESOULFOOD>({{0, "NONE"}, {3, "BUGER"}, {11, "NIKUMAN"}}, 12);
    ExpectEnumTable<CharaData::EBUFFCATEGORY>({{0, "BUFF"}, {1, "DEBUFF"}}, 2);
    ExpectEnumTable<ESHOTTYPE>({{0, "HANDGUN"}, {9, "E_BEAM"}, {11, "E_VOLCAN"}}, 12);
    // HEAL at 9 is the last element, so 10 must give nothing rather than an invented value.
    EXPECT_FALSE(EnumFromNumber<CharaData::EELEMNT>(10));
}

}  // namespace
