#pragma once
// What the cut's steps reach outside the director: the long-lived managers found by name, the cleared-cut
// test, and a canvas-group fade.
#include "cutscenes/records/ECUTID.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweener.h"

class CanvasGroup;
class CityManager;
class GameManager;
class GameObject;
class MainManager;
class SoulData;

namespace CutHubs {

Ref<SoulData> Record();
Ref<GameManager> Shell();
Ref<MainManager> Menu();
Ref<CityManager> Town();
// Whether the cut id is in the save record's cleared list.
bool IsCleared(CUT::ECUTID id);
// The alpha of `group` to `alpha` over `duration` (takes over a running fade of the same group).
Tweener FadeGroup(Ref<CanvasGroup> group, float alpha, float duration);
// The alpha group on an object, or empty.
Ref<CanvasGroup> GroupOf(const Ref<GameObject>& obj);

}  // namespace CutHubs
