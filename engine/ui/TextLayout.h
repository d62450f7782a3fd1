#pragma once
// Lays a text out in a rectangle with the real metrics of the font chain: rich-text tags, line breaks, wrapping,
// alignment, line spacing, vertical truncation and the count of characters that fit.
// Runs are placed in the rectangle's local units, y up: x from the rectangle's left edge, `top` from its top
// edge (0 or below).
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/TextAnchor.h"

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    int fontSize = 14;
    bool bold = false;
    bool italic = false;
    float lineSpacing = 1;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool bestFit = false;
    int bestFitMinSize = 10, bestFitMaxSize = 40;
    float width = 160, height = 30;
    Color color = Color::white();
    bool operator==(const TextSettings&) const = default;
};

// One piece of a line drawn with one face, size, style and colour.
struct TextRun {
    int face = 0, size = 14, style = 0;  // style: TTF_STYLE_BOLD / TTF_STYLE_ITALIC bits
    std::string text;
    float x = 0, top = 0;  // left edge and top edge of the run's line box
    float width = 0;
    float ascent = 0;       // the run's face ascent; its baseline is top - lineAscent
    float baseline = 0;     // y of the line's baseline (below top)
    Color color;            // a colour tag's colour, when tagColor
    bool tagColor = false;  // false: the text's own colour
};

struct TextLayoutResult {
    std::vector<TextRun> runs;
    int lineCount = 0;   // lines before truncation
    int shownLines = 0;  // lines inside the rectangle
    // How much of the source text is shown, in UTF-16 code units of the text as written (tags included):
    // the whole length when nothing is cut, otherwise where the first hidden line starts; 0 when not even
    // the first line fits.
    int visibleCharacterCount = 0;
    int sourceLength = 0;       // the text's length in UTF-16 code units
    int fontSizeUsed = 14;      // differs from the setting only with best fit
    float preferredWidth = 0;   // widest line, unwrapped
    float preferredHeight = 0;  // all lines
    bool truncated() const { return visibleCharacterCount < sourceLength; }
};

class TextLayout {
public:
    static void Layout(std::string_view text, const TextSettings& settings, TextLayoutResult& out);
    // Text with its rich-text tags taken out (what a player reads).
    static std::string StripTags(std::string_view text);
};
