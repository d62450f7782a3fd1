#pragma once
// How a struck actor reacts to the kind of blow it took: an enemy's dust puff and positional punch, a party
// member's dust puff, flinch trigger and the camera shake of the heaviest blows.
#include <optional>
#include <string>

#include "actions/records/EDAMGETYPE.h"
#include "actions/records/EDASHTYPE.h"
#include "engine/core/Vector3.h"

namespace HitReaction {

struct Enemy {
    std::optional<EDASHTYPE> dust;
    Vector3 punch{-40, 0, 0};
    int vibrato = 10;
    float duration = 0;
};

struct Party {
    std::optional<EDASHTYPE> dust;
    std::string trigger;  // empty: no flinch animation
    bool shake = false;   // 0.2 s, strength 20, vibrato 20
    float dustX = 20;     // the dust's offset beside the feet
};

Enemy OfEnemy(EDAMGETYPE type, float shakewait);
Party OfParty(EDAMGETYPE type);

}  // namespace HitReaction
