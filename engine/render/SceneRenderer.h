#pragma once
// Turns the scene into one ordered draw list: canvases and stage renderers sorted by sorting order (a canvas
// that overrides sorting takes its own place), then depth z (more negative in front), then hierarchy; inside
// a canvas, elements in hierarchy order. The event system reads the same order to find the topmost element.
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Viewport.h"

class Canvas;
class Component;
class Graphic;
class SpriteMask;
class Camera;
class ShineEffect;

struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    float alpha = 1;               // groups above multiplied
    ClipRect clip;                 // masks above, in view units
    bool raycastable = true;       // no group above stops raycasts
    ShineEffect* shine = nullptr;  // a shine on the same object, drawn over the graphic
};

struct CanvasEntry {
    Canvas* canvas = nullptr;
    bool screenSpace = true;  // fixed to the screen (a parentless root canvas)
    Vector2 viewOffset;       // world -> view: the camera position for stage canvases
    std::vector<UiGraphicEntry> graphics;
};

enum class StageKind { Sprite, Line, Light, Particles };

struct StageEntry {
    StageKind kind;
    Component* component = nullptr;
    // Particles: the offset of the canvas they are in (the camera's outside one), its groups' alpha, its mask
    Vector2 viewOffset;
    float alpha = 1;
    ClipRect clip;
};

// One sortable thing: a canvas or a stage renderer.
struct DrawItem {
    int order = 0;
    float z = 0;
    int seq = 0;
    bool canvas = false;
    int index = 0;  // into canvases or stage
};

struct RenderSnapshot {
    std::vector<CanvasEntry> canvases;
    std::vector<StageEntry> stage;
    std::vector<SpriteMask*> spriteMasks;
    std::vector<DrawItem> items;  // sorted, back to front
    Camera* camera = nullptr;
    Vector2 cameraPosition;
    Vector2 viewSize{1100, 2000};
};

class SceneRenderer {
public:
    // The output being drawn now (pixel size and view size). Backends set it before building; headless it
    // stays at 540 x 1000 pixels showing the canvas reference size.
    static const Viewport& viewport() { return viewport_; }
    static void SetViewport(const Viewport& v) { viewport_ = v; }
    // The view size the scene asks for: the first root canvas scaler's reference resolution, else the main
    // camera's viewSize, else 1100 x 2000.
    static Vector2 SceneViewSize();

    // Lays the user interface out (UiLayout) and walks the scene.
    static void Collect(RenderSnapshot& out);
    // Collects and fills the list for the viewport's view size.
    static void Build(DrawList& list, float time = 0);
    static void Build(const RenderSnapshot& snap, DrawList& list, float time = 0);

private:
    static inline Viewport viewport_{};
};
