/*
 * Turns a text into a quoted JSON string appended to the shared output. Printable ASCII is copied
 * straight away, quotes, backslashes and control bytes are escaped, and bytes from 0x80 up are
 * checked as UTF-8 first. The index moves by one byte or by one whole sequence, so a sequence is
 * never split.
 */
#include "engine/io/RecordTextWriter.h"

namespace {
// Length of the valid UTF-8 sequence starting at s[i], or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = b(i);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // The length is tested before the continuation bytes are read, so a sequence cut off by the
    // end of the text isn't read past it.
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((b(i + k) & 0xC0) != 0x80) return 0;
    // C1 81 would decode to 0x41, which the single byte 41 already stands for.
    if (n == 2 && c < 0xC2) return 0;  // overlong
    if (n == 3) {
        unsigned cp = ((c & 0x0Fu) << 12) | ((b(i + 1) & 0x3Fu) << 6) | (b(i + 2) & 0x3Fu);
        if (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;  // overlong or a surrogate
    }
    if (n == 4) {
        unsigned cp = ((c & 0x07u) << 18) | ((b(i + 1) & 0x3Fu) << 12) | ((b(i + 2) & 0x3Fu) << 6) | (b(i + 3) & 0x3Fu);
        if (cp < 0x10000 || cp > 0x10FFFF) return 0;
    }
    return n;
}
}  // namespace

void RecordTextWriter::String(std::string_view s) {
    static const char hex[] = "0123456789abcdef";
    out_ += '"';
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c < 0x80 && c != '"' && c != '\\') {
            out_ += static_cast<char>(c);
            ++i;
            continue;
        }
        switch (c) {
            case '"':
                out_ += "\\\"";
                ++i;
                continue;
            case '\\':
                out_ += "\\\\";
                ++i;
                continue;
            case '\n':
                out_ += "\\n";
                ++i;
                continue;
            case '\r':
                out_ += "\\r";
                ++i;
                continue;
            case '\t':
                out_ += "\\t";
                ++i;
                continue;
            case '\b':
                out_ += "\\b";
                ++i;
                continue;
            case '\f':
                out_ += "\\f";
                ++i;
                continue;
            default:
                break;
        }
        if (c < 0x20) {
            out_ += "\\u00";
            out_ += hex[c >> 4];
            out_ += hex[c & 0xF];
            ++i;
            continue;
        }
        size_t n = Utf8Length(s, i);
        if (n == 0) {
            out_ += "\xEF\xBF\xBD";  // U+FFFD for a byte that isn't UTF-8
            // Only one byte is skipped, so the next may start a valid sequence; a final E2 82
            // gives two replacements.
            ++i;
        } else {
            out_.append(s.substr(i, n));
            i += n;
        }
    }
    out_ += '"';
}
