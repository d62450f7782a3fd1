/*
 * Carries a colour through arithmetic, blending, parsing and storage. The operators treat alpha
 * like the other channels and clamp nothing, so a sum or product can leave 0..1. Blending is built
 * from those operators, and hex text and byte channels both become floats in FromBytes.
 */
#pragma once
// A colour: four floats in 0..1 (red, green, blue, alpha). Stored in files as {"r","g","b","a"}.
#include <cstdint>
#include <optional>
#include <string_view>

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Without an alpha argument the colour is opaque, whereas Color() is fully transparent black.
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color& o) const = default;

    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) { return x + (y - x) * t; }
    // Limits t, not the channels: t = 1.5 gives y, while LerpUnclamped would go half the distance
    // past it.
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t));
    }
    // "#RRGGBB" or "#RRGGBBAA" (the leading '#' is optional); nullopt when malformed.
    static std::optional<Color> FromHtml(std::string_view text);
    // 0..255 channels, as colour pickers give them.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Hands v each channel as a modifiable member under its key. Changing a key breaks the match
    // with files already stored.
    template <class V>
    void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};
