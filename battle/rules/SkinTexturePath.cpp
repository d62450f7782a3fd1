/*
 * Builds a sprite-sheet path from the actor's kind, id and form.
 */
#include "battle/rules/SkinTexturePath.h"

std::string SkinTexturePath(bool enemy, std::string_view enemyId, int characterId, bool rider, bool alternate) {
    if (enemy) return "Animations/Enemy/" + std::string(enemyId);
    // Riding wins when the alternate form is set too.
    return "Animations/" + std::to_string(characterId) + (rider ? "R" : alternate ? "B" : "A");
}
