/*
 * Reads and writes word tables as JSON, with its own layout in place of the library's. Emit takes
 * the one-line form from Inline, measures it with Width, and either keeps it or breaks the value
 * up, calling itself for nested values, through Items for arrays. Write turns the tables into a
 * document, lays it out with CompactText and hands the text to ReplaceFile. Read and Write must
 * use the same EnumForm, or files would not read back.
 */
#include "shell/authoring/WordTablesFile.h"

#include <fstream>

#include "engine/io/AssetFile.h"
#include "engine/io/AtomicFile.h"

namespace {
constexpr size_t kWidth = 100;

// With the replace handler, invalid UTF-8 becomes the replacement character; the default handler
// would throw.
std::string Scalar(const OrderedJson& v) { return v.dump(-1, ' ', false, OrderedJson::error_handler_t::replace); }

std::string Inline(const OrderedJson& v) {
    if (v.is_object()) {
        std::string out = "{";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            out += first ? "" : ", ";
            first = false;
            out += Scalar(OrderedJson(it.key())) + ": " + Inline(it.value());
        }
        return out + "}";
    }
    if (v.is_array()) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) out += (i ? ", " : "") + Inline(v[i]);
        return out + "]";
    }
    return Scalar(v);
}

// Counts code points by skipping continuation bytes (10xxxxxx), so a three-byte kana counts as 1.
size_t Width(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

void Emit(const OrderedJson& v, size_t indent, std::string& out);

void Items(const OrderedJson& array, size_t indent, std::string& out) {
    for (size_t i = 0; i < array.size(); ++i) {
        out += std::string(indent, ' ');
        Emit(array[i], indent, out);
        out += i + 1 < array.size() ? ",\n" : "\n";
    }
}

void Emit(const OrderedJson& v, size_t indent, std::string& out) {
    const std::string flat = Inline(v);
    // Scalars and empty containers stay on one line however long they are, so a long text may pass
    // kWidth.
    if (!v.is_structured() || v.empty() || indent + Width(flat) <= kWidth) {
        out += flat;
        return;
    }
    if (v.is_array()) {
        out += "[\n";
        Items(v, indent + 2, out);
        out += std::string(indent, ' ') + "]";
        return;
    }
    // A record whose fields but the last fit on its line, and whose last is a list: the list hangs below.
    std::string head = "{";
    bool fits = true;
    size_t index = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++index) {
        const bool last = index + 1 == v.size();
        head += index ? ", " : "";
        head += Scalar(OrderedJson(it.key())) + ": ";
        if (last) {
            // The last value is left out of the head; only a non-empty list can hang below it.
            fits = fits && it.value().is_array() && !it.value().empty();
        } else {
            head += Inline(it.value());
        }
    }
    // The extra 1 is the opening bracket: at indent 2 a head of 97 fits exactly, and one of 98
    // falls through to one field per line.
    if (fits && indent + Width(head) + 1 <= kWidth) {
        out += head + "[\n";
        Items(v.back(), indent + 2, out);
        out += std::string(indent, ' ') + "]}";
        return;
    }
    out += "{\n";
    index = 0;
    for (auto it = v.begin(); it != v.end(); ++it, ++index) {
        out += std::string(indent + 2, ' ') + Scalar(OrderedJson(it.key())) + ": ";
        Emit(it.value(), indent + 2, out);
        out += index + 1 < v.size() ? ",\n" : "\n";
    }
    out += std::string(indent, ' ') + "}";
}
}  // namespace

std::string WordTablesFile::CompactText(const OrderedJson& doc) {
    std::string out;
    Emit(doc, 0, out);
    // Emit leaves the final line unfinished, so the break is added here.
    return out + "\n";
}

std::optional<RecordError> WordTablesFile::Read(const std::filesystem::path& file, WordTables& out) {
    OrderedJson doc;
    if (auto read = ReadAssetFile(file.string(), doc); !read) return read.error();
    return ReadRecord(doc, out, EnumForm::Name, file.string());
}

std::optional<RecordError> WordTablesFile::Write(const std::filesystem::path& file, const WordTables& tables) {
    return ReplaceFile(file, CompactText(WriteRecord(tables, EnumForm::Name)));
}

std::optional<RecordError> WordTablesFile::ReplaceFile(const std::filesystem::path& file, const std::string& text) {
    AtomicFile::Result written = AtomicFile::Replace(file.string(), text);
    if (!written.ok()) return RecordError{file.string(), "", written.error};
    return std::nullopt;
}
