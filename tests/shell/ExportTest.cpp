// The authoring dumps: their exact lines, their files beside the working folder, and the talk tables the
// talk exports reseed without losing translations.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "cutscenes/authoring/CutSceneExports.h"
#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/TextFile.h"
#include "items/records/ItemMonoObject.h"
#include "shell/authoring/CutSceneTalkExport.h"
#include "shell/authoring/DungeonObjectExports.h"
#include "shell/authoring/GameManagerExports.h"

namespace {
using L = ELANG;

// Builds one translation, so that tables and expected lists can be written inline. The order of a
// list of these matters, because the exports write translations in stored order.
CWORD W(ELANG lang, const std::string& word) {
    CWORD w;
    w.LANG = lang;
    w.WORD = word;
    return w;
}

// Builds one table row. With the default empty list the row has a base word and no translation, a
// case the dumps have to write too.
CCHANGE Entry(const std::string& base, std::vector<CWORD> words = {}) {
    CCHANGE c;
    c.BASEWORD = base;
    c.WORDs = std::move(words);
    return c;
}

// A failed read is recorded as a test failure that names the file, yet the function still returns,
// so the caller's comparison then runs on whatever text there is.
std::string Read(const std::filesystem::path& file) {
    std::string text;
    EXPECT_TRUE(TextFile::ReadAll(file.string(), text)) << file;
    return text;
}

// A work folder inside a fresh temporary folder, and a fixed clock.
class Dumps : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test processes running side by side out of each
        // other's folders. Clearing the folder first matters because the exports append to a file
        // that already exists, so a leftover would change the expected text.
        root =
            std::filesystem::temp_directory_path() / ("sv_export_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "work");
        // This moment gives the stamp 20260304050607 in the dumps' file names. As the clock stands
        // still, two exports in one test get the same stamp and can meet in one file.
        DateTime::SetNowSource([] { return DateTime(2026, 3, 4, 5, 6, 7); });
        Debug::SetEcho(false);
        // Starts the captured log empty, so a test can check an exact number of errors.
        Debug::ClearCaptured();
    }
    // The clock source and the echo switch are set through static calls and outlive the fixture,
    // so both are put back for the tests that follow.
    void TearDown() override {
        DateTime::SetNowSource({});
        Debug::SetEcho(true);
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST(DumpTexts, WordTableRowsFollowTheHeaderWithEveryTranslationBehindThePrevious) {
    // Three rows cover the cases: one translation, none, and two. A row without translations still
    // ends with its comma, a line break inside a word is written as a backslash and an n so that
    // the row stays on one line, and the second translation starts right behind the first with no
    // separator, as in linesFRENCH.
    const std::string text =
        GameManagerExports::CCHANGEText({Entry("ガード", {W(L::ENGLISH, "Guard")}), Entry("ない"),
                                         Entry("二行\nの", {W(L::ENGLISH, "two\nlines"), W(L::FRENCH, "deux")})});
    EXPECT_EQ(text,
              "BASE,LANG,ENGLISH\n"
              "ガード,ENGLISH,Guard\n"
              "ない,\n"
              "二行\\nの,ENGLISH,two\\nlinesFRENCH,deux\n");
}

TEST(DumpTexts, BattleTalkWritesFourteenMomentsInTheirOrderWithTheSheetLabels) {
    CTALKDATA t;
    t.ID = 8;
    t.LANG = L::FRENCH;
    // The lists are filled in a different order from the expected lines, which shows that the
    // sheet's order comes from the export. The two link lists share one label, with LINKDs ahead
    // of LINKs, and the two attack lines keep their own order under a repeated label.
    t.TALK_BATTLE_READYs = {"Prêt\n!"};
    t.TALK_BATTLE_ATTACKs = {"Ha", "Hop"};
    t.TALK_BATTLE_LINKDs = {"L2"};
    t.TALK_BATTLE_LINKs = {"L1"};
    // Filled on purpose: the expected text has no row for this list.
    t.TALK_BATTLE_WINs = {"never written"};
    t.TALK_ALTANATEs = {"Alt"};
    EXPECT_EQ(GameManagerExports::CTALKDATAText({t}),
              "ID,LANG,PART,WORD\n"
              "8,FRENCH,オルタネイション発動時,Alt\n"
              "8,FRENCH,攻撃時,Ha\n"
              "8,FRENCH,攻撃時,Hop\n"
              "8,FRENCH,連携時,L2\n"
              "8,FRENCH,連携時,L1\n"
              "8,FRENCH,通常戦闘開始前,Prêt\\n!\n");
}

TEST(DumpTexts, TutorialMissionAndDictionaryLines) {
    SoulDataRecord::Tutorial tut;
    tut.Title = "カード";
    tut.Titles = {{L::ENGLISH, "Cards"}, {L::FRENCH, "Cartes\nà jouer"}};
    SoulDataRecord::Tutorial bare;
    bare.Title = "ひとり";
    // Each translation closes its own line, so the second title stands alone on the next one. An
    // entry without translations ends at its comma with no line break, which is why the whole text
    // ends there.
    EXPECT_EQ(GameManagerExports::TutorialText({tut, bare}), "カード,Cards\nCartes\\nà jouer\nひとり,");

    SoulDataRecord::Mission m;
    m.TITLE = "駅";
    m.STORY = "むかし,いま\nみらい";
    m.TITLEs = {{L::ENGLISH, "Station"}};
    m.STORIEs = {{L::ENGLISH, "Once, now"}};
    // The mission row has title, story and translated story. The translated title appears in the
    // dictionary row alone, between title and story.
    EXPECT_EQ(GameManagerExports::MissionText({m}), "駅,むかし,いま\\nみらい,Once, now\n");
    // In the dictionary row the comma inside the translated story becomes a Japanese one, while
    // the comma in the base story stays as it is.
    EXPECT_EQ(GameManagerExports::DictionaryText({m}), "駅,Station,むかし,いま\\nみらい,Once、 now\n");
}

TEST_F(Dumps, FilesLandBesideTheWorkFolderAndOneSecondSharesOneFile) {
    WordTables tables;
    tables.CCHANGEs = {Entry("はい", {W(L::ENGLISH, "Yes")})};
    CTALKDATA t;
    t.ID = 3;
    t.LANG = L::KOREAN;
    t.TALK_BATTLE_DEATHs = {"윽..."};
    tables.CTALKS = {t};
    GameManagerExports out;
    out.tables = &tables;
    // The exports write to the parent of this folder, so the files are read back from root and not
    // from work.
    out.workDir = root / "work";
    ASSERT_TRUE(out.ALL_CCHANGE());
    ASSERT_TRUE(out.Out_CTALKDATA(tables.CTALKS, "ignored"));
    ASSERT_TRUE(out.ALL_CTALKDATA());

    EXPECT_EQ(Read(root / "GameManager_CCHANGEs_20260304050607.csv"), "BASE,LANG,ENGLISH\nはい,ENGLISH,Yes\n\n");
    // The event table was left empty, and its file still gets written with the header alone. The
    // blank line at the end is added on writing; the text builders don't return it.
    EXPECT_EQ(Read(root / "GameManager_CEVENTSs_20260304050607.csv"), "BASE,LANG,ENGLISH\n\n");
    // One export's worth of text, header and closing blank line included. The second export
    // appends the same again and doesn't leave the header out.
    const std::string talk = "ID,LANG,PART,WORD\n3,KOREAN,戦闘不能時,윽...\n\n";
    EXPECT_EQ(Read(root / "GameManager_CTALKDATA_20260304050607.csv"), talk + talk)
        << "titled CTALKDATA whatever the title, appended within the second";
    EXPECT_EQ(out.written.size(), 6u);

    // The parent folder doesn't exist here, so no file can be opened. The export reports this with
    // a false result and one logged error.
    out.workDir = root / "missing" / "work";
    EXPECT_FALSE(out.ALL_Tutorial());
    EXPECT_EQ(Debug::CapturedCount(LogType::Error), 1u);
}

// ---------------------------------------------------------------- dungeon dumps

ITEM::ItemMonoRef Item(int id, const std::string& name, ITEM::EITEMTYPE type) {
    auto mono = std::make_shared<ITEM::ItemMonoObject>();
    mono->item.ITEMID = id;
    mono->item.NAME = name;
    mono->item.TYPE = type;
    return mono;
}

// One room with three objects, each aimed at a different sheet: the chest at the drops, the gate
// at the enemies, the clerk at the shops and the talk export. An object that strayed into another
// sheet would add a row and break the exact comparison.
DungeonObject SmallDungeon() {
    DungeonObject d;
    d.DGs.resize(1);
    d.DGs[0].NAME = "廃駅";
    d.DGs[0].ROOMs.resize(1);
    DUN::Room& room = d.DGs[0].ROOMs[0];
    room.FLOOR = 1;
    room.ROOMID = DUN::EROOMID::A;
    const auto potion = Item(6001, "ポーション", ITEM::EITEMTYPE::USE);

    DUN::RoomObj chest;
    chest.EVENT = DUN::EEVENT::OBJECT;
    // The empty slot must be passed over: the drop row names the potion once and nothing for the
    // null.
    chest.ITEMs = {potion, nullptr};
    chest.ENSLOT = 2;
    // A zero amount leaves no trace in the drop row.
    chest.MONEY = 0;
    chest.EVENTHIDE = true;
    chest.SHOW_CLEARCONCUT = {CUT::ECUTID::OPENING};

    DUN::RoomObj gate;
    gate.EVENT = DUN::EEVENT::GATE;
    gate.HIDE_CLEARCONCUT = {CUT::ECUTID::OPENING};
    gate.SHOW_TIMECATE = {ETIMECATEGORY::NIGHT};
    EV::ENEMYIDPOSGROUP group;
    group.ENEMYs.resize(2);
    group.ENEMYs[0].ENEMYID = ENEMYID::Worm;
    group.ENEMYs[1].ENEMYID = ENEMYID::Orga;
    group.FORCE_DROP = {potion};
    // This number comes out in brackets behind the forced drop, as ポーション(3) in the gate sheet.
    group.CON_FLOOR = 3;
    gate.DISASTER_ENEMYGROUPs = {group};

    DUN::RoomObj clerk;
    clerk.EVENT = DUN::EEVENT::TALK;
    clerk.TalkScripts.resize(1);
    DUN::Story hello;
    hello.text = "いらっしゃい\nませ";
    DUN::Story shop;
    shop.STORY = DUN::ESTORYCATEGORY::SHOP;
    // Same text as the greeting above. The talk export must list both, while the shop sheet takes
    // just the story with the shop category.
    shop.text = "いらっしゃい\nませ";
    shop.items = {potion, potion};
    clerk.TalkScripts[0].STORY = {hello, shop};

    room.ROOMOBJs = {chest, gate, clerk};
    return d;
}

TEST(DumpTexts, RoomDropsGatesAndShopsUnderTheirThreeHeaders) {
    const auto t = DungeonObjectExports::RoomsText(SmallDungeon());
    EXPECT_EQ(t.drops,
              "ダンジョン名,フロア,部屋ID,ドロップ品\n"
              "廃駅,1,A,USE,ポーション(2),OPENING/\n");
    // Conditions are written as lists with a slash behind every entry, so HIDE reads OPENING/ and
    // the unset SHOW list leaves its column empty.
    EXPECT_EQ(t.gates,
              "ダンジョン名,フロア,部屋ID,SHOW,HIDE,TIME,CLEARCUT,Enemy\n"
              "廃駅,1,A,,OPENING/,NIGHT/,NONE,【1】Worm/Orga/FDROP:ポーション(3)-\n");
    EXPECT_EQ(t.shops,
              "ダンジョン名,フロア,部屋ID,SHOW,HIDE,TIME,CLEARCUT,SHOP\n"
              "廃駅,1,A,,,,NONE,OBJ【1:NONE 】ポーション/ポーション/\n");
}

TEST_F(Dumps, RoomTalkReseedsTheTableKeepingTheWordsOfLinesStillSpoken) {
    const DungeonObject d = SmallDungeon();
    WordTables tables;
    // The first row belongs to a line the dungeon no longer speaks and has to disappear. The
    // second is spoken twice, so its translations must reach two rows.
    tables.COBJTALKs = {Entry("もういない", {W(L::FRENCH, "parti")}),
                        Entry("いらっしゃい\nませ", {W(L::ENGLISH, "Welcome"), W(L::FRENCH, "Bienvenue")})};
    DungeonObjectExports out;
    out.dungeons = &d;
    out._gameManager = &tables;
    out.workDir = root / "work";
    ASSERT_TRUE(out.ALL_ROOMSTALKMSG());
    // This dump has its own file name, so it doesn't append to the talk file checked below,
    // although both carry the same stamp.
    ASSERT_TRUE(out.ALL_ROOMS());

    EXPECT_EQ(Read(root / "DUNGEON_OBJECT_TALK_20260304050607.csv"),
              "廃駅,1,A,いらっしゃい\\nませ\n廃駅,1,A,いらっしゃい\\nませ\n\n");
    ASSERT_EQ(tables.COBJTALKs.size(), 2u) << "one row per line, in order";
    for (const auto& row : tables.COBJTALKs) {
        EXPECT_EQ(row.BASEWORD, "いらっしゃい\nませ");
        EXPECT_EQ(row.WORDs, (std::vector<CWORD>{W(L::ENGLISH, "Welcome"), W(L::FRENCH, "Bienvenue")}));
    }
    const std::string rooms = Read(root / "DUNGEON_A_20260304050607.csv");
    EXPECT_EQ(rooms.find("ダンジョン名,フロア,部屋ID,ドロップ品\n"), 0u);
    // The three sheets share one file. The two line breaks before a header are the end of the
    // previous sheet's last row and a blank line between sheets.
    EXPECT_NE(rooms.find("\n\nダンジョン名,フロア,部屋ID,SHOW,HIDE,TIME,CLEARCUT,Enemy\n"), std::string::npos);
    EXPECT_NE(rooms.find("\n\nダンジョン名,フロア,部屋ID,SHOW,HIDE,TIME,CLEARCUT,SHOP\n"), std::string::npos);
}

TEST_F(Dumps, CutTalkExportKeepsTheTranslationsItDumpsAndSeedsNewLinesWithAnEmptyEnglishWord) {
    CutSceneObject cuts;
    cuts.CSs.resize(1);
    cuts.CSs[0].CID = CUT::ECUTID::OPENING;
    cuts.CSs[0].NAME = "はじまり";
    CUT::Behavior talk;
    talk.TYPE = CUT::EBHAVIORTYPE::TALK;
    talk.CHARAID = 8;
    talk.TALKSCRIPT = "ここは\nどこだ？";
    // A talk step with an empty script must give neither a dumped line nor a table row.
    CUT::Behavior silent = talk;
    silent.TALKSCRIPT = "";
    CUT::Behavior script = talk;
    script.TYPE = CUT::EBHAVIORTYPE::TALKSCRIPTS;
    script.CHARAID = 0;
    script.TALKSCRIPT = "めをさましたか。";
    // This copy still carries the talk text but has another type, so it shows that the type
    // decides and not the presence of text.
    CUT::Behavior item = talk;
    item.TYPE = CUT::EBHAVIORTYPE::GETITEM;
    cuts.CSs[0].BEHAVIORs = {talk, silent, script, item};

    WordTables tables;
    // The first row matches a line still in the scene and keeps both its words. The second matches
    // none and is dropped when the table is rebuilt.
    tables.CCUTTALKs = {Entry("ここは\nどこだ？", {W(L::ENGLISH, "Where am I?"), W(L::KOREAN, "여기는?")}),
                        Entry("消えた台詞", {W(L::ENGLISH, "gone")})};
    CutSceneTalkExport out;
    out.cuts = &cuts;
    out._gameManager = &tables;
    out.workDir = root / "work";
    ASSERT_TRUE(out.OutTALK());

    EXPECT_EQ(Read(root / "CUTSCENE_TALK_20260304050607.csv"),
              "OPENING,はじまり,8,ここは\\nどこだ？\nOPENING,はじまり,0,めをさましたか。\n\n");
    ASSERT_EQ(tables.CCUTTALKs.size(), 2u);
    EXPECT_EQ(tables.CCUTTALKs[0].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "Where am I?"), W(L::KOREAN, "여기는?")}));
    EXPECT_EQ(tables.CCUTTALKs[1].BASEWORD, "めをさましたか。");
    // A line new to the table gets one blank English word, not an empty list.
    EXPECT_EQ(tables.CCUTTALKs[1].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "")}));
}

TEST_F(Dumps, CutDropOverviewListsBattleDropsAndGiftsAndQuotesFieldsWithCommas) {
    CutSceneObject cuts;
    cuts.CSs.resize(2);
    cuts.CSs[0].CID = CUT::ECUTID::OPENING;
    cuts.CSs[0].NAME = "はじまり, そして";
    CUT::Behavior battle;
    battle.TYPE = CUT::EBHAVIORTYPE::BATTLE;
    EV::ENEMYIDPOSGROUP wave;
    // The number in brackets behind a battle drop, ポーション(2). A gift takes its number from
    // SORTINGORDER instead, which gives エーテル(3).
    wave.CON_FLOOR = 2;
    wave.FORCE_DROP = {Item(6001, "ポーション", ITEM::EITEMTYPE::USE)};
    // The second wave has no drops and still gets its own empty [G:] group in the row.
    battle.ENMEYGROUPs = {wave, EV::ENEMYIDPOSGROUP{}};
    CUT::Behavior gift;
    gift.TYPE = CUT::EBHAVIORTYPE::GETITEM;
    gift.SORTINGORDER = 3;
    gift.GETITEMs = {Item(6002, "エーテル", ITEM::EITEMTYPE::USE)};
    cuts.CSs[0].BEHAVIORs = {battle, gift};
    cuts.CSs[1].CID = CUT::ECUTID::OPENING;
    cuts.CSs[1].NAME = "しずか";

    CutSceneExports out;
    out.cuts = &cuts;
    out.workDir = root / "work";
    ASSERT_TRUE(out.OutCSV());
    const std::string text = Read(root / "CUTSCENE_A_20260304050607.csv");
    // The header is cut off at the first line break and checked by its first nine characters, so
    // the rows can be compared exactly without repeating all the column names.
    const std::string header = text.substr(0, text.find('\n') + 1);
    EXPECT_EQ(header.substr(0, 9), "NAME,MAXH");
    EXPECT_EQ(text.substr(header.size()),
              "OPENING,\"はじまり, そして\",[G:E:ポーション(2)/]/[G:]/エーテル(3)/\n"
              "OPENING,しずか,\n\n");
    // A field with quotes is wrapped in quotes and its inner ones are doubled, the usual CSV
    // escaping.
    EXPECT_EQ(CutSceneExports::Field("a \"b\""), "\"a \"\"b\"\"\"");
}

TEST_F(Dumps, RenumberingGivesEveryStepTensInItsOrder) {
    CutSceneObject cuts;
    cuts.CSs.resize(1);
    cuts.CSs[0].BEHAVIORs.resize(3);
    // The old numbers run backwards, 7 before 3, so sorting by them would swap the first two
    // steps. Numbers follow the position instead: index 0 gets 10, index 1 gets 20, index 2 gets
    // 30. The type set on the last step shows that it hasn't moved.
    cuts.CSs[0].BEHAVIORs[0].BSEQ = 7;
    cuts.CSs[0].BEHAVIORs[1].BSEQ = 3;
    cuts.CSs[0].BEHAVIORs[2].TYPE = CUT::EBHAVIORTYPE::TALK;
    CutSceneExports::SetBSEQandSORT(cuts);
    const auto& steps = cuts.CSs[0].BEHAVIORs;
    EXPECT_EQ(steps[0].BSEQ, 10);
    EXPECT_EQ(steps[1].BSEQ, 20);
    EXPECT_EQ(steps[2].BSEQ, 30);
    EXPECT_EQ(steps[2].TYPE, CUT::EBHAVIORTYPE::TALK) << "the order is kept";
}

}  // namespace
