/*
 * Gathers the component's fields into a TextSettings, caches the layout made from them and turns
 * each laid-out run into a draw command. Emit reads through layout(), which refreshes the cache
 * when needed, while preferredWidth lays the text out separately. Run positions are relative to
 * the rectangle's upper-left corner until Emit adds that corner.
 */
#include "engine/ui/Text.h"

#include <SDL_ttf.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/FontLibrary.h"

TextSettings Text::Settings() const {
    TextSettings s;
    s.fontSize = fontSize;
    s.bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldAndItalic;
    s.italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldAndItalic;
    s.lineSpacing = lineSpacing;
    s.alignment = alignment;
    s.richText = supportRichText;
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.bestFit = resizeTextForBestFit;
    s.bestFitMinSize = resizeTextMinSize;
    s.bestFitMaxSize = resizeTextMaxSize;
    RectTransform* rt = rectTransform();
    Vector2 size = rt ? rt->size() : Vector2(160, 30);
    s.width = size.x;
    s.height = size.y;
    s.color = Color::white();  // the text's own colour is applied when drawing, so fades don't lay out again
    return s;
}

const TextLayoutResult& Text::layout() {
    TextSettings s = Settings();
    // The fields are public and announce nothing, so comparing is what notices an edit. Settings
    // hold the rectangle's size, so a resize counts too.
    if (dirty_ || !(s == cachedSettings_) || text != cachedText_) {
        TextLayout::Layout(text, s, layout_);
        cachedSettings_ = s;
        cachedText_ = text;
        dirty_ = false;
        ++layoutsDone_;
    }
    return layout_;
}

float Text::preferredWidth() {
    TextSettings s = Settings();
    s.horizontalOverflow = HorizontalWrapMode::Overflow;
    s.verticalOverflow = VerticalWrapMode::Overflow;
    // A local result, so the unwrapped layout doesn't replace the cached one.
    TextLayoutResult r;
    TextLayout::Layout(text, s, r);
    return r.preferredWidth;
}

void Text::Emit(UiDrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const TextLayoutResult& lay = layout();
    Rect r = rt->rect();
    FontLibrary& lib = FontLibrary::Instance();
    for (const TextRun& run : lay.runs) {
        Color own = color * tint;
        // A tag's colour ignores the text's colour and tint but takes its alpha: tag alpha 1 with
        // own alpha 0.5 draws at 0.5.
        Color c = run.tagColor ? Color(run.color.r, run.color.g, run.color.b, run.color.a * own.a) : own;
        c.a *= ctx.alpha;
        if (c.a <= 0.001f || run.text.empty()) continue;
        float descent = float(lib.Descent(run.face, run.size, run.style));
        float x0 = r.xMin() + run.x, x1 = x0 + run.width;
        // Heights grow upward, and descent is added in keeping with SDL_ttf's sign, negative below
        // the baseline.
        float top = r.yMax() + run.baseline + run.ascent, bottom = r.yMax() + run.baseline + descent;
        DrawCommand& cmd = ctx.list->commands.emplace_back();
        cmd.kind = DrawKind::TextRun;
        cmd.clip = ctx.clip;
        cmd.corners[0] = LocalToView(ctx, {x0, bottom});
        cmd.corners[1] = LocalToView(ctx, {x0, top});
        cmd.corners[2] = LocalToView(ctx, {x1, top});
        cmd.corners[3] = LocalToView(ctx, {x1, bottom});
        cmd.color = c;
        // Points into layout_, so the command must be used before the next relayout or the end of
        // this component.
        cmd.text = &run.text;
        cmd.face = run.face;
        cmd.fontSize = run.size;
        cmd.fontStyle = run.style;
        cmd.boxHeight = top - bottom;
    }
}
