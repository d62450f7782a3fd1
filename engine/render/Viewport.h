#pragma once
// How canvas units map onto output pixels. The camera shows the view rectangle (the canvas reference size)
// centred on the origin; it is scaled to fit the output, with bars on the sides that don't fill.
// Only drawing backends and the window's event translation use pixels.
#include <algorithm>

#include "engine/core/Vector2.h"

struct Viewport {
    int pixelWidth = 540, pixelHeight = 1000;
    Vector2 viewSize{1100, 2000};

    // Pixels per canvas unit.
    float scale() const {
        if (viewSize.x <= 0 || viewSize.y <= 0) return 1;
        return std::min(pixelWidth / viewSize.x, pixelHeight / viewSize.y);
    }
    // Canvas units (y up, origin at the centre) to pixels (y down, origin at the top-left) and back.
    Vector2 ToPixels(Vector2 u) const {
        float s = scale();
        return {pixelWidth * 0.5f + u.x * s, pixelHeight * 0.5f - u.y * s};
    }
    Vector2 ToUnits(Vector2 px) const {
        float s = scale();
        return {(px.x - pixelWidth * 0.5f) / s, (pixelHeight * 0.5f - px.y) / s};
    }
    // The pixel rectangle the view fills: x, y (top-left), w, h.
    void ViewPixels(int& x, int& y, int& w, int& h) const {
        float s = scale();
        w = int(viewSize.x * s + 0.5f);
        h = int(viewSize.y * s + 0.5f);
        x = (pixelWidth - w) / 2;
        y = (pixelHeight - h) / 2;
    }
};
