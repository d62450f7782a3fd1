#pragma once
// A diagnostic: logs the size of every rebuilt font glyph texture.
#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/Behaviour.h"

class FontTextureTest : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Rebuild(const FontAtlasInfo& font);

private:
    Subscription rebuilt_;
};
