/*
 * Requests the glyphs of the shown texts again after a rebuild of the watched font's texture. The
 * rebuild notice leads to OnTextureRebuilt, which gathers the texts and passes them to
 * RequestCharacters at the canvas's glyph size.
 */
#include "shell/FontTextureInjection.h"

#include "engine/core/Debug.h"
#include "engine/core/Utf16.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/Text.h"

void FontTextureInjection::Awake() {
    rebuilt_ =
        LocalizationSettings::Instance().OnFontTextureRebuilt([this](const FontAtlasInfo& f) { OnTextureRebuilt(f); });
}

// The callback holds a bare this, so the subscription must end before the object does.
void FontTextureInjection::OnDestroy() { rebuilt_.Cancel(); }

void FontTextureInjection::OnTextureRebuilt(const FontAtlasInfo& rebuilt) {
    if (rebuilt.font != font) return;
    Debug::Log("変更後のフォントアトラステクスチャのサイズ " + std::to_string(rebuilt.width) + " " +
               std::to_string(rebuilt.height));
    if (!canvas) {
        Debug::LogWarning("FontTextureInjection on '" + gameObject()->name + "': no canvas to size the glyphs");
        return;
    }
    RequestCharacters(ActiveTexts(), GlyphSize(canvas->scaleFactor()));
}

std::string FontTextureInjection::ActiveTexts() {
    std::string all;
    for (const Ref<Text>& text : GameObject::FindObjectsOfType<Text>(false))
        if (text) all += text->text;
    return all;
}

void FontTextureInjection::RequestCharacters(const std::string& text, int size) {
    FontLibrary& fonts = FontLibrary::Instance();
    if (!fonts.Ready()) return;
    const std::u16string units = Utf16::ToUtf16(text);
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // Joins a surrogate pair into one code point and steps over its second half: D83D DE00
        // gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A half without its partner is requested as it
        // is.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000)
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        fonts.Get(fonts.FaceFor(c), size, 0);
    }
}
