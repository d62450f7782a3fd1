#pragma once
// The title scene's loader: loads the game scene "Main" in the background and shows how far it got with a
// progress bar and the speed of the running loading figure.
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Behaviour.h"

class TitleManager : public Behaviour {
public:
    static constexpr const char* kMainScene = "Main";
    static constexpr float kActivationProgress = 0.9f;  // a load is ready for activation here
    static constexpr float kLoadDelay = 0.5f;           // the designed wait before "Main" starts loading

    AsyncOperation async;
    Ref<GameObject> LOADTORI;  // the loading figure; its animation runs at the float "speed"
    Ref<GameObject> LORDPER;   // the progress bar (slider, 0 to 1)
    bool TOUCHFLG = false;     // a load was requested; later requests are ignored

    void Start() override;

    void TouchLoad();
    void NextScene();
    Routine LoadData();
    Routine LoadMain();

    // Shown progress for a load progress: progress / 0.9, kept in 0..1.
    static float Shown(float progress);
};

// The loader under `parent` (the title scene's canvas): the object "TitleManager" with the loading
// figure "LOADTORI" and the progress bar "LORDPER".
Ref<GameObject> MakeTitleManager(Transform* parent = nullptr);
