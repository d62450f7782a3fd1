#pragma once
// One frame's drawing, in order, in view units (canvas units: origin at the screen centre, y up). The scene
// renderer fills it from the scene; a backend turns it into pixels. Nothing here owns scene objects: the
// pointers are valid until the scene changes (the frame is drawn right after it is built).
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

class Texture;

struct DrawVertex {
    Vector2 position;  // view units
    Vector2 uv;        // 0..1 over the texture
    Color color;
};

enum class BlendMode { Alpha, Additive };

// An axis-aligned clip in view units (masks); off by default.
struct ClipRect {
    bool on = false;
    float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    ClipRect Intersect(const ClipRect& o) const;
    bool Contains(Vector2 p) const { return !on || (p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax); }
};

enum class DrawKind {
    Mesh,         // triangles, flat or textured
    TextRun,      // one run of text in one face, drawn onto `corners`
    Placeholder,  // a sprite without a picture: shape in `color` with `label`
    Glow,         // an additive radial glow (lights) filling `corners`
    Spark,        // an additive radial glow of one particle filling `corners`, its colour changing by the frame
};

struct DrawCommand {
    DrawKind kind = DrawKind::Mesh;
    BlendMode blend = BlendMode::Alpha;
    ClipRect clip;
    const Texture* texture = nullptr;  // Mesh: null draws flat colour
    int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    // TextRun, Placeholder, Glow: lower-left, upper-left, upper-right, lower-right (as drawn, after flips)
    Vector2 corners[4];
    Color color;
    const std::string* text = nullptr;  // TextRun: the run's UTF-8; Placeholder: the sprite's name
    int face = 0, fontSize = 0, fontStyle = 0;
    float boxHeight = 0;          // TextRun: the run's box height in layout units (ascent - descent)
    bool rounded = true;          // Placeholder: rounded corners (images) or a plain box
    Color tint = Color::white();  // Placeholder: multiplies `color` (the sprite's own) when drawn
    bool quads = false;           // Mesh: made of AddQuad quads only (4 vertices, indices 0 1 2 0 2 3 each)
};

struct ScreenFilterState {
    bool oldTV = false;
    float oldTVStrength = 1;
    float chromaticAberration = 0;  // 0..1; 0 is off
    float time = 0;                 // seconds, for the filters' movement
};

class DrawList {
public:
    Color background = Color(0, 0, 0, 1);
    Vector2 viewSize{1100, 2000};  // the units the list was built for
    ScreenFilterState filters;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;

    void Clear();
    // Appends a quad (corners lower-left, upper-left, upper-right, lower-right) with UVs and one colour.
    void AddQuad(const Vector2 corners[4], const Vector2 uvs[4], Color color, const Texture* texture,
                 const ClipRect& clip, BlendMode blend = BlendMode::Alpha);
    // A mesh of its own: push vertices, then indices counted from the command's firstVertex, then EndMesh.
    DrawCommand& BeginMesh(const Texture* texture, const ClipRect& clip, BlendMode blend = BlendMode::Alpha);
    void EndMesh(DrawCommand& cmd);
};
