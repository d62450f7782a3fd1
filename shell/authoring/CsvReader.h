#pragma once
// Comma-separated text as the translators' spreadsheets export it, read with libcsv: quoted cells, doubled
// quotes and line breaks inside quoted cells. Cells keep their spaces. Each row remembers the line of the
// file it starts on, so a broken row can be named.
//
//   CsvReader::Table t;
//   if (auto err = CsvReader::ReadFile("assets/sheets/Entity_area.csv", t)) Log(err->Describe());
//   for (auto& row : t.rows) use(row.line, row.cells);
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Record.h"

class CsvReader {
public:
    struct Row {
        int line = 0;  // 1-based line of the file where the row begins
        std::vector<std::string> cells;
    };
    struct Table {
        std::vector<Row> rows;  // blank lines give no row
    };

    // Parses `text` (UTF-8, a leading byte-order mark is skipped). A malformed row (a stray quote, a quote
    // left open at the end) is an error naming `file` and the line; `out` is then left as it was.
    static std::optional<RecordError> Parse(std::string_view text, const std::string& file, Table& out);
    static std::optional<RecordError> ReadFile(const std::string& path, Table& out);

    // "line 12", the entry part of the errors about a row.
    static std::string LineEntry(int line) { return "line " + std::to_string(line); }
};
