#pragma once
// The lose panel laid over a lost battle: "GAME OVER" (or "SOUL OVER" after the soul limit) fades in, and
// 2.5 s later a tap opens the matching question of the confirmation dialog.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/time/Routine.h"

class AudioSource;
class Image;
class Text;
class Transform;

class LoseManager : public Behaviour {
public:
    static constexpr const char* kTemplateName = "LosePanel";

    Ref<AudioSource> audioSource;
    AudioClipPtr CloseSE;
    Ref<GameObject> MainManager, BattleManager, GameManager;
    Ref<Text> UiGAMEOVER;          // the headline, under its own canvas group
    Ref<GameObject> UiTOUCHCLOSE;  // the tap hint, with a canvas group
    Ref<Image> UiABICLOSEPANEL;    // the tap area; a tap calls TouchClose once it catches touches

    void Awake() override;
    void Open(bool soflg);
    Routine WaitCloseReady(float wait);
    void TouchClose();
    Routine SEPlayClose();
};

// The template "LosePanel": a dark full-screen plate with the headline, the hint and the tap area.
Ref<GameObject> MakeLoseManager(Transform* parent = nullptr);
void RegisterLosePanelTemplate();
