#pragma once
// The texts a player sees on the screen that don't fit: cut short by their own rectangle, or drawn past the
// screen's edge or past the mask they sit in (scrolling lists excepted, which cut their entries on purpose).
// Texts that are clear, hidden, or wholly off the screen (panels parked outside it) are not looked at. And the
// texts shown in Japanese that the word tables translate into the player's language, every Japanese text a
// player of another language sees, and the characters no loaded font draws.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/WordLookup.h"

namespace screen_texts {

struct Box {
    float x0, y0, x1, y1;
    bool Within(const Box& o, float margin) const {
        return x0 >= o.x0 + margin && x1 <= o.x1 - margin && y0 >= o.y0 + margin && y1 <= o.y1 - margin;
    }
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

inline Box WorldBox(GameObject* go) {
    RectTransform* rt = RectTransform::Of(go);
    const Rect r = rt ? rt->rect() : Rect();
    const Vector3 a = go->transform()->TransformPoint({r.xMin(), r.y, 0});
    const Vector3 b = go->transform()->TransformPoint({r.xMax(), r.y + r.height, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The part of the text's rectangle its glyphs take, by its alignment.
inline Box GlyphBox(Text& t) {
    const Box box = WorldBox(t.gameObject());
    const float sx = (box.x1 - box.x0) / std::max(1.0f, RectTransform::Of(t.gameObject())->width());
    const float w = std::min(box.x1 - box.x0, t.preferredWidth() * sx);
    const float h = std::min(box.y1 - box.y0, t.preferredHeight() * sx);
    const int a = static_cast<int>(t.alignment);
    const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
    const float x0 = column == 0 ? box.x0 : column == 1 ? (box.x0 + box.x1 - w) / 2 : box.x1 - w;
    const float y1 = row == 0 ? box.y1 : row == 1 ? (box.y0 + box.y1 + h) / 2 : box.y0 + h;
    return {x0, y1 - h, x0 + w, y1};
}

inline std::string Describe(Text& t, const std::string& why) {
    std::string path = t.gameObject()->name;
    for (Transform* p = t.gameObject()->transform()->parent(); p; p = p->parent())
        path = p->gameObject()->name + "/" + path;
    return path + " \"" + t.text + "\": " + why;
}

// `margin` is how far inside the screen's edge a text must end, in canvas units.
inline std::vector<std::string> Misfits(float margin) {
    const Viewport& vp = SceneRenderer::viewport();
    const Vector2 lo = vp.ToUnits({0, float(vp.pixelHeight)}), hi = vp.ToUnits({float(vp.pixelWidth), 0});
    const Box screen{lo.x, lo.y, hi.x, hi.y};
    std::vector<std::string> out;
    for (const Ref<Text>& ref : GameObject::FindObjectsOfType<Text>()) {
        Text& t = *ref;
        if (!t.isActiveAndEnabled() || t.color.a < 0.05f) continue;
        if (t.text.find_first_not_of(" \n") == std::string::npos) continue;
        if (CanvasGroup::EffectiveAlpha(t.gameObject()) < 0.05f) continue;
        const Box glyphs = GlyphBox(t);
        if (!glyphs.Meets(screen)) continue;
        if (t.isTruncated()) out.push_back(Describe(t, "cut short by its rectangle"));
        if (!glyphs.Within(screen, margin)) out.push_back(Describe(t, "past the screen's edge"));
        for (Transform* p = t.gameObject()->transform()->parent(); p; p = p->parent()) {
            GameObject* holder = p->gameObject();
            if (holder->GetComponent<ScrollRect>()) break;
            if (Ref<Mask> mask = holder->GetComponent<Mask>(); mask && mask->isActiveAndEnabled()) {
                if (!glyphs.Within(WorldBox(holder), 0)) out.push_back(Describe(t, "past its mask " + holder->name));
                break;
            }
        }
    }
    return out;
}

// Whether a text holds kana or kanji (UTF-8 lead bytes of U+3040..U+9FFF).
inline bool HasJapanese(const std::string& s) {
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const auto b = static_cast<unsigned char>(s[i]);
        if (b == 0xE3 || (b >= 0xE4 && b <= 0xE9)) return true;
    }
    return false;
}

// Texts a player sees in Japanese although one of the word tables has their word in `lang`.
inline std::vector<std::string> Untranslated(const GameManager& gm, ELANG lang) {
    std::vector<std::string> out;
    for (const Ref<Text>& ref : GameObject::FindObjectsOfType<Text>()) {
        Text& t = *ref;
        if (!t.isActiveAndEnabled() || t.color.a < 0.05f || !HasJapanese(t.text)) continue;
        if (CanvasGroup::EffectiveAlpha(t.gameObject()) < 0.05f) continue;
        for (const auto* table : {&gm.CCHANGEs, &gm.CEVENTSs, &gm.CCUTTALKs, &gm.COBJTALKs, &gm.CMATEIRALs})
            if (WordLookup::Word(*table, lang, t.text) != t.text) {
                out.push_back(Describe(t, "shown untranslated"));
                break;
            }
    }
    return out;
}

// Whether a text holds Japanese a player of `lang` can't read: kana, kanji or Japanese punctuation in any language
// but Japanese; in Chinese, which shares the kanji, only kana (the middle dot of names excepted); Chinese and
// Korean share the corner brackets.
inline bool ShowsJapaneseTo(ELANG lang, const std::string& s) {
    if (lang == ELANG::JAPANESE) return false;
    const bool chinese = lang == ELANG::CHINES_S || lang == ELANG::CHINES_T, korean = lang == ELANG::KOREAN;
    for (size_t i = 0; i + 2 < s.size(); ++i) {
        const auto b0 = static_cast<unsigned char>(s[i]), b1 = static_cast<unsigned char>(s[i + 1]),
                   b2 = static_cast<unsigned char>(s[i + 2]);
        const unsigned code = ((b0 & 0x0Fu) << 12) | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
        if ((b0 & 0xF0u) != 0xE0u) continue;
        const bool kana = (code >= 0x3040 && code <= 0x30FF && code != 0x30FB) || (code >= 0xFF66 && code <= 0xFF9F);
        const bool kanji = code >= 0x4E00 && code <= 0x9FFF;
        const bool punctuation = code >= 0x3001 && code <= 0x301F;
        if (kana || (!chinese && kanji) || (!chinese && !korean && punctuation)) return true;
    }
    return false;
}

// Texts a player of `lang` sees in Japanese. The language choice names each language in its own script, for
// the players who read it.
inline std::vector<std::string> ShownJapanese(ELANG lang) {
    static const std::vector<std::string> ownNames = {"日本語", "简体中文", "繁體中文"};
    std::vector<std::string> out;
    for (const Ref<Text>& ref : GameObject::FindObjectsOfType<Text>()) {
        Text& t = *ref;
        if (!t.isActiveAndEnabled() || t.color.a < 0.05f || !ShowsJapaneseTo(lang, t.text)) continue;
        if (CanvasGroup::EffectiveAlpha(t.gameObject()) < 0.05f) continue;
        if (std::find(ownNames.begin(), ownNames.end(), t.text) != ownNames.end()) continue;
        out.push_back(Describe(t, "shown in Japanese"));
    }
    return out;
}

// The characters of a text the loaded fonts can't draw (they would show as missing-glyph boxes), as code points
// "U+XXXX"; line breaks, the joiners of Indic and emoji clusters and variation selectors draw nothing.
inline std::vector<std::string> MissingGlyphsOf(const std::string& s) {
    std::vector<std::string> out;
    FontLibrary& fonts = FontLibrary::Instance();
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        char32_t c = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k < len && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        i += len;
        if (c < 0x20 || (c >= 0x200B && c <= 0x200D) || (c >= 0xFE00 && c <= 0xFE0F)) continue;
        if (fonts.Provides(fonts.FaceFor(c), c)) continue;
        char code[16];
        std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
        out.push_back(code);
    }
    return out;
}

// Texts a player sees with characters no loaded font draws.
inline std::vector<std::string> MissingGlyphs() {
    std::vector<std::string> out;
    for (const Ref<Text>& ref : GameObject::FindObjectsOfType<Text>()) {
        Text& t = *ref;
        if (!t.isActiveAndEnabled() || t.color.a < 0.05f) continue;
        if (CanvasGroup::EffectiveAlpha(t.gameObject()) < 0.05f) continue;
        const std::vector<std::string> missing = MissingGlyphsOf(t.text);
        if (missing.empty()) continue;
        std::string codes;
        for (const std::string& c : missing) codes += " " + c;
        out.push_back(Describe(t, "no glyph for" + codes));
    }
    return out;
}

inline std::string Lines(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& line : v) s += "\n  " + line;
    return s;
}

}  // namespace screen_texts
