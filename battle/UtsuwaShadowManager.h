#pragma once
// The vessel's shadow: at Init it sizes itself from its own rectangle and hangs under the object it follows;
// during a battle it keeps its size and stands where that object stands.
#include "engine/scene/Behaviour.h"

class UtsuwaShadowManager : public Behaviour {
public:
    Ref<GameObject> Chara;  // the object it follows
    float y = 0;            // the followed object's height at Init
    Ref<GameObject> gameManager;

    void Start() override;
    void Update() override;
    void Init();

private:
    void Resize();
};
