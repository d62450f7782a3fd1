#pragma once
// The battle screen's widgets of the enemy info, the wave counter and the face cut-in: built on the battle
// canvas of the event's copy and wired to the director.
#include "engine/scene/ObjectBuilder.h"

class BattleManager;

// The wave panel (WaveInfo), the enemy info panel (Info, with its break gauge) on the canvas, and the
// cut-in template the director's CUTIN names.
void AddBattleWidgets(ObjectBuilder& canvas, Ref<BattleManager> bm);
// The cut-in and the turn banner, in the game's registration list.
void RegisterBattleWidgetTemplates();

inline constexpr const char* kCutinTemplate = "Cutin";
inline constexpr const char* kTurnBannerTemplate = "TurnBanner";
Ref<GameObject> MakeCutin();
Ref<GameObject> MakeTurnBanner();
