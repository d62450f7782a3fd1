/*
 * Centres a rectangle's anchors and pivot and gives it the reference size.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

float CanvasScaler::scaleFactor() const { return SceneRenderer::viewport().scale(); }

void CanvasScaler::Apply() {
    RectTransform* rt = RectTransform::Of(this);
    if (!rt) return;
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(referenceResolution);
    // Only a rectangle without a parent goes to the origin, and it keeps its z.
    if (!rt->parent()) rt->localPosition = Vector3(0, 0, rt->localPosition.z);
}
