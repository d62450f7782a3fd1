/*
 * Subscribes to font texture rebuilds in Awake, logs each one's width and height as a warning, and
 * cancels the subscription in OnDestroy.
 */
#include "shell/FontTextureTest.h"

#include "engine/core/Debug.h"

void FontTextureTest::Awake() {
    rebuilt_ = LocalizationSettings::Instance().OnFontTextureRebuilt([this](const FontAtlasInfo& f) { Rebuild(f); });
}

void FontTextureTest::OnDestroy() { rebuilt_.Cancel(); }

void FontTextureTest::Rebuild(const FontAtlasInfo& font) {
    Debug::LogWarning("FontTexture width: + " + std::to_string(font.width) +
                      ", height: " + std::to_string(font.height) + " ");
}
