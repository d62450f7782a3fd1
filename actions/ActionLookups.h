#pragma once
// Small lookups the action runner's files share: an actor's parts, whether it is out of the fight, the shell
// and its words.
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

#include "actions/ActionManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/records/ESPID.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"

namespace action_lookup {

inline Ref<SPManager> CardOf(const Ref<GameObject>& go) { return ComponentOf<SPManager>(go); }
inline Ref<Status> StatusOf(const Ref<GameObject>& go) { return ComponentOf<Status>(go); }
inline Ref<ActionManager> ActorOf(const Ref<GameObject>& go) { return ComponentOf<ActionManager>(go); }
// Gone, without a record, or dead.
inline bool Dead(const Ref<GameObject>& actor) {
    auto s = StatusOf(actor);
    return !s || !s->charaData || s->charaData->DEATH;
}

// The shell the component links to, else the one found by name.
inline Ref<GameManager> Shell(const Ref<GameObject>& link = {}) {
    if (link) return link->GetComponent<GameManager>();
    auto go = GameObject::Find(GameManager::kObjectName);
    return ComponentOf<GameManager>(go);
}
// A word in the current language; the word itself without a shell.
inline std::string Word(const Ref<GameManager>& gm, std::string_view w) {
    return gm ? gm->ConvT_WORD(w) : std::string(w);
}

inline bool IsIn(ESPID k, std::initializer_list<ESPID> ks) { return std::find(ks.begin(), ks.end(), k) != ks.end(); }

}  // namespace action_lookup
