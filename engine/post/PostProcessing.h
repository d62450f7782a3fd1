#pragma once
// What the post-processing volumes add up to this frame. The effect applies only while some camera's
// PostProcessLayer is enabled; the strongest active chromatic aberration of the enabled volumes wins.
// The layer passes it to the camera's ChromaticAberration filter, which the drawing backend renders;
// headless runs keep the values only.
struct PostEffects {
    bool layerEnabled = false;
    int volumes = 0;                // volumes that apply
    float chromaticAberration = 0;  // 0..1
};

class PostProcessing {
public:
    static PostEffects Evaluate();
};
