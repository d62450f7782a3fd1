#pragma once
// A picture filling its rectangle, tinted by `color`. Without a sprite it is a flat colour; with a sprite that
// has no picture file it draws the sprite's placeholder (a coloured shape with its name).
// Filled images show only `fillAmount` of the picture (bars, gauges, countdowns).
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

class Material;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };  // Sliced and Tiled draw as Simple
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top, 3 left.
    enum OriginValue { OriginLeftOrBottom = 0 };

    std::shared_ptr<Sprite> sprite;
    // Shared, as a sprite renderer's: its colour tints the picture (null draws as the default).
    std::shared_ptr<Material> material;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void SetNativeSize();  // the rectangle takes the sprite's natural size
    void Emit(UiDrawContext& ctx) override;
};
