/*
 * Lays out strings in boxes of known size and checks the runs, line counts and visible character
 * counts that come back. Expected heights are taken from the font library's own line skip, and
 * widths are held to the box, so most checks don't depend on exact glyph sizes. The last test goes
 * through a Text component and counts how often it lays out again.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Utf16.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "tests/engine/ui_fixture.h"

namespace {

// Settings not named here keep their defaults, so a test sets overflow, rich text or alignment
// itself when it needs another value.
TextSettings Box(float w, float h, int size = 30) {
    TextSettings s;
    s.fontSize = size;
    s.width = w;
    s.height = h;
    return s;
}

// Joins the drawn runs in order. Line breaks are not put back, and spaces left out at line ends
// stay out.
std::string ShownText(const TextLayoutResult& r) {
    std::string s;
    for (const auto& run : r.runs) s += run.text;
    return s;
}

TEST(TextLayoutFonts, EveryScriptFindsAFaceThatHasIt) {
    FontLibrary& lib = FontLibrary::Instance();
    ASSERT_TRUE(lib.Ready()) << lib.Problem();
    EXPECT_EQ(lib.FaceFor(U'A'), FontLibrary::Latin);
    EXPECT_EQ(lib.FaceFor(U'猫'), FontLibrary::CJK);
    EXPECT_EQ(lib.FaceFor(U'한'), FontLibrary::Hangul);
    EXPECT_EQ(lib.FaceFor(U'ह'), FontLibrary::Devanagari);
    // Checks the chosen face against what it really holds, and adds an accented Latin letter to
    // the scripts above.
    for (char32_t c : {U'猫', U'한', U'ह', U'é'}) EXPECT_TRUE(lib.Provides(lib.FaceFor(c), c)) << uint32_t(c);
}

TEST(TextLayoutFonts, MeasuringEveryNumberOfALongSessionKeepsTheCacheBounded) {
    // Counters and typed lines measure a new string every frame; the cache must not keep them all.
    FontLibrary& lib = FontLibrary::Instance();
    ASSERT_TRUE(lib.Ready()) << lib.Problem();
    lib.ClearMeasures();
    // Kept to compare at the end: whether or not the cache still holds this string after 30000
    // others, measuring it again must give the same width.
    int first = lib.Measure(FontLibrary::Latin, 30, 0, "12,345");
    const int kStrings = 30000;
    for (int i = 0; i < kStrings; ++i) lib.Measure(FontLibrary::Latin, 30, 0, std::to_string(i));
    EXPECT_LT(lib.CachedMeasures(), size_t(kStrings));
    EXPECT_EQ(lib.Measure(FontLibrary::Latin, 30, 0, "12,345"), first);
}

TEST(TextLayoutTruncation, EnglishKeepsWholeLinesAndCountsWhatFits) {
    const std::string text = "The quick brown fox jumps over the lazy dog again and again";
    TextLayoutResult r;
    TextLayout::Layout(text, Box(200, 75), r);
    int skip = FontLibrary::Instance().LineSkip(FontLibrary::Latin, 30, 0);
    // These three lines check what the rest of the test relies on: a line skip from 26 to 37 lets
    // exactly two lines into a height of 75.
    ASSERT_GT(skip, 25);
    ASSERT_LE(2 * skip, 75);  // two lines fit the box...
    ASSERT_GT(3 * skip, 75);  // ...the third doesn't
    EXPECT_GT(r.lineCount, 2);
    EXPECT_EQ(r.shownLines, 2);
    EXPECT_TRUE(r.truncated());
    // Counted in UTF-16 units, which for this plain English text are the same as bytes, so it can
    // index the string below.
    int v = r.visibleCharacterCount;
    ASSERT_GT(v, 0);
    ASSERT_LT(v, int(Utf16::Length(text)));
    // The cut falls after a word and its space; the shown prefix alone fits without a cut.
    EXPECT_EQ(text[size_t(v) - 1], ' ');
    // Laying out just the shown part must fill the same two lines with nothing cut, which shows
    // that the count is neither too high nor broken in mid-word.
    TextLayoutResult prefix;
    TextLayout::Layout(Utf16::Prefix(text, size_t(v)), Box(200, 75), prefix);
    EXPECT_FALSE(prefix.truncated());
    EXPECT_EQ(prefix.lineCount, 2);
    for (const auto& run : r.runs) EXPECT_LE(run.x + run.width, 200.5f) << run.text;
    // What is drawn is the shown prefix less the spaces that end its lines.
    std::string shown = ShownText(r), want = Utf16::Prefix(text, size_t(v));
    // The spaces at line ends are counted but not drawn, so both sides are compared without
    // spaces.
    std::string wantNoSpaces, shownNoSpaces;
    for (char c : want)
        if (c != ' ') wantNoSpaces += c;
    for (char c : shown)
        if (c != ' ') shownNoSpaces += c;
    EXPECT_EQ(shownNoSpaces, wantNoSpaces);
}

TEST(TextLayoutTruncation, JapaneseBreaksBetweenCharactersAndCountsThem) {
    const std::string text = "吾輩は猫である。名前はまだ無い。どこで生れたかとんと見当がつかぬ。";
    TextLayoutResult r;
    TextLayout::Layout(text, Box(200, 75), r);
    EXPECT_EQ(r.shownLines, 2);
    EXPECT_TRUE(r.truncated());
    for (const auto& run : r.runs) EXPECT_EQ(run.face, FontLibrary::CJK);
    // Every shown character is drawn, and only those: the count equals the drawn text's length.
    EXPECT_EQ(r.visibleCharacterCount, int(Utf16::Length(ShownText(r))));
    EXPECT_EQ(ShownText(r), Utf16::Prefix(text, size_t(r.visibleCharacterCount)));
    // About six full-width characters of 30 units fit in 200 units per line.
    EXPECT_GE(r.visibleCharacterCount, 10);
    EXPECT_LE(r.visibleCharacterCount, 14);
    // No line starts with the closing mark "。".
    for (const auto& run : r.runs)
        if (run.x < 1) {
            // A run whose x is about 0 begins a line, and rfind from position 0 gives 0 only if
            // the run starts with the mark.
            EXPECT_NE(run.text.rfind("。", 0), 0u) << run.text;
        }
}

TEST(TextLayoutTruncation, NothingFitsARectangleLowerThanALine) {
    TextLayoutResult r;
    TextLayout::Layout("Hello", Box(200, 10), r);
    EXPECT_EQ(r.visibleCharacterCount, 0);
    EXPECT_TRUE(r.runs.empty());
    // With vertical overflow allowed, the same low box shows all five characters.
    TextSettings over = Box(200, 10);
    over.verticalOverflow = VerticalWrapMode::Overflow;
    TextLayout::Layout("Hello", over, r);
    EXPECT_EQ(r.visibleCharacterCount, 5);
    EXPECT_FALSE(r.runs.empty());
}

TEST(TextLayoutRichText, TagsColourAndSizeWithoutBeingDrawnAndCountInTheLength) {
    const std::string text = "HP <color=\"#FF1010\">12</color> <size=50>big</size>\nnext";
    TextLayoutResult r;
    TextLayout::Layout(text, Box(600, 300), r);
    EXPECT_EQ(r.lineCount, 2);
    EXPECT_FALSE(r.truncated());
    // The count covers the tags and the line break too, as if the whole string were shown. The
    // text is plain ASCII, so its byte size is the same number.
    EXPECT_EQ(r.visibleCharacterCount, int(text.size()));
    EXPECT_EQ(TextLayout::StripTags(text), "HP 12 big\nnext");
    bool sawRed = false, sawBig = false;
    for (const auto& run : r.runs) {
        EXPECT_EQ(run.text.find('<'), std::string::npos) << run.text;
        if (run.text == "12") {
            // The colour must be marked as coming from a tag and must also match it.
            sawRed = run.tagColor && run.color == *Color::FromHtml("#FF1010");
        }
        if (run.text == "big") sawBig = run.size == 50;
    }
    EXPECT_TRUE(sawRed);
    EXPECT_TRUE(sawBig);
    // Without rich text the tags are plain characters.
    TextSettings plain = Box(2000, 300);
    plain.richText = false;
    TextLayout::Layout("<b>x</b>", plain, r);
    EXPECT_EQ(ShownText(r), "<b>x</b>");
}

TEST(TextLayoutAlignment, MiddleRightPutsTheLineAgainstTheRightEdge) {
    TextSettings s = Box(400, 200);
    s.alignment = TextAnchor::MiddleRight;
    TextLayoutResult r;
    TextLayout::Layout("999", s, r);
    ASSERT_EQ(r.runs.size(), 1u);
    EXPECT_NEAR(r.runs[0].x + r.runs[0].width, 400, 0.01f);
    float lineH = float(FontLibrary::Instance().LineSkip(FontLibrary::Latin, 30, 0));
    EXPECT_NEAR(r.runs[0].top, -(200 - lineH) / 2, 0.01f);
}

TEST_F(UiTest, TextLaysOutAgainOnlyWhenItsTextOrRectangleChanges) {
    auto canvas = MakeCanvas("Canvas");
    auto t = MakeText("Label", *canvas, {0, 0}, {300, 80}, "Ver 1.0");
    t->layout();
    // The counter is shared by all texts, so the test looks at how much it grows and not at its
    // value.
    size_t before = Text::layoutsDone();
    t->color = Color(1, 0, 0, 0.5f);  // a fade or a tint draws the same layout
    t->layout();
    EXPECT_EQ(Text::layoutsDone(), before);
    t->text = "Ver 1.1";
    t->layout();
    EXPECT_EQ(Text::layoutsDone(), before + 1);
    // Narrowing the box can change the line breaks, so this needs a new layout, unlike the colour
    // above.
    RectTransform::Of(t.get())->SetSize({100, 80});
    t->layout();
    EXPECT_EQ(Text::layoutsDone(), before + 2);
    EXPECT_EQ(t->visibleCharacterCount(), 7);
}

}  // namespace
