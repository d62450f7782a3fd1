#pragma once
// One transition wipe: a fresh copy of the "Fade" template per change of screen. Fade plays a sweep of
// thirteen bars over a rotated line, a black panel, or both, and the copy then destroys itself.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "shell/records/EFADETYPE.h"

class Canvas;

class FadeManager : public Behaviour {
public:
    using EFADETYPE = ::EFADETYPE;

    static constexpr const char* kTemplateName = "Fade";
    static constexpr float kBarTargetY = 2800;
    static constexpr float kLifetime = 2;  // seconds from Fade to the copy's destruction

    Ref<GameObject> upper_1, upper_2, upper_3, upper_4, upper_5, upper_6, upper_7;
    Ref<GameObject> under_1, under_2, under_3, under_4, under_5, under_6;
    Ref<GameObject> GATE_DELETED, BOSS_DELETED;
    Ref<GameObject> LINE;
    AudioClipPtr FadeInSE;  // played on the wipe's own audio source
    Ref<GameObject> BlackPanel;
    Ref<::Canvas> Canvas;

    void Awake() override;

    void Fade(EFADETYPE eFADETYPE, bool fadeblackflg, float wait, bool forceblack, bool blackandfade);
    Routine FadeBlack(float wait, bool forceblack);
    Routine SelfDestruct();

    // The line's turn in degrees, 0 for a type outside the table.
    static float LineAngle(EFADETYPE type);
    // Shortest and longest bar sweep in seconds.
    static float MinBarDuration(EFADETYPE type);
    static float MaxBarDuration(EFADETYPE type);

private:
    void FadePanelTo(float alpha, float duration);
};

// Builds the wipe: a canvas with the line and its thirteen bars, the black panel and the battle-in sound.
Ref<GameObject> MakeFadeWipe();
// Makes the wipe available as the template "Fade".
void RegisterFadeTemplate();
