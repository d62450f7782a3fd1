/*
 * Looks up the long-lived managers by object name on each call and keeps no reference itself, so
 * callers must handle an empty result, as IsCleared does by answering false.
 */
#include "cutscenes/CutSceneHubs.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"

namespace CutHubs {

namespace {
template <class T>
Ref<T> On(const char* name) {
    Ref<GameObject> holder = GameObject::Find(name);
    return ComponentOf<T>(holder);
}
}  // namespace

// The save record sits on the object named "ItemManager"; renaming that object would also make
// IsCleared answer false for every id.
Ref<SoulData> Record() { return On<SoulData>("ItemManager"); }
Ref<GameManager> Shell() { return On<GameManager>("GameManager"); }
Ref<MainManager> Menu() { return On<MainManager>("MainManager"); }
Ref<CityManager> Town() { return On<CityManager>("CityManager"); }

bool IsCleared(CUT::ECUTID id) {
    Ref<SoulData> record = Record();
    if (!record) return false;
    return std::ranges::find(record->CLEAREVENTs, id) != record->CLEAREVENTs.end();
}

// Both lambdas test the group on each use: an empty reference reads as alpha 0 and ignores writes.
Tweener FadeGroup(Ref<CanvasGroup> group, float alpha, float duration) {
    auto get = [group] { return group ? group->alpha : 0.0f; };
    auto set = [group](const float& a) {
        if (group) group->alpha = a;
    };
    return Tween::To<float>(group, get, set, alpha, duration, "alpha");
}

Ref<CanvasGroup> GroupOf(const Ref<GameObject>& obj) { return ComponentOf<CanvasGroup>(obj); }

}  // namespace CutHubs
