#include "tests/scenarios/ScreenCheck.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Utf16.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "tests/scenarios/ScreenTexts.h"

namespace screen_check {
namespace {

using screen_texts::Box;

const char* KindName(Kind k) {
    static const char* const names[] = {"small", "cut", "broken", "overlap", "covered", "offscreen"};
    return names[static_cast<int>(k)];
}

std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    for (Transform* p = go->transform()->parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
    return path;
}

bool IsAncestor(const GameObject* a, const GameObject* of) {
    for (Transform* p = of->transform(); p; p = p->parent())
        if (p->gameObject() == a) return true;
    return false;
}

bool InScrollList(const GameObject* go) {
    for (Transform* p = go->transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<ScrollRect>()) return true;
    return false;
}

Box Shift(Box b, Vector2 by) { return {b.x0 - by.x, b.y0 - by.y, b.x1 - by.x, b.y1 - by.y}; }
Box Clip(Box b, const ClipRect& c) {
    if (!c.on) return b;
    return {std::max(b.x0, c.xMin), std::max(b.y0, c.yMin), std::min(b.x1, c.xMax), std::min(b.y1, c.yMax)};
}
bool Empty(const Box& b) { return b.x1 <= b.x0 || b.y1 <= b.y0; }
float Area(const Box& b) { return Empty(b) ? 0 : (b.x1 - b.x0) * (b.y1 - b.y0); }
Box Meet(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}
bool Contains(const Box& outer, const Box& inner) {
    return inner.x0 >= outer.x0 - 0.5f && inner.x1 <= outer.x1 + 0.5f && inner.y0 >= outer.y0 - 0.5f &&
           inner.y1 <= outer.y1 + 0.5f;
}

// One drawn graphic, in draw order, its rectangle in view units.
struct Drawn {
    Graphic* graphic;
    float alpha;  // groups above and its own colour
    Box box;      // its rectangle, clipped by its masks
    bool raycasts;
    Vector2 offset;
};

struct ShownText {
    Text* text;
    size_t order;
    Box glyphs;
};

bool IsLetter(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7) || (c >= 0x0400 && c <= 0x04FF) ||
           (c >= 0x0900 && c <= 0x097F) || (c >= 0xAC00 && c <= 0xD7A3);
}
bool IsKatakana(char16_t c) { return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC; }

std::u16string Trimmed(std::u16string s) {
    while (!s.empty() && (s.back() == u' ' || s.back() == u'\n')) s.pop_back();
    while (!s.empty() && (s.front() == u' ' || s.front() == u'\n')) s.erase(s.begin());
    return s;
}

// The lines of a laid-out text, as drawn.
std::vector<std::string> LinesOf(const TextLayoutResult& layout) {
    std::vector<std::string> lines;
    float top = 1;
    for (const TextRun& run : layout.runs) {
        if (lines.empty() || std::abs(run.top - top) > 0.5f) lines.emplace_back();
        top = run.top;
        lines.back() += run.text;
    }
    return lines;
}

// A stage sprite's rectangle on the screen, turn and flips alike.
Box StageBox(const SpriteRenderer& sr, Vector2 camera) {
    Vector2 c[4];
    sr.WorldCorners(c);
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const Vector2& p : c) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return Shift(b, camera);
}

// Where the renderer writes a picture without art's name on it: centred, as large as fits its height and
// width, none when that is too small to draw.
Box NameBox(const Box& picture, const std::string& name, float pixelsPerUnit) {
    const float w = (picture.x1 - picture.x0) * pixelsPerUnit, h = (picture.y1 - picture.y0) * pixelsPerUnit;
    if (name.empty() || w < 14 || h < 10) return {0, 0, 0, 0};
    FontLibrary& fonts = FontLibrary::Instance();
    const int face = std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })
                         ? FontLibrary::CJK
                         : FontLibrary::Latin;
    const float border = std::clamp(std::min(w, h) * 0.04f, 1.0f, 3.0f), room = w - 2 * border - 6;
    float size = std::clamp(h * 0.24f, 9.0f, 30.0f);
    const int measured = fonts.Measure(face, int(size), 0, name);
    if (measured > room && measured > 0) size = size * room / float(measured);
    if (size < 7) return {0, 0, 0, 0};
    const float tw = float(fonts.Measure(face, int(size), 0, name)) / pixelsPerUnit;
    const float th = float(fonts.Ascent(face, int(size), 0) - fonts.Descent(face, int(size), 0)) / pixelsPerUnit;
    const float x = (picture.x0 + picture.x1) / 2, y = (picture.y0 + picture.y1) / 2;
    return {x - tw / 2, y - th / 2, x + tw / 2, y + th / 2};
}

}  // namespace

std::string Fault::Line() const { return std::string(KindName(kind)) + " " + object + ": " + detail; }

bool BreaksWord(const std::string& source, const std::string& before, const std::string& after) {
    const std::u16string a = Utf16::ToUtf16(before), b = Utf16::ToUtf16(after);
    if (a.empty() || b.empty() || a.back() == u' ' || b.front() == u' ') return false;
    const std::u16string ta = Trimmed(a), hb = Trimmed(b);
    if (ta.empty() || hb.empty()) return false;
    const char16_t last = ta.back(), first = hb.front();
    const bool word = (IsLetter(last) && IsLetter(first)) || (IsKatakana(last) && IsKatakana(first));
    if (!word) return false;
    // Written together in the text: the layout wrapped it, not a line break of its own.
    const std::u16string joined = ta.substr(ta.size() - std::min<size_t>(3, ta.size())) + hb.substr(0, 3);
    return Utf16::ToUtf16(TextLayout::StripTags(source)).find(joined) != std::u16string::npos;
}

std::vector<Fault> Faults() {
    RenderSnapshot snap;
    SceneRenderer::Collect(snap);
    const Viewport& vp = SceneRenderer::viewport();
    const Vector2 lo = vp.ToUnits({0, float(vp.pixelHeight)}), hi = vp.ToUnits({float(vp.pixelWidth), 0});
    const Box screen{lo.x, lo.y, hi.x, hi.y};
    std::vector<Drawn> drawn;
    std::map<const Graphic*, size_t> orderOf;
    for (const DrawItem& item : snap.items) {
        if (!item.canvas) continue;
        const CanvasEntry& ce = snap.canvases[size_t(item.index)];
        for (const UiGraphicEntry& g : ce.graphics) {
            const Box box = Clip(Shift(screen_texts::WorldBox(g.graphic->gameObject()), ce.viewOffset), g.clip);
            orderOf[g.graphic] = drawn.size();
            drawn.push_back(
                {g.graphic, g.alpha * g.graphic->color.a * g.graphic->tint.a, box, g.raycastable, ce.viewOffset});
        }
    }
    const float screenArea = Area(screen);
    // Whether an opaque picture drawn after `order` hides the whole of `box`, or a screen-wide one (a modal
    // screen's dimmer) puts it in the background.
    auto hidden = [&](size_t order, const Box& box) {
        for (size_t i = order + 1; i < drawn.size(); ++i) {
            const Drawn& d = drawn[i];
            if (!dynamic_cast<Image*>(d.graphic)) continue;
            if (d.alpha >= 0.9f && Contains(d.box, box)) return true;
            if (d.alpha >= 0.3f && Area(Meet(d.box, screen)) >= 0.9f * screenArea) return true;
        }
        return false;
    };

    std::vector<Fault> out;
    std::vector<ShownText> shown;
    for (size_t i = 0; i < drawn.size(); ++i) {
        auto* text = dynamic_cast<Text*>(drawn[i].graphic);
        if (!text || drawn[i].alpha < 0.05f) continue;
        if (text->text.find_first_not_of(" \n") == std::string::npos) continue;
        const Box whole = Shift(screen_texts::GlyphBox(*text), drawn[i].offset);
        const Box glyphs = Clip(whole, [&] {
            ClipRect c;
            c.on = true;
            c.xMin = drawn[i].box.x0;
            c.yMin = drawn[i].box.y0;
            c.xMax = drawn[i].box.x1;
            c.yMax = drawn[i].box.y1;
            return c;
        }());
        if (Empty(glyphs) || !glyphs.Meets(screen) || hidden(i, glyphs)) continue;
        const GameObject* go = text->gameObject();
        const std::string path = PathOf(go);
        const std::string quoted = "\"" + text->text + "\"";
        const TextLayoutResult& layout = text->layout();
        RectTransform* rt = RectTransform::Of(go);
        const Box rectBox = screen_texts::WorldBox(text->gameObject());
        const float scale = (rectBox.x1 - rectBox.x0) / std::max(1.0f, rt->width());
        int size = layout.fontSizeUsed;
        for (const TextRun& run : layout.runs) size = std::min(size, run.size);
        const float pixels = float(size) * scale * vp.scale();
        if (pixels < kMinGlyphPixels - 0.05f)
            out.push_back({Kind::Small, path, quoted + " " + std::to_string(int(std::lround(pixels))) + " px"});
        const bool overflowsWide =
            text->horizontalOverflow == HorizontalWrapMode::Overflow && text->preferredWidth() > rt->width() + 1;
        // A single line's box may stand over a low row (its letters are smaller); more lines may not.
        const bool overflowsTall = text->verticalOverflow == VerticalWrapMode::Overflow &&
                                   layout.preferredHeight > rt->height() * (layout.lineCount > 1 ? 1 : 1.5f) + 1;
        if (text->isTruncated() || overflowsWide || overflowsTall)
            out.push_back({Kind::Cut, path, quoted + (text->isTruncated() ? " cut short" : " runs out of its rect")});
        const std::vector<std::string> lines = LinesOf(layout);
        for (size_t l = 0; l + 1 < lines.size(); ++l)
            if (BreaksWord(text->text, lines[l], lines[l + 1])) {
                out.push_back({Kind::Broken, path, quoted + " wrapped as \"" + lines[l] + "/" + lines[l + 1] + "\""});
                break;
            }
        if (!Contains(screen, whole) && !InScrollList(go))
            out.push_back({Kind::OffScreen, path, quoted + " past the screen's edge"});
        for (size_t j = i + 1; j < drawn.size(); ++j) {
            const Drawn& over = drawn[j];
            if (over.alpha < 0.9f || !dynamic_cast<Image*>(over.graphic)) continue;
            if (IsAncestor(over.graphic->gameObject(), go)) continue;
            const Box m = Meet(over.box, glyphs);
            if (m.x1 - m.x0 < 2 / vp.scale() || m.y1 - m.y0 < 2 / vp.scale()) continue;
            out.push_back({Kind::Overlap, path, quoted + " partly under " + PathOf(over.graphic->gameObject())});
            break;
        }
        shown.push_back({text, i, glyphs});
    }

    // Texts over texts: by at least two pixels each way.
    const float touch = 2 / vp.scale();
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const ShownText &a = shown[i], &b = shown[j];
            const Box m = Meet(a.glyphs, b.glyphs);
            if (m.x1 - m.x0 < touch || m.y1 - m.y0 < touch) continue;
            const GameObject *ga = a.text->gameObject(), *gb = b.text->gameObject();
            if (IsAncestor(ga, gb) || IsAncestor(gb, ga)) continue;
            // A shadow copy under its text sits beside it; the same words from another widget at the same place
            // (a card made twice) are one widget drawn over another.
            if (a.text->text == b.text->text && ga->transform()->parent() == gb->transform()->parent()) continue;
            if (hidden(a.order, m)) continue;  // the later text sits on a plate over the earlier
            out.push_back({Kind::Overlap, PathOf(ga),
                           "\"" + a.text->text + "\" under " + PathOf(gb) + " \"" + b.text->text + "\""});
        }

    // Figures and pictures without their art, each a box with its name: one standing over the middle or a third
    // of another of about its size hides that one (a picture much larger is a backdrop behind it, much smaller a
    // mark on it).
    struct Figure {
        const Component* owner;
        const std::string* name;
        Box box;
        size_t after;  // the number of canvas graphics drawn before it, less one
        Box whole;     // unclipped
    };
    auto labelled = [](const std::shared_ptr<Sprite>& sprite) {
        return sprite && sprite->placeholder() && !sprite->name.empty();
    };
    std::vector<Figure> figures;
    size_t graphics = 0;
    for (const DrawItem& item : snap.items) {
        if (item.canvas) {
            for (const UiGraphicEntry& g : snap.canvases[size_t(item.index)].graphics) {
                auto* image = dynamic_cast<Image*>(g.graphic);
                const Drawn& d = drawn[graphics++];
                if (image && labelled(image->sprite) && d.alpha >= 0.6f && !Empty(d.box) && d.box.Meets(screen))
                    figures.push_back({image, &image->sprite->name, d.box, graphics - 1,
                                       Shift(screen_texts::WorldBox(image->gameObject()), d.offset)});
            }
            continue;
        }
        const StageEntry& se = snap.stage[size_t(item.index)];
        if (se.kind != StageKind::Sprite) continue;
        const auto* sr = static_cast<const SpriteRenderer*>(se.component);
        if (!labelled(sr->sprite) || sr->color.a < 0.6f) continue;
        const Box b = StageBox(*sr, snap.cameraPosition);
        if (!Empty(b) && b.Meets(screen)) figures.push_back({sr, &sr->sprite->name, b, graphics - 1, b});
    }
    for (size_t i = 0; i < figures.size(); ++i)
        for (size_t j = i + 1; j < figures.size(); ++j) {
            const Figure &under = figures[i], &over = figures[j];
            if (hidden(under.after, under.box)) continue;  // behind a modal screen or a plate
            const float x = (under.box.x0 + under.box.x1) / 2, y = (under.box.y0 + under.box.y1) / 2;
            const float shared = Area(Meet(under.box, over.box));
            const float ratio = Area(under.box) / std::max(Area(over.box), 1.0f);
            if (ratio > 4 || ratio < 0.25f) continue;
            if (!Contains(over.box, {x, y, x, y}) && shared < 0.3f * std::min(Area(under.box), Area(over.box)))
                continue;
            const GameObject *gu = under.owner->gameObject(), *go = over.owner->gameObject();
            if (IsAncestor(gu, go) || IsAncestor(go, gu)) continue;
            out.push_back({Kind::Overlap, PathOf(gu),
                           "picture \"" + *under.name + "\" stacked under " + PathOf(go) + " \"" + *over.name + "\""});
        }

    // A figure's name, drawn on it, partly under any opaque picture drawn after it (a mark laid on its
    // middle): the name at the size the renderer draws it, centred.
    struct Cover {
        const GameObject* owner;
        Box box;
        float alpha;
    };
    std::vector<Cover> covers;  // the pictures, in draw order
    {
        size_t g = 0;
        for (const DrawItem& item : snap.items) {
            if (item.canvas) {
                for (const UiGraphicEntry& e : snap.canvases[size_t(item.index)].graphics) {
                    const Drawn& d = drawn[g++];
                    if (dynamic_cast<Image*>(e.graphic) && !Empty(d.box))
                        covers.push_back({e.graphic->gameObject(), d.box, d.alpha});
                }
                continue;
            }
            const StageEntry& se = snap.stage[size_t(item.index)];
            if (se.kind != StageKind::Sprite) continue;
            const auto* sr = static_cast<const SpriteRenderer*>(se.component);
            if (!sr->sprite) continue;
            covers.push_back({sr->gameObject(), StageBox(*sr, snap.cameraPosition), sr->color.a});
        }
    }
    for (size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        const Box name = NameBox(f.whole, *f.name, vp.scale());
        if (Empty(name) || hidden(f.after, name)) continue;
        const GameObject* fg = f.owner->gameObject();
        // Those drawn after it: canvas pictures past its own place, and every later stage sprite.
        auto at = std::find_if(covers.begin(), covers.end(), [&](const Cover& c) { return c.owner == fg; });
        if (at == covers.end()) continue;
        for (auto c = at + 1; c != covers.end(); ++c) {
            if (c->alpha < 0.9f || IsAncestor(c->owner, fg) || IsAncestor(fg, c->owner)) continue;
            const Box m = Meet(c->box, name);
            if (m.x1 - m.x0 < 2 / vp.scale() || m.y1 - m.y0 < 2 / vp.scale()) continue;
            const std::string path = PathOf(fg), over = PathOf(c->owner);
            const bool stacked = std::any_of(out.begin(), out.end(), [&](const Fault& o) {
                return o.kind == Kind::Overlap && o.object == path && o.detail.find(over) != std::string::npos;
            });
            if (!stacked)
                out.push_back({Kind::Overlap, path, "the name of picture \"" + *f.name + "\" partly under " + over});
            break;
        }
    }

    // Buttons and the plates that take presses (a held control): on the screen, and not under another plate
    // that takes taps.
    auto lookAtControl = [&](GameObject* go, Graphic* own) {
        if (!own || !orderOf.count(own)) return;
        const Drawn& d = drawn[orderOf[own]];
        if (d.alpha < 0.05f || !d.raycasts || Empty(d.box) || !d.box.Meets(screen)) return;
        const Box whole = Shift(screen_texts::WorldBox(go), d.offset);
        // A tap-anywhere plate (a modal screen's) may stand past the edges: it covers the whole screen.
        if (!InScrollList(go) && !Contains(screen, whole) && !Contains(whole, screen))
            out.push_back({Kind::OffScreen, PathOf(go), "button past the screen's edge"});
        for (size_t i = orderOf[own] + 1; i < drawn.size(); ++i) {
            const Drawn& over = drawn[i];
            if (!over.raycasts || !over.graphic->raycastTarget) continue;
            if (!dynamic_cast<Image*>(over.graphic)) continue;
            GameObject* og = over.graphic->gameObject();
            if (IsAncestor(go, og) || IsAncestor(og, go)) continue;
            if (Area(Meet(over.box, screen)) >= 0.9f * screenArea)
                break;  // behind a modal screen: whatever lies on it is fine
            if (over.alpha < 0.3f) continue;
            const float covered = Area(Meet(over.box, d.box));
            if (covered < 0.1f * Area(d.box)) continue;
            out.push_back({Kind::Covered, PathOf(go),
                           "under " + PathOf(og) + " (" + std::to_string(int(100 * covered / Area(d.box))) + "%)"});
            break;
        }
    };
    for (const Ref<Button>& ref : GameObject::FindObjectsOfType<Button>()) {
        Button& button = *ref;
        if (!button.isActiveAndEnabled()) continue;
        GameObject* go = button.gameObject();
        lookAtControl(go, button.targetGraphic ? button.targetGraphic.get() : go->GetComponent<Graphic>().get());
    }
    for (const Ref<EventTrigger>& ref : GameObject::FindObjectsOfType<EventTrigger>()) {
        if (!ref->isActiveAndEnabled() || ref->GetComponent<Button>()) continue;
        lookAtControl(ref->gameObject(), ref->GetComponent<Graphic>().get());
    }
    return out;
}

std::vector<Fault> Unexplained(const std::vector<Fault>& faults, std::span<const Known> known) {
    std::vector<Fault> out;
    for (const Fault& f : faults)
        if (std::none_of(known.begin(), known.end(), [&](const Known& k) {
                return k.kind == f.kind && f.object.find(k.object) != std::string::npos;
            }))
            out.push_back(f);
    return out;
}

std::span<const Known> KnownFaults() {
    static const Known known[] = {
        // A party member's opening bark rises over its head, where the vessel standing beside it shows its name;
        // the balloon goes in a moment.
        {Kind::Overlap, "BattleManager/BATTLEUTSUWA", "the vessel's name under a party member's opening bark"},
        // The chase's beams and the psy flame's cut-in pass over the storm bit they are shot at.
        {Kind::Overlap, "BattleManager/Enemy0_StormBit", "the storm bit's name under the shots at it"},
    };
    return known;
}

std::string Lines(const std::vector<Fault>& faults) {
    std::string s;
    for (const Fault& f : faults) s += "\n  " + f.Line();
    return s;
}

}  // namespace screen_check
