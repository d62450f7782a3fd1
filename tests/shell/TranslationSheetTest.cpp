// Reading the translation sheets: the CSV forms translators' spreadsheets produce, and the rows the import
// refuses, each named by file and line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "shell/authoring/CsvReader.h"
#include "shell/authoring/TranslationObject.h"
#include "shell/authoring/TranslationSheet.h"
#include "shell/authoring/WordTablesFile.h"

namespace {

// Takes CSV text through its stages: CsvReader splits it into a table of rows with their line
// numbers, TranslationSheet::FromTable checks that table against the asset's columns, and
// TranslationObject writes the resulting sheets into the word tables. Header and Row build texts
// of the right width from ColumnsOf, so these cases follow a change of columns by themselves.
// Failures come back as values, one error from Parse and a list from FromTable, and the output
// argument must then be left as it was. The ShippedSheets tests read the real assets below
// SV_SOURCE_DIR, so editing a sheet or the word table can make them fail.
std::string Header(const std::string& asset) {
    std::string out;
    for (const auto& c : TranslationSheet::ColumnsOf(asset)) out += (out.empty() ? "" : ",") + c;
    return out;
}

// A row of `cells` followed by empty cells up to the sheet's width.
std::string Row(const std::string& asset, const std::string& cells, size_t given) {
    // `given` must be the number of cells already in `cells`. Entity_area has 11 columns, so one
    // given cell gets 10 commas and the row has 11 cells. A `given` above the column count would
    // wrap round, as the subtraction is unsigned.
    return cells + std::string(TranslationSheet::ColumnsOf(asset).size() - given, ',');
}

TEST(CsvReader, QuotedCellsDoubledQuotesLineBreaksAndSpacesAreKept) {
    CsvReader::Table t;
    // The byte order mark is a literal of its own because a hex escape takes in every hex digit
    // after it: written together with the next literal, the "a" would become part of the last
    // escape.
    const std::string text =
        "\xEF\xBB\xBF"
        "a,\"b,c\",\"say \"\"hi\"\"\"\n"
        "\n"
        "\"two\nlines\",  spaced  ,\n"
        "last,x,y";
    // A set result means an error, so false is success here. The row count is asserted next
    // because the checks below index the rows.
    ASSERT_FALSE(CsvReader::Parse(text, "f.csv", t));
    ASSERT_EQ(t.rows.size(), 3u);
    // The byte order mark must not end up in the first cell, the comma inside quotes does not
    // split, and each doubled quote becomes one.
    EXPECT_EQ(t.rows[0].cells, (std::vector<std::string>{"a", "b,c", "say \"hi\""}));
    EXPECT_EQ(t.rows[0].line, 1);
    // The comma at the end of the row opens a third, empty cell; the spaces round an unquoted cell
    // are kept.
    EXPECT_EQ(t.rows[1].cells, (std::vector<std::string>{"two\nlines", "  spaced  ", ""}));
    EXPECT_EQ(t.rows[1].line, 3);  // the blank line 2 gives no row
    EXPECT_EQ(t.rows[2].line, 5);  // after the two lines of the quoted cell
    // The text ends without a line break, and the last row must still be delivered.
    EXPECT_EQ(t.rows[2].cells, (std::vector<std::string>{"last", "x", "y"}));
}

TEST(CsvReader, MalformedRowIsReportedWithFileAndLine) {
    const struct {
        const char* text;
        const char* entry;
    } cases[] = {
        {"a,b\nc,d\ne,f\"g\n", "line 3"},        // a quote inside an unquoted cell
        {"a,b\n\"x\"y,z\n", "line 2"},           // text after a closing quote
        {"a,b\nc,\"never\nclosed\n", "line 2"},  // a quote left open runs to the end: its row's line
    };
    for (const auto& c : cases) {
        CsvReader::Table t;
        // A marker row put in beforehand, so that a table changed by a failed read can be told
        // from one left alone.
        t.rows.push_back({7, {"kept"}});
        auto err = CsvReader::Parse(c.text, "assets/sheets/Entity_area.csv", t);
        // Asserted, not expected, since the next checks dereference the error.
        ASSERT_TRUE(err) << c.text;
        EXPECT_EQ(err->file, "assets/sheets/Entity_area.csv");
        EXPECT_EQ(err->field, c.entry) << c.text;
        EXPECT_NE(err->Describe().find(c.entry), std::string::npos);
        // The first case has two sound rows before the bad one. A reader that stored rows as it
        // went would leave 3 rows if it appended and 2 if it cleared the table first, not this
        // one.
        ASSERT_EQ(t.rows.size(), 1u) << "a failed read leaves the table as it was";
    }
}

TEST(TranslationSheet, EverySheetHasItsKeyColumnsAndTheTenLanguagesInOrder) {
    const std::vector<std::string> ten = {"French_fr",     "Italian_it",      "Deutsch_de", "Spanish_es",
                                          "Russian_ru",    "Brazilian_pt_br", "Hindi_hi",   "Chinese_zh_cn",
                                          "Chinese_zh_tw", "Korean_ko"};
    // `groups` says how often the ten languages repeat after the key columns. Entity_item has 1
    // key and 3 groups, which makes 31 columns; Entity_sv_tr_dictionary has 3 keys and 2 groups,
    // which makes 23.
    const struct {
        const char* asset;
        std::vector<std::string> keys;
        size_t groups;
    } cases[] = {
        {"Entity_system", {"BASE", "english_en"}, 1},
        {"Entity_area", {"BASE"}, 1},
        {"Entity_material", {"BASE"}, 1},
        {"Entity_objtalk", {"BASE"}, 1},
        {"Entity_Cuttalk", {"BASEWORD"}, 1},
        {"Entity_battletalk", {"ID", "PART", "WORD"}, 1},
        {"Entity_enemy", {"ID", "NAME"}, 1},
        {"Entity_soulbit", {"ID"}, 1},
        {"Entity_item", {"ID"}, 3},
        {"Entity_tutorial", {"ID"}, 1},
        {"Entity_MISSION", {"ID"}, 2},
        {"Entity_sv_tr_dictionary", {"ID", "SUBID", "Japanese"}, 2},
    };
    // An asset added to Assets() without a case here fails at this count instead of going
    // unchecked.
    ASSERT_EQ(TranslationSheets::Assets().size(), std::size(cases));
    for (const auto& c : cases) {
        std::vector<std::string> expected = c.keys;
        // The prefix goes by the position of the group, so a case can have at most three groups.
        const char* prefixes[] = {"", "D_", "DE_"};
        for (size_t g = 0; g < c.groups; ++g)
            for (const auto& l : ten) expected.push_back(prefixes[g] + l);
        EXPECT_EQ(TranslationSheet::ColumnsOf(c.asset), expected) << c.asset;
    }
}

TEST(TranslationSheet, LanguagesMapToTheirColumnsAndJapaneseAndEnglishHaveNone) {
    EXPECT_EQ(TranslationSheet::LanguageColumn(ELANG::FRENCH), "French_fr");
    EXPECT_EQ(TranslationSheet::LanguageColumn(ELANG::CHINES_T), "Chinese_zh_tw");
    EXPECT_EQ(TranslationSheet::LanguageColumn(ELANG::RUSSIAN, "D_"), "D_Russian_ru");
    EXPECT_EQ(TranslationSheet::LanguageColumn(ELANG::KOREAN, "DE_"), "DE_Korean_ko");
    EXPECT_EQ(TranslationSheet::LanguageColumn(ELANG::JAPANESE), "");
    EXPECT_EQ(TranslationSheet::LanguageColumn(ELANG::ENGLISH), "");
    // 12 is one past the values 2 to 11 that the import below runs through; such a value gives an
    // empty name like Japanese and English.
    EXPECT_EQ(TranslationSheet::LanguageColumn(static_cast<ELANG>(12)), "");
}

TEST(TranslationSheet, ABrokenSheetNamesEveryBadLineAndIsNotTaken) {
    const struct {
        const char* asset;
        std::string text;
        std::vector<std::string> entries;
    } cases[] = {
        {"Entity_area", "BASE,French_fr\n", {"line 1"}},  // a short header
        {"Entity_area",
         Header("Entity_area") + "\n" + Row("Entity_area", "駅", 1) + "\nonly,two\n" + Row("Entity_area", "橋", 1) +
             ",extra\n",
         {"line 3", "line 4"}},
        {"Entity_item",
         Header("Entity_item") + "\n" + Row("Entity_item", "1001", 1) + "\n" + Row("Entity_item", "ソード", 1) + "\n",
         {"line 3"}},
        {"Entity_sv_tr_dictionary",
         Header("Entity_sv_tr_dictionary") + "\n" + Row("Entity_sv_tr_dictionary", "12,x,title", 3) + "\n",
         {"line 2"}},
    };
    for (const auto& c : cases) {
        CsvReader::Table table;
        // The CSV itself is well formed in each case, so the errors below can only come from the
        // check of the sheet.
        ASSERT_FALSE(CsvReader::Parse(c.text, "s.csv", table));
        TranslationSheet sheet;
        // Marks the output, to show that a refused table does not write even the asset name into
        // it.
        sheet.asset = "untouched";
        auto errors = TranslationSheet::FromTable(c.asset, table, "s.csv", sheet);
        std::vector<std::string> entries;
        for (const auto& e : errors) {
            EXPECT_EQ(e.file, "s.csv");
            entries.push_back(e.field);
        }
        // Comparing the whole list checks the order as well, and that sound lines are not
        // reported.
        EXPECT_EQ(entries, c.entries) << c.text;
        EXPECT_EQ(sheet.asset, "untouched");
    }
}

TEST(TranslationSheet, ASoundSheetIsOnePageOfItsRowsInOrder) {
    CsvReader::Table table;
    // The first row gives four cells, the fourth being the first language column, French_fr. The
    // second row's ID has a fraction, which this sheet accepts.
    const std::string text = Header("Entity_sv_tr_dictionary") + "\n" +
                             Row("Entity_sv_tr_dictionary", "12,0,廃駅,La gare", 4) + "\n" +
                             Row("Entity_sv_tr_dictionary", "12.5,1,廃駅", 3) + "\n";
    ASSERT_FALSE(CsvReader::Parse(text, "d.csv", table));
    TranslationSheet sheet;
    ASSERT_TRUE(TranslationSheet::FromTable("Entity_sv_tr_dictionary", table, "d.csv", sheet).empty());
    ASSERT_EQ(sheet.sheets.size(), 1u);
    EXPECT_EQ(sheet.sheets[0].name, "Entity_sv_tr_dictionary");
    ASSERT_EQ(sheet.sheets[0].list.size(), 2u);
    EXPECT_EQ(sheet.Cell(sheet.sheets[0].list[0], "French_fr"), "La gare");
    // The cell is kept as the text that was read, not turned into a number.
    EXPECT_EQ(sheet.Cell(sheet.sheets[0].list[1], "ID"), "12.5");
    EXPECT_EQ(sheet.sheets[0].list[1].line, 3);
    // An unknown column reads as empty, just like an empty cell, so a caller can't notice a
    // misspelt column name from the result.
    EXPECT_EQ(sheet.Cell(sheet.sheets[0].list[1], "no such column"), "");
}

TEST(ShippedSheets, AllTwelveReadCleanly) {
    TranslationSheets sheets;
    auto errors = LoadTranslationSheets(SV_SOURCE_DIR "/assets", sheets);
    // ADD_FAILURE does not end the test, so one run names every bad line of the shipped sheets.
    for (const auto& e : errors) ADD_FAILURE() << e.Describe();
    for (const auto& asset : TranslationSheets::Assets())
        EXPECT_EQ(sheets.Find(asset)->columns, TranslationSheet::ColumnsOf(asset)) << asset;
}

TEST(WordTablesFile, CompactLayoutKeepsShortRecordsOnOneLineAndHangsALongLastList) {
    const OrderedJson doc = OrderedJson::parse(R"({"CCHANGEs": [{"BASEWORD": "はい", "WORDs": [
        {"LANG": "ENGLISH", "WORD": "Yes, a long enough word to break the line"},
        {"LANG": "FRENCH", "WORD": "Oui, un mot assez long pour couper la ligne"}]}], "CEVENTSs": []})");
    // The record is too long for one line, so its last list hangs below it while each inner record
    // stays whole. An empty list stays on its key's line, and the text ends with a line break.
    EXPECT_EQ(WordTablesFile::CompactText(doc),
              "{\n"
              "  \"CCHANGEs\": [\n"
              "    {\"BASEWORD\": \"はい\", \"WORDs\": [\n"
              "      {\"LANG\": \"ENGLISH\", \"WORD\": \"Yes, a long enough word to break the line\"},\n"
              "      {\"LANG\": \"FRENCH\", \"WORD\": \"Oui, un mot assez long pour couper la ligne\"}\n"
              "    ]}\n"
              "  ],\n"
              "  \"CEVENTSs\": []\n"
              "}\n");
    // Read back, the text must give the same document: the layout may change white space but no
    // value.
    EXPECT_EQ(OrderedJson::parse(WordTablesFile::CompactText(doc)), doc);
}

// The shipped word tables are what the import makes of the shipped sheets: running it again changes nothing,
// so the shell's and the title's texts in every language come from the general sheet.
TEST(ShippedSheets, TheShippedWordTablesAreTheirImport) {
    Debug::SetEcho(false);
    TranslationSheets sheets;
    ASSERT_TRUE(LoadTranslationSheets(SV_SOURCE_DIR "/assets", sheets).empty());
    WordTables shipped;
    ASSERT_FALSE(WordTablesFile::Read(WordTablesFile::PathIn(SV_SOURCE_DIR "/assets"), shipped));
    // With no rows at all, the comparison after the import would prove little.
    ASSERT_FALSE(shipped.CCHANGEs.empty());

    // The import writes into this second table through _gameManager, which leaves `shipped` as the
    // state to compare with.
    WordTables again = shipped;
    TranslationObject tr;
    tr._gameManager = &again;
    tr.UseSheets(sheets);
    tr.SetSystemMarge();
    // These ten values are the sheet languages. The setters take no argument, so LANGUAGE has to
    // be set before they are called in each round.
    for (int lang = 2; lang <= 11; ++lang) {
        tr.LANGUAGE = static_cast<ELANG>(lang);
        tr.SetSystem();
        tr.SetArea();
        tr.SetMaterial();
        tr.SetCuttalk();
        tr.SetObjtalk();
        tr.SetTutorial();
        tr.SetMission();
        tr.SetDictionary();
        tr.SetBattleTalk();
    }
    Debug::SetEcho(true);
    // Comparing the written records covers every field they hold, so a changed word or a row added
    // twice shows up here.
    EXPECT_EQ(WriteRecord(again, EnumForm::Name), WriteRecord(shipped, EnumForm::Name));
    for (const auto& page : sheets.Entity_system.sheets)
        for (const auto& row : page.list) {
            // A base word's "\n" stands for the line break the table holds.
            const std::string base = TranslationObject::LineBreaks(sheets.Entity_system.Cell(row, "BASE"));
            // 11 words are English plus the ten languages of the sheet. A base word whose row
            // lacks even one of them fails.
            EXPECT_TRUE(std::any_of(shipped.CCHANGEs.begin(), shipped.CCHANGEs.end(),
                                    [&](const CCHANGE& c) { return c.BASEWORD == base && c.WORDs.size() == 11; }))
                << base << " has English and all ten sheet languages";
        }
}

}  // namespace
