/*
 * Checks JSON text byte by byte while its values are read, without building a document. A single
 * cursor, pos_, moves forward through the text, and each scanning method leaves it just past what
 * it accepted. Two kinds of failure are kept apart: a syntax error ends the read, while a field
 * error lets the scan go on so that the rest of the text is still checked. In both, the first one
 * recorded stays. Values nobody wants go through SkipValue, which applies the same string and
 * number scanners as values that are kept.
 */
#include "engine/io/RecordTextReader.h"

#include <array>
#include <cerrno>
#include <cstdlib>

#include "engine/io/BoundedJson.h"

namespace {
// The length of the UTF-8 sequence starting at t[i] (a byte of 0x80 or more), 0 when it is not a valid one:
// the shortest form only, no surrogate halves, nothing past U+10FFFF.
size_t Utf8Length(std::string_view t, size_t i) {
    // Reads past the end give 0, which fails every range test below, so a sequence cut off by the
    // end of the text is rejected without a separate length check.
    const auto at = [&](size_t k) { return i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0u; };
    const auto tail = [](unsigned c) { return c >= 0x80 && c <= 0xBF; };
    const unsigned c = at(0);
    // C0 and C1 are left out because they could only start an overlong form of an ASCII character.
    if (c >= 0xC2 && c <= 0xDF) return tail(at(1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        // The second byte's range narrows for two lead bytes: E0 80 80 would be an overlong form,
        // and ED A0 80 would be the surrogate U+D800.
        const unsigned lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return at(1) >= lo && at(1) <= hi && tail(at(2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        // Same idea for four bytes: F0 needs at least 90 to be the shortest form, and F4 90 would
        // already be U+110000.
        const unsigned lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return at(1) >= lo && at(1) <= hi && tail(at(2)) && tail(at(3)) ? 4 : 0;
    }
    return 0;
}

// Reads exactly four hex digits of either case, or returns -1 when one is missing or wrong. "00e9"
// gives 233.
int Hex4(std::string_view t, size_t i) {
    if (i + 4 > t.size()) return -1;
    int v = 0;
    for (size_t k = 0; k < 4; ++k) {
        const char c = t[i + k];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= c - '0';
        else if (c >= 'a' && c <= 'f')
            v |= c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            v |= c - 'A' + 10;
        else
            return -1;
    }
    return v;
}

// Expects a code point that is no surrogate and at most U+10FFFF; ScanString rejects lone halves
// before calling.
void AppendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC, for example, becomes E2 82 AC: the top 4 bits, then two groups of 6.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters a text holds as they are: printable ASCII but the quote and the backslash.
constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    // Bytes from 0x80 up stay false, so ScanString stops at them and checks their UTF-8. 0x7F
    // counts as plain, since JSON bars only the codes below 0x20.
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}();
}  // namespace

// The text is held as a view, not copied, so it must outlive the reader.
RecordTextReader::RecordTextReader(std::string_view text, EnumForm form, std::string file)
    : text_(text), form_(form), file_(std::move(file)) {}

bool RecordTextReader::Start() {
    static_assert(kMaxDepth == BoundedJson::kMaxDepth);
    pos_ = text_.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;  // a byte order mark is skipped, as the parser does
    depth_ = 0;
    // An earlier syntax error is not cleared here, so a reader that has met one refuses further
    // reads.
    return syntax_.ok();
}

bool RecordTextReader::Finish(bool found) {
    // Skip also returns 0 for a NUL byte in the text, so the position is compared too.
    if (Skip() != 0 || pos_ != text_.size()) SyntaxAt("text after the end of the value");
    return found;
}

bool RecordTextReader::NotAnObjectOfKeys() {
    // The value is scanned to the end first, so broken text is reported as invalid JSON rather
    // than as the wrong kind of value.
    if (SkipValue()) Finish(false);
    if (syntax_) syntax_ = IoResult::Fail(file_, "does not hold an object of keys");
    return false;
}

// Returns false so that callers can return it directly. As the first error is kept, a caller may
// add its own general message after a more exact one without replacing it.
bool RecordTextReader::SyntaxAt(const char* what) {
    if (syntax_)
        syntax_ = IoResult::Fail(file_, std::string("is not valid JSON: ") + what + " at byte " + std::to_string(pos_));
    return false;
}

void RecordTextReader::Fail(const std::string& message) {
    if (error_) return;
    std::string field;
    // Steps CDats, 2, ID come out as "CDats[2].ID": a name gets a dot unless it is first, an index
    // gets brackets.
    for (size_t k = 0; k < pathSize_; ++k) {
        const Step& step = path_[k];
        if (step.name) {
            if (!field.empty()) field += '.';
            field += step.name;
        } else {
            field += '[';
            field += std::to_string(step.index);
            field += ']';
        }
    }
    error_ = RecordError{file_, std::move(field), message};
}

void RecordTextReader::FailNested(const RecordError& nested) {
    if (error_) return;
    // Fail records the path down to the value the codec read; the nested reader's own path is then
    // added to it. A nested path starting with an index, such as "[1].ID", joins without a dot.
    Fail(nested.message);
    if (nested.field.empty()) return;
    if (!error_->field.empty() && nested.field[0] != '[') error_->field += '.';
    error_->field += nested.field;
}

bool RecordTextReader::Literal(std::string_view word) {
    // Only the word itself is compared: "truex" passes here and fails when the caller looks for
    // the next separator.
    if (text_.substr(pos_, word.size()) != word) return SyntaxAt("expected a value");
    pos_ += word.size();
    return true;
}

bool RecordTextReader::ReadNumber(Number& out) {
    const size_t start = pos_;
    size_t i = pos_;
    const size_t n = text_.size();
    const bool negative = i < n && text_[i] == '-';
    if (negative) ++i;
    if (i < n && text_[i] == '0') {
        // A leading zero stands alone, so in "01" the number ends after the 0 and the caller trips
        // over the 1.
        ++i;
    } else if (i < n && IsDigit(text_[i])) {
        while (i < n && IsDigit(text_[i])) ++i;
    } else {
        pos_ = i;
        return SyntaxAt("expected a digit");
    }
    bool isFloat = false;
    if (i < n && text_[i] == '.') {
        ++i;
        if (i >= n || !IsDigit(text_[i])) {
            pos_ = i;
            return SyntaxAt("expected a digit after '.'");
        }
        while (i < n && IsDigit(text_[i])) ++i;
        isFloat = true;
    }
    if (i < n && (text_[i] == 'e' || text_[i] == 'E')) {
        ++i;
        if (i < n && (text_[i] == '+' || text_[i] == '-')) ++i;
        if (i >= n || !IsDigit(text_[i])) {
            pos_ = i;
            return SyntaxAt("expected a digit in the exponent");
        }
        while (i < n && IsDigit(text_[i])) ++i;
        isFloat = true;
    }
    pos_ = i;
    const char* first = text_.data() + start;
    const char* last = text_.data() + i;
    // A whole number too large for 64 bits is kept as a floating-point one, as the document parser does.
    if (!isFloat) {
        // A minus sign selects the signed form, so "-5" is Signed and "5" is Unsigned.
        // 18446744073709551616, one past the unsigned range, falls through to Float.
        if (negative) {
            if (auto r = std::from_chars(first, last, out.i); r.ec == std::errc()) {
                out.kind = Number::Signed;
                return true;
            }
        } else if (auto r = std::from_chars(first, last, out.u); r.ec == std::errc()) {
            out.kind = Number::Unsigned;
            return true;
        }
    }
    out.kind = Number::Float;
    if (auto r = std::from_chars(first, last, out.d); r.ec == std::errc()) return true;
    // Out of range: strtod tells a value too small (read as zero or a denormal) from one too large.
    const std::string token(first, last);
    errno = 0;
    out.d = std::strtod(token.c_str(), nullptr);
    // 1e400 becomes infinity and is refused, while 1e-400 becomes zero or nearly so and is
    // accepted. The position goes back so that the message points at the number's start.
    if (!std::isfinite(out.d)) {
        pos_ = start;
        return SyntaxAt("number overflow");
    }
    return true;
}

// Expects pos_ on the opening quote. With a null `out` the text is only checked.
bool RecordTextReader::ScanString(std::string* out, bool* escaped) {
    if (out) out->clear();
    const size_t n = text_.size();
    size_t i = pos_ + 1;  // past the quote
    // Start of the bytes not yet copied. They are appended in one block at an escape or the
    // closing quote, so `run` must be moved past each escape.
    size_t run = i;
    const auto flush = [&] {
        if (out) out->append(text_.data() + run, i - run);
    };
    while (i < n) {
        while (i < n && kPlain[static_cast<unsigned char>(text_[i])]) ++i;
        if (i >= n) break;
        const unsigned char c = static_cast<unsigned char>(text_[i]);
        if (c == '"') {
            flush();
            pos_ = i + 1;
            return true;
        }
        if (c == '\\') {
            flush();
            if (escaped) *escaped = true;
            if (i + 1 >= n) break;
            const char e = text_[i + 1];
            // The two strings pair up by position: the character found at index k in kFrom stands
            // for the one at k in kTo.
            static constexpr std::string_view kFrom = "\"\\/bfnrt", kTo = "\"\\/\b\f\n\r\t";
            if (const auto k = kFrom.find(e); k != std::string_view::npos) {
                if (out) *out += kTo[k];
                i += 2;
            } else if (e == 'u') {
                int cp = Hex4(text_, i + 2);
                i += 6;
                if (cp >= 0xDC00 && cp <= 0xDFFF) cp = -1;  // a low half alone
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    // `i` is already past the first escape, so this looks for the low half
                    // directly after it.
                    const int low = i + 1 < n && text_[i] == '\\' && text_[i + 1] == 'u' ? Hex4(text_, i + 2) : -1;
                    if (low >= 0xDC00 && low <= 0xDFFF) {
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        i += 6;
                    } else {
                        cp = -1;
                    }
                }
                if (cp < 0) {
                    pos_ = i;
                    return SyntaxAt("bad \\u escape");
                }
                if (out) AppendUtf8(*out, static_cast<unsigned>(cp));
            } else {
                pos_ = i;
                return SyntaxAt("bad escape");
            }
            run = i;
            continue;
        }
        if (c < 0x20) {
            pos_ = i;
            return SyntaxAt("control character in a text");
        }
        if (c < 0x80) {
            ++i;
            continue;
        }
        const size_t len = Utf8Length(text_, i);
        if (len == 0) {
            pos_ = i;
            return SyntaxAt("invalid UTF-8 in a text");
        }
        i += len;
    }
    pos_ = n;
    return SyntaxAt("text not closed");
}

bool RecordTextReader::ReadKey(std::string_view& out) {
    const size_t start = pos_;
    bool escaped = false;
    if (!ScanString(nullptr, &escaped)) return false;
    if (!escaped) {
        // Drops both quotes: for "ab" starting at 10 the scan ends at 14, so this takes 2 bytes
        // from 11.
        out = text_.substr(start + 1, pos_ - start - 2);
        return true;
    }
    // An escaped key is scanned again, this time into keyScratch_. The resulting view holds only
    // until the next escaped key is read, so use it before decoding the value.
    pos_ = start;
    if (!ScanString(&keyScratch_)) return false;
    out = keyScratch_;
    return true;
}

// Calls itself for nested values, with depth_ bounding the recursion. The levels already opened by
// the caller count too.
bool RecordTextReader::SkipValue() {
    if (!syntax_) return false;
    switch (Skip()) {
        case '"':
            return ScanString(nullptr);
        case 't':
            return Literal("true");
        case 'f':
            return Literal("false");
        case 'n':
            return Literal("null");
        case '{': {
            if (++depth_ > kMaxDepth) return SyntaxAt(kTooDeep);
            ++pos_;
            // An empty object is handled before the loop, which requires a key after every comma
            // and so refuses a trailing one.
            if (Skip() == '}') {
                ++pos_;
                --depth_;
                return true;
            }
            for (;;) {
                if (Skip() != '"' || !ScanString(nullptr)) return SyntaxAt("expected a key");
                if (Skip() != ':') return SyntaxAt("expected ':'");
                ++pos_;
                if (!SkipValue()) return false;
                const char c = Skip();
                ++pos_;
                if (c == ',') continue;
                if (c == '}') {
                    --depth_;
                    return true;
                }
                return SyntaxAt("expected ',' or '}'");
            }
        }
        case '[': {
            if (++depth_ > kMaxDepth) return SyntaxAt(kTooDeep);
            ++pos_;
            if (Skip() == ']') {
                ++pos_;
                --depth_;
                return true;
            }
            for (;;) {
                if (!SkipValue()) return false;
                const char c = Skip();
                ++pos_;
                if (c == ',') continue;
                if (c == ']') {
                    --depth_;
                    return true;
                }
                return SyntaxAt("expected ',' or ']'");
            }
        }
        default: {
            if (!IsNumberStart(Peek())) return SyntaxAt("expected a value");
            // The number is parsed in full and dropped, so an overflowing one is reported even in
            // a field that is skipped.
            Number n;
            return ReadNumber(n);
        }
    }
}
