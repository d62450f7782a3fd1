#pragma once
// A tint of a card layer, four floats in 0..1 (RGBA); white leaves the sprite as drawn.
struct SpriteColor {
    float r = 1, g = 1, b = 1, a = 1;

    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
    bool operator==(const SpriteColor&) const = default;
};
