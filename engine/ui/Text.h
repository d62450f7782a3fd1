#pragma once
// A text in its rectangle, laid out with the real font metrics (the same headless as in a window).
//
//   text->text = "HP <color=\"#FF1010\">12</color>";
//   text->fontSize = 36; text->alignment = TextAnchor::MiddleRight;
//   int v = text->visibleCharacterCount();   // what fits the rectangle (UTF-16 units of `text`)
//
// Layout is redone when the text, a setting or the rectangle's size changed, and kept otherwise.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

class Text : public Graphic {
public:
    std::string text;
    int fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10, resizeTextMaxSize = 40;

    // The layout for the current rectangle.
    const TextLayoutResult& layout();
    // How much of `text` fits the rectangle, in UTF-16 code units of `text` (tags included); the whole
    // length when nothing is cut.
    int visibleCharacterCount() { return layout().visibleCharacterCount; }
    bool isTruncated() { return layout().truncated(); }
    // The size the text wants without wrapping (width) and at the rectangle's width (height).
    float preferredWidth();
    float preferredHeight() { return layout().preferredHeight; }
    // The glyphs must be made again (a font texture changed): the next draw lays the text out anew.
    void FontTextureChanged() { dirty_ = true; }
    static size_t layoutsDone() { return layoutsDone_; }  // for benchmarks and tests of the cache

    void Emit(UiDrawContext& ctx) override;

private:
    TextSettings Settings() const;
    TextLayoutResult layout_;
    TextSettings cachedSettings_;
    std::string cachedText_;
    bool dirty_ = true;
    static inline size_t layoutsDone_ = 0;
};
