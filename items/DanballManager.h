#pragma once
// The item box: a self-contained animated box that drops onto the scene, lands, opens and pops a caption.
// Nothing in the game creates it yet; the animation events call the argument-less operations.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

class DanballManager : public Behaviour {
public:
    Ref<GameObject> Shadow;
    bool ShadowFLG = true;  // show the shadow after the drop
    Ref<ParticleSystem> DropFX, LandingFX, OpenFX;
    AudioClipPtr LandingSE, OpenSE;
    Ref<AudioSource> audioSource;
    Ref<GameObject> BattleManager;
    Ref<Animator> animator;

    void Initialize(int rare, bool shadowflg);
    void Drop();
    void Stay();
    void Opend();
    void Fade();
    void PlayDropFX();
    void PlayLandingFX();
    void PlayOpenSE();
    void Open(const std::string& msg);
    void PopItem(const std::string& msg, const Color& c);
    void FadeDanball();

private:
    Routine CoDrop();
    Routine CoFadeDanball();
    Transform* SceneCanvas();  // the director's scene canvas, or null
};

// A box under `parent` with its shadow, effects, sounds and animation triggers.
Ref<GameObject> MakeDanball(Transform* parent);
