#pragma once
// The parts of a battle actor (a party member or an enemy) that the turn loop and the action runner reach:
// its status, its action runner, its card and its battle card; and whether it is out of the fight.
#include "actions/ActionManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/scene/GameObject.h"

namespace ActorParts {

inline Ref<Status> StatusOf(const Ref<GameObject>& actor) { return ComponentOf<Status>(actor); }
inline Ref<ActionManager> ActorOf(const Ref<GameObject>& actor) { return ComponentOf<ActionManager>(actor); }
inline Ref<SPManager> CardOf(const Ref<GameObject>& card) { return ComponentOf<SPManager>(card); }
// The actor's battle card; empty when it has none.
inline Ref<BcUiManager> CardOfActor(const Ref<GameObject>& actor) {
    Ref<Status> s = StatusOf(actor);
    return s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>();
}
// Gone, without a record, or dead.
inline bool Dead(const Ref<Status>& s) { return !s || !s->charaData || s->charaData->DEATH; }
inline bool Dead(const Ref<GameObject>& actor) { return Dead(StatusOf(actor)); }

}  // namespace ActorParts
