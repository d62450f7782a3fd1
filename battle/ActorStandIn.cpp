#include "battle/ActorStandIn.h"

#include <cstdint>
#include <span>

namespace {
// Each side's colours: the party cool blues and greens, the vessel its soul's gold, the enemies warm reds
// and violets.
constexpr Color kMembers[] = {
    {0.22f, 0.45f, 0.85f, 1}, {0.15f, 0.62f, 0.68f, 1}, {0.38f, 0.38f, 0.92f, 1}, {0.22f, 0.66f, 0.42f, 1}};
constexpr Color kVessel[] = {{0.86f, 0.74f, 0.38f, 1}};
constexpr Color kEnemies[] = {
    {0.78f, 0.22f, 0.26f, 1}, {0.68f, 0.26f, 0.6f, 1}, {0.82f, 0.42f, 0.16f, 1}, {0.52f, 0.22f, 0.7f, 1}};

std::span<const Color> Colours(StandInRole role) {
    switch (role) {
        case StandInRole::Member:
            return kMembers;
        case StandInRole::Vessel:
            return kVessel;
        case StandInRole::Enemy:
            break;
    }
    return kEnemies;
}
}  // namespace

std::shared_ptr<Sprite> StandInSprite(StandInRole role, const std::string& name, Vector2 size) {
    std::shared_ptr<Sprite> s = Sprite::Placeholder(name, size);
    std::uint32_t h = 2166136261u;  // FNV-1a: the same name, the same colour
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    const std::span<const Color> colours = Colours(role);
    s->placeholderColor = colours[h % colours.size()];
    return s;
}

Vector2 StandInSize(StandInRole role) { return role == StandInRole::Vessel ? Vector2{170, 100} : Vector2{110, 170}; }
