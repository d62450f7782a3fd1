#pragma once
// What exploration reaches outside its own objects: the running director, words, the cleared-cut test and
// the one dialog.
#include <string>

#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/Ref.h"

class BattleManager;

namespace DungeonHubs {

// The director of the running event, or empty.
Ref<BattleManager> Director();
// The word table's text in the player's language (the key itself without a shell).
std::string Word(const std::string& key);
bool Cleared(CUT::ECUTID id);
// The dialog of that kind, made active first.
void Ask(ECONFIRM kind, const ConfirmManager::Context& context);
using CutHubs::FadeGroup;
using CutHubs::GroupOf;
// The same fade for an object's own group; nothing when it has none.
void Fade(const Ref<GameObject>& obj, float alpha, float duration);

}  // namespace DungeonHubs
