#pragma once
// Lookups the battle's item and ability files share: the shell, the director and a party member by its place.
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"

namespace battle_lookup {

inline Ref<GameManager> Shell() {
    Ref<GameObject> go = GameObject::Find(GameManager::kObjectName);
    return ComponentOf<GameManager>(go);
}

inline Ref<BattleManager> Director() {
    Ref<GameObject> go = GameObject::Find(BattleManager::kObjectName);
    return ComponentOf<BattleManager>(go);
}

inline Ref<GameObject> Member(const Ref<BattleManager>& bm, int seq) {
    return bm && seq >= 0 && seq < static_cast<int>(bm->BCHARs.size()) ? bm->BCHARs[seq] : Ref<GameObject>{};
}

}  // namespace battle_lookup
