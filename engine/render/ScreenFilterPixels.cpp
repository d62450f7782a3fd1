/*
 * Alters a finished picture in place, without a renderer. The channel split and the old TV pass
 * are independent; SdlRenderBackend::FilterPixels runs the split first, so the TV darkening lands
 * on the shifted colours. The vignette is computed once per view size by StretchVignette, and
 * ApplyOldTVPixels then reads that map on each frame. Rounding follows the renderer's integer
 * blending, so divisions truncate at each layer.
 */
#include "engine/render/ScreenFilterPixels.h"

#include <algorithm>
#include <array>
#include <cmath>

void SplitColourChannels(uint32_t* pixels, int width, int height, int stride, int shift) {
    const int k = std::clamp(shift, 0, width);
    if (k == 0) return;
    for (int row = 0; row < height; ++row) {
        uint32_t* px = pixels + size_t(row) * size_t(stride);
        // Left to right, because red comes from a pixel further right that must still hold its old
        // value; the blue pass runs backwards for the same reason.
        for (int i = 0; i < width; ++i) px[i] = (px[i] & 0xFF00FFFFu) | (i + k < width ? px[i + k] & 0x00FF0000u : 0u);
        for (int i = width - 1; i >= 0; --i)
            px[i] = (px[i] & 0xFFFFFF00u) | (i - k >= 0 ? px[i - k] & 0x000000FFu : 0u);
    }
}

uint8_t VignetteAlpha(float distance) {
    // Zero up to a distance of about 0.63, 92 at the middle of an edge (1), and the full 210 from
    // about 1.29, so corners never go fully black.
    float k = std::clamp((std::sqrt(0.9f) * distance - 0.6f) * 1.6f, 0.0f, 1.0f);
    return uint8_t(std::pow(k, 1.4f) * 210);
}

std::vector<uint8_t> StretchVignette(int width, int height) {
    const int n = kVignetteSize;
    std::array<uint8_t, kVignetteSize * kVignetteSize> texels;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
            texels[size_t(y * n + x)] = VignetteAlpha(std::sqrt(dx * dx + dy * dy));
        }
    std::vector<uint8_t> out(size_t(std::max(width, 0)) * size_t(std::max(height, 0)));
    // Leaves before the divisions below, which a zero width or height would break.
    if (out.empty()) return out;
    // 16.16 steps from the middle of the first texel, as the renderer's nearest stretch walks them.
    const uint64_t incx = (uint64_t(n) << 16) / uint64_t(width), incy = (uint64_t(n) << 16) / uint64_t(height);
    // Starting half a step in samples pixel centres: at height 256 the step is 0.5 texel, so rows
    // 0 and 1 take texel 0 and row 2 takes texel 1.
    uint64_t posy = incy / 2;
    for (int y = 0; y < height; ++y, posy += incy) {
        const uint8_t* src = texels.data() + std::min<uint64_t>(posy >> 16, n - 1) * n;
        uint64_t posx = incx / 2;
        for (int x = 0; x < width; ++x, posx += incx)
            out[size_t(y) * size_t(width) + size_t(x)] = src[std::min<uint64_t>(posx >> 16, n - 1)];
    }
    return out;
}

namespace {
// Black at `alpha` over a channel value, as the renderer blends it.
constexpr uint32_t Darken(uint32_t c, uint32_t alpha) { return (255 - alpha) * c / 255; }

std::array<uint8_t, 256> DarkenTable(uint32_t first, uint32_t second) {
    std::array<uint8_t, 256> t;
    // Two truncating blends in turn: 200 under alpha 70 gives 145, then under 18 gives 134.
    for (uint32_t c = 0; c < 256; ++c) t[c] = uint8_t(Darken(Darken(c, first), second));
    return t;
}
}  // namespace

void ApplyOldTVPixels(uint32_t* pixels, int stride, const OldTVPass& pass, const std::vector<uint8_t>& vignette) {
    // A map smaller than the view leaves the picture untouched; the rectangle itself is not
    // checked against the picture, so the caller must clip it.
    if (pass.width <= 0 || pass.height <= 0 || vignette.size() < size_t(pass.width) * size_t(pass.height)) return;
    const std::array<uint8_t, 256> scanRow = DarkenTable(pass.scanLineAlpha, pass.flickerAlpha);
    const std::array<uint8_t, 256> plainRow = DarkenTable(0, pass.flickerAlpha);
    const uint32_t mod = pass.vignetteAlpha;
    for (int row = 0; row < pass.height; ++row) {
        uint32_t* px = pixels + size_t(pass.y + row) * size_t(stride) + size_t(pass.x);
        const uint8_t* shade = vignette.data() + size_t(row) * size_t(pass.width);
        const std::array<uint8_t, 256>& first = row % 3 == 0 ? scanRow : plainRow;
        for (int i = 0; i < pass.width; ++i) {
            uint32_t v = px[i];
            uint32_t r = first[(v >> 16) & 255], g = first[(v >> 8) & 255], b = first[v & 255];
            uint32_t a = shade[i];
            // Scales the shade by the strength: 210 at 128 becomes 105.
            if (mod < 255) a = a * mod / 255;
            if (a) {
                r = Darken(r, a);
                g = Darken(g, a);
                b = Darken(b, a);
            }
            px[i] = (v & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
    }
}
