#pragma once
// A member's face on the cards and panels: its portrait, or, while the portrait has no picture, the engine's
// placeholder named after the member (the portrait file's own name, such as "0M", says nothing to a player).
#include <memory>
#include <string_view>

#include "battle/records/Chara.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

// `name` is the member's name as shown; `row` may be null (no template row). Null only when there is neither a
// portrait nor a name.
std::shared_ptr<Sprite> CharaFace(const Chara* row, std::string_view name, Vector2 size);
