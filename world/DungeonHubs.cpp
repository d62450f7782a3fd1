/*
 * Finds the running director by its object name and the shell through CutHubs at the moment of the
 * call, keeping neither, so a missing one gives an empty Ref or the bare key.
 */
#include "world/DungeonHubs.h"

#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"

namespace DungeonHubs {

Ref<BattleManager> Director() {
    Ref<GameObject> g = GameObject::Find(BattleManager::kObjectName);
    return ComponentOf<BattleManager>(g);
}

std::string Word(const std::string& key) {
    Ref<GameManager> gm = CutHubs::Shell();
    return gm ? gm->ConvT_WORD(key) : key;
}

bool Cleared(CUT::ECUTID id) { return CutHubs::IsCleared(id); }

// Without a shell or a dialog the question is dropped, and the caller gets no sign of it.
void Ask(ECONFIRM kind, const ConfirmManager::Context& context) {
    Ref<GameManager> gm = CutHubs::Shell();
    if (!gm || !gm->UiCONFIRM) return;
    gm->UiCONFIRM->SetActive(true);
    if (Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) dialog->Open(kind, context);
}

void Fade(const Ref<GameObject>& obj, float alpha, float duration) {
    if (Ref<CanvasGroup> g = GroupOf(obj)) FadeGroup(g, alpha, duration);
}

}  // namespace DungeonHubs
