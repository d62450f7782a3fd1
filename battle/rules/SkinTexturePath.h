#pragma once
// The sprite-sheet texture an actor wears over the shared animations: "Animations/Enemy/<enemy id>" for an
// enemy, else "Animations/<character id>" and R (riding), B (alternate form) or A.
#include <string>
#include <string_view>

std::string SkinTexturePath(bool enemy, std::string_view enemyId, int characterId, bool rider, bool alternate);
