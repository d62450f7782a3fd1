/*
 * Checks the plain data that battles run on: the character record, the deck entry and an actor's
 * battle state. The record tests pin the stored names, their order and the defaults, on which save
 * files and authored templates depend. The deck entry tests pin its constructors and its two
 * stored forms, names for assets and numbers for saves. The battle state tests check what
 * ClearTemp resets and what it must leave alone, and that a party member's state points to the
 * saved character instead of holding a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/records/CData.h"
#include "battle/records/SPOWData.h"
#include "battle/Status.h"
#include "engine/io/Record.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

// The keys come out in written order, so the comparison below fails on a moved field as well as on
// a renamed one.
std::vector<std::string> Keys(const OrderedJson& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

// The character record's fields as the save files list them, grouped as the design table groups them.
std::vector<std::string> ExpectedCDataFields() {
    // Opening block of 32 fields; the later blocks must follow in this sequence. The same list
    // stands in CDataTest.cpp and has to change together with this one.
    std::vector<std::string> f = {"NAME",     "OPT",       "ID",        "PARTYinFLG", "GETSYNCBONUSs", "MAKE_INIT",
                                  "PARTYSEQ", "TARGETFLG", "FIRSTNAME", "LASTNAME",   "TYPE",          "JOBTYPE",
                                  "SOULFOOD", "SIZE",      "FLYING",    "DECKs",      "LV",            "MAXHP",
                                  "HP",       "MAXSP",     "SP",        "MAXBS",      "BS",            "DP",
                                  "ABI_SLOT", "ABI_SLOTX", "ALT_COOLTIME_MINUTE",     "ALT_COUNT",     "MAXITEM",
                                  "STARTHAND", "RECIVEHAND", "MAXHAND"};
    for (const char* s : {"ATK", "DEF", "PSY", "TEC", "SPD", "LUK", "WIL", "LOV", "CHA", "HCK"}) f.push_back(s);
    for (const char* s : {"WEAPON_M", "WEAPON_S", "ARMOR_A", "ARMOR_B", "ACCE_1", "ACCE_2", "ACCE_3", "ACCE_4",
                          "SOUL_1", "SOUL_2", "UNION_1", "UNION_2"})
        f.push_back(s);
    const std::string elems = "FIVWGLDH";
    // All attack values come before the first defence value, hence two loops over the same
    // letters.
    for (char e : elems) f.push_back(std::string("ELEM") + e + "_ATK");
    for (char e : elems) f.push_back(std::string("ELEM") + e + "_DEF");
    for (const char* s : {"HPX", "SPX", "SPhealX", "HATEX", "ATKX", "DEFX", "PSYX", "TECX", "SPDX", "LUKX"})
        f.push_back(s);
    // In the bonus fields the X follows the element letter, as in ELEMFX_ATK.
    for (char e : elems) f.push_back(std::string("ELEM") + e + "X_ATK");
    for (char e : elems) f.push_back(std::string("ELEM") + e + "X_DEF");
    for (const char* s : {"WEAKCRUSHs", "WEAKELEMENTs", "WEAKSTATEs", "TALK_BATTLE_READYs", "TALK_BATTLE_READYBOSSs",
                          "TALK_BATTLE_ATTACKs", "TALK_BATTLE_SUPPORTs", "TALK_BATTLE_SUPPORTHXs",
                          "TALK_BATTLE_DAMAGEs", "TALK_BATTLE_COOLs", "TALK_BATTLE_DEATHs", "TALK_BATTLE_FINISHs",
                          "TALK_BATTLE_WINs", "TALK_BATTLE_SELFs", "TALK_BATTLE_UNIONSTARTs", "TALK_BATTLE_LVUPs",
                          "TALK_ALTANATEs", "TALK_ALTANATE_RETURNs", "TALK_ITEM_FOOD_NO", "TALK_ITEM_MEDIC",
                          "TALK_ITEM_MEDIC_NO", "TALK_BATTLE_LINKs", "TALK_BATTLE_LINKDs", "EPOS", "BATTLEPOS",
                          "DEATH", "DROP_ITEM_N", "DROP_ITEM_R", "DROP_ITEM_SR", "DROP_ITEM_UR", "DROP_YEN",
                          "DROP_EXP", "DROP_SF", "SHADOWMATH", "SHADOWWIDTH", "POSADJUSTY", "ENEMYBEHAVIORs",
                          "ENEMY_LINK_DEATH_FLG"})
        f.push_back(s);
    return f;
}

TEST(CharacterRecord, WritesAll134FieldsInDeclarationOrderUnderTheirNames) {
    auto expected = ExpectedCDataFields();
    // Guards the expected list first, so a slip in the list is not mistaken for a fault in the
    // record.
    ASSERT_EQ(expected.size(), 134u);
    EXPECT_EQ(Keys(WriteRecord(CData{})), expected);
}

TEST(CharacterRecord, ATemplateAuthoredWithOnlyItsNameHasOneOptionFourAbilitySlotsAndEmptySlots) {
    CData c;
    // False means no error. With just NAME given, the remaining fields must keep the values CData
    // starts with.
    ASSERT_FALSE(ReadRecord(OrderedJson::parse(R"({"NAME": "A"})"), c, EnumForm::Name));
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
    // A slot with UID 0 counts as empty; five slots are sampled.
    for (const ITEM::ItemData* slot : {&c.WEAPON_M, &c.WEAPON_S, &c.ARMOR_A, &c.ACCE_2, &c.UNION_2})
        EXPECT_EQ(slot->UID, 0);
    EXPECT_FALSE(c.DROP_ITEM_N);
    EXPECT_FLOAT_EQ(c.ELEMF_ATK, 0.0f);
}

TEST(DeckEntry, BlankAndKindLevelSpeedConstructorsSetWhatTheyName) {
    // A blank entry is already a valid PUNCH of NORMAL type, at level 0 and with no target, so
    // code cannot tell an unset card by its ESPID alone.
    SPOWData blank;
    EXPECT_EQ(blank.ESPID, ESPID::PUNCH);
    EXPECT_EQ(blank.ESPTYPE, ESPTYPE::NORMAL);
    EXPECT_EQ(blank.LV, 0);
    EXPECT_EQ(blank.VALUE, 0);
    EXPECT_EQ(blank.ETARGETTYPE, ETARGETTYPE::NO);
    EXPECT_FALSE(blank.ABIFLG);

    // The arguments are kind, level and speed; whatever they do not name keeps the blank entry's
    // value.
    SPOWData made(ESPID::DPOISON, 3, ESPTYPE::QUICK);
    EXPECT_EQ(made.ESPID, ESPID::DPOISON);
    EXPECT_EQ(made.LV, 3);
    EXPECT_EQ(made.ESPTYPE, ESPTYPE::QUICK);
    EXPECT_EQ(made.VALUE, 0);
    EXPECT_EQ(made.ENHANCE_SEQ, 0);
    EXPECT_EQ(made.ETARGETTYPE, ETARGETTYPE::NO);
}

TEST(DeckEntry, StoresKindsByNameInAssetsAndByNumberInSaves) {
    SPOWData d(ESPID::DSLIP, 2, ESPTYPE::HEAVY);
    EXPECT_EQ(WriteRecord(d, EnumForm::Name)["ESPID"], "DSLIP");
    // Without an explicit form the number is written, so the enum values are part of the save
    // format: renumbering DSLIP away from 501 would make old saves mean another card.
    EXPECT_EQ(WriteRecord(d)["ESPID"], 501);
    EXPECT_EQ(WriteRecord(d)["ESPTYPE"], 2);
}

class BattleState : public ::testing::Test {
protected:
    // A member of the fixture, so the engine exists before a test creates its first actor.
    Engine engine;
    Ref<Status> MakeStatus() { return GameObject::Create("actor")->AddComponent<Status>(); }
};

TEST_F(BattleState, NewStatusHasBlankRecordAndClearedBattleState) {
    auto s = MakeStatus();
    // The record is never null on a new actor, so code may read charaData before a real character
    // is assigned.
    ASSERT_TRUE(s->charaData);
    EXPECT_EQ(s->charaData->OPT, 1);
    // The cleared selection is 1, not 0; ClearTemp below returns to the same value.
    EXPECT_EQ(s->SELECT, 1);
    EXPECT_EQ(s->MAXBREAK, 0);  // the constructor's 10 is cleared at once
    EXPECT_EQ(s->BREAKINTERVAL, 2);
    EXPECT_EQ(s->BATTLEPOS_LIVE, Vector3(300, 300, -6.1f));
    EXPECT_TRUE(s->TMPDECKs.empty());
    EXPECT_TRUE(s->SPPREFABs.empty());
    EXPECT_TRUE(s->ESTATEs.empty());
    EXPECT_TRUE(s->BUFFDEBUFFs.empty());
    EXPECT_FLOAT_EQ(s->HATE, 0.0f);
}

// Every field is first moved off its cleared value, so a field the reset forgets shows up. The
// fields that must survive are set as well, since a value equal to its default would prove
// nothing.
TEST_F(BattleState, ClearTempResetsTurnStateButKeepsRecordBuffsAndIdentity) {
    auto s = MakeStatus();
    auto record = std::make_shared<CData>();
    record->ID = 8;
    s->charaData = record;
    auto card = GameObject::Create("card");
    auto info = GameObject::Create("union info");
    s->BCUI = card;
    s->UNIONINFO = info;
    s->TMPDECKs.push_back(SPOWData(ESPID::SLASH, 1, ESPTYPE::NORMAL));
    // The same object serves as a hand card and as BCUI, which lets the test see that emptying the
    // hand only drops the reference.
    s->SPPREFABs.push_back(card);
    s->DEBUFF_SPPREFABs.push_back(card);
    s->BATTLEPOS_LIVE = Vector3(1, 2, 3);
    s->SELECT = 3;
    s->SELECTADD = 2;
    s->SELECTED = 2;
    s->RECIVEHANDADD = 1;
    s->BREAK = 7;
    s->MAXBREAK = 20;
    s->BREAKINTERVAL = 5;
    s->BREAKTURN = 1;
    // One chained assignment sets all five flags; a single one left standing fails the combined
    // check further down.
    s->REINFORCE = s->OVERCLOCK = s->SBBONUS_FLG = s->AWAKEAP_FLG = s->RELOADFLG = true;
    s->TARGETENEMY = Vector3(4, 4, 4);
    s->TARGETENEMYPOS = Vector3(5, 5, 5);
    s->ESTATEs.push_back(CharaData::ESTATE::POISON);
    s->ACTSEQ = 2.5f;
    s->HATE = 9.0f;
    s->ADD_AWAKEDEBUFF = 2;
    s->BUFFDEBUFFs.push_back({});
    s->FRONG_FLG = true;
    s->SEQ = 1610;
    s->TmpSyncRate = 1.5f;

    s->ClearTemp();
    // The destroyed object still exists until the frame ends, so without this step the check on
    // info would come too early.
    engine.Step();  // the union-info widget goes at the end of the frame

    EXPECT_TRUE(s->TMPDECKs.empty());
    EXPECT_TRUE(s->SPPREFABs.empty());
    EXPECT_TRUE(s->DEBUFF_SPPREFABs.empty());
    // The live position goes back to its starting place, not to zero, unlike the two target
    // positions.
    EXPECT_EQ(s->BATTLEPOS_LIVE, Vector3(300, 300, -6.1f));
    EXPECT_EQ(s->SELECT, 1);
    EXPECT_EQ(s->SELECTADD, 0);
    EXPECT_EQ(s->SELECTED, 0);
    EXPECT_EQ(s->RECIVEHANDADD, 0);
    EXPECT_EQ(s->BREAK, 0);
    EXPECT_EQ(s->MAXBREAK, 0);
    EXPECT_EQ(s->BREAKINTERVAL, 2);
    EXPECT_EQ(s->BREAKTURN, 0);
    EXPECT_FALSE(s->REINFORCE || s->OVERCLOCK || s->SBBONUS_FLG || s->AWAKEAP_FLG || s->RELOADFLG);
    EXPECT_EQ(s->TARGETENEMY, Vector3::zero());
    EXPECT_EQ(s->TARGETENEMYPOS, Vector3::zero());
    EXPECT_TRUE(s->ESTATEs.empty());
    EXPECT_FLOAT_EQ(s->ACTSEQ, 0.0f);
    EXPECT_FLOAT_EQ(s->HATE, 0.0f);
    EXPECT_EQ(s->ADD_AWAKEDEBUFF, 0);
    EXPECT_TRUE(s->UNIONINFO.empty());
    // The reset has to destroy the widget as well as forget it; the test's own Ref shows that the
    // object is gone.
    EXPECT_FALSE(info);

    // Compares the pointers: the actor keeps the very same character object, not an equal copy.
    EXPECT_EQ(s->charaData, record);
    EXPECT_EQ(s->BCUI, card);
    // The card was also in both cleared prefab lists and is still alive, so the reset does not
    // destroy what those lists hold.
    EXPECT_TRUE(card);
    // Buffs outlast the reset, unlike ESTATEs, which it empties.
    EXPECT_EQ(s->BUFFDEBUFFs.size(), 1u);
    EXPECT_TRUE(s->FRONG_FLG);
    EXPECT_EQ(s->SEQ, 1610);
    EXPECT_FLOAT_EQ(s->TmpSyncRate, 1.5f);
}

TEST_F(BattleState, PartyMemberStateSharesTheSaveRecordsCharacter) {
    auto saved = std::make_shared<CData>();
    saved->HP = 100;
    auto s = MakeStatus();
    // Assigning the pointer shares the character, so damage taken in battle lands directly in the
    // save record: 100 - 30 leaves 70 there with no write-back step.
    s->charaData = saved;
    s->charaData->HP -= 30;
    EXPECT_EQ(saved->HP, 70);
}

}  // namespace
