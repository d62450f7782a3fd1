#pragma once
// A post-processing volume: while enabled on an active object its profile applies to every camera whose
// post-process layer is enabled. Its one effect is chromatic aberration (a colour split), which the
// layer hands to the camera's ChromaticAberration filter every frame (see PostProcessLayer).
//
//   auto& ca = volume->chromaticAberration();
//   ca.active = false;          // the setting off, the volume still on
//   ca.intensity = 0.1f;        // 0..1
//   volume->SetEnabled(false);  // the whole volume off
#include <vector>

#include "engine/scene/Behaviour.h"

struct ChromaticAberrationSettings {
    bool active = true;
    float intensity = 0;  // 0..1
};

struct PostProcessProfile {
    ChromaticAberrationSettings chromaticAberration;
};

class PostProcessVolume : public Behaviour {
public:
    PostProcessProfile profile;

    ChromaticAberrationSettings& chromaticAberration() { return profile.chromaticAberration; }

    // Volumes that apply now, in the order they were enabled.
    static std::vector<Ref<PostProcessVolume>> Applying();

    void OnEnable() override;
    void OnDisable() override;
};
