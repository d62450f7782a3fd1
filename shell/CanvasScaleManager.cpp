/*
 * Turns the screen's pixel size into a canvas reference size by its height-to-width ratio. Awake
 * measures the screen and Apply writes the result to this object's scaler and to the shell's
 * SCALE, while MakeScreenCanvas runs the same calculation for a new canvas, so the two agree as
 * long as the screen size is the same.
 */
#include "shell/CanvasScaleManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameManager.h"

// The ratio limits are checked in rising order, so the first match wins. A 1080x1920 screen (1.78)
// gets 1100x2100, and 1080x2340 (2.17) gets 1100x2436. From 2.2 up, small screens such as 720x1600
// (sum 2320) also get 1100x2436, while 1080x2400 (sum 3480) keeps its own pixels.
Vector2 CanvasScaleManager::SizeFor(int w, int h) {
    if (w == 1080 && h == 2338) {
        Debug::Log("12mini");
        return {1080, 2338};
    }
    const float r = static_cast<float>(h) / static_cast<float>(w);
    if (r < 2.0f) return {1100, 2100};
    if (r < 2.1f) return {1100, 2250};
    if (r < 2.2f) return {1100, 2436};
    if (w + h < 2999) return {1100, 2436};
    return {static_cast<float>(w), static_cast<float>(h)};
}

void CanvasScaleManager::Awake() {
    int w = 0, h = 0;
    ScreenSize(w, h);
    Apply(w, h);
}

void CanvasScaleManager::Apply(int w, int h) {
    Debug::Log(std::to_string(w) + std::to_string(h));
    const Vector2 size = SizeFor(w, h);
    const Vector2 reference{size.x, size.y - kHeightTrim};
    if (Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>())
        scaler->referenceResolution = reference;
    else
        Debug::LogWarning("CanvasScaleManager: no canvas scaler on '" + name() + "'");
    Ref<GameObject> shell = GameObject::Find(GameManager::kObjectName);
    Ref<GameManager> gm = ComponentOf<GameManager>(shell);
    if (gm)
        gm->SCALE = reference;
    else
        Debug::LogWarning("CanvasScaleManager: no \"GameManager\" to take the canvas size");
}

void CanvasScaleManager::ScreenSize(int& w, int& h) {
    const Viewport& screen = SceneRenderer::viewport();
    w = screen.pixelWidth;
    h = screen.pixelHeight;
}

ObjectBuilder MakeScreenCanvas(std::string name, int order) {
    int w = 0, h = 0;
    CanvasScaleManager::ScreenSize(w, h);
    const Vector2 size = CanvasScaleManager::SizeFor(w, h);
    auto canvas = ObjectBuilder::With<RectTransform>(std::move(name));
    canvas.Add<Canvas>()->sortingOrder = order;
    canvas.Add<CanvasScaler>()->referenceResolution = {size.x, size.y - CanvasScaleManager::kHeightTrim};
    return canvas;
}
