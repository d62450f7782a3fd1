#pragma once
// A picture to draw: a rectangle of a texture, or, when the resource has no image file yet, a placeholder
// that draws as a clean coloured shape with the sprite's name.
//
//   image->sprite = Sprite::Load("UI/Frame_Gold");      // assets/UI/Frame_Gold.png, or a placeholder
//   if (sr->sprite && sr->sprite->name == "walk_3") ...
//
// Sizes are in canvas units: one image pixel is one unit (pixelsPerUnit 1).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

class Sprite {
public:
    std::string name;
    std::string path;                  // resource path it was loaded from
    std::shared_ptr<Texture> texture;  // null: placeholder
    Rect rect;                         // texture pixels, lower-left origin as the game's units
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1;
    Vector2 placeholderSize{100, 100};  // natural size of a placeholder
    Color placeholderColor;             // steady per name

    bool placeholder() const { return !texture; }
    // Natural size in units.
    Vector2 size() const;

    // Cached by path; never null. The name is the last part of the path.
    static std::shared_ptr<Sprite> Load(std::string_view resourcePath);
    // A sprite without a picture (for template art not drawn yet).
    static std::shared_ptr<Sprite> Placeholder(std::string name, Vector2 size = {100, 100});
    // A whole texture as a sprite.
    static std::shared_ptr<Sprite> FromTexture(std::shared_ptr<Texture> texture, std::string name = {});
    // Every picture under a resource folder (assets/<folder>/*.png), sorted by name.
    static std::vector<std::shared_ptr<Sprite>> LoadAll(std::string_view folder);
    // The placeholder colour of a name: a calm, readable hue picked from the name.
    static Color ColorForName(std::string_view name);
    static void ClearCache();
};
