// The card assets as the game loads them at start-up, and the checks that refuse broken data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "cards/records/SoulPanelAssets.h"

namespace {
// Loads, checks and writes the card table and the fusion recipes, and compares the reported errors
// with the exact place they should name. The shipped data is read straight from the source tree,
// while the fixture tests write small files into a temporary folder and load those. LoadCardAssets
// hands back a list of errors: a table that cannot be read gives a single one, and a readable
// table with gaps gives one for each gap. The last tests check kinds used by other data files and
// the round trip through the writer.
const std::filesystem::path kShipped = std::filesystem::path(SV_SOURCE_DIR) / "assets";

// A throw-away assets folder holding the given card files.
class CardFixture : public ::testing::Test {
protected:
    // The process number keeps test programs running at the same time out of each other's folder.
    // Tests within one process share the path, which is why it is cleared before and after each.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sv_cards_assets_" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(root);
        // The folder has to exist first, because opening an ofstream does not create missing
        // directories.
        std::filesystem::create_directories(root / "cards");
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    void Write(const char* relative, const std::string& text) {
        // Binary mode keeps the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete before a load, and a second call replaces the earlier
        // text.
        std::ofstream(root / relative, std::ios::binary) << text;
    }
    std::string TablePath() const { return (root / kSoulPanelObjectFile).string(); }
    std::string RecipePath() const { return (root / kSoulChainObjectFile).string(); }
};

// A small table that passes the checks: it has the END record, and each SPID_EXCHANGE names a kind
// with a record here. GURD turns into BGURD, and the other three exchange into themselves.
const char* kSmallTable = R"({"SPs": [
    {"NAME": "ガード", "SPID": "GURD", "KIND": "BUF", "SPID_EXCHANGE": "BGURD"},
    {"NAME": "ガード", "SPID": "BGURD", "KIND": "BUF", "SPID_EXCHANGE": "BGURD"},
    {"NAME": "スラッシュ", "SPID": "SLASH", "SPID_EXCHANGE": "SLASH"},
    {"NAME": "", "SPID": "END", "SPID_EXCHANGE": "END"}
]})";
// A valid file without recipes, so that the errors in a test can come from the table alone.
const char* kNoRecipes = R"({"SCs": []})";

// Puts the errors on separate lines for the failure message, so a wrong count also shows what was
// reported.
std::string Describe(const std::vector<RecordError>& errors) {
    std::string out;
    for (const auto& e : errors) out += e.Describe() + "\n";
    return out;
}
}  // namespace

TEST(ShippedCardData, LoadsAndValidatesWithTheKindsTheRulesName) {
    SoulPanelObject table;
    SoulChainObject recipes;
    auto errors = LoadCardAssets(kShipped, table, recipes);
    // Ends the test here with the full error list, since the lookups below need a loaded table.
    ASSERT_TRUE(errors.empty()) << Describe(errors);

    // Each guard card stands as its own B form after use.
    const std::pair<ESPID, ESPID> guards[] = {
        {ESPID::GURD, ESPID::BGURD},           {ESPID::PARRY, ESPID::BPARRY},
        {ESPID::HIGHGURD, ESPID::BHIGHGURD},   {ESPID::MIGTYGURD, ESPID::BMIGHTYGURD},
        {ESPID::STEPGURD, ESPID::BSTEPGURD},   {ESPID::MIRAGE, ESPID::BMIRAGE},
        {ESPID::CENTINEL, ESPID::BCENTINEL},   {ESPID::CRYONICS, ESPID::BCRYONICS},
        {ESPID::GAIASHELD, ESPID::BGAIASHELD}, {ESPID::DODGE, ESPID::BDODGE},
    };
    for (auto [guard, bform] : guards) {
        SCOPED_TRACE(std::string(EnumName(guard)));
        // Find gives a null pointer for a kind without a record, so this must stop the test before
        // the next line dereferences it.
        ASSERT_NE(table.Find(guard), nullptr);
        EXPECT_EQ(table.Find(guard)->SPID_EXCHANGE, bform);
        EXPECT_NE(table.Find(bform), nullptr);
    }
    // Kinds the battle deals or shows by number: environment cards, item heals, ability cards, the end marker.
    for (ESPID kind : {ESPID::DPOISON, ESPID::DSLIP, ESPID::DKANDEN, ESPID::FOODVALUEHEAL, ESPID::REPAIRKIT,
                       ESPID::CHARGE, ESPID::TARGET, ESPID::HEAL, ESPID::END})
        EXPECT_NE(table.Find(kind), nullptr) << EnumName(kind);
    EXPECT_EQ(table.Find(ESPID::DPOISON)->ESPSTATUS, ESPSTATUS::OTD);
    EXPECT_GT(table.Find(ESPID::SLASH)->TotalMag, 0);  // derived by the power tool
}

TEST_F(CardFixture, SmallTableAndRecipesLoadClean) {
    Write(kSoulPanelObjectFile, kSmallTable);
    // Both kinds named here, SLASH and GURD, have records in the small table, so the recipe check
    // finds nothing to report.
    Write(kSoulChainObjectFile, R"({"SCs": [{"FromSPIDs": [{"eSPID": "SLASH", "Count": 2}], "ToSPID": "GURD"}]})");
    SoulPanelObject table;
    SoulChainObject recipes;
    auto errors = LoadCardAssets(root, table, recipes);
    EXPECT_TRUE(errors.empty()) << Describe(errors);
    ASSERT_EQ(table.SPs.size(), 4u);
    EXPECT_EQ(table.SPs[0].KIND, KIND::BUF);
    ASSERT_EQ(recipes.SCs.size(), 1u);
    EXPECT_EQ(recipes.SCs[0].FromSPIDs[0].Count, 2);
}

TEST_F(CardFixture, MissingEndMarkerAndExchangeTargetAreReportedWithFileAndEntry) {
    // Two gaps on purpose: no END record, and GURD exchanges into BGURD, which is not listed.
    // SLASH points at itself and causes no error.
    Write(kSoulPanelObjectFile, R"({"SPs": [
        {"NAME": "スラッシュ", "SPID": "SLASH", "SPID_EXCHANGE": "SLASH"},
        {"NAME": "ガード", "SPID": "GURD", "SPID_EXCHANGE": "BGURD"}
    ]})");
    Write(kSoulChainObjectFile, kNoRecipes);
    SoulPanelObject table;
    SoulChainObject recipes;
    auto errors = LoadCardAssets(root, table, recipes);
    // Must be an ASSERT, because the checks below index both errors. The missing END concerns the
    // whole table and comes before the errors of single entries.
    ASSERT_EQ(errors.size(), 2u) << Describe(errors);
    EXPECT_EQ(errors[0].file, TablePath());
    EXPECT_EQ(errors[0].field, "SPs");
    EXPECT_NE(errors[0].message.find("END"), std::string::npos);
    // Entries count from 0, so SPs[1] is the second one. The message gives name and number of both
    // kinds, which lets the entry be found from either.
    EXPECT_EQ(errors[1].Describe(), TablePath() +
                                        ": SPs[1].SPID_EXCHANGE of GURD (100): card kind BGURD (519) has no record "
                                        "in the card table");
}

TEST_F(CardFixture, RecipeNamingAKindWithoutRecordIsReportedAtTheRecipe) {
    Write(kSoulPanelObjectFile, kSmallTable);
    Write(kSoulChainObjectFile,
          R"({"SCs": [{"FromSPIDs": [{"eSPID": "SLASH", "Count": 1}, {"eSPID": "HEAT", "Count": 1}],
                       "ToSPID": "UTSUSEMIXFIRE"}]})");
    SoulPanelObject table;
    SoulChainObject recipes;
    auto errors = LoadCardAssets(root, table, recipes);
    // SLASH has a record; HEAT and UTSUSEMIXFIRE do not. The two errors come in recipe order,
    // ingredients before the result.
    ASSERT_EQ(errors.size(), 2u) << Describe(errors);
    EXPECT_EQ(errors[0].Describe(),
              RecipePath() + ": SCs[0].FromSPIDs[1].eSPID card kind HEAT (200) has no record in the card table");
    EXPECT_EQ(errors[1].field, "SCs[0].ToSPID");
}

TEST_F(CardFixture, UnreadableTableIsReportedAndLeavesTheTableAlone) {
    // The first three texts are valid JSON with a value the field cannot take, and the last one
    // breaks off in the middle.
    struct Case {
        const char* text;
        std::string expected;  // part of the message
    } cases[] = {
        {R"({"SPs": [{"SPID": "NOSUCHCARD"}]})", "SPs[0].SPID unknown name \"NOSUCHCARD\""},
        {R"({"SPs": [{"SPID": "SLASH", "ELEMNT": "PLASMA"}]})", "SPs[0].ELEMNT unknown name \"PLASMA\""},
        {R"({"SPs": [{"SPID": "SLASH", "TotalHit": "three"}]})", "SPs[0].TotalHit expects a whole number"},
        {R"({"SPs": [)", TablePath() + ": is not valid JSON"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Write(kSoulPanelObjectFile, c.text);
        SoulPanelObject table;
        // A mark set before the load: if a failed read had already changed the table, this value
        // would be lost.
        table.IOBJ = "kept";
        SoulChainObject recipes;
        auto errors = LoadCardAssets(root, table, recipes);
        // No recipe file exists in this test, yet there is one error, so the load stops at the
        // unreadable table and does not go on to complain about the recipes.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].file, TablePath());
        EXPECT_NE(errors[0].Describe().find(c.expected), std::string::npos) << errors[0].Describe();
        EXPECT_EQ(table.IOBJ, "kept");
        EXPECT_TRUE(table.SPs.empty());
    }
    // The remaining case is a table file that is not there at all, which is reported like an
    // unreadable one.
    std::filesystem::remove(root / kSoulPanelObjectFile);
    SoulPanelObject table;
    SoulChainObject recipes;
    auto errors = LoadCardAssets(root, table, recipes);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Describe().find("missing"), std::string::npos) << errors[0].Describe();
}

TEST(CardKindUses, KindsWithoutRecordAreReportedAtTheirUse) {
    SoulPanelObject table;
    // The table is built in memory, as this check needs no files.
    table.SPs.resize(2);
    table.SPs[0].SPID = ESPID::SLASH;
    table.SPs[1].SPID = ESPID::END;
    // A use carries the kind together with the file and field that name it, and the error repeats
    // both. SLASH has a record and passes, so THRUST is the one error left.
    auto errors = CheckCardKinds(table, {{ESPID::SLASH, "items/ItemObjects.json", "ALLITEMs[0].SPITEMs[0].ESPID"},
                                         {ESPID::THRUST, "enemy/EnemyObject.json", "ENEMYs[3].DECKs[1].ESPID"}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Describe(),
              "enemy/EnemyObject.json: ENEMYs[3].DECKs[1].ESPID card kind THRUST (12) has no record in the card table");
}

TEST_F(CardFixture, WrittenTableReadsBackTheSameAndListsOnlyChangedFields) {
    SoulPanelObject table;
    table.IOBJ = "items/ItemObjects.json";
    SoulPanel sp;
    sp.SPID = ESPID::SHIRANUI;
    sp.NAME = "不知火";
    sp.TotalHit = 3;
    sp.MsgLoop = false;  // a default of true written as false must survive
    sp.SPRITE_CENTER3_COLOR = {1, 0.5f, 0.25f, 1};
    sp.NAMEs = {{ELANG::ENGLISH, "Shiranui"}};
    FXEX ex;
    ex.ExHitNumber = 3;
    ex.ELEMNT = CharaData::EELEMNT::FLAME;
    sp.FXEXs = {ex};
    sp.FXs = {FX{"SE_SLASH", "SlashFX", EFXPOS::TARGET, 0.2f}};
    // The second entry keeps its defaults except for SPID, to show how little is written for it.
    table.SPs = {sp, SoulPanel{}};
    table.SPs[1].SPID = ESPID::END;

    // These calls return an error when something goes wrong, so an empty result means success.
    ASSERT_FALSE(WriteSoulPanelObject(root, table));
    SoulPanelObject back;
    ASSERT_FALSE(ReadSoulPanelObject(root, back));
    // Comparing the written text covers all the fields the writer puts out, nested lists included,
    // without comparing them one by one.
    EXPECT_EQ(WriteRecord(back, EnumForm::Name), WriteRecord(table, EnumForm::Name));

    OrderedJson j = SoulPanelObjectToJson(table);
    // NAME and SPID are written even when the name is empty; the other fields are left out at
    // their defaults.
    EXPECT_EQ(j["SPs"][1], (OrderedJson{{"NAME", ""}, {"SPID", "END"}}));
    EXPECT_EQ(j["SPs"][0]["MsgLoop"], false);
    // COST was not set above, so it is still at its default and does not appear.
    EXPECT_FALSE(j["SPs"][0].contains("COST"));
    // ExORMag was not set above but is still listed with its 1.0, so leaving out defaults does not
    // apply to this field.
    EXPECT_EQ(j["SPs"][0]["FXEXs"][0], (OrderedJson{{"ELEMNT", "FLAME"}, {"ExHitNumber", 3}, {"ExORMag", 1.0}}));
}
