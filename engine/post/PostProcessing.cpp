/*
 * Combines the enabled volumes into one set of values, or returns the defaults when no layer is
 * enabled.
 */
#include "engine/post/PostProcessing.h"

#include <algorithm>

#include "engine/post/PostProcessLayer.h"
#include "engine/post/PostProcessVolume.h"

PostEffects PostProcessing::Evaluate() {
    PostEffects fx;
    fx.layerEnabled = !PostProcessLayer::Applying().empty();
    if (!fx.layerEnabled) return fx;
    for (const auto& v : PostProcessVolume::Applying()) {
        ++fx.volumes;
        const auto& ca = v->profile.chromaticAberration;
        // Strengths are clamped, not summed: 0.3 and 1.7 give 1. A volume whose setting is off
        // still counts in `volumes`.
        if (ca.active) fx.chromaticAberration = std::max(fx.chromaticAberration, std::clamp(ca.intensity, 0.0f, 1.0f));
    }
    return fx;
}
