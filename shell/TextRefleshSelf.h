#pragma once
// Placed on texts by their templates: redraws its text after any font's glyph texture was rebuilt, also while
// its object is inactive, so the text is right the moment it shows.
#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/Behaviour.h"

struct FontAtlasInfo;

class TextRefleshSelf : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Rebuild(const FontAtlasInfo& font);

private:
    Subscription rebuilt_;
};
