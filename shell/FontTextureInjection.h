#pragma once
// Watches one font: when its glyph texture was rebuilt, it asks the font again for every character the
// active texts show, at the size the canvas draws them, so nothing on screen is left without its glyphs.
#include <string>

#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"

class FontTextureInjection : public Behaviour {
public:
    std::string font;    // the font whose rebuilds count
    Ref<Canvas> canvas;  // its scale factor gives the glyph size

    void Awake() override;
    void OnDestroy() override;
    void OnTextureRebuilt(const FontAtlasInfo& rebuilt);

    // 16 units at the canvas's scale, truncated.
    static int GlyphSize(float scaleFactor) { return static_cast<int>(scaleFactor * 16); }
    // The texts of every active text, joined in scene order.
    static std::string ActiveTexts();
    // Makes the font faces ready for every character of `text` at that size (normal style).
    static void RequestCharacters(const std::string& text, int size);

private:
    Subscription rebuilt_;
};
