/*
 * Measures and cuts UTF-8 text in UTF-16 units, and converts between the two encodings. Decode
 * reads one code point and its byte length, and Units says how many UTF-16 units it takes. The
 * loops over UTF-8 advance by that length, which is at least 1, so they end on malformed bytes
 * too.
 */
#include "engine/core/Utf16.h"

namespace {
// Decodes the code point at s[i]; `len` gets its byte length. Malformed input gives U+FFFD, length 1.
char32_t Decode(std::string_view s, size_t i, size_t& len) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    len = 1;
    if (c < 0x80) return c;
    int extra = 0;
    char32_t cp = 0;
    if ((c & 0xE0) == 0xC0) {
        extra = 1;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        extra = 2;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        extra = 3;
        cp = c & 0x07;
    } else
        return 0xFFFD;
    // The last byte needed lies beyond the text, so the sequence is cut short.
    if (i + extra >= s.size()) return 0xFFFD;
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // len is still 1 here, so the caller goes on at the very next byte, which may begin a
        // valid character.
        if ((cc & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (cc & 0x3F);
    }
    len = static_cast<size_t>(extra) + 1;
    return cp;
}
// Code points from U+10000 up need a surrogate pair.
size_t Units(char32_t cp) { return cp >= 0x10000 ? 2 : 1; }
}  // namespace

// i must be less than s.size(), since the byte there is read without a check.
size_t Utf16::SequenceLength(std::string_view s, size_t i) {
    size_t len;
    Decode(s, i, len);
    return len;
}

size_t Utf16::Length(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        size_t len;
        n += Units(Decode(s, i, len));
        i += len;
    }
    return n;
}

std::string Utf16::Prefix(std::string_view s, size_t units) { return Substring(s, 0, units); }

std::string Utf16::Substring(std::string_view s, size_t start, size_t count) {
    size_t end = count == std::string::npos ? std::string::npos : start + count;
    std::string out;
    size_t u = 0;
    for (size_t i = 0; i < s.size();) {
        size_t len;
        size_t w = Units(Decode(s, i, len));
        // A character is copied only if all its units lie in the range, so a pair is never split:
        // for 'a' followed by U+1F600, a count of 2 returns just "a". The source bytes are copied
        // as they are, malformed ones included.
        if (u >= start && (end == std::string::npos || u + w <= end)) out.append(s.substr(i, len));
        u += w;
        i += len;
        if (end != std::string::npos && u >= end) break;
    }
    return out;
}

std::u16string Utf16::ToUtf16(std::string_view s) {
    std::u16string out;
    for (size_t i = 0; i < s.size();) {
        size_t len;
        char32_t cp = Decode(s, i, len);
        i += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600; its upper bits give 0xD83D and its lower ten bits 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

std::string Utf16::ToUtf8(std::u16string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        // A high half counts as a pair only with a low half right after it, and both are then
        // consumed.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] < 0xE000) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp < 0xE000) {
            // Half a pair on its own is no character and becomes the replacement character.
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            // Lead byte with the upper bits, then six bits per following byte: U+00E9 becomes C3
            // A9. The longer forms below work the same way.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}
