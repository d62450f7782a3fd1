#pragma once
// The vessel's soul object's reactions: a pop-up number, a punch (a card drawn) or a shake (a reload), and
// then a resize by how full the soul is.
#include <string>

#include "cards/records/KIND.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class Light;

class SoulActionManager : public Behaviour {
public:
    Ref<AudioSource> audioSource;
    Ref<GameObject> CharaManager;
    Ref<Light> soullight;
    bool on_damage = false;
    Vector3 v;  // the local position at creation: every resize shifts from here

    void Awake() override;
    void PopDamgeSOUL(int Dmg, ::KIND kIND);
    void OnDrawEffect();
    void OnReloadEffect();
    Routine WaitForIt();
    // The soul's size for soul / maxSoul: 0.7 when empty, growing to 1 when full.
    static float SoulScale(int soul, int maxSoul);

private:
    float lightBase_ = -1;  // the light's intensity before the first resize
};
