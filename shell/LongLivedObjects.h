#pragma once
// The game's long-lived objects, found by the names the scenes give them, and the small lookups that go with
// them: a word in the player's language, the cleared cuts, an object's alpha group and its fades.
//   if (Ref<BattleManager> bm = LongLived::Director()) ...
//   label->text = LongLived::Word("ITEM");
// Light on purpose (forward declarations only): a file that only finds the director includes this, and the
// director's class only where it uses its members. Every lookup is empty when its object is missing or has
// not the component; only LoggedRecord logs.
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

class BattleManager;
class CanvasGroup;
class CityManager;
class GameManager;
class GameObject;
class ItemManager;
class MainManager;
class SoulData;
namespace CUT {
enum class ECUTID : int;
}

namespace LongLived {

// The shell, on "GameManager".
Ref<GameManager> Shell();
// The save record, the SoulData on "ItemManager".
Ref<SoulData> Record();
// The menu, on "MainManager".
Ref<MainManager> Menu();
// The town, on "CityManager".
Ref<CityManager> Town();
// The director of the running event (a battle, a cut scene, the dungeon, the chase), on "BattleManager".
Ref<BattleManager> Director();
// The item catalogue and factory, on "ItemManager" beside the record.
Ref<ItemManager> Factory();

// The same from the object a component holds in its field (set in the scene or by an earlier find); only when
// the field is empty, the one found by name. A held object without the component gives an empty handle.
Ref<GameManager> Shell(const Ref<GameObject>& held);
Ref<SoulData> Record(const Ref<GameObject>& held);
Ref<MainManager> Menu(const Ref<GameObject>& held);
Ref<CityManager> Town(const Ref<GameObject>& held);
Ref<ItemManager> Factory(const Ref<GameObject>& held);

// The record for a caller that cannot go on without one: the same as Record(held), with the error
// `<who>: no save record on "ItemManager"` logged when it is missing.
Ref<SoulData> LoggedRecord(std::string_view who, const Ref<GameObject>& held = {});

// A word (and its @A, @B, @C) in the player's language; the key itself, unfilled, without a shell.
std::string Word(std::string_view key, std::string_view A = {}, std::string_view B = {}, std::string_view C = {});
// The same with the shell in hand (empty: the key).
std::string Word(const Ref<GameManager>& shell, std::string_view key, std::string_view A = {}, std::string_view B = {},
                 std::string_view C = {});

// Whether the cut is in the save record's cleared list (no record: not cleared).
bool IsCleared(CUT::ECUTID id);

// The alpha group on an object, or empty.
Ref<CanvasGroup> GroupOf(const Ref<GameObject>& obj);
// Tweens the group's alpha (property "alpha"). An empty group still gets a tween, which only takes its time.
Tweener FadeGroup(Ref<CanvasGroup> group, float alpha, float duration);
// The same on an object's own group; nothing (an empty handle) when it has none.
Tweener FadeGroupOf(const Ref<GameObject>& obj, float alpha, float duration);
// Sets the alpha of an object's own group, when it has one.
void SetGroupAlpha(const Ref<GameObject>& obj, float alpha);

}  // namespace LongLived
