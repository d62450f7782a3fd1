/*
 * Turns a string with optional tags into positioned runs of one face and style, along with line
 * counts and preferred sizes. Parse decodes the characters and resolves tags into style indices,
 * AssignFaces picks a font face per character, and LayoutOnce measures, breaks, cuts and aligns
 * the lines. Layout runs this once, or repeatedly at shrinking sizes for best fit. Source
 * positions are kept in UTF-8 bytes for copying text out and in UTF-16 units for reporting how
 * much is visible.
 */
#include "engine/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/ui/FontLibrary.h"

namespace {

// Decodes one UTF-8 character at s[i]; a malformed byte reads as U+FFFD and advances one byte.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // Checks the bound first, so a sequence cut off by the end of the string counts as malformed
    // and isn't read past. The caller must pass i below s.size().
    auto cont = [&](size_t k) { return k < s.size() && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The high bits of the lead byte give the length; a stray continuation byte, or 0xF8 and
    // above, gives 0.
    int len = (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k < len; ++k)
        if (!cont(i + k)) {
            ++i;
            return 0xFFFD;
        }
    // The bytes E3 81 82 start as 0x3, become 0xC1 and end as 0x3042.
    char32_t v = len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) v = (v << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += len;
    return v;
}

// Code points from 0x10000 up take a surrogate pair in UTF-16.
int Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

struct Style {
    int size;
    int fstyle;
    Color color;
    // Tells drawing to keep this colour instead of the text's own; nested tags inherit it because
    // they copy the current style.
    bool tagColor = false;
};

struct Ch {
    char32_t c;
    int style;
    int face = 0;
    // A recognised tag belongs to no Ch, so the next character's srcStart can lie beyond this
    // one's srcEnd.
    int srcStart, srcEnd;       // UTF-16 offsets in the source
    size_t byteStart, byteLen;  // UTF-8 bytes in the source
};

std::optional<Color> NamedColor(std::string_view n) {
    struct Named {
        const char* name;
        Color c;
    };
    static const Named kNames[] = {
        {"black", Color(0, 0, 0)},
        {"white", Color(1, 1, 1)},
        {"red", Color(1, 0, 0)},
        {"green", Color(0, 0.5f, 0)},
        {"lime", Color(0, 1, 0)},
        {"blue", Color(0, 0, 1)},
        {"yellow", Color(1, 1, 0)},
        {"cyan", Color(0, 1, 1)},
        {"aqua", Color(0, 1, 1)},
        {"magenta", Color(1, 0, 1)},
        {"fuchsia", Color(1, 0, 1)},
        {"grey", Color(0.5f, 0.5f, 0.5f)},
        {"gray", Color(0.5f, 0.5f, 0.5f)},
        {"orange", Color(1, 0.647f, 0)},
        {"purple", Color(0.5f, 0, 0.5f)},
        {"brown", Color(0.647f, 0.165f, 0.165f)},
        {"maroon", Color(0.5f, 0, 0)},
        {"navy", Color(0, 0, 0.5f)},
        {"olive", Color(0.5f, 0.5f, 0)},
        {"teal", Color(0, 0.5f, 0.5f)},
        {"silver", Color(0.75f, 0.75f, 0.75f)},
        {"darkblue", Color(0, 0, 0.627f)},
        {"lightblue", Color(0.678f, 0.847f, 0.902f)},
    };
    // The match is exact, including case; for an unknown name Parse leaves the tag in the text as
    // ordinary characters.
    for (const auto& e : kNames)
        if (n == e.name) return e.c;
    return std::nullopt;
}

// A tag's value, with or without double quotes.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

// '\n' isn't among these, since a hard break must neither be trimmed nor treated as a place to
// wrap.
bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

bool IsCombining(char32_t c) {
    // Joiners, variation selectors and marks that belong to the character before them, so a line
    // must not break in front of one.
    return (c >= 0x0300 && c <= 0x036F) || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || c == 0x3099 ||
           c == 0x309A || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F) ||
           (c >= 0x0951 && c <= 0x0957) || c == 0x0962 || c == 0x0963;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3000 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x20000 && c <= 0x2FFFF);
}

// Japanese line-breaking: these never start a line ...
bool NoBreakBefore(char32_t c) {
    static const char32_t kChars[] =
        U"、。，．・：；？！ー」』）】〉》〕］｝’”…‥ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々〜,.!?)]}";
    for (char32_t k : kChars)
        if (k && k == c) return true;
    return false;
}
// ... and these never end one.
bool NoBreakAfter(char32_t c) {
    static const char32_t kChars[] = U"「『（【〈《〔［｛‘“([{";
    for (char32_t k : kChars)
        if (k && k == c) return true;
    return false;
}

void AppendUtf8(std::string& out, std::string_view src, const Ch& ch) {
    out.append(src.substr(ch.byteStart, ch.byteLen));
}

struct Parsed {
    std::vector<Ch> chars;
    std::vector<Style> styles;
    int sourceLength = 0;
};

// Recognised tags produce no characters but still count in the source offsets. Unknown, malformed
// or wrongly nested tags stay as visible text. Style 0 is the base style, in force outside tags.
void Parse(std::string_view text, const TextSettings& s, int baseSize, Parsed& p) {
    int baseStyle = (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0);
    p.styles.push_back({baseSize, baseStyle, s.color, false});
    std::vector<int> sizeStack, boldStack, italicStack, colorStack;  // hold style indices to return to
    std::vector<char> kinds;                                         // open tags in order: 's','b','i','c'
    int cur = 0;
    int src = 0;
    size_t i = 0;
    auto push = [&](char kind, Style st) {
        // cur is saved before it moves on, so a closing tag brings back the whole style that was
        // in force when its tag opened.
        kinds.push_back(kind);
        (kind == 's' ? sizeStack : kind == 'b' ? boldStack : kind == 'i' ? italicStack : colorStack).push_back(cur);
        p.styles.push_back(st);
        cur = int(p.styles.size()) - 1;
    };
    while (i < text.size()) {
        if (s.richText && text[i] == '<') {
            size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                std::string_view tag = text.substr(i + 1, close - i - 1);
                bool ok = false;
                Style st = p.styles[cur];
                auto popTo = [&](char kind, std::vector<int>& stack) {
                    // Only the innermost open tag can close: in "<b><i>x</b>" the last open kind
                    // is 'i', so "</b>" is refused and shown as text.
                    if (stack.empty() || kinds.empty() || kinds.back() != kind) return false;
                    kinds.pop_back();
                    cur = stack.back();
                    stack.pop_back();
                    return true;
                };
                if (tag == "b") {
                    st.fstyle |= TTF_STYLE_BOLD;
                    push('b', st);
                    ok = true;
                } else if (tag == "i") {
                    st.fstyle |= TTF_STYLE_ITALIC;
                    push('i', st);
                    ok = true;
                } else if (tag == "/b") {
                    ok = popTo('b', boldStack);
                } else if (tag == "/i") {
                    ok = popTo('i', italicStack);
                } else if (tag == "/size") {
                    ok = popTo('s', sizeStack);
                } else if (tag == "/color") {
                    ok = popTo('c', colorStack);
                } else if (tag.substr(0, 5) == "size=") {
                    std::string_view v = Unquote(tag.substr(5));
                    int n = 0;
                    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                    // The whole value has to be a positive number; "20px" or "0" leaves the tag
                    // visible.
                    if (ec == std::errc() && ptr == v.data() + v.size() && n > 0) {
                        st.size = std::min(n, 512);
                        push('s', st);
                        ok = true;
                    }
                } else if (tag.substr(0, 6) == "color=") {
                    std::string_view v = Unquote(tag.substr(6));
                    std::optional<Color> c = !v.empty() && v[0] == '#' ? Color::FromHtml(v) : NamedColor(v);
                    if (c) {
                        // The tag's colour replaces the text colour; the text's alpha still applies.
                        st.color = *c;
                        st.tagColor = true;
                        push('c', st);
                        ok = true;
                    }
                }
                if (ok) {
                    // Adds the tag's own length, 3 units for "<b>", so later offsets still refer
                    // to the source with its tags.
                    for (size_t k = i; k <= close;) src += Utf16Units(DecodeUtf8(text, k));
                    i = close + 1;
                    continue;
                }
            }
        }
        size_t start = i;
        char32_t c = DecodeUtf8(text, i);
        Ch ch{c, cur, 0, src, 0, start, i - start};
        src += Utf16Units(c);
        ch.srcEnd = src;
        // Skipped after src has advanced, so it is still counted in the offsets.
        if (c == '\r') continue;  // "\r\n" breaks once
        p.chars.push_back(ch);
    }
    p.sourceLength = src;
}

void AssignFaces(Parsed& p) {
    FontLibrary& lib = FontLibrary::Instance();
    int prev = -1;
    for (Ch& ch : p.chars) {
        if (ch.c == '\n') {
            ch.face = 0;
            prev = -1;
            continue;
        }
        // Spaces and marks stay in the preceding face when it provides them, which avoids
        // splitting a run and keeps a mark with its base. After a line break there is no preceding
        // face.
        if (prev >= 0 && (IsSpace(ch.c) || IsCombining(ch.c)) && lib.Provides(prev, ch.c)) {
            ch.face = prev;
        } else {
            ch.face = lib.FaceFor(ch.c);
        }
        prev = ch.face;
    }
}

// Width of chars [a, b) measured as runs of one face and style.
float MeasureRange(const Parsed& p, std::string_view src, size_t a, size_t b, std::string& scratch) {
    FontLibrary& lib = FontLibrary::Instance();
    float w = 0;
    size_t k = a;
    while (k < b) {
        const Ch& first = p.chars[k];
        scratch.clear();
        size_t e = k;
        // Groups characters by the same rule as the drawn runs in LayoutOnce, so the widths that
        // decide the breaks agree with the widths drawn. Callers reuse scratch to spare
        // allocations.
        while (e < b && p.chars[e].face == first.face && p.chars[e].style == first.style && p.chars[e].c != '\n') {
            AppendUtf8(scratch, src, p.chars[e]);
            ++e;
        }
        if (e == k) {  // a line break measures nothing
            ++k;
            continue;
        }
        const Style& st = p.styles[first.style];
        w += float(lib.Measure(first.face, st.size, st.fstyle, scratch));
        k = e;
    }
    return w;
}

struct Line {
    size_t begin, end;  // chars, end exclusive; excludes the '\n' that ends a line
    int srcStart;       // where the line starts in the source
};

void LayoutOnce(std::string_view text, const TextSettings& s, int baseSize, TextLayoutResult& out) {
    out.runs.clear();
    out.fontSizeUsed = baseSize;
    Parsed p;
    Parse(text, s, baseSize, p);
    AssignFaces(p);
    out.sourceLength = p.sourceLength;
    const size_t n = p.chars.size();
    std::string scratch;

    // Break opportunities after each character.
    std::vector<char> breakAfter(n, 0);
    // Written as k + 1 < n because n may be 0 and unsigned; the last character has no successor
    // and gets no opportunity.
    for (size_t k = 0; k + 1 < n; ++k) {
        char32_t c = p.chars[k].c, d = p.chars[k + 1].c;
        // Keeps clusters whole: no break before a combining mark or on either side of the
        // Devanagari virama (0x094D), which joins consonants.
        if (IsCombining(d) || d == 0x094D || c == 0x094D) continue;
        // In a row of spaces only the last allows a break, so the spaces stay at the end of the
        // line. Without a space, a break needs a CJK character on one side and neither
        // line-breaking rule against it.
        if (IsSpace(c) && !IsSpace(d))
            breakAfter[k] = 1;
        else if ((IsCjk(c) || IsCjk(d)) && !NoBreakBefore(d) && !NoBreakAfter(c) && !IsSpace(d))
            breakAfter[k] = 1;
    }

    const bool wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    const float maxW = std::max(0.0f, s.width);
    std::vector<Line> lines;
    float preferredW = 0;
    {
        size_t lineBegin = 0;
        int lineSrc = 0;
        float lineW = 0;      // width so far, trailing spaces included
        float hardLineW = 0;  // unwrapped width of the current paragraph
        size_t k = 0;
        // nextSrc becomes the next line's srcStart, from which the visible character count is
        // later taken.
        auto endLine = [&](size_t end, int nextSrc) {
            lines.push_back({lineBegin, end, lineSrc});
            lineBegin = end;
            lineSrc = nextSrc;
            lineW = 0;
        };
        while (k < n) {
            if (p.chars[k].c == '\n') {
                endLine(k, p.chars[k].srcEnd);
                // endLine set lineBegin to the '\n' itself; the next line starts after it.
                lineBegin = k + 1;
                preferredW = std::max(preferredW, hardLineW);
                hardLineW = 0;
                ++k;
                continue;
            }
            // The next word: up to and including the next break opportunity or line break.
            size_t e = k;
            while (e < n && p.chars[e].c != '\n' && !breakAfter[e]) ++e;
            if (e < n && p.chars[e].c != '\n') ++e;
            size_t trimEnd = e;
            while (trimEnd > k && IsSpace(p.chars[trimEnd - 1].c)) --trimEnd;
            // The trimmed width decides whether the word fits, so a trailing space can't push it
            // down. The full width is what the line advances by, since the next word follows the
            // space.
            float wordW = MeasureRange(p, text, k, trimEnd, scratch);
            float fullW = trimEnd == e ? wordW : MeasureRange(p, text, k, e, scratch);
            hardLineW += fullW;
            // With maxW 100 and 70 used, a word of 40 starts a new line. The first word of a line
            // never moves, as that would leave an empty line; the 0.01 absorbs rounding.
            if (wrap && lineBegin < k && lineW + wordW > maxW + 0.01f) endLine(k, p.chars[k].srcStart);
            // Must come after the check above, which may just have made k the start of a line: an
            // overlong word first gets a fresh line and is then split here.
            if (wrap && lineBegin == k && wordW > maxW + 0.01f) {
                // A word wider than the rectangle breaks between characters (never inside a cluster).
                size_t a = k;
                while (a < trimEnd) {
                    size_t b = a + 1;
                    size_t fit = a;
                    while (b <= trimEnd) {
                        if (b < trimEnd && (IsCombining(p.chars[b].c) || p.chars[b - 1].c == 0x094D)) {
                            ++b;
                            continue;
                        }
                        // Grows the piece a cluster at a time and remembers the last end that
                        // fitted.
                        if (MeasureRange(p, text, a, b, scratch) > maxW + 0.01f) break;
                        fit = b;
                        ++b;
                    }
                    // Guarantees progress: without it fit would stay at a and the loop would never
                    // end.
                    if (fit == a) {  // one cluster wider than the rectangle: it gets a line of its own
                        fit = a + 1;
                        while (fit < trimEnd && (IsCombining(p.chars[fit].c) || p.chars[fit - 1].c == 0x094D)) ++fit;
                    }
                    if (fit >= trimEnd) {
                        // The last piece stays open so the next word can share its line, hence the
                        // measure up to e with the trailing spaces.
                        lineW = MeasureRange(p, text, a, e, scratch);
                        break;
                    }
                    endLine(fit, p.chars[fit].srcStart);
                    a = fit;
                }
                k = e;
                continue;
            }
            lineW += fullW;
            k = e;
        }
        // Closes the last line. "a\n" gives two lines, the second empty, while a text without
        // characters gives none.
        if (lineBegin < n || lines.empty() || (n > 0 && p.chars[n - 1].c == '\n')) {
            if (n > 0) lines.push_back({lineBegin, n, lineSrc});
        }
        preferredW = std::max(preferredW, hardLineW);
    }

    FontLibrary& lib = FontLibrary::Instance();
    // Line boxes: the tallest size on the line sets its height.
    struct Box {
        float top, height, ascent;
    };
    std::vector<Box> boxes;
    float y = 0;
    for (const Line& ln : lines) {
        int size = 0;
        for (size_t k = ln.begin; k < ln.end; ++k) size = std::max(size, p.styles[p.chars[k].style].size);
        // An empty line takes its height from the style of the '\n' that ends it, or from the base
        // size at the end of the text.
        if (size == 0) size = ln.begin < n ? p.styles[p.chars[ln.begin].style].size : baseSize;
        // The Latin face in plain style gives the metrics whatever the line contains, so the
        // spacing depends on size and not on script.
        float skip = float(lib.LineSkip(FontLibrary::Latin, size, 0));
        float asc = float(lib.Ascent(FontLibrary::Latin, size, 0));
        boxes.push_back({y, skip * s.lineSpacing, asc});
        y += skip * s.lineSpacing;
    }
    out.lineCount = int(lines.size());
    out.preferredWidth = preferredW;
    out.preferredHeight = y;

    size_t shown = lines.size();
    if (s.verticalOverflow == VerticalWrapMode::Truncate) {
        shown = 0;
        while (shown < lines.size() && boxes[shown].top + boxes[shown].height <= s.height + 0.5f) ++shown;
    }
    out.shownLines = int(shown);
    // When lines are cut, the source offset of the first hidden one is the number of UTF-16 units
    // shown, tags included.
    out.visibleCharacterCount = shown == lines.size() ? p.sourceLength : lines[shown].srcStart;
    if (shown == 0) out.visibleCharacterCount = lines.empty() ? p.sourceLength : 0;

    // Counts the shown lines only, so a cut text is aligned by what is visible.
    float blockH = shown > 0 ? boxes[shown - 1].top + boxes[shown - 1].height : 0;
    // Depends on the order of TextAnchor, three rows of three: MiddleRight is 5, so 5 / 3 = 1 is
    // the middle and 5 % 3 = 2 the right. Reordering the enum breaks this.
    int va = int(s.alignment) / 3, ha = int(s.alignment) % 3;
    // Negative when overflowing lines are taller than the rectangle; centred text then sticks out
    // equally above and below.
    float offY = va == 0 ? 0 : va == 1 ? (s.height - blockH) * 0.5f : s.height - blockH;

    for (size_t li = 0; li < shown; ++li) {
        const Line& ln = lines[li];
        // Trailing spaces are left out so that centred and right-aligned lines sit by their
        // visible width.
        size_t end = ln.end;
        while (end > ln.begin && IsSpace(p.chars[end - 1].c)) --end;
        size_t firstRun = out.runs.size();
        float x = 0;
        size_t k = ln.begin;
        while (k < end) {
            const Ch& first = p.chars[k];
            TextRun r;
            size_t e = k;
            while (e < end && p.chars[e].face == first.face && p.chars[e].style == first.style) {
                AppendUtf8(r.text, text, p.chars[e]);
                ++e;
            }
            const Style& st = p.styles[first.style];
            r.face = first.face;
            r.size = st.size;
            r.style = st.fstyle;
            r.color = st.color;
            r.tagColor = st.tagColor;
            r.width = float(lib.Measure(r.face, r.size, r.style, r.text));
            r.ascent = float(lib.Ascent(r.face, r.size, r.style));
            r.x = x;
            x += r.width;
            out.runs.push_back(std::move(r));
            k = e;
        }
        // The line's width is known only once its runs are built, so the shift is applied in a
        // second pass: width 100 and x 60, centred, moves them by 20.
        float offX = ha == 0 ? 0 : ha == 1 ? (s.width - x) * 0.5f : s.width - x;
        for (size_t ri = firstRun; ri < out.runs.size(); ++ri) {
            out.runs[ri].x += offX;
            // Offsets so far grow downward from the top edge; the results grow upward, hence the
            // minus.
            out.runs[ri].top = -(offY + boxes[li].top);
            // The runs of a line share the line's ascent, so mixed sizes and faces stand on one
            // baseline.
            out.runs[ri].baseline = out.runs[ri].top - boxes[li].ascent;
        }
    }
}

}  // namespace

void TextLayout::Layout(std::string_view text, const TextSettings& settings, TextLayoutResult& out) {
    if (!settings.bestFit) {
        LayoutOnce(text, settings, std::max(1, settings.fontSize), out);
        return;
    }
    // If the minimum exceeds the maximum, the maximum wins: 40 and 10 give lo = hi = 10.
    int lo = std::max(1, std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
    int hi = std::max(lo, settings.bestFitMaxSize);
    TextSettings s = settings;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // Tries sizes from the largest down, with a full layout for each, and accepts lo even when it
    // is too tall. Text inside a size tag keeps its size, as only the base size varies.
    for (int size = hi; size >= lo; --size) {
        LayoutOnce(text, s, size, out);
        if (out.preferredHeight <= settings.height + 0.5f || size == lo) break;
    }
    int size = out.fontSizeUsed;
    // Laid out again with the caller's overflow mode, so a text too tall even at lo is still
    // truncated when asked.
    LayoutOnce(text, settings, size, out);
}

std::string TextLayout::StripTags(std::string_view text) {
    Parsed p;
    TextSettings s;
    Parse(text, s, 14, p);
    std::string out;
    // Joins the source bytes of the characters Parse kept, so '\r' is gone too; the size given to
    // Parse has no effect on the result.
    for (const Ch& ch : p.chars) AppendUtf8(out, text, ch);
    return out;
}
