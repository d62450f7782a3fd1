// A card's name on its narrow face: whole words where they fit, CJK broken between characters, other long
// words carried on with a hyphen, and a full stop where the face runs out of lines.
#include <gtest/gtest.h>

#include <string>

#include "cards/rules/CardFaceName.h"
#include "engine/core/Utf16.h"

namespace {

// Every character one unit wide, a hyphen half a unit, the signs that sit on a Devanagari letter none.
float Units(const std::string& s) {
    float w = 0;
    for (char16_t c : Utf16::ToUtf16(s))
        w += (c >= 0x093A && c <= 0x094F) || c == 0x0901 || c == 0x0902 ? 0 : c == u'-' ? 0.5f : 1;
    return w;
}

TEST(CardFaceName, WholeWordsThenBrokenWordsThenAFullStop) {
    const struct {
        const char* name;
        float width;
        int lines;
        const char* face;
    } cases[] = {
        {"Slash", 6, 2, "Slash"},
        {"Coup de poing", 6, 2, "Coup\nde."},  // a third line's word left out
        {"Fuoco incrociato", 10, 2, "Fuoco\nincrociato"},
        {"Aufladen", 6, 2, "Aufla-\nden"},
        {"Kreuzfeuer", 6, 2, "Kreuz-\nfeuer"},
        {"Dodge", 4.5f, 2, "Dod-\nge"},              // "Dodg-" would fit, but leave its "e" alone
        {"Kreuzfeuerwerk", 6, 2, "Kreuz-\nfeuer."},  // no room left for the rest
        {"Crossfire", 9, 1, "Crossfire"},
        {"Crossfire", 6, 1, "Cross."},
        {"交叉火力", 2, 2, "交叉\n火力"},  // Chinese breaks between characters, unmarked
        {"交叉火力攻", 2, 2, "交叉\n火…"},
        {"スラッシュ", 3, 2, "スラッ\nシュ"},  // kana break unmarked too
        {"バスター", 3, 2, "バス\nター"},      // the long-vowel mark never starts a line
        {"ショートソード", 3, 2, "ショー\nトソ…"},
        {"크로스파이어", 3, 2, "크로스\n파이어"},
        {"क्रॉसफ़ायर", 4, 2, "क्रॉस-\nफ़ायर"},  // a conjunct and its signs stay together
        {"", 6, 2, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CardFaceName(c.name, c.width, c.lines, Units), c.face) << c.name;
}

}  // namespace
