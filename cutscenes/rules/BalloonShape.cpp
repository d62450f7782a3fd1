#include "cutscenes/rules/BalloonShape.h"

#include <cmath>
#include <numbers>

using K = CUT::ETALKFUKIDASHITYPE;

std::optional<BalloonOutline> OutlineOf(K kind) {
    switch (kind) {
        case K::S:
        case K::M:
        case K::L:
        case K::X:
            return BalloonOutline::Plain;
        case K::S_R:
        case K::M_R:
        case K::L_R:
        case K::X_R:
            return BalloonOutline::Round;
        case K::S_TOGE:
        case K::M_TOGE:
        case K::L_TOGE:
        case K::X_TOGE:
            return BalloonOutline::Spiky;
        case K::S_TELCK:
        case K::M_TELCK:
        case K::L_TELCK:
        case K::X_TELCK:
            return BalloonOutline::Wavy;
        case K::S_MIND:
        case K::M_MIND:
        case K::L_MIND:
        case K::X_MIND:
            return BalloonOutline::Cloud;
        default:
            return std::nullopt;
    }
}

namespace {

// The superellipse distance of (u, v): 1 on the curve |u|^p + |v|^p = 1 (p = 2 an ellipse, larger p boxier).
float Distance(float u, float v, float p) {
    return std::pow(std::pow(std::fabs(u), p) + std::pow(std::fabs(v), p), 1 / p);
}

// From 0 in a valley to 1 at a peak, `count` peaks around the balloon.
float Teeth(float angle, int count) {
    const float t = angle * count / (2 * std::numbers::pi_v<float>);
    return 1 - 2 * std::fabs(t - std::round(t));
}

}  // namespace

bool InsideOutline(BalloonOutline outline, float u, float v) {
    const float angle = std::atan2(v, u);
    switch (outline) {
        case BalloonOutline::Plain:
            return Distance(u, v, 8) <= 1;
        case BalloonOutline::Round:
            return Distance(u, v, 3) <= 1;
        case BalloonOutline::Spiky:
            // Sharp points out to the box's edge, their valleys well inside.
            return Distance(u, v, 3) <= 0.8f + 0.2f * Teeth(angle, 16);
        case BalloonOutline::Wavy:
            return Distance(u, v, 8) <= 0.95f + 0.05f * std::sin(angle * 14);
        case BalloonOutline::Cloud:
            // Round puffs: the valleys between them are narrow.
            return Distance(u, v, 3) <= 0.86f + 0.14f * std::sqrt(std::fabs(std::sin(angle * 5)));
    }
    return false;
}
