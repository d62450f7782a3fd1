#pragma once
// What a tap on a battle actor does: an enemy becomes the current target (info panel, card frame, cursor and
// sound); a party character with arts opens its arts help page.
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerHandler.h"

class AudioSource;
class ParticleSystem;

class TargetManager : public Behaviour, public PointerHandler {
public:
    Ref<GameObject> BattleManager;
    Ref<AudioSource> audioSource;
    AudioClipPtr TaragetSE;
    Ref<ParticleSystem> TargetCursor;
    bool No = false;  // not tappable (the vessel)

    void Awake() override;
    unsigned pointerEvents() const override { return kPointerClick; }
    void OnPointerClick(PointerEventData&) override { Target(); }

    void Target();
    void SetTarget(bool rangeflg);
    void SEPlaySTarget();
};
