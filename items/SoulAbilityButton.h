#pragma once
// The battle screen's soul-ability button, under the soul gauge: the worn soul-flow ability's icon and name, its
// burst, its own audio source; a tap fires the soul flow (BattleManager::TouchSoulAbi). Hidden until a battle's
// set-up or a chase shows it.
//
//   MakeSoulAbilityButton(bm, canvas);   // once, when the event's copy is built
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Ref.h"

class BattleManager;

void MakeSoulAbilityButton(Ref<BattleManager> bm, ObjectBuilder& canvas);
