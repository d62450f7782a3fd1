#pragma once
// Keeps a localised text drawn after the text renderer rebuilt a font's glyph texture: the shell attaches one
// to every text that carries a Localizer (AddRefleshText), and each redraws its text when any font is
// rebuilt, while its object is active.
#include "engine/loc/LocalizationSettings.h"
#include "engine/scene/Behaviour.h"

struct FontAtlasInfo;

class TextReflesh : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;
    void Rebuild(const FontAtlasInfo& font);

    // Attaches one to every localised text of the scene, active or not, that has none yet.
    static void AttachAll();
    // The same for the active texts of `root` and its descendants.
    static void AttachUnder(GameObject& root);
    // Removes every one of them (at the end of the frame).
    static void DeleteAll();

private:
    Subscription rebuilt_;
};
