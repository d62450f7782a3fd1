/*
 * Checks that JSON sheets of enemies and characters load into records, and that a faulty sheet is
 * refused with an error giving file, field and message. The fixture supplies a temporary directory
 * and a short item list; a test writes a sheet there, hands its path and the items to a loader,
 * and reads the returned errors, where an empty list means success. The wave tests use no files:
 * they build their structures in code and check them against an enemy sheet.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/records/CharaObject.h"
#include "battle/records/EnemyObject.h"
#include "items/records/ItemObjects.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty directory and a list of four items, so an item number in a sheet
// resolves only if it is 1001, 1031, 2001 or 6001.
class RecordAssetFiles : public ::testing::Test {
protected:
    fs::path dir;
    ITEM::ItemObjects items;

    void SetUp() override {
        // The process id and the test's name keep apart the directories of tests that run at the
        // same time in separate processes.
        dir = fs::temp_directory_path() /
              ("sv_record_assets_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run with the same process id may have left, since TearDown
        // would not have run then.
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (int id : {1001, 1031, 2001, 6001}) {
            auto entry = std::make_shared<ITEM::ItemMonoObject>();
            entry->item.ITEMID = id;
            items.ALLITEMs.push_back(entry);
        }
    }
    void TearDown() override { fs::remove_all(dir); }

    // The stream is a temporary that closes at the end of its statement, so the text is on disk
    // before a loader opens the path. Writing to the same name again replaces the old content.
    std::string Write(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p.string();
    }

    static std::string Messages(const std::vector<RecordError>& errors) {
        std::string out;
        for (const auto& e : errors) out += e.Describe() + "\n";
        return out;
    }
};

TEST_F(RecordAssetFiles, EnemySheetReadsNamesAndResolvesItems) {
    auto path = Write("EnemyObject.json", R"({"ENEMYs": [
        {"ID": "SoulEater", "NAME": "ソウルイーター", "SIZE": "XL", "TYPE": "ENEMY_BOSS", "MAXHP": 600,
         "WEAPON_M": 1001, "DROP_ITEM_N": 6001,
         "WEAKELEMENTs": [{"eWEAK": "WEAK", "eELEMNT": "LIGHT"}],
         "SHOOTINGBEHAVIORs": [{"PATH": ["SHOT_OVER_3"], "ESes": [{"TYPE": "E_BEAM", "Vallet": 2}]}]},
        {"ID": "Worm"}]})");
    EnemyObject sheet;
    auto errors = LoadEnemyObject(path, items, sheet);
    ASSERT_TRUE(errors.empty()) << Messages(errors);
    ASSERT_EQ(sheet.ENEMYs.size(), 2u);
    const Enemy* eater = sheet.Find(ENEMYID::SoulEater);
    ASSERT_TRUE(eater);
    EXPECT_EQ(eater->SIZE, CharaData::ESIZE::XL);
    EXPECT_EQ(eater->TYPE, CharaData::ERACETYPE::ENEMY_BOSS);
    // The sheet gives a number, but the record holds a reference to an item, so the id is read
    // back through the reference.
    EXPECT_EQ(ITEM::ItemMonoRefId(eater->WEAPON_M), 1001);
    ASSERT_EQ(eater->SHOOTINGBEHAVIORs.size(), 1u);
    EXPECT_EQ(eater->SHOOTINGBEHAVIORs[0].PATH, std::vector<EPOS>{EPOS::SHOT_OVER_3});
    // The JSON names neither MoveWait nor ValletWait: 3.0 and 0.3 are the defaults of the nested
    // records, kept although their neighbours were given.
    EXPECT_FLOAT_EQ(eater->SHOOTINGBEHAVIORs[0].MoveWait, 3.0f);
    EXPECT_FLOAT_EQ(eater->SHOOTINGBEHAVIORs[0].ESes[0].ValletWait, 0.3f);
    // A row that names nothing else starts from the sheet's defaults.
    const Enemy* worm = sheet.Find(ENEMYID::Worm);
    ASSERT_TRUE(worm);
    EXPECT_EQ(worm->DROP_SF, 1);
    EXPECT_EQ(worm->MAXHAND, 5);
    EXPECT_EQ(worm->RECIVEHAND, 1);
    EXPECT_EQ(worm->MAXBREAK, 10);
    EXPECT_FLOAT_EQ(worm->ELEMH_ATK, 1.0f);
    EXPECT_FLOAT_EQ(worm->ELEMH_DEF, 0.0f);
    EXPECT_FLOAT_EQ(worm->SPDper, 1.0f);
    EXPECT_FALSE(sheet.Find(ENEMYID::StormBit));
}

// One faulty sheet and the error it must give. An empty field means that the fault belongs to the
// file as a whole, as with text that does not parse.
struct BrokenCase {
    const char* what;
    const char* json;
    const char* field;    // where the error points
    const char* message;  // part of the message
};

TEST_F(RecordAssetFiles, BrokenEnemySheetIsRefusedNamingFileAndEntry) {
    // Each sheet has a single fault, because the loop expects exactly one error. Indexes count
    // from 0, and a repeated row is reported at the later place: the second Worm is ENEMYs[2].
    const BrokenCase cases[] = {
        {"unknown name", R"({"ENEMYs": [{"ID": "Worm"}, {"ID": "Imago", "SIZE": "HUGE"}]})", "ENEMYs[1].SIZE",
         "unknown name \"HUGE\""},
        {"unknown kind", R"({"ENEMYs": [{"ID": "Wurm"}]})", "ENEMYs[0].ID", "unknown name \"Wurm\""},
        {"duplicate row", R"({"ENEMYs": [{"ID": "Worm"}, {"ID": "Imago"}, {"ID": "Worm"}]})", "ENEMYs[2].ID",
         "repeats the row of Worm"},
        {"missing item", R"({"ENEMYs": [{"ID": "Worm", "DROP_ITEM_R": 4242}]})", "ENEMYs[0].DROP_ITEM_R",
         "4242"},
        {"no kind", R"({"ENEMYs": [{"NAME": "だれ"}]})", "ENEMYs[0].ID", "NONE"},
        {"negative break", R"({"ENEMYs": [{"ID": "Worm", "MAXBREAK": -1}]})", "ENEMYs[0].MAXBREAK", "below 0"},
        {"not JSON", R"({"ENEMYs": [)", "", "not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto path = Write("EnemyObject.json", c.json);
        EnemyObject sheet;
        sheet.ENEMYs.resize(1);  // what was loaded before stays
        auto errors = LoadEnemyObject(path, items, sheet);
        ASSERT_EQ(errors.size(), 1u) << Messages(errors);
        EXPECT_EQ(errors[0].file, path);
        EXPECT_EQ(errors[0].field, c.field);
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].message;
        // Still the one row put in before the call. In the duplicate case two good rows come
        // before the fault, and neither may have been added.
        EXPECT_EQ(sheet.ENEMYs.size(), 1u);
    }
}

// Three loads go into the same CharaObject in this order: a good sheet, then two refused ones, so
// that the rows of the first can be seen to survive.
TEST_F(RecordAssetFiles, CharacterTemplatesRefuseRepeatedRowsAndUnknownItems) {
    auto good = Write("Chara.json", R"({"Charas": [
        {"ID": 8, "NAME": "ヤクモ", "WEAPON_M": 1001, "WEAPON_S": 1031, "ARMOR_A": 2001, "ABILITY": []},
        {"ID": 0, "NAME": "ウツワ"}]})");
    CharaObject charas;
    auto errors = LoadCharaObject(good, items, charas);
    ASSERT_TRUE(errors.empty()) << Messages(errors);
    ASSERT_TRUE(charas.Find(8));
    EXPECT_EQ(ITEM::ItemMonoRefId(charas.Find(8)->WEAPON_S), 1031);
    // Row 0 names no ACCE_2, so that reference is empty. 0 is an ordinary id that Find returns a
    // row for, while 3 is in no row and gives null.
    EXPECT_FALSE(charas.Find(0)->ACCE_2);
    EXPECT_FALSE(charas.Find(3));

    auto repeated = Write("Chara.json", R"({"Charas": [{"ID": 8}, {"ID": 3}, {"ID": 8}]})");
    errors = LoadCharaObject(repeated, items, charas);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "Charas[2].ID");
    EXPECT_EQ(charas.Charas.size(), 2u);  // the good rows stay

    // 1001 is a known item and 3501 is not, so the error has to point at the second element of the
    // list, DRIVER[1].
    auto unknown = Write("Chara.json", R"({"Charas": [{"ID": 8, "DRIVER": [1001, 3501]}]})");
    errors = LoadCharaObject(unknown, items, charas);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "Charas[0].DRIVER[1]");
    // The full description also carries the path, so a log line alone tells which sheet to open.
    EXPECT_NE(errors[0].Describe().find(unknown), std::string::npos);
}

TEST(WaveLists, AnEnemyWithoutASheetRowIsReportedAtItsPlace) {
    EnemyObject sheet;
    sheet.ENEMYs.resize(1);
    sheet.ENEMYs[0].ID = ENEMYID::Worm;
    std::vector<EV::ENEMYIDPOSGROUP> waves(2);
    waves[0].ENEMYs.resize(2);
    waves[0].ENEMYs[0].ENEMYID = ENEMYID::Worm;
    waves[0].ENEMYs[1].ENEMYID = ENEMYID::Worm;
    waves[1].ENEMYs.resize(2);
    waves[1].ENEMYs[0].ENEMYID = ENEMYID::Worm;
    waves[1].ENEMYs[1].ENEMYID = ENEMYID::SoulEater;
    // The last argument is a prefix for the place of the error: wave 1, enemy 1 becomes
    // "DGs[0].BASEENEMYGROUPs" plus "[1].ENEMYs[1].ENEMYID". The three Worm entries have a sheet
    // row and give no error.
    auto errors = ValidateWaveEnemies(waves, sheet, "world/DungeonObject.json", "DGs[0].BASEENEMYGROUPs");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].field, "DGs[0].BASEENEMYGROUPs[1].ENEMYs[1].ENEMYID");
    EXPECT_NE(errors[0].message.find("SoulEater"), std::string::npos);
}

// Nothing is loaded here, so the values come from the structs' own initialisers.
TEST(WaveLists, NewWaveEntriesStartAtLevelOneAndGroupsAlwaysOffered) {
    EV::ENEMYIDPOS e;
    EXPECT_EQ(e.LV, 1);
    EXPECT_EQ(e.ENEMYID, ENEMYID::NONE);
    EV::ENEMYIDPOSGROUP g;
    EXPECT_FLOAT_EQ(g.CON_SPONE_RATE, 1.0f);
    EXPECT_EQ(g.CON_CLEARE_CUT, CUT::ECUTID::NONE);
    EXPECT_EQ(g.CON_FLOOR, 0);
    EXPECT_TRUE(g.FORCE_DROP.empty());
}

}  // namespace
