/*
 * A real portrait wins, then a placeholder bearing the name; without a name the portrait's own
 * placeholder is returned.
 */
#include "battle/CharaFace.h"

#include <string>

std::shared_ptr<Sprite> CharaFace(const Chara* row, std::string_view name, Vector2 size) {
    std::shared_ptr<Sprite> portrait = row && !row->FACE.empty() ? Sprite::Load(row->FACE) : nullptr;
    if (portrait && !portrait->placeholder()) return portrait;
    if (!name.empty()) return Sprite::Placeholder(std::string(name), size);
    return portrait;
}
