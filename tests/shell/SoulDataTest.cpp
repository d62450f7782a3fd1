/*
 * Checks how the player's record is written to JSON, read back and refused when damaged, along
 * with its play-time counter and the shipped data it starts from. The writing tests use default
 * records and the scene tests a live component, while the rest load the real assets and work from
 * the new-game template. WriteRecord also serves as the means of comparison: two records count as
 * equal when their JSON is equal. Reading is all or nothing, so a document with an error must
 * leave the live record unchanged.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/io/SaveFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/SoulData.h"
#include "shell/records/SoulDataAssets.h"

namespace fs = std::filesystem;

namespace {

// Returns the keys in the order the object holds them, which is what lets the tests check field
// order and not just presence.
std::vector<std::string> Keys(const OrderedJson& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
}

// Joins the errors one to a line, so a failed check shows the reasons along with the count.
std::string Messages(const std::vector<RecordError>& errors) {
    std::string out;
    for (const auto& e : errors) out += e.Describe() + "\n";
    return out;
}

// Compares against a list typed out by hand, so renaming, moving or adding a field in the record
// fails here until the list is changed on purpose.
TEST(SaveRecord, WritesThe73FieldsInDeclarationOrderThenTheTreasureList) {
    const std::vector<std::string> expected = {"SLOT",
                                               "itemDatas",
                                               "ITEM_INIT",
                                               "VIBE",
                                               "SOUND",
                                               "GAMEMODE",
                                               "BATTLEMODE",
                                               "ID",
                                               "LV",
                                               "SOUL",
                                               "MAXSOUL",
                                               "SOULLIMIT",
                                               "NAME",
                                               "SHOWMAPEVENTSs",
                                               "CLEAREVENTs",
                                               "CLEAREVENTALLs",
                                               "aDRESS",
                                               "CITYPOS",
                                               "eCUTID",
                                               "YEN",
                                               "SOULFRAGMENT",
                                               "DUNGEON_LIFE_MIN",
                                               "EXP",
                                               "TOTALEXP",
                                               "NEXTEXP",
                                               "OP_SCROLL",
                                               "OP_CRT",
                                               "OP_LIGHT",
                                               "OP_PPSA",
                                               "UTSUWA",
                                               "S1FLG",
                                               "SOULBIT1",
                                               "S2FLG",
                                               "SOULBIT2",
                                               "S3FLG",
                                               "SOULBIT3",
                                               "S4FLG",
                                               "SOULBIT4",
                                               "S5FLG",
                                               "SOULBIT5",
                                               "HOUR",
                                               "MIN",
                                               "DAY",
                                               "ENVCOLOR",
                                               "EQUIPSORT",
                                               "EQUIPASC",
                                               "FIRSTTOUCHWAIT",
                                               "COUNT",
                                               "PLAYTIME",
                                               "STOP_PLAYTIME_FLG",
                                               "CANCELUNION",
                                               "MAINCHARAID",
                                               "WEATHER",
                                               "DUNGEON_FLG",
                                               "CURRENT_EVENTID",
                                               "DUNGEON_MOVEPOS",
                                               "DUNGEON_POS",
                                               "DUNGEON_ROTATE",
                                               "DUNGEON_TURN",
                                               "DUNGEON_PREV_FLOOR",
                                               "DUNGEON_PREV_ROOMID",
                                               "OPEN_OBJECTs",
                                               "CLEAR_DUNGEONIDs",
                                               "OPEN_DUNGEON_FLOOR_ROOMs",
                                               "CURRENT_DUNGEON",
                                               "CURRENT_DUNGEON_FLOOR",
                                               "CURRENT_DUNGEON_ROOM",
                                               "TIMECATEGORY",
                                               "MISSION_ORDERs",
                                               "COLLAPSEs",
                                               "DISASTERSTATEs",
                                               "TutorialDatas",
                                               "CDats"};
    // Checks the typed list itself, so a slip in it isn't mistaken for a fault in the writer.
    ASSERT_EQ(expected.size(), 73u);
    auto keys = Keys(WriteRecord(SoulDataRecord{}));
    // Must stop the test on a mismatch, because the range below runs to begin() + 73 and would
    // pass the end of a shorter list.
    ASSERT_EQ(keys.size(), 74u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 73), expected);
    EXPECT_EQ(keys.back(), "TREASURE_EVENTIDs");
}

TEST(SaveRecord, NestedProgressRecordsKeepTheirFieldOrder) {
    EXPECT_EQ(Keys(WriteRecord(SoulDataRecord::TutorialData{})), (std::vector<std::string>{"TutorialID", "OPEN_FLG"}));
    EXPECT_EQ(Keys(WriteRecord(SoulDataRecord::OpenDROOM{})),
              (std::vector<std::string>{"DUNGEONID", "FLOOR", "ROOMID"}));
    EXPECT_EQ(Keys(WriteRecord(SoulDataRecord::Collapse{})),
              (std::vector<std::string>{"DUNGEONID", "COLLAPSE_COUNT", "COLLAPSE_RATE", "NOP", "NOP_ESCAPE",
                                        "NOP_DEATH", "SALVAGE"}));
}

// Holds a SoulData component with no data loaded into it, so tests start from the defaults. The
// engine is declared first and is therefore destroyed after the reference to the component.
class SaveRecordScene : public ::testing::Test {
protected:
    Engine engine;
    Ref<SoulData> sd;
    void SetUp() override { sd = GameObject::Create("ItemManager")->AddComponent<SoulData>(); }
};

TEST_F(SaveRecordScene, ClosedSoulBitSlotsAreStoredAsEmptyItems) {
    // Only slot 1 is opened and filled. The other four must still be written as objects with UID
    // 0, not as null or left out, so the layout is the same however many slots are open.
    sd->S1FLG = true;
    sd->SOULBIT1.UID = 1004;
    auto j = WriteRecord(sd->record());
    EXPECT_EQ(j["SOULBIT1"]["UID"], 1004);
    for (const char* slot : {"SOULBIT2", "SOULBIT3", "SOULBIT4", "SOULBIT5"}) {
        ASSERT_TRUE(j[slot].is_object()) << slot;
        EXPECT_EQ(j[slot]["UID"], 0) << slot;
    }
}

TEST_F(SaveRecordScene, TemplateWithTheStopFlagNeverCountsPlayTime) {
    // The stop flag isn't touched here, so this relies on it being set by default; the next test
    // has to clear it before anything counts.
    sd->StartCoroutine(sd->StartPlayTime());
    engine.RunSeconds(3.5f);
    EXPECT_EQ(sd->PLAYTIME, 0);
}

TEST_F(SaveRecordScene, PlayTimeCountsSecondsAndStopsWithinASecondOfTheFlag) {
    sd->STOP_PLAYTIME_FLG = false;
    sd->StartCoroutine(sd->StartPlayTime());
    // Slightly more than three seconds, so the third tick falls inside the run and the fourth
    // doesn't.
    engine.RunSeconds(3.05f);
    EXPECT_EQ(sd->PLAYTIME, 3);
    sd->STOP_PLAYTIME_FLG = true;
    engine.RunSeconds(5.0f);
    // The flag doesn't cancel a wait already under way, so one more tick is allowed: 3 may become
    // 4 but no more, even over five seconds.
    EXPECT_LE(sd->PLAYTIME, 4);
    int stopped = sd->PLAYTIME;
    // A second run shows that counting has ended, not merely slowed.
    engine.RunSeconds(2.0f);
    EXPECT_EQ(sd->PLAYTIME, stopped);
}

// The shipped data, loaded the way the game boots.
class ShippedRecords : public ::testing::Test {
protected:
    // The catalogue comes before the record assets because loading those takes it as an argument,
    // and later reads check item numbers against it.
    ITEM::ItemObjects items;
    RecordAssets assets;
    fs::path saveDir;

    void SetUp() override {
        auto errors = ITEM::LoadItemObjects(SV_SOURCE_DIR "/assets", items);
        // Stops at the first failed load, since the record assets can't be judged against an
        // incomplete catalogue.
        ASSERT_TRUE(errors.empty()) << Messages(errors);
        errors = LoadRecordAssets(SV_SOURCE_DIR "/assets", items, assets);
        ASSERT_TRUE(errors.empty()) << Messages(errors);
        // The process id and test name make the folder unique, so test processes running side by
        // side don't delete each other's saves.
        saveDir =
            fs::temp_directory_path() / ("sv_souldata_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a crashed run with the same process id may have left, as TearDown wouldn't
        // have run then.
        fs::remove_all(saveDir);
        fs::create_directories(saveDir);
    }
    void TearDown() override { fs::remove_all(saveDir); }
};

TEST_F(ShippedRecords, ANewGameStartsWithTheDefaultOptionsAndNothingOpened) {
    // What a new player gets is the template, which names every option itself.
    const SoulDataRecord& sd = assets.newGame;
    EXPECT_TRUE(sd.VIBE);
    EXPECT_EQ(sd.SOUND, SoulData::ESOUND::MID);
    EXPECT_EQ(sd.GAMEMODE, SoulData::EGAMEMODE::NORMAL);
    EXPECT_TRUE(sd.OP_SCROLL);
    EXPECT_FALSE(sd.OP_CRT);
    EXPECT_TRUE(sd.OP_LIGHT);
    EXPECT_TRUE(sd.OP_PPSA);
    EXPECT_EQ(sd.EQUIPSORT, CSO::ESORTKEY::GET);
    EXPECT_FLOAT_EQ(sd.FIRSTTOUCHWAIT, 3.0f);
    EXPECT_EQ(sd.COUNT, 1);
    // Time stands still in a new game until something clears this flag.
    EXPECT_TRUE(sd.STOP_PLAYTIME_FLG);
    // The same id that the next test finds in the party at place 0.
    EXPECT_EQ(sd.MAINCHARAID, 8);
    EXPECT_TRUE(sd.SHOWMAPEVENTSs.empty());
    EXPECT_TRUE(sd.OPEN_OBJECTs.empty());
    EXPECT_TRUE(sd.CLEAR_DUNGEONIDs.empty());
    EXPECT_TRUE(sd.OPEN_DUNGEON_FLOOR_ROOMs.empty());
    // UID 0 marks a slot that holds no item.
    EXPECT_EQ(sd.SOULBIT3.UID, 0);
}

TEST_F(ShippedRecords, NewGameTemplateHoldsTheVesselTheLeadAndTheLaterMembers) {
    const SoulDataRecord& t = assets.newGame;
    EXPECT_FALSE(t.ITEM_INIT);
    EXPECT_TRUE(t.STOP_PLAYTIME_FLG);
    EXPECT_EQ(t.SOUND, ESOUND::MID);
    ASSERT_TRUE(t.FindChara(0));
    auto lead = t.FindChara(8);
    // Ends the test if the character is missing, since the next lines dereference it.
    ASSERT_TRUE(lead);
    EXPECT_TRUE(lead->PARTYinFLG);
    EXPECT_EQ(lead->PARTYSEQ, 0);
    for (int id : {3, 6, 9}) {
        auto c = t.FindChara(id);
        ASSERT_TRUE(c) << id;
        // These characters are already in the template but outside the party.
        EXPECT_FALSE(c->PARTYinFLG) << id;
    }
    // Each id used in the template also needs a row in the character sheet; without one the
    // template reader refuses the file.
    for (int id : {0, 3, 6, 8, 9}) EXPECT_TRUE(assets.charas.Find(id)) << id;
}

TEST_F(ShippedRecords, EnemySheetHasTheKindsTheCodeNamesABossAndEverySizeAndJob) {
    for (ENEMYID id : {ENEMYID::StormBit, ENEMYID::MagnaBit, ENEMYID::SoulZero, ENEMYID::SoulEater})
        EXPECT_TRUE(assets.enemies.Find(id)) << EnumName(id);
    // One pass over the sheet collects the distinct sizes and jobs. Comparing the set sizes with
    // the number of enumeration entries proves each value is used by at least one enemy, so adding
    // a size or job without an enemy that has it fails here.
    bool boss = false;
    std::set<CharaData::ESIZE> sizes;
    std::set<CharaData::EJOBTYPE> jobs;
    for (const auto& e : assets.enemies.ENEMYs) {
        boss = boss || e.TYPE == CharaData::ERACETYPE::ENEMY_BOSS;
        sizes.insert(e.SIZE);
        jobs.insert(e.JOBTYPE);
        // Checked for every row, bosses included: an enemy without a main weapon fails with its
        // name.
        EXPECT_TRUE(e.WEAPON_M) << e.NAME;
    }
    EXPECT_TRUE(boss);
    EXPECT_EQ(sizes.size(), EnumTraits<CharaData::ESIZE>::Entries().size());
    EXPECT_EQ(jobs.size(), EnumTraits<CharaData::EJOBTYPE>::Entries().size());
}

// Goes the full way: template to file, file to JSON, JSON into a live component. The catalogue is
// passed so that item numbers are checked as well.
TEST_F(ShippedRecords, TemplateSavedAsASlotReadsBackEqualFieldByField) {
    SaveFile store(saveDir.string());
    ASSERT_TRUE(store.Save("SoulData1", assets.newGame, "SoulData1"));

    Engine engine;
    auto sd = GameObject::Create("ItemManager")->AddComponent<SoulData>();
    OrderedJson node;
    ASSERT_TRUE(store.LoadJson("SoulData1", node, "SoulData1"));
    auto errors = ReadSoulData(node, sd->record(), store.PathOf("SoulData1"), &items);
    ASSERT_TRUE(errors.empty()) << Messages(errors);

    // Comparing the written JSON covers every stored field, including those inside characters,
    // which are separate objects on each side.
    EXPECT_EQ(WriteRecord(sd->record()), WriteRecord(assets.newGame));
    // Saves keep enumerations as numbers.
    EXPECT_EQ(node["SOUND"], 1);
    EXPECT_EQ(node["CDats"][1]["EPOS"], static_cast<int>(EPOS::PT_ONLY));
    // The loaded characters are the record's own, not the template's.
    ASSERT_EQ(sd->CDats.size(), assets.newGame.CDats.size());
    // If the two shared a character, changes made during play would also alter the template used
    // for the next new game.
    EXPECT_NE(sd->CDats[0].get(), assets.newGame.CDats[0].get());
}

TEST_F(ShippedRecords, FieldsMissingFromAnOlderFileKeepTheLiveValues) {
    SoulDataRecord live = assets.newGame;
    // Only two keys are present. An absent key means "leave as is", not "reset to default", so
    // SOULLIMIT and the characters keep what the live record held.
    auto errors = ReadSoulData(OrderedJson::parse(R"({"YEN": 4200, "HOUR": 21})"), live);
    ASSERT_TRUE(errors.empty()) << Messages(errors);
    EXPECT_EQ(live.YEN, 4200);
    EXPECT_EQ(live.HOUR, 21);
    EXPECT_EQ(live.SOULLIMIT, assets.newGame.SOULLIMIT);
    EXPECT_EQ(live.CDats, assets.newGame.CDats);
}

// A heavy weapon slows its bearer: the bonus sums of gear may go below zero, and the slot still loads.
TEST_F(ShippedRecords, BonusesBelowZeroFromGearLoad) {
    OrderedJson doc = WriteRecord(assets.newGame);
    // Negative bonuses are accepted, unlike negative money or stack amounts, which the corruption
    // cases below expect to be refused.
    doc["CDats"][2]["SPDX"] = -2;
    doc["CDats"][2]["ATKX"] = -1;
    SoulDataRecord live = assets.newGame;
    auto errors = ReadSoulData(doc, live, "SoulData1.json", &items);
    ASSERT_TRUE(errors.empty()) << Messages(errors);
    EXPECT_EQ(live.CDats[2]->SPDX, -2);
    EXPECT_EQ(live.CDats[2]->ATKX, -1);
}

// One way to damage a good save: a label for the failure trace, an edit made on a copy of the
// JSON, and the path of the field that must be blamed. The edits capture nothing, so lambdas
// convert to the plain function pointer.
struct Corruption {
    const char* what;
    void (*edit)(OrderedJson&);
    const char* field;
};

TEST_F(ShippedRecords, CorruptSaveIsRefusedAndTheLiveRecordStaysAsItWas) {
    // Covers wrong types, numbers outside their range, unknown enumeration values and conflicts
    // between records. The expected path points at the exact element, counting from 0, as in
    // "CDats[1].WEAPON_M.EXP".
    const Corruption cases[] = {
        {"wrong type", [](OrderedJson& j) { j["YEN"] = "lots"; }, "YEN"},
        {"unknown enumeration number", [](OrderedJson& j) { j["SOUND"] = 7; }, "SOUND"},
        {"unknown slot number", [](OrderedJson& j) { j["CDats"][1]["EPOS"] = 176; }, "CDats[1].EPOS"},
        {"unknown tutorial page",
         [](OrderedJson& j) { j["TutorialDatas"] = OrderedJson::parse(R"([{"TutorialID": 50}])"); },
         "TutorialDatas[0].TutorialID"},
        {"negative money", [](OrderedJson& j) { j["YEN"] = -5; }, "YEN"},
        {"negative stack",
         [](OrderedJson& j) {
             j["itemDatas"] = OrderedJson::parse(R"([{"UID": 1000, "ITEMID": 6001, "AMOUNT": -1}])");
         },
         "itemDatas[0].AMOUNT"},
        {"party place beyond three", [](OrderedJson& j) { j["CDats"][1]["PARTYSEQ"] = 4; }, "CDats[1].PARTYSEQ"},
        {"two leaders",
         [](OrderedJson& j) {
             // Both fields are set so that this character is in the party at place 0, which the
             // lead at index 1 already holds. The later of the two is the one blamed.
             j["CDats"][2]["PARTYinFLG"] = true;
             j["CDats"][2]["PARTYSEQ"] = 0;
         },
         "CDats[2].PARTYSEQ"},
        {"worn position out of range",
         [](OrderedJson& j) {
             j["CDats"][1]["WEAPON_M"] = OrderedJson::parse(R"({"UID": 1001, "ITEMID": 1001, "TYPE": 2, "EXP": 7})");
         },
         "CDats[1].WEAPON_M.EXP"},
        {"item not in the catalogue",
         [](OrderedJson& j) { j["itemDatas"] = OrderedJson::parse(R"([{"UID": 1000, "ITEMID": 4242}])"); },
         "itemDatas[0].ITEMID"},
        {"reference tab out of range", [](OrderedJson& j) { j["LV"] = 9; }, "LV"},
        {"hour out of range", [](OrderedJson& j) { j["HOUR"] = 24; }, "HOUR"},
        {"repeated character", [](OrderedJson& j) { j["CDats"][2]["ID"] = 8; }, "CDats[2].ID"},
        {"empty character", [](OrderedJson& j) { j["CDats"][3] = nullptr; }, "CDats[3]"},
        {"no lead record", [](OrderedJson& j) { j["CDats"].erase(1); }, "CDats"},
    };
    // Written once and copied for each case, so damage from one case can't reach the next.
    const OrderedJson good = WriteRecord(assets.newGame);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        OrderedJson doc = good;
        c.edit(doc);
        SoulDataRecord live = assets.newGame;
        // Makes the live record differ from the document's source. If the reader stored YEN before
        // finding the error, the comparison at the end of the loop would show it.
        live.YEN = 777;
        const OrderedJson before = WriteRecord(live);
        auto errors = ReadSoulData(doc, live, "SoulData1.json", &items);
        // Also guards errors[0] below, which must not be read from an empty list.
        ASSERT_FALSE(errors.empty());
        bool named = false;
        // One edit may cause more than one error, so the expected field is searched for and need
        // not come first.
        for (const auto& e : errors) named = named || e.field == c.field;
        EXPECT_TRUE(named) << Messages(errors);
        // The name is the one passed to ReadSoulData; the document was built in memory and no such
        // file is opened.
        EXPECT_EQ(errors[0].file, "SoulData1.json");
        EXPECT_EQ(WriteRecord(live), before);
    }
}

TEST_F(ShippedRecords, TruncatedSlotFileIsAnErrorAndNothingIsRead) {
    SaveFile store(saveDir.string());
    ASSERT_TRUE(store.Save("SoulData2", assets.newGame, "SoulData2"));
    const std::string path = store.PathOf("SoulData2");
    std::string text;
    {
        // The inner block closes the input stream before the same path is opened for writing.
        std::ifstream in(path);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The temporary stream is flushed and closed at the end of this statement, so the load below
    // sees exactly the first half. An object cut there lacks its closing brace and can't parse.
    std::ofstream(path, std::ios::trunc) << text.substr(0, text.size() / 2);
    OrderedJson node;
    auto loaded = store.LoadJson("SoulData2", node, "SoulData2");
    // The error may be read only after a failed load, so a success has to end the test here.
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error().file, path);
}

TEST_F(ShippedRecords, TemplateCharacterWithoutATemplateRowIsRefused) {
    // Written with enumeration names, whereas saved slots keep them as numbers.
    OrderedJson doc = WriteRecord(assets.newGame, EnumForm::Name);
    // Id 5 has no row in the character sheet, and this is the only change, so exactly one error is
    // expected.
    doc["CDats"][2]["ID"] = 5;
    SoulDataRecord out;
    auto errors = ReadSoulDataTemplate(doc, "soul/SoulData0.json", items, assets.charas, out);
    ASSERT_EQ(errors.size(), 1u) << Messages(errors);
    EXPECT_EQ(errors[0].field, "CDats[2].ID");
    EXPECT_NE(errors[0].Describe().find("soul/SoulData0.json"), std::string::npos);
    EXPECT_NE(errors[0].message.find("character template"), std::string::npos);
    // A refused template leaves the output record empty, even though the other characters in the
    // document were valid.
    EXPECT_TRUE(out.CDats.empty());
}

}  // namespace
