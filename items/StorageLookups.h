#pragma once
// Lookups the field storage files share: the long-lived objects by name, widgets shown and dimmed.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace storage_lookup {

template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}

inline Ref<GameManager> Shell() { return On<GameManager>(GameObject::Find(GameManager::kObjectName)); }
inline Ref<MainManager> Menu() { return On<MainManager>(GameObject::Find(MainManager::kObjectName)); }
inline Ref<ItemManager> Factory() { return On<ItemManager>(GameObject::Find("ItemManager")); }
inline SoulData* Record() { return On<SoulData>(GameObject::Find("ItemManager")).get(); }

// The word in the player's language (the word itself without a shell).
inline std::string Word(std::string_view text, std::string_view A = {}, std::string_view B = {}) {
    Ref<GameManager> gm = Shell();
    return gm ? gm->ConvT_WORD(text, A, B) : std::string(text);
}

inline void PlaySE(GameManager::ESE se, bool vibrate = true) {
    if (Ref<GameManager> gm = Shell()) gm->PlaySE(se, 1, vibrate);
}

inline void SetShown(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

inline void Alpha(const Ref<GameObject>& object, float a) {
    if (Ref<CanvasGroup> g = On<CanvasGroup>(object)) g->alpha = a;
}

inline void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace storage_lookup
