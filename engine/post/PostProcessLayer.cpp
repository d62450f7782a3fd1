/*
 * Feeds the combined post-processing result into the ChromaticAberration filter beside each layer
 * once per frame. Two lists are kept: List() holds layers between OnEnable and OnDisable and
 * answers Applying, while Known() holds each layer from Awake until it is destroyed. Both hold
 * Refs, and emptied ones are swept out before a list is walked.
 */
#include "engine/post/PostProcessLayer.h"

#include <algorithm>

#include "engine/anim/SystemHook.h"
#include "engine/post/PostProcessing.h"
#include "engine/render/ChromaticAberration.h"

namespace {
std::vector<Ref<PostProcessLayer>>& List() {
    static std::vector<Ref<PostProcessLayer>> list;
    return list;
}
// Every layer seen, so one that was switched off gets its filter cleared.
std::vector<Ref<PostProcessLayer>>& Known() {
    static std::vector<Ref<PostProcessLayer>> list;
    return list;
}
}  // namespace

std::vector<Ref<PostProcessLayer>> PostProcessLayer::Applying() {
    std::erase_if(List(), [](const Ref<PostProcessLayer>& r) { return !r; });
    std::vector<Ref<PostProcessLayer>> out;
    for (const auto& r : List())
        if (r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

void PostProcessLayer::ApplyAll() {
    std::erase_if(Known(), [](const Ref<PostProcessLayer>& r) { return !r; });
    // Evaluated once, so all enabled layers get the same strength in a frame.
    float intensity = PostProcessing::Evaluate().chromaticAberration;
    for (const auto& layer : Known()) {
        if (auto ca = layer->GetComponent<ChromaticAberration>())
            ca->intensity = layer->isActiveAndEnabled() ? intensity : 0.0f;
    }
}

void PostProcessLayer::Awake() {
    // One hook serves all layers: the static is built by the first Awake, and later ones only call
    // Ensure on it.
    static SystemHook hook(FramePhase::EndOfFrame, "Post-processing", [] { PostProcessLayer::ApplyAll(); });
    hook.Ensure();
    Known().push_back(Ref<PostProcessLayer>(this));
    if (!GetComponent<ChromaticAberration>()) gameObject()->AddComponent<ChromaticAberration>();
}

void PostProcessLayer::OnEnable() { List().push_back(Ref<PostProcessLayer>(this)); }

void PostProcessLayer::OnDisable() {
    Ref<PostProcessLayer> self(this);
    // Only List() is trimmed. The layer stays in Known(), since Awake, which adds it there, is not
    // what enables it again.
    std::erase_if(List(), [&](const Ref<PostProcessLayer>& r) { return !r || r == self; });
    // Clears the filter at once instead of leaving the old strength until the end of the frame.
    if (auto ca = GetComponent<ChromaticAberration>()) ca->intensity = 0;
}
