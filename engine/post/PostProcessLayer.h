#pragma once
// Put on a camera's object: while it is enabled the camera shows the post-processing volumes. At the end
// of every frame the layer writes what the volumes add up to (PostProcessing::Evaluate) into the camera's
// ChromaticAberration filter, which the drawing backend renders as a colour split; it adds that filter
// when the camera has none. A disabled layer leaves the filter at 0.
#include <vector>

#include "engine/scene/Behaviour.h"

class PostProcessLayer : public Behaviour {
public:
    static std::vector<Ref<PostProcessLayer>> Applying();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static void ApplyAll();
};
