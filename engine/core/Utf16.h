#pragma once
// Texts are UTF-8; where the game counts characters it counts UTF-16 code units (a character outside
// the basic plane counts 2). Malformed bytes count one unit each and are never split further.
#include <cstddef>
#include <string>
#include <string_view>

class Utf16 {
public:
    static size_t Length(std::string_view utf8);
    // The first `units` UTF-16 units of the text, never splitting a character (a pair that would be cut
    // is left out).
    static std::string Prefix(std::string_view utf8, size_t units);
    // Units [start, start + count) as UTF-8, clamped to the text.
    static std::string Substring(std::string_view utf8, size_t start, size_t count = std::string::npos);
    static std::u16string ToUtf16(std::string_view utf8);
    static std::string ToUtf8(std::u16string_view utf16);
    // Byte length of the UTF-8 sequence starting at s[i] (1 for malformed bytes).
    static size_t SequenceLength(std::string_view s, size_t i);
};
