#pragma once
// A shared drawing style: lit or unlit, a tint, and the texture offset and scale that scrolling backdrops
// move. Renderers share one Material (changing its offset scrolls every renderer using it).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

class Texture;

class Material {
public:
    std::string name;
    bool lit = false;  // lights brighten lit sprites only
    Color color = Color::white();
    Vector2 mainTextureOffset;  // in texture widths; wraps around
    Vector2 mainTextureScale{1, 1};
    std::shared_ptr<Texture> mainTexture;  // replaces the sprite's texture when set

    explicit Material(std::string n = "Default", bool isLit = false) : name(std::move(n)), lit(isLit) {}
    static std::shared_ptr<Material> Create(std::string name, bool lit = false) {
        return std::make_shared<Material>(std::move(name), lit);
    }
};
