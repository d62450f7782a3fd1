#pragma once
// The text a typing tween shows after `units` UTF-16 units of `text` are typed over `start`.
// With richText, the tags <b> <i> <size=..> <color=..> <material=..> <quad ..> and their closings count
// as no characters, are copied whole, and the tags still open at the cut are closed; the rest of
// `start` beyond the typed length follows (its tags dropped). Characters are never split.
#include <cstddef>
#include <string>
#include <string_view>

class TextTyping {
public:
    static std::string Visible(std::string_view text, size_t units, bool richText, std::string_view start = {});
    // Characters of `text` that count (tags excluded with richText), in UTF-16 units.
    static size_t CountedLength(std::string_view text, bool richText);
};
