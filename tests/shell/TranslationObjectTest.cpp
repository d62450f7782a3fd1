// The translation import: one language at a time from small sheets into the word tables, the enemies,
// soul panels and items, and the battle talk.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/records/EnemyObject.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/core/Debug.h"
#include "items/records/ItemObjects.h"
#include "shell/authoring/CsvReader.h"
#include "shell/authoring/TranslationObject.h"

namespace {
using L = ELANG;
using Cells = std::map<std::string, std::string>;

// Doubles each quote and wraps the cell, so commas, quotes and line breaks stay inside one CSV
// field: a"b becomes "a""b".
std::string Quoted(const std::string& cell) {
    std::string out = "\"";
    for (char ch : cell) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
    return out + "\"";
}

// A sheet as its CSV file would hold it: the header, then each row's named cells (the others empty).
TranslationSheet Sheet(const std::string& asset, const std::vector<Cells>& rows) {
    const auto columns = TranslationSheet::ColumnsOf(asset);
    std::string text;
    for (size_t i = 0; i < columns.size(); ++i) text += (i ? "," : "") + columns[i];
    text += "\n";
    for (const auto& row : rows) {
        for (size_t i = 0; i < columns.size(); ++i) {
            // A column the row does not name is written as an empty quoted cell. The lookup goes
            // from columns to cells, so a cell under a name that is no column of the sheet is
            // dropped without notice.
            auto it = row.find(columns[i]);
            text += (i ? "," : "") + Quoted(it == row.end() ? "" : it->second);
        }
        text += "\n";
    }
    CsvReader::Table table;
    auto err = CsvReader::Parse(text, asset + ".csv", table);
    // Not a fatal assertion: those can only be used in functions returning void, and this one
    // returns the sheet.
    EXPECT_FALSE(err);
    TranslationSheet sheet;
    EXPECT_TRUE(TranslationSheet::FromTable(asset, table, asset + ".csv", sheet).empty());
    return sheet;
}

CCHANGE Entry(const std::string& base, std::vector<CWORD> words = {}) {
    CCHANGE c;
    c.BASEWORD = base;
    c.WORDs = std::move(words);
    return c;
}

CWORD W(ELANG lang, const std::string& word) {
    CWORD w;
    w.LANG = lang;
    w.WORD = word;
    return w;
}

// Messages in the order they were logged, without their type. Comparing the whole list checks
// order and wording and that nothing else was logged.
std::vector<std::string> Logged() {
    std::vector<std::string> out;
    for (const auto& e : Debug::Captured()) out.push_back(e.message);
    return out;
}

// The importer works on the fixture's own word tables and on sheets that live in the test body; it
// is handed their addresses. A test typically sets the sheet and the language, calls the
// operation, then compares the tables and the log.
class Import : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        tr._gameManager = &tables;
    }
    void TearDown() override { Debug::SetEcho(true); }
    WordTables tables;
    TranslationObject tr;
};

// ---------------------------------------------------------------- the skeleton

TEST_F(Import, ClearThenFillGivesEachEntryOneWordOfTheLanguageAtTheEnd) {
    // The old French word stands before the English one, which shows later that the new word is
    // appended, not written in place. The two equal base words show how repeated rows are shared
    // out.
    tables.CCHANGEs = {Entry("はい", {W(L::FRENCH, "vieux"), W(L::ENGLISH, "Yes")}), Entry("ガード"), Entry("ガード"),
                       Entry("いいえ", {W(L::FRENCH, "Non")}), Entry("改行\nあり")};
    const auto sheet = Sheet("Entity_system", {{{"BASE", "はい"}, {"French_fr", "Oui"}},
                                               {{"BASE", "ガード"}, {"French_fr", "Garde 1"}},
                                               {{"BASE", "ガード"}, {"French_fr", "Garde 2"}},
                                               {{"BASE", "ガード"}, {"French_fr", "Garde 3"}},  // no third entry
                                               {{"BASE", "はい"}, {"French_fr", "Encore"}},     // already given
                                               {{"BASE", "ない"}, {"French_fr", "Rien"}},       // no entry at all
                                               {{"BASE", "改行\\nあり"}, {"French_fr", "a\\nb"}}});
    tr._system_tr = &sheet;
    tr.LANGUAGE = L::FRENCH;
    tr.SetSystem();

    const auto& t = tables.CCHANGEs;
    EXPECT_EQ(t[0].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "Yes"), W(L::FRENCH, "Oui")}));
    // Rows with the same key are dealt out in order: the first fills the first matching entry, the
    // second the next. A third finds no entry left and is dropped, without a log line.
    EXPECT_EQ(t[1].WORDs, (std::vector<CWORD>{W(L::FRENCH, "Garde 1")}));
    EXPECT_EQ(t[2].WORDs, (std::vector<CWORD>{W(L::FRENCH, "Garde 2")}));
    EXPECT_TRUE(t[3].WORDs.empty()) << "the sheet has no row for it: its old word is gone";
    // The sheet holds a backslash and an n where the table has a real line break. The key is
    // converted before the lookup, and the translation before it is stored.
    EXPECT_EQ(t[4].WORDs, (std::vector<CWORD>{W(L::FRENCH, "a\nb")}));
    EXPECT_TRUE(Logged().empty());

    // Running it again replaces rather than doubles.
    tr.SetSystem();
    EXPECT_EQ(t[0].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "Yes"), W(L::FRENCH, "Oui")}));
}

TEST_F(Import, AnEmptyCellIsLoggedWithItsRawKeyAndStillImportedAsItStands) {
    tables.CEVENTSs = {Entry("廃駅"), Entry("朱雀\n一丁目")};
    const auto sheet = Sheet("Entity_area", {{{"BASE", "廃駅"}, {"Korean_ko", "   "}}, {{"BASE", "朱雀\\n一丁目"}}});
    tr._area_tr = &sheet;
    tr.LANGUAGE = L::KOREAN;
    tr.SetArea();
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"area_nullエラー:KOREAN/廃駅", "area_nullエラー:KOREAN/朱雀\\n一丁目"}));
    // Blankness only decides the log line. The cell is stored untrimmed here, unlike item names.
    EXPECT_EQ(tables.CEVENTSs[0].WORDs, (std::vector<CWORD>{W(L::KOREAN, "   ")}));
    EXPECT_EQ(tables.CEVENTSs[1].WORDs, (std::vector<CWORD>{W(L::KOREAN, "")}));
}

TEST_F(Import, ASheetWithoutRowsStillClearsTheLanguage) {
    tables.CCUTTALKs = {Entry("いってみるか。", {W(L::HINDI, "old"), W(L::ENGLISH, "Let's go.")})};
    const auto sheet = Sheet("Entity_Cuttalk", {});
    tr._cuttalk_tr = &sheet;
    tr.LANGUAGE = L::HINDI;
    tr.SetCuttalk();
    EXPECT_EQ(tables.CCUTTALKs[0].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "Let's go.")}));
}

TEST_F(Import, JapaneseEnglishAndUnknownLanguagesAreRefusedBeforeAnythingIsCleared) {
    for (ELANG lang : {L::JAPANESE, L::ENGLISH, static_cast<ELANG>(12)}) {
        Debug::ClearCaptured();
        tables.COBJTALKs = {Entry(
            "助かるよ。", {W(L::JAPANESE, "助かるよ。"), W(L::ENGLISH, "Thanks."), W(static_cast<ELANG>(12), "x")})};
        // The entry carries a word of each refused language, so a clearing that ran before the
        // refusal would show as a difference from this copy.
        const auto before = tables.COBJTALKs;
        const auto sheet = Sheet("Entity_objtalk", {{{"BASE", "助かるよ。"}, {"French_fr", "Merci."}}});
        tr._objtalk_tr = &sheet;
        tr.LANGUAGE = lang;
        tr.SetObjtalk();
        EXPECT_EQ(tables.COBJTALKs, before) << static_cast<int>(lang);
        ASSERT_EQ(Logged().size(), 1u);
        EXPECT_NE(Logged()[0].find(TranslationObject::LanguageName(lang)), std::string::npos);
    }
}

TEST_F(Import, AnUnsetSheetStopsTheOperationWithAnErrorAndChangesNothing) {
    tables.CMATEIRALs = {Entry("アイアンせいの", {W(L::FRENCH, "en fer")})};
    tr.LANGUAGE = L::FRENCH;
    // No sheet is assigned in this test. The check for it comes before the clearing, so the old
    // word survives; a sheet that is set but has no rows clears it.
    tr.SetMaterial();
    EXPECT_EQ(tables.CMATEIRALs[0].WORDs, (std::vector<CWORD>{W(L::FRENCH, "en fer")}));
    EXPECT_EQ(Debug::CapturedCount(LogType::Error), 1u);
}

// ---------------------------------------------------------------- the general table

TEST_F(Import, MergeAddsOnlyNewBaseWordsWithTenLanguagesAndLogsTheirEmptyCells) {
    tables.CCHANGEs = {Entry("NEW GAME", {W(L::ENGLISH, "NEW GAME")})};
    // NEW GAME is already in the table, so its row must change nothing. The key of the second row
    // is new and is added; the third repeats it and by then counts as known. The second row leaves
    // out Korean and Hindi, and its Russian cell is not taken over.
    const auto sheet = Sheet("Entity_system", {{{"BASE", "NEW GAME"}, {"english_en", "changed"}},
                                               {{"BASE", "けす\\nか"},
                                                {"english_en", "Delete?"},
                                                {"French_fr", "Supprimer ?"},
                                                {"Chinese_zh_cn", "删除？"},
                                                {"Chinese_zh_tw", "刪除？"},
                                                {"Deutsch_de", "Löschen?"},
                                                {"Italian_it", "Eliminare?"},
                                                {"Brazilian_pt_br", "Excluir?"},
                                                {"Spanish_es", "¿Borrar?"},
                                                {"Russian_ru", "Удалить?"}},
                                               {{"BASE", "けす\\nか"}, {"english_en", "again"}}});
    tr._system_tr = &sheet;
    tr.LANGUAGE = L::JAPANESE;  // not read
    tr.SetSystemMarge();

    ASSERT_EQ(tables.CCHANGEs.size(), 2u);
    EXPECT_EQ(tables.CCHANGEs[0].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "NEW GAME")}));
    const CCHANGE& added = tables.CCHANGEs[1];
    EXPECT_EQ(added.BASEWORD, "けす\nか");
    std::vector<ELANG> langs;
    for (const auto& w : added.WORDs) langs.push_back(w.LANG);
    EXPECT_EQ(langs, (std::vector<ELANG>{L::ENGLISH, L::CHINES_S, L::CHINES_T, L::FRENCH, L::DEUTSCH, L::ITALIAN,
                                         L::BRAZILIAN, L::SPAINISH, L::KOREAN, L::HINDI}));
    EXPECT_EQ(added.WORDs[0].WORD, "Delete?");
    EXPECT_EQ(added.WORDs[8].WORD, "") << "an empty cell is added all the same";
    // The line about the addition shows the key with its real line break, while the empty-cell
    // lines show it as the sheet has it. Those follow in the order of the languages in WORDs.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"けす\nかを追加しました", "system_nullエラー:KOREAN/けす\\nか",
                                                  "system_nullエラー:HINDI/けす\\nか"}));
}

TEST_F(Import, SystemClearAndWordNullClearDropExactlyTheEmptyOnes) {
    // Neither operation trims: a base word or a word of one space is kept, only a zero-length one
    // goes.
    tables.CCHANGEs = {Entry(""), Entry(" ", {W(L::ENGLISH, ""), W(L::FRENCH, " "), W(L::HINDI, "")}),
                       Entry("OK", {W(L::ENGLISH, "OK")}), Entry("")};
    tr.SetSystemClear();
    ASSERT_EQ(tables.CCHANGEs.size(), 2u);
    EXPECT_EQ(tables.CCHANGEs[0].BASEWORD, " ");
    EXPECT_TRUE(Logged().empty());

    tr.SetSystemWORDNullClear();
    EXPECT_EQ(tables.CCHANGEs[0].WORDs, (std::vector<CWORD>{W(L::FRENCH, " ")}));
    EXPECT_EQ(tables.CCHANGEs[1].WORDs, (std::vector<CWORD>{W(L::ENGLISH, "OK")}));
    // The line is the base word, a slash and the number of words dropped: 2 for the entry named "
    // ". An entry that loses nothing is not logged.
    EXPECT_EQ(Logged(), (std::vector<std::string>{" /2"}));
}

// ---------------------------------------------------------------- per-sheet rules

TEST_F(Import, ItemNamesAndDescriptionsAreTrimmedAndEmptyDescriptionsLeftOut) {
    ITEM::ItemObjects items;
    for (int id : {1001, 1002, 1001}) {
        auto mono = std::make_shared<ITEM::ItemMonoObject>();
        mono->item.ITEMID = id;
        items.ALLITEMs.push_back(mono);
    }
    // The list becomes 1001, null, 1002, 1001, so the checks below use indexes 0, 2 and 3. The
    // import has to step over the null entry.
    items.ALLITEMs.insert(items.ALLITEMs.begin() + 1, nullptr);
    items.ALLITEMs[0]->item.DESCRIPTION_As.push_back({L::DEUTSCH, "alt"});
    const auto sheet = Sheet(
        "Entity_item",
        {{{"ID", "1001"}, {"Deutsch_de", "  Kurzschwert "}, {"D_Deutsch_de", " "}, {"DE_Deutsch_de", " Leicht\\n "}},
         {{"ID", "1002"}, {"Deutsch_de", "   "}, {"D_Deutsch_de", "Stahl"}},
         {{"ID", "1001"}, {"Deutsch_de", "Zweites"}}});
    tr.IOBJ = &items;
    tr._item_tr = &sheet;
    tr.LANGUAGE = L::DEUTSCH;
    tr.SetItem();

    const ITEM::Item& first = items.ALLITEMs[0]->item;
    EXPECT_EQ(first.NAMEs, (std::vector<ITEM::CNAME>{{L::DEUTSCH, "Kurzschwert"}}));
    EXPECT_TRUE(first.DESCRIPTION_As.empty()) << "cleared, and a blank description A adds nothing";
    // The cell ends in a backslash, an n and a space. The result has no line break, so the
    // conversion happens before the trimming: trimming first would leave a break at the end.
    EXPECT_EQ(first.DESCRIPTION_Bs, (std::vector<ITEM::CDESCRIPTION>{{L::DEUTSCH, "Leicht"}}));
    const ITEM::Item& second = items.ALLITEMs[2]->item;
    // A blank name is trimmed to nothing, logged and still added, while a blank description is
    // left out with no log line.
    EXPECT_EQ(second.NAMEs, (std::vector<ITEM::CNAME>{{L::DEUTSCH, ""}}));
    EXPECT_EQ(second.DESCRIPTION_As, (std::vector<ITEM::CDESCRIPTION>{{L::DEUTSCH, "Stahl"}}));
    EXPECT_TRUE(second.DESCRIPTION_Bs.empty());
    EXPECT_EQ(items.ALLITEMs[3]->item.NAMEs, (std::vector<ITEM::CNAME>{{L::DEUTSCH, "Zweites"}}));
    EXPECT_EQ(Logged(), (std::vector<std::string>{"Item_nullエラー:DEUTSCH/1002"}));
}

SoulDataRecord::Mission Mission(const std::string& title, std::vector<SoulDataRecord::CMISSION_STORY> stories = {}) {
    SoulDataRecord::Mission m;
    m.TITLE = title;
    m.STORIEs = std::move(stories);
    return m;
}

TEST_F(Import, MissionRunsPurgeEmptyStoriesOfEveryLanguageButTheDictionaryKeepsThem) {
    // Holds an empty Italian story, which the French run has to remove, next to a filled Spanish
    // one that must stay. The dictionary starts with an empty Italian story too, for contrast.
    tables.Mission = {Mission("駅を調べる", {{L::ITALIAN, ""}, {L::SPAINISH, "Investiga"}})};
    tables.Dictionary = {Mission("廃駅", {{L::ITALIAN, ""}}), Mission("廃駅")};
    const auto missions = Sheet("Entity_MISSION", {{{"ID", "駅を調べる"}, {"French_fr", "Enquête"}}});
    const auto dictionary =
        Sheet("Entity_sv_tr_dictionary",
              {{{"ID", "12"}, {"SUBID", "0"}, {"Japanese", "廃駅"}, {"French_fr", "La gare"}, {"D_French_fr", "Jadis"}},
               {{"ID", "13.0"}, {"SUBID", "0"}, {"Japanese", "廃駅"}}});
    tr._mission_tr = &missions;
    tr._dictionary_tr = &dictionary;
    tr.LANGUAGE = L::FRENCH;
    tr.SetMission();
    tr.SetDictionary();

    // The reference is used again after the second mission run, so it relies on SetMission
    // changing the entries in place and not rebuilding the vector.
    const auto& m = tables.Mission[0];
    // The purge comes before the import: the empty Italian story goes, the Spanish one stays, and
    // then the French one is appended, empty because the row has no story cell.
    ASSERT_EQ(m.STORIEs.size(), 2u);
    EXPECT_EQ(m.STORIEs[0].LANG, L::SPAINISH);
    EXPECT_EQ(m.STORIEs[1].LANG, L::FRENCH);
    EXPECT_EQ(m.STORIEs[1].STORY, "") << "imported empty; it stays until the next mission run";
    EXPECT_EQ(m.TITLEs.size(), 1u);

    EXPECT_EQ(tables.Dictionary[0].STORIEs.size(), 2u) << "the dictionary never purges";
    EXPECT_EQ(tables.Dictionary[0].STORIEs[1].STORY, "Jadis");
    EXPECT_EQ(tables.Dictionary[1].TITLEs.size(), 1u) << "the second row with that title fills the second entry";
    // An empty story is not reported; an empty title is, the dictionary's by its plain ID number.
    EXPECT_EQ(Logged(), (std::vector<std::string>{"dictionary_nullエラー:FRENCH/13"}));

    tr.LANGUAGE = L::HINDI;
    // The sheet has no Hindi cells, so this run adds an empty title and an empty story. The purge
    // before it takes the empty French story, which keeps the number of stories at 2.
    tr.SetMission();
    ASSERT_EQ(m.STORIEs.size(), 2u) << "the empty French story went, whatever language this run imports";
    EXPECT_EQ(m.STORIEs[0].LANG, L::SPAINISH);
    EXPECT_EQ(m.STORIEs[1].LANG, L::HINDI);
    EXPECT_EQ(m.TITLEs.size(), 2u) << "the French title stays";
}

Enemy::CENAME N(ELANG lang, const std::string& name) {
    Enemy::CENAME n;
    n.LANG = lang;
    n.NAME = name;
    return n;
}

TEST_F(Import, EnemyAllImportsSevenLanguagesAndLeavesChineseAndRussianAlone) {
    EnemyObject enemies;
    for (ENEMYID id : {ENEMYID::Worm, ENEMYID::FlameWorm, ENEMYID::Worm}) {
        Enemy e;
        e.ID = id;
        e.ENAMEs = {N(L::ENGLISH, "Worm"), N(L::CHINES_S, "蠕虫"), N(L::FRENCH, "ancien")};
        enemies.ENEMYs.push_back(e);
    }
    std::vector<Cells> rows;
    // There is one Worm row more than there are Worms, and Nobody matches no enemy in the list;
    // these rows must leave the names untouched.
    for (const char* id : {"Worm", "FlameWorm", "Worm", "Worm", "Nobody"}) {
        Cells row = {{"ID", id}, {"NAME", "not read"}};
        for (const char* column : {"French_fr", "Deutsch_de", "Italian_it", "Brazilian_pt_br", "Spanish_es",
                                   "Korean_ko", "Hindi_hi", "Chinese_zh_cn", "Chinese_zh_tw", "Russian_ru"})
            row[column] = std::string(id) + "/" + column;
        rows.push_back(row);
    }
    const auto sheet = Sheet("Entity_enemy", rows);
    tr.EOBJ = &enemies;
    tr.Enemy_tr = &sheet;
    // Gives a single language, yet SetEnemyAll goes through its own seven and leaves LANGUAGE on
    // the last, Hindi.
    tr.LANGUAGE = L::FRENCH;
    tr.SetEnemyAll();

    EXPECT_EQ(tr.LANGUAGE, L::HINDI);
    for (size_t i = 0; i < enemies.ENEMYs.size(); ++i) {
        const auto& names = enemies.ENEMYs[i].ENAMEs;
        ASSERT_EQ(names.size(), 9u) << i;  // English, Chinese and seven imported
        std::vector<std::pair<ELANG, std::string>> got;
        for (const auto& n : names) got.emplace_back(n.LANG, n.NAME);
        const std::string id(EnumName(enemies.ENEMYs[i].ID));
        EXPECT_EQ(got[0], std::make_pair(L::ENGLISH, std::string("Worm")));
        EXPECT_EQ(got[1], std::make_pair(L::CHINES_S, std::string("蠕虫"))) << "not among the seven";
        // The old "ancien" is gone and the new French name is the first one after the two kept, so
        // imported names are appended in import order, with Hindi last at index 8.
        EXPECT_EQ(got[2], std::make_pair(L::FRENCH, id + "/French_fr"));
        EXPECT_EQ(got[8], std::make_pair(L::HINDI, id + "/Hindi_hi"));
    }
}

TEST_F(Import, SoulPanelsAndTutorialsTakeTheirRowsByKindNameAndTitle) {
    SoulPanelObject cards;
    cards.SPs.resize(2);
    cards.SPs[0].SPID = ESPID::SLASH;
    cards.SPs[1].SPID = ESPID::GURD;
    tables.Tutorial.resize(1);
    tables.Tutorial[0].Title = "ソウルビット";
    // The rows come in a different order from the panels, so a match by position would swap the
    // names. Two rows name SLASH, one with a trailing space; the panel must still end up with one
    // name.
    const auto bits = Sheet("Entity_soulbit", {{{"ID", "GURD"}, {"Spanish_es", "Guardia"}},
                                               {{"ID", "SLASH "}, {"Spanish_es", "Tajo"}},
                                               {{"ID", "SLASH"}, {"Spanish_es", "Tajo"}}});
    const auto tutorials = Sheet("Entity_tutorial", {{{"ID", "ソウルビット"}, {"Spanish_es", "Bits de alma"}}});
    tr.SOBJ = &cards;
    tr._soulbit_tr = &bits;
    tr._tutorial_tr = &tutorials;
    tr.LANGUAGE = L::SPAINISH;
    tr.SetSoulbit();
    tr.SetTutorial();
    ASSERT_EQ(cards.SPs[0].NAMEs.size(), 1u);
    EXPECT_EQ(cards.SPs[0].NAMEs[0].NAME, "Tajo");
    ASSERT_EQ(cards.SPs[1].NAMEs.size(), 1u);
    EXPECT_EQ(cards.SPs[1].NAMEs[0].NAME, "Guardia");
    ASSERT_EQ(tables.Tutorial[0].Titles.size(), 1u);
    EXPECT_EQ(tables.Tutorial[0].Titles[0].Title, "Bits de alma");
    EXPECT_EQ(tables.Tutorial[0].Titles[0].LANG, L::SPAINISH);
}

// ---------------------------------------------------------------- battle talk

TEST_F(Import, BattleTalkBuildsOneRecordPerSpeakerInTheOrderOfTheirFirstLine) {
    CTALKDATA other;
    other.ID = 8;
    other.LANG = L::JAPANESE;
    other.TALK_BATTLE_ATTACKs = {"いくぞ！"};
    CTALKDATA stale;
    stale.ID = 9;
    stale.LANG = L::FRENCH;
    stale.TALK_BATTLE_WINs = {"old"};
    tables.CTALKS = {other, stale};
    // The speaker's name is turned into an ID and PART chooses the list. Here イズナ gives 9 and ヤクモ
    // 8; 攻撃時 fills the attack lines, 連携時 the link lines, 通常戦闘開始前 the ready lines and 被ダメージ時 the
    // damage lines.
    const auto sheet = Sheet("Entity_battletalk",
                             {
                                 {{"ID", "イズナ"}, {"PART", "攻撃時"}, {"WORD", "はっ！"}, {"French_fr", "Ha !"}},
                                 {{"ID", "ヤクモ"}, {"PART", "通常戦闘開始前"}, {"French_fr", "a\nb"}},
                                 {{"ID", "イズナ"}, {"PART", "連携時"}, {"French_fr", "Ensemble !"}},
                                 {{"ID", "イズナ"}, {"PART", "攻撃時"}, {"French_fr", "Encore !"}},
                                 {{"ID", "ヤクモ"}, {"PART", "勝利時"}, {"French_fr", "no such moment"}},
                                 {{"ID", "ヤクモ"}, {"PART", "攻撃時"}, {"French_fr", "  "}},
                                 {{"ID", "ヤクモ "}, {"PART", "被ダメージ時"}, {"French_fr", "Aïe"}},
                             });
    tr._battle_tr = &sheet;
    tr.LANGUAGE = L::FRENCH;
    // The second run starts from the records the first one made. It must give the same four, which
    // shows that old French records are replaced and not added to; the log is emptied so that each
    // run is judged by itself.
    for (int run = 0; run < 2; ++run) {
        Debug::ClearCaptured();
        tr.SetBattleTalk();
        const auto& t = tables.CTALKS;
        ASSERT_EQ(t.size(), 4u) << "run " << run;
        EXPECT_EQ(t[0].LANG, L::JAPANESE) << "other languages stay, in place";
        EXPECT_EQ(t[1].ID, 9);
        EXPECT_EQ(t[1].TALK_BATTLE_ATTACKs, (std::vector<std::string>{"Ha !", "Encore !"}));
        EXPECT_EQ(t[1].TALK_BATTLE_LINKs, (std::vector<std::string>{"Ensemble !"}));
        EXPECT_TRUE(t[1].TALK_BATTLE_LINKDs.empty());
        EXPECT_TRUE(t[1].TALK_BATTLE_WINs.empty()) << "the old French record went whole";
        EXPECT_EQ(t[2].ID, 8);
        EXPECT_EQ(t[2].TALK_BATTLE_READYs, (std::vector<std::string>{"a\nb"}));
        EXPECT_TRUE(t[2].TALK_BATTLE_ATTACKs.empty()) << "a blank line is skipped";
        EXPECT_EQ(t[3].ID, 0) << "a name with a trailing space is no known speaker";
        EXPECT_EQ(t[3].TALK_BATTLE_DAMAGEs, (std::vector<std::string>{"Aïe"}));
        // Only the blank line is reported. The row with the PART 勝利時, which selects no list, is
        // dropped silently, and the unknown speaker is not reported either.
        EXPECT_EQ(Logged(), (std::vector<std::string>{"BATTLETALK_nullエラー:FRENCH/ヤクモ"}));
    }
}

}  // namespace
