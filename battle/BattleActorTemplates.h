#pragma once
// The templates the battle set-up instantiates: the actor (party member, enemy or the vessel), its drop
// shadow, the vessel's soul orb and an enemy's card. Registered once, by name.
#include "engine/scene/GameObject.h"

namespace BattleActorTemplates {
inline constexpr const char* kActor = "Bchar";
inline constexpr const char* kShadow = "Shadow";
inline constexpr const char* kSoulOrb = "UtsuwaSoul";
inline constexpr const char* kEnemyCard = "BcUiEnemy";
inline constexpr const char* kBalloon = "Fukidashi";       // the talk balloon, registered with the cut's templates
inline constexpr const char* kController = "BattleChara";  // the actors' shared animation controller
void Register();
}  // namespace BattleActorTemplates

// An actor: a 150 x 150 rectangle with its sprite, skin, animation controller, battle state and sound.
Ref<GameObject> MakeBattleActor();
Ref<GameObject> MakeBattleShadow();
Ref<GameObject> MakeSoulOrb();
// An enemy's card: name, level and the HP bar, small enough for four along the top.
Ref<GameObject> MakeBcUiEnemy();
