#pragma once
// Steps the field storage files share on their widgets: a sound through the shell, a widget shown or hidden,
// a label set; each does nothing when its object is missing.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace StorageKit {

inline void PlaySE(GameManager::ESE se, bool vibrate = true) {
    if (Ref<GameManager> gm = LongLived::Shell()) gm->PlaySE(se, 1, vibrate);
}

inline void SetShown(const Ref<GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

inline void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

}  // namespace StorageKit
