#pragma once
// The screen filters done on a finished picture's pixels (32-bit ARGB, rows `stride` pixels apart), as the
// software renderer would draw them with copies and fills, in one pass instead of several full-screen ones.
#include <cstdint>
#include <vector>

// The colour split: red taken from `shift` pixels to the right, blue from `shift` to the left; where the
// shifted picture does not reach, that channel is dark.
void SplitColourChannels(uint32_t* pixels, int width, int height, int stride, int shift);

// The old TV's vignette: its darkening (0..255) at a distance from the centre (0 there, 1 at the middle of an
// edge), and the square picture it is drawn from, `kVignetteSize` texels a side, stretched over the view.
inline constexpr int kVignetteSize = 128;
uint8_t VignetteAlpha(float distance);

struct OldTVPass {
    int x = 0, y = 0, width = 0, height = 0;  // the view's rectangle in the picture
    uint8_t scanLineAlpha = 0;                // black over every third row from the top of the view
    uint8_t flickerAlpha = 0;                 // black over the whole view
    uint8_t vignetteAlpha = 255;              // how much of the vignette shows
};

// Scan lines, then the flicker, then the vignette. `vignette` holds the vignette's darkening per pixel of the
// view (see StretchVignette), recomputed only when the view's size changes.
void ApplyOldTVPixels(uint32_t* pixels, int stride, const OldTVPass& pass, const std::vector<uint8_t>& vignette);
// The vignette's square picture stretched over a width x height view, texel by texel, the nearest texel to
// each pixel as the renderer's stretched copies pick it.
std::vector<uint8_t> StretchVignette(int width, int height);
