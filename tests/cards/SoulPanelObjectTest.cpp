// The card master table: cards authored with few fields, the first-match lookup, names, and the authoring tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include <unistd.h>

#include "cards/records/SoulPanelObject.h"
#include "engine/io/Record.h"
#include "engine/io/TextFile.h"

namespace {
using EL = CharaData::EELEMNT;
using CR = CharaData::ECRUSH;

// Fields other than kind and name keep the SoulPanel defaults, and the expected totals below
// depend on that: a plain card has Mag 1 and TotalHit 1.
SoulPanel Card(ESPID kind, const std::string& name) {
    SoulPanel sp;
    sp.SPID = kind;
    sp.NAME = name;
    return sp;
}

// The hit number counts from 1, so Override(3, 2) on a three-hit card changes its last hit. An
// omitted element is NO.
FXEX Override(int hit, float mag, EL element = EL::NO) {
    FXEX ex;
    ex.ExHitNumber = hit;
    ex.ExORMag = mag;
    ex.ELEMNT = element;
    return ex;
}
}  // namespace

TEST(SoulPanelRecord, ACardAuthoredWithOnlyItsKindTakesTheAuthoringDefaults) {
    SoulPanel sp;
    // ReadRecord gives a false result on success, hence ASSERT_FALSE. The single empty object in
    // FXEXs must still produce one entry, filled wholly from defaults.
    ASSERT_FALSE(ReadRecord(OrderedJson::parse(R"({"SPID": "KICK", "FXEXs": [{}]})"), sp, EnumForm::Name));
    ASSERT_EQ(sp.FXEXs.size(), 1u);
    EXPECT_EQ(sp.SPID, ESPID::KICK);
    // The exchange kind does not follow SPID: a KICK card that names none still reads PUNCH.
    EXPECT_EQ(sp.SPID_EXCHANGE, ESPID::PUNCH);
    EXPECT_FLOAT_EQ(sp.TotalMag, 0);
    EXPECT_FLOAT_EQ(sp.Mag, 1);
    EXPECT_EQ(sp.TotalHit, 1);
    EXPECT_EQ(sp.COST, 10);
    EXPECT_FLOAT_EQ(sp.MsgWaitDuration, 0.1f);
    EXPECT_FLOAT_EQ(sp.ENEMYEFFECTWAIT, 0.6f);
    EXPECT_TRUE(sp.MsgLoop);
    EXPECT_TRUE(sp.HitStopFlg);
    EXPECT_FLOAT_EQ(sp.FXSIZE, 1);
    EXPECT_FLOAT_EQ(sp.ENEMYMAG, 1);
    EXPECT_FLOAT_EQ(sp.SPDper, 1);
    EXPECT_EQ(sp.SPRITE_CENTER3_COLOR, Color::white());
    EXPECT_EQ(sp.ESPSTATUS, ESPSTATUS::ATK);
    EXPECT_EQ(sp.KIND, KIND::DMG);
    EXPECT_EQ(sp.SPTYPE, ESPTYPE::NORMAL);
    EXPECT_EQ(sp.STATE, CharaData::ESTATE::CLEAR);

    const FXEX& ex = sp.FXEXs[0];
    EXPECT_EQ(ex.ExHitNumber, 0);
    EXPECT_FLOAT_EQ(ex.ExORMag, 1);
    EXPECT_EQ(ex.COST, 10);  // an override starts as a fresh card
}

TEST(SoulPanelRecord, StoresKindsAndEnumerationsByNameInAssets) {
    SoulPanel sp = Card(ESPID::BMIRAGE, "ミラージュ");
    sp.SPID_EXCHANGE = ESPID::MIRAGE;
    sp.ELEMNT = EL::WIND;
    sp.FXEXs.push_back(Override(2, 1.5f, EL::ICE));
    // EnumForm::Name applies at each depth, so the element inside an FXEXs entry is written as a
    // word too, while plain numbers such as ExHitNumber stay numbers.
    OrderedJson j = WriteRecord(sp, EnumForm::Name);
    EXPECT_EQ(j["SPID"], "BMIRAGE");
    EXPECT_EQ(j["SPID_EXCHANGE"], "MIRAGE");
    EXPECT_EQ(j["ELEMNT"], "WIND");
    EXPECT_EQ(j["FXEXs"][0]["ELEMNT"], "ICE");
    EXPECT_EQ(j["FXEXs"][0]["ExHitNumber"], 2);
    // The same record in Number form carries the kind's numeric value, so changing BMIRAGE's value
    // in the enumeration breaks this line even though the name form still passes.
    EXPECT_EQ(WriteRecord(sp, EnumForm::Number)["SPID"], 531);

    SoulPanel back;
    ASSERT_FALSE(ReadRecord(j, back, EnumForm::Name));
    // The round trip compares the two JSON texts' values rather than the records, so it covers the
    // fields that WriteRecord emits.
    EXPECT_EQ(WriteRecord(back, EnumForm::Name), j);
}

TEST(SoulPanelLookup, FirstRecordInListOrderIsTheKindsRecord) {
    SoulPanelObject table;
    // SLASH is entered twice on purpose. Duplicates are allowed in the list, and the earlier one
    // hides the later.
    table.SPs = {Card(ESPID::HEAT, "ヒート"), Card(ESPID::SLASH, "first"), Card(ESPID::SLASH, "second")};
    ASSERT_NE(table.Find(ESPID::SLASH), nullptr);
    EXPECT_EQ(table.Find(ESPID::SLASH)->NAME, "first");
    // Find returns a pointer into SPs, not a copy. Anything that reallocates or sorts the list can
    // leave such a pointer dangling or aimed at another card.
    EXPECT_EQ(table.Find(ESPID::SLASH), &table.SPs[1]);
    EXPECT_EQ(table.Find(ESPID::END), nullptr);
}

TEST(SoulPanelLookup, DisplayNameIsJapaneseNameOrTheLanguagesEntry) {
    SoulPanelObject table;
    SoulPanel heat = Card(ESPID::HEAT, "ヒート");
    // Japanese comes from NAME, so NAMEs holds only the other languages. The second ENGLISH entry
    // checks that the first match wins here as well.
    heat.NAMEs = {{ELANG::ENGLISH, "Heat"}, {ELANG::FRENCH, "Chaleur"}, {ELANG::ENGLISH, "Later"}};
    table.SPs = {heat};
    EXPECT_EQ(table.DisplayName(ESPID::HEAT, ELANG::JAPANESE), "ヒート");
    EXPECT_EQ(table.DisplayName(ESPID::HEAT, ELANG::ENGLISH), "Heat");
    EXPECT_EQ(table.DisplayName(ESPID::HEAT, ELANG::FRENCH), "Chaleur");
    // A card without an entry for the language gives an empty string and does not fall back to the
    // Japanese name; a kind without a record, as on the next line, gives the same.
    EXPECT_EQ(table.DisplayName(ESPID::HEAT, ELANG::KOREAN), "");
    EXPECT_EQ(table.DisplayName(ESPID::ICE, ELANG::JAPANESE), "");
}

TEST(SoulPanelTools, MAGsetDerivesTotalPowerFromHitsAndOverrides) {
    SoulPanelObject table;
    SoulPanel three = Card(ESPID::SHIRANUI, "three");
    three.TotalHit = 3;
    // Mag applies to each hit without an override: hits 1 and 2 count 1.2 each and hit 3 counts 2,
    // which sums to 4.4.
    three.Mag = 1.2f;
    three.FXEXs = {Override(3, 2)};
    SoulPanel plain = Card(ESPID::SLASH, "plain");
    SoulPanel heal = Card(ESPID::HEAL, "heal");
    heal.Mag = 0;
    // The list starts with the strongest card last, so the checks by index also prove that MAGset
    // reorders it.
    table.SPs = {plain, heal, three};

    table.MAGset();
    ASSERT_EQ(table.SPs.size(), 3u);
    EXPECT_EQ(table.SPs[0].NAME, "three");         // sorted strongest first
    // A tolerance is used because 1.2f has no exact binary value and the error is carried through
    // the sum.
    EXPECT_NEAR(table.SPs[0].TotalMag, 44, 1e-4);  // 10 x (2 + 1.2 x 2)
    EXPECT_EQ(table.SPs[1].NAME, "plain");
    EXPECT_FLOAT_EQ(table.SPs[1].TotalMag, 10);
    // Mag 0 makes the whole product 0, so the healing card sinks to the end of the list.
    EXPECT_FLOAT_EQ(table.SPs[2].TotalMag, 0);
}

TEST(SoulPanelTools, MAGsetTakesTheLastOverridesElementForTheArtIcon) {
    SoulPanelObject table;
    SoulPanel mixed = Card(ESPID::UTSUSEMIXFIRE, "mixed");
    mixed.ELEMNT = EL::VOLT;
    mixed.TotalHit = 2;
    // Both hits are overridden with different elements, and the card's own VOLT differs from both,
    // so the result shows which source was used.
    mixed.FXEXs = {Override(1, 1, EL::FLAME), Override(2, 1, EL::ICE)};
    SoulPanel own = Card(ESPID::HEAT, "own");
    own.ELEMNT = EL::FLAME;
    // DARK is a stale value that MAGset must overwrite: with no overrides the icon takes the
    // card's own ELEMNT, here FLAME.
    own.UNIONELEMENT = EL::DARK;
    table.SPs = {mixed, own};

    table.MAGset();
    // Looked up by kind because MAGset also sorts, so positions in SPs are not to be relied on
    // after it.
    EXPECT_EQ(table.Find(ESPID::UTSUSEMIXFIRE)->UNIONELEMENT, EL::ICE);
    EXPECT_EQ(table.Find(ESPID::HEAT)->UNIONELEMENT, EL::FLAME);
}

TEST(SoulPanelTools, SortsOrderByTheirKey) {
    SoulPanelObject table;
    // The four cards have different keys in each of the sorts below, so no expected order depends
    // on how ties are settled.
    auto make = [](ESPID kind, float mag, CR crush, EL element) {
        SoulPanel sp = Card(kind, std::string(EnumName(kind)));
        sp.TotalMag = mag;
        sp.CRUSH = crush;
        sp.ELEMNT = element;
        return sp;
    };
    table.SPs = {make(ESPID::HEAT, 10.4f, CR::NO, EL::FLAME), make(ESPID::SHOT, 30, CR::SHOT, EL::NO),
                 make(ESPID::SLASH, 10.6f, CR::SLASH, EL::VOLT), make(ESPID::PUNCH, 2, CR::STRIKE, EL::ICE)};
    // Captures the table by reference and reads it at each call, so it reports the order left by
    // the latest sort. The sorts work on SPs in place, each starting from the previous result.
    auto order = [&] {
        std::vector<ESPID> kinds;
        for (const auto& sp : table.SPs) kinds.push_back(sp.SPID);
        return kinds;
    };

    table.MAGSort();  // by rounded power: 30, 11, 10, 2
    // 10.6 rounds to 11 and 10.4 to 10, so SLASH stays ahead of HEAT after rounding.
    EXPECT_EQ(order(), (std::vector<ESPID>{ESPID::SHOT, ESPID::SLASH, ESPID::HEAT, ESPID::PUNCH}));
    table.IDSort();
    EXPECT_EQ(order(), (std::vector<ESPID>{ESPID::PUNCH, ESPID::SLASH, ESPID::HEAT, ESPID::SHOT}));
    table.CRUSHSort();
    // The crush and element sorts both put NO first: HEAT leads here, and SHOT leads after the
    // element sort.
    EXPECT_EQ(order(), (std::vector<ESPID>{ESPID::HEAT, ESPID::SLASH, ESPID::PUNCH, ESPID::SHOT}));
    table.ELEMENTSort();
    EXPECT_EQ(order(), (std::vector<ESPID>{ESPID::SHOT, ESPID::HEAT, ESPID::PUNCH, ESPID::SLASH}));
}

TEST(SoulPanelTools, MAGSortTreatsPowersRoundingAlikeAsEqual) {
    // 10.5 rounds to 10 (halves to even), so it ties with 10.2 and both stay below 10.6.
    SoulPanelObject table;
    // If 10.5 were rounded up to 11, PUNCH would tie with KICK and, being entered first, could
    // stay in front of it. Only the leader is checked, since the order of the tied pair is not
    // part of the rule.
    for (auto [kind, mag] : {std::pair{ESPID::PUNCH, 10.5f}, {ESPID::KICK, 10.6f}, {ESPID::SLASH, 10.2f}}) {
        SoulPanel sp = Card(kind, "");
        sp.TotalMag = mag;
        table.SPs.push_back(sp);
    }
    table.MAGSort();
    EXPECT_EQ(table.SPs[0].SPID, ESPID::KICK);
}

TEST(SoulPanelTools, SetEnemyWaitStepsByBannerTime) {
    struct Case {
        float banner, before, after;
    };
    // Each step includes its lower bound and excludes the next: 1 and 1.99 give 1.2, while 2 gives
    // 1.5. A starting wait of 9 matches no step, so 9 afterwards proves the field was left alone,
    // as it is for 0, for negative banners and from 5 upwards.
    const Case cases[] = {
        {0.5f, 9, 0.6f}, {0.99f, 9, 0.6f}, {1, 9, 1.2f},    {1.99f, 9, 1.2f}, {2, 9, 1.5f},
        {3, 9, 2.5f},    {3.5f, 9, 2.5f},  {4, 9, 3.5f},    {4.99f, 9, 3.5f}, {5, 9, 9},
        {0, 9, 9},       {-1, 9, 9},       {7, 0.6f, 0.6f},
    };
    for (const auto& c : cases) {
        SoulPanelObject table;
        SoulPanel sp;
        sp.MsgWaitDuration = c.banner;
        sp.ENEMYEFFECTWAIT = c.before;
        table.SPs = {sp};
        table.SetEnemyWait();
        EXPECT_FLOAT_EQ(table.SPs[0].ENEMYEFFECTWAIT, c.after) << "banner " << c.banner;
    }
}

TEST(SoulPanelTools, WaitSetTakesClipLengthsAndLogsMissingClips) {
    SoulPanelObject table;
    SoulPanel slash = Card(ESPID::SLASH, "スラッシュ");
    slash.ACT = "SLASH";
    SoulPanel missing = Card(ESPID::HEAT, "ヒート");
    missing.ACT = "CAST";
    missing.MsgWaitDuration = 2;
    missing.ENEMYEFFECTWAIT = 1.5f;
    // This card has no ACT set. It must not be looked up or logged, yet its banner time is still
    // reset from 3 to 0.
    SoulPanel none = Card(ESPID::END, "");
    none.MsgWaitDuration = 3;
    table.SPs = {slash, missing, none};

    // Only SLASH has a clip, so the lookup for CAST returns nullopt and takes the missing-clip
    // path.
    std::map<std::string, float> clips = {{"Animations/animations/SLASH", 1.234f}};
    std::vector<std::string> asked;
    std::ostringstream log;
    table.WiatSet(
        [&](const std::string& path) -> std::optional<float> {
            // Records each request, so the test can check the exact paths, their order and that no
            // path is built for the card without an ACT.
            asked.push_back(path);
            auto it = clips.find(path);
            return it == clips.end() ? std::nullopt : std::optional<float>(it->second);
        },
        log);

    EXPECT_EQ(asked, (std::vector<std::string>{"Animations/animations/SLASH", "Animations/animations/CAST"}));
    // The clip length is first cut to two decimals, 1.234 to 1.23, before 0.2 is taken off.
    EXPECT_NEAR(table.SPs[0].MsgWaitDuration, 1.03f, 1e-5);  // 1.23 - 0.2
    // WiatSet runs the enemy wait step after the banner times are set: 1.03 falls in the step from
    // 1 to 2, which gives 1.2.
    EXPECT_FLOAT_EQ(table.SPs[0].ENEMYEFFECTWAIT, 1.2f);     // then the enemy waits follow
    EXPECT_FLOAT_EQ(table.SPs[1].MsgWaitDuration, 0);
    EXPECT_FLOAT_EQ(table.SPs[1].ENEMYEFFECTWAIT, 1.5f);  // a wait of 0 leaves it
    EXPECT_FLOAT_EQ(table.SPs[2].MsgWaitDuration, 0);
    // A found clip logs the name and the new time, a missing one the name and a fixed text. The
    // names follow list order.
    EXPECT_EQ(log.str(), "スラッシュ1.03\nヒートis not found!\n");
}

TEST(SoulPanelTools, UnionFlagResetClearsEveryArtFlag) {
    SoulPanelObject table;
    table.SPs = {Card(ESPID::ASHURA, ""), Card(ESPID::SLASH, "")};
    table.SPs[0].UNIONFLG = true;
    table.UNIONFLG_RESET();
    EXPECT_FALSE(table.SPs[0].UNIONFLG);
    EXPECT_FALSE(table.SPs[1].UNIONFLG);
}

TEST(SoulPanelTools, CheckSpriteListsTheSetFaceLayersInFieldOrder) {
    SoulPanelObject table;
    SoulPanel sp = Card(ESPID::SLASH, "スラッシュ");
    // The footer is assigned first but must be logged last, which shows that the order comes from
    // the record's fields and not from the assignments.
    sp.SPRITE_FOOTTER = "SoulBit/Footer/NORMAL";
    sp.SPRITE_BACK = "SoulBit/Back";
    sp.SPRITE_CENTER3 = "SoulBit/Center/SLASH";
    // The second card leaves its layers at their defaults and must add nothing to the log, not
    // even a heading.
    table.SPs = {sp, Card(ESPID::END, "")};
    std::ostringstream log;
    table.CheckSprite(log);
    EXPECT_EQ(log.str(),
              "--スラッシュ--------------\n"
              "SPRITE_BACK:Back\n"
              "SPRITE_CENTER3:SLASH\n"
              "SPRITE_FOOTTER:NORMAL\n"
              "----------------\n");
}

TEST(SoulPanelTools, OutCSVAppendsKindNamesAndNamesBesideTheFolder) {
    SoulPanelObject table;
    table.SPs = {Card(ESPID::HEAT, "ヒート"), Card(ESPID::DEF100, ""), Card(ESPID::END, "おわり")};
    // A card without a name keeps its row with nothing after the comma, and a card of kind END is
    // exported like the others.
    EXPECT_EQ(table.CSVText(), "ID,NAME\nHEAT,ヒート\nDEF100,\nEND,おわり\n");

    // The process id keeps test runs in parallel apart, and remove_all clears what an earlier run
    // with the same id may have left.
    auto root = std::filesystem::temp_directory_path() / ("sv_cards_csv_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "work");
    std::tm when{};
    // std::tm counts years from 1900 and months from 0, so these fields mean 2 January 2026,
    // 03:04:05. The file name pads each part to two digits.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 0;
    when.tm_mday = 2;
    when.tm_hour = 3;
    when.tm_min = 4;
    when.tm_sec = 5;
    std::ostringstream log;
    auto file = table.OutCSV(root / "work", when, log);
    ASSERT_TRUE(file) << log.str();
    // The file lands in the parent of the folder passed in. weakly_canonical resolves any ".." in
    // the returned path so that it can be compared.
    EXPECT_EQ(std::filesystem::weakly_canonical(*file), root / "SOULBIT_20260102030405.csv");
    ASSERT_TRUE(table.OutCSV(root / "work", when, log));  // the same second appends
    std::string text;
    ASSERT_TRUE(TextFile::ReadAll(file->string(), text));
    // Appending repeats the header too: the file holds the complete text twice, not one header
    // with the rows doubled.
    EXPECT_EQ(text, table.CSVText() + table.CSVText());

    // The parent folder here does not exist and OutCSV does not create it, so the call returns an
    // empty result and logs the reason.
    EXPECT_FALSE(table.OutCSV(root / "missing" / "deeper", when, log));
    EXPECT_NE(log.str().find("could not write"), std::string::npos);
    std::filesystem::remove_all(root);
}
