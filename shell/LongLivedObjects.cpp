/*
 * Finds the game's long-lived objects by name and returns the wanted component. The lookups keep
 * no result, so each call sees the scene as it is at that moment. The overloads with a held object
 * search by name just when that handle is empty. The word, cleared-cut and alpha helpers build on
 * these lookups and turn a missing object into a harmless result: the key, false or no change.
 */
#include "shell/LongLivedObjects.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"

namespace LongLived {

namespace {
template <class T>
Ref<T> Named(const char* name) {
    return ComponentOf<T>(GameObject::Find(name));
}

template <class T>
Ref<T> HeldOrNamed(const Ref<GameObject>& held, const char* name) {
    // The choice depends on the handle alone: a held object lacking the component does not lead to
    // a second search by name.
    return ComponentOf<T>(held ? held : GameObject::Find(name));
}
}  // namespace

Ref<GameManager> Shell() { return Named<GameManager>(GameManager::kObjectName); }
Ref<SoulData> Record() { return Named<SoulData>(ItemManager::kObjectName); }
Ref<MainManager> Menu() { return Named<MainManager>(MainManager::kObjectName); }
Ref<CityManager> Town() { return Named<CityManager>(CityManager::kObjectName); }
Ref<BattleManager> Director() { return Named<BattleManager>(BattleManager::kObjectName); }
Ref<ItemManager> Factory() { return Named<ItemManager>(ItemManager::kObjectName); }

Ref<GameManager> Shell(const Ref<GameObject>& held) { return HeldOrNamed<GameManager>(held, GameManager::kObjectName); }
Ref<SoulData> Record(const Ref<GameObject>& held) { return HeldOrNamed<SoulData>(held, ItemManager::kObjectName); }
Ref<MainManager> Menu(const Ref<GameObject>& held) { return HeldOrNamed<MainManager>(held, MainManager::kObjectName); }
Ref<CityManager> Town(const Ref<GameObject>& held) { return HeldOrNamed<CityManager>(held, CityManager::kObjectName); }
Ref<ItemManager> Factory(const Ref<GameObject>& held) {
    return HeldOrNamed<ItemManager>(held, ItemManager::kObjectName);
}

Ref<SoulData> LoggedRecord(std::string_view who, const Ref<GameObject>& held) {
    Ref<SoulData> record = Record(held);
    if (!record) Debug::LogError(std::string(who) + ": no save record on \"ItemManager\"");
    return record;
}

std::string Word(std::string_view key, std::string_view A, std::string_view B, std::string_view C) {
    return Word(Shell(), key, A, B, C);
}

std::string Word(const Ref<GameManager>& shell, std::string_view key, std::string_view A, std::string_view B,
                 std::string_view C) {
    // Returning the key keeps some text on a label when there is no shell; A, B and C are then
    // ignored.
    return shell ? shell->ConvT_WORD(key, A, B, C) : std::string(key);
}

bool IsCleared(CUT::ECUTID id) {
    Ref<SoulData> record = Record();
    if (!record) return false;
    // A linear search through the cleared list, repeated at each call, so a cut added to the
    // record counts at once.
    return std::ranges::find(record->CLEAREVENTs, id) != record->CLEAREVENTs.end();
}

Ref<CanvasGroup> GroupOf(const Ref<GameObject>& obj) { return ComponentOf<CanvasGroup>(obj); }

Tweener FadeGroup(Ref<CanvasGroup> group, float alpha, float duration) {
    // Both functions hold their own copy of the handle and test it at each use, so an empty group
    // reads as 0 and ignores writes while the tween runs its time.
    auto get = [group] { return group ? group->alpha : 0.0f; };
    auto set = [group](const float& a) {
        if (group) group->alpha = a;
    };
    return Tween::To<float>(group, get, set, alpha, duration, "alpha");
}

Tweener FadeGroupOf(const Ref<GameObject>& obj, float alpha, float duration) {
    Ref<CanvasGroup> group = GroupOf(obj);
    // Here a missing group gives no tween at all, so a caller waiting out the duration gets no
    // delay from it, unlike FadeGroup with an empty group.
    return group ? FadeGroup(group, alpha, duration) : Tweener{};
}

void SetGroupAlpha(const Ref<GameObject>& obj, float alpha) {
    if (Ref<CanvasGroup> group = GroupOf(obj)) group->alpha = alpha;
}

}  // namespace LongLived
