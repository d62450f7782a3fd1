/*
 * Builds translation sheets from parsed CSV tables and answers lookups in them by column name.
 * ColumnsOf makes the expected header of an asset from its key columns plus the language columns
 * in kTen, and FromTable holds the table to it. LanguageColumn takes its names from kTen too, so
 * lookups and headers stay in step. LoadTranslationSheets goes through Assets(), uses Find to pick
 * the member to fill, and passes each file through the CSV reader to FromTable. Failures come back
 * as a list of RecordError, and an empty list means success.
 */
#include "shell/authoring/TranslationSheet.h"

#include <charconv>
#include <cstdint>
#include <utility>

namespace {
// The ten translation columns of every sheet, in sheet order, with their languages.
struct LanguageColumnName {
    ELANG lang;
    const char* column;
};
// The order here is the order of the header cells, so moving an entry makes FromTable refuse
// existing files. It isn't the numeric order of ELANG (ITALIAN is 11 but stands second), which is
// why entries are searched for and not indexed.
constexpr LanguageColumnName kTen[] = {
    {ELANG::FRENCH, "French_fr"},    {ELANG::ITALIAN, "Italian_it"},     {ELANG::DEUTSCH, "Deutsch_de"},
    {ELANG::SPAINISH, "Spanish_es"}, {ELANG::RUSSIAN, "Russian_ru"},     {ELANG::BRAZILIAN, "Brazilian_pt_br"},
    {ELANG::HINDI, "Hindi_hi"},      {ELANG::CHINES_S, "Chinese_zh_cn"}, {ELANG::CHINES_T, "Chinese_zh_tw"},
    {ELANG::KOREAN, "Korean_ko"},
};

// Appends all ten language columns for one prefix before starting the next. {"ID"} with {"", "D_"}
// gives 21 names: ID, French_fr to Korean_ko, then D_French_fr to D_Korean_ko.
std::vector<std::string> With(std::vector<std::string> head, std::initializer_list<const char*> prefixes) {
    for (const char* prefix : prefixes)
        for (const auto& c : kTen) head.push_back(std::string(prefix) + c.column);
    return head;
}

// from_chars stops at the first character it can't use, so the end check is what refuses "12a". A
// leading space or plus sign fails as well, and 2147483648 fails as out of range.
bool IsInt32(const std::string& cell) {
    std::int32_t v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    return ec == std::errc() && end == cell.data() + cell.size() && !cell.empty();
}

// Same whole-cell rule as IsInt32, but fractions pass: "1.5" is accepted, while "1,5" is not,
// whatever the locale.
bool IsNumber(const std::string& cell) {
    double v = 0;
    auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), v);
    return ec == std::errc() && end == cell.data() + cell.size() && !cell.empty();
}

std::string Joined(const std::vector<std::string>& cells) {
    std::string out;
    for (size_t i = 0; i < cells.size(); ++i) out += (i ? "," : "") + cells[i];
    return out;
}
}  // namespace

int TranslationSheet::Column(std::string_view name) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return static_cast<int>(i);
    return -1;
}

const std::string& TranslationSheet::Cell(const Param& row, std::string_view column) const {
    // Static because a reference to it is returned and must stay valid after the call.
    static const std::string kNone;
    int i = Column(column);
    // The second test covers a row with fewer cells than the sheet has columns.
    if (i < 0 || static_cast<size_t>(i) >= row.cells.size()) return kNone;
    return row.cells[static_cast<size_t>(i)];
}

// ITALIAN with the prefix "D_" gives "D_Italian_it". The "" for other languages matches no name
// from ColumnsOf, so passing it on to Cell yields "".
std::string TranslationSheet::LanguageColumn(ELANG lang, std::string_view prefix) {
    for (const auto& c : kTen)
        if (c.lang == lang) return std::string(prefix) + c.column;
    return {};
}

// Key columns come first, then one block of ten per prefix: the item sheet has 1 + 30 columns, the
// dictionary 3 + 20. english_en is listed by hand because kTen has no English entry.
std::vector<std::string> TranslationSheet::ColumnsOf(std::string_view asset) {
    if (asset == "Entity_system") return With({"BASE", "english_en"}, {""});
    if (asset == "Entity_area" || asset == "Entity_material" || asset == "Entity_objtalk") return With({"BASE"}, {""});
    if (asset == "Entity_Cuttalk") return With({"BASEWORD"}, {""});
    if (asset == "Entity_battletalk") return With({"ID", "PART", "WORD"}, {""});
    if (asset == "Entity_enemy") return With({"ID", "NAME"}, {""});
    if (asset == "Entity_soulbit" || asset == "Entity_tutorial") return With({"ID"}, {""});
    if (asset == "Entity_item") return With({"ID"}, {"", "D_", "DE_"});
    if (asset == "Entity_MISSION") return With({"ID"}, {"", "D_"});
    if (asset == "Entity_sv_tr_dictionary") return With({"ID", "SUBID", "Japanese"}, {"", "D_"});
    return {};
}

std::vector<RecordError> TranslationSheet::FromTable(std::string_view asset, const CsvReader::Table& table,
                                                     const std::string& file, TranslationSheet& out) {
    const std::vector<std::string> columns = ColumnsOf(asset);
    if (columns.empty()) return {{file, "", "is not one of the twelve translation sheets"}};
    if (table.rows.empty()) return {{file, CsvReader::LineEntry(1), "has no header; expected " + Joined(columns)}};
    const CsvReader::Row& header = table.rows.front();
    // Compares count, order and spelling at once. Cells are later read by position, so a header
    // that differs ends the import before any row is looked at.
    if (header.cells != columns)
        return {{file, CsvReader::LineEntry(header.line),
                 "has the header " + Joined(header.cells) + "; expected " + Joined(columns)}};

    std::vector<RecordError> errors;
    // Filled locally and moved into `out` only at the end, which keeps `out` untouched on the
    // error returns.
    TranslationSheet sheet;
    sheet.asset = std::string(asset);
    sheet.columns = columns;
    Sheet page;
    page.name = sheet.asset;
    for (size_t r = 1; r < table.rows.size(); ++r) {
        const CsvReader::Row& row = table.rows[r];
        const std::string at = CsvReader::LineEntry(row.line);
        if (row.cells.size() != columns.size()) {
            errors.push_back({file, at,
                              "has " + std::to_string(row.cells.size()) + " cells; the header has " +
                                  std::to_string(columns.size())});
            // The checks below index cells 0 and 1, so a row of the wrong length must not reach
            // them. The loop goes on, and one run reports every faulty row.
            continue;
        }
        if (asset == "Entity_item" && !IsInt32(row.cells[0]))
            errors.push_back({file, at, "has the ID \"" + row.cells[0] + "\", which is not a whole number"});
        // Cells 0 and 1 are ID and SUBID, and each bad one gets its own error.
        if (asset == "Entity_sv_tr_dictionary")
            for (size_t c : {size_t{0}, size_t{1}})
                if (!IsNumber(row.cells[c]))
                    errors.push_back(
                        {file, at, "has the " + columns[c] + " \"" + row.cells[c] + "\", which is not a number"});
        // A row with a bad ID is still added, which does no harm because the whole page is dropped
        // when there are errors.
        page.list.push_back({row.line, row.cells});
    }
    if (!errors.empty()) return errors;
    sheet.sheets.push_back(std::move(page));
    out = std::move(sheet);
    return {};
}

const std::vector<std::string>& TranslationSheets::Assets() {
    static const std::vector<std::string> kAssets = {"Entity_system",   "Entity_area",    "Entity_material",
                                                     "Entity_objtalk",  "Entity_Cuttalk", "Entity_battletalk",
                                                     "Entity_enemy",    "Entity_soulbit", "Entity_item",
                                                     "Entity_tutorial", "Entity_MISSION", "Entity_sv_tr_dictionary"};
    return kAssets;
}

// Pairs names and members by position, so this array and Assets() must keep the same order. The
// pointer leads into this object and lasts only as long as it does.
TranslationSheet* TranslationSheets::Find(std::string_view asset) {
    TranslationSheet* all[] = {&Entity_system,  &Entity_area,       &Entity_material, &Entity_objtalk,
                               &Entity_Cuttalk, &Entity_battletalk, &Entity_enemy,    &Entity_soulbit,
                               &Entity_item,    &Entity_tutorial,   &Entity_MISSION,  &Entity_sv_tr_dictionary};
    const auto& names = Assets();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == asset) return all[i];
    return nullptr;
}

std::vector<RecordError> LoadTranslationSheet(const std::filesystem::path& assetsDir, std::string_view asset,
                                              TranslationSheet& out) {
    const std::string file = (assetsDir / TranslationSheets::kFolder / (std::string(asset) + ".csv")).string();
    CsvReader::Table table;
    if (auto err = CsvReader::ReadFile(file, table)) return {*err};
    return TranslationSheet::FromTable(asset, table, file, out);
}

std::vector<RecordError> LoadTranslationSheets(const std::filesystem::path& assetsDir, TranslationSheets& out) {
    std::vector<RecordError> errors;
    for (const auto& asset : TranslationSheets::Assets()) {
        // Find can be dereferenced unchecked because the name comes from Assets() itself.
        auto more = LoadTranslationSheet(assetsDir, asset, *out.Find(asset));
        errors.insert(errors.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return errors;
}
