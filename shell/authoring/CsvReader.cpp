#include "shell/authoring/CsvReader.h"

#include <csv.h>

#include "engine/io/TextFile.h"

namespace {
// libcsv's state before a row's first character (ROW_NOT_BEGUN in its source).
constexpr int kRowNotBegun = 0;

struct Collector {
    CsvReader::Table table;
    CsvReader::Row current;
    int rowLine = 0;

    static void Field(void* data, size_t len, void* self) {
        auto* c = static_cast<Collector*>(self);
        c->current.cells.emplace_back(data ? static_cast<const char*>(data) : "", data ? len : 0);
    }
    static void EndRow(int, void* self) {
        auto* c = static_cast<Collector*>(self);
        c->current.line = c->rowLine;
        c->table.rows.push_back(std::move(c->current));
        c->current = {};
    }
};

// Spaces are part of a translation ("   " is reported as empty, yet stored as it stands).
int NoSpace(unsigned char) { return 0; }

class Parser {
public:
    Parser() {
        csv_init(&p_, CSV_STRICT | CSV_STRICT_FINI);
        csv_set_space_func(&p_, NoSpace);
    }
    ~Parser() { csv_free(&p_); }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    csv_parser* get() { return &p_; }

private:
    csv_parser p_{};
};
}  // namespace

std::optional<RecordError> CsvReader::Parse(std::string_view text, const std::string& file, Table& out) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    Parser parser;
    Collector c;
    // Fed a line at a time: a row starts on the line fed while libcsv waits for a new row.
    int line = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        end = end == std::string_view::npos ? text.size() : end + 1;
        ++line;
        if (parser.get()->pstate == kRowNotBegun) c.rowLine = line;
        std::string_view chunk = text.substr(pos, end - pos);
        if (csv_parse(parser.get(), chunk.data(), chunk.size(), Collector::Field, Collector::EndRow, &c) !=
            chunk.size()) {
            std::string message = std::string("is malformed: ") + csv_strerror(csv_error(parser.get()));
            if (c.rowLine != line) message += " (in the row that begins on line " + std::to_string(c.rowLine) + ")";
            return RecordError{file, LineEntry(line), message};
        }
        pos = end;
    }
    if (csv_fini(parser.get(), Collector::Field, Collector::EndRow, &c) != 0)
        return RecordError{file, LineEntry(c.rowLine), "is malformed: a quoted cell is never closed"};
    out = std::move(c.table);
    return std::nullopt;
}

std::optional<RecordError> CsvReader::ReadFile(const std::string& path, Table& out) {
    std::string text;
    if (!TextFile::ReadAll(path, text)) return RecordError{path, "", "cannot be read"};
    return Parse(text, path, out);
}
