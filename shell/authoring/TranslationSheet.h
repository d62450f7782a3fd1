#pragma once
// One translation sheet (Entity_system .. Entity_sv_tr_dictionary) as the authoring import reads it: pages
// (`sheets`) of rows (`list`), each row one cell per column of the sheet, in column order. A sheet is kept in
// assets/sheets/<asset>.csv: its header line names the columns exactly as the import expects them, and each
// file is one page named after the sheet. The game itself never reads the sheets.
//
//   TranslationSheets sheets;
//   auto errors = LoadTranslationSheets(assetsDir, sheets);   // each names the file and the line
//   for (auto& page : sheets.Entity_area.sheets)
//       for (auto& row : page.list) use(sheets.Entity_area.Cell(row, "BASE"));
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Record.h"
#include "shell/authoring/CsvReader.h"
#include "shell/records/ELANG.h"

class TranslationSheet {
public:
    struct Param {
        int line = 0;  // line of the sheet's file the row begins on, for messages
        std::vector<std::string> cells;
    };
    struct Sheet {
        std::string name;
        std::vector<Param> list;
    };

    std::string asset;                 // e.g. "Entity_system"
    std::vector<std::string> columns;  // the header, in order
    std::vector<Sheet> sheets;

    // Position of a column, or -1.
    int Column(std::string_view name) const;
    // A row's cell of a column; "" when the sheet has no such column.
    const std::string& Cell(const Param& row, std::string_view column) const;

    // The sheet's column of a language's translation: prefix + "French_fr" and so on for the values 2 to
    // 11; "" for JAPANESE, ENGLISH and any value outside the languages (they have no translation column).
    static std::string LanguageColumn(ELANG lang, std::string_view prefix = {});

    // The columns of a sheet asset, in order; empty for a name that isn't one of the twelve.
    static std::vector<std::string> ColumnsOf(std::string_view asset);

    // Builds a sheet from its parsed file (the first row is the header), as one page named after the
    // asset. The header must name the asset's columns exactly; every row must have as many cells; the item
    // sheet's ID must be a 32-bit whole number and the dictionary's ID and SUBID numbers. Errors name `file`
    // and the line; `out` changes only when there is none.
    static std::vector<RecordError> FromTable(std::string_view asset, const CsvReader::Table& table,
                                              const std::string& file, TranslationSheet& out);
};

// The twelve sheet assets the import reads.
struct TranslationSheets {
    static constexpr const char* kFolder = "sheets";
    // Their asset names, in the order the shipped sheets are listed.
    static const std::vector<std::string>& Assets();

    TranslationSheet Entity_system, Entity_area, Entity_material, Entity_objtalk, Entity_Cuttalk, Entity_battletalk,
        Entity_enemy, Entity_soulbit, Entity_item, Entity_tutorial, Entity_MISSION, Entity_sv_tr_dictionary;

    TranslationSheet* Find(std::string_view asset);
};

// Reads assets/sheets/<asset>.csv into `out`; on any error `out` is left as it was.
std::vector<RecordError> LoadTranslationSheet(const std::filesystem::path& assetsDir, std::string_view asset,
                                              TranslationSheet& out);
// Reads all twelve; a sheet that fails keeps its old content, and every error is returned.
std::vector<RecordError> LoadTranslationSheets(const std::filesystem::path& assetsDir, TranslationSheets& out);
