#include "battle/rules/EnemyStillSizes.h"

#include <algorithm>
#include <cmath>

namespace {
float ClassScale(CharaData::ESIZE size) {
    using S = CharaData::ESIZE;
    switch (size) {
        case S::SS:
            return 0.75f;
        case S::S:
            return 0.85f;
        case S::M:
        case S::OBJ:
            return 1;
        case S::L:
            return 1.15f;
        case S::LL:
            return 1.3f;
        case S::XL:
            return 1.5f;
    }
    return 1;
}
// Two enemies sharing a home can't be kept apart: they are drawn no smaller than this.
constexpr float kSmallest = 0.4f;
}  // namespace

std::vector<Vector2> EnemyStillSizes(const std::vector<EnemyStill>& wave, Vector2 body) {
    std::vector<Vector2> sizes;
    sizes.reserve(wave.size());
    for (const EnemyStill& e : wave) sizes.push_back(body * ClassScale(e.size));
    float factor = 1;
    for (size_t i = 0; i < wave.size(); ++i)
        for (size_t j = i + 1; j < wave.size(); ++j) {
            // Apart on either axis is enough: the factor that brings the nearer edges together on the better one.
            const float apartX = std::abs(wave[i].at.x - wave[j].at.x) / ((sizes[i].x + sizes[j].x) / 2);
            const float apartY = std::abs(wave[i].at.y - wave[j].at.y) / ((sizes[i].y + sizes[j].y) / 2);
            factor = std::min(factor, std::max(apartX, apartY));
        }
    factor = std::max(factor, kSmallest);
    for (Vector2& s : sizes) s = s * factor;
    return sizes;
}
