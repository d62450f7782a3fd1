#pragma once
// The cut scene's parts of a director: the tap area, the continue prompt and skip button, the caption, the
// cover, the title label, rain and environment layers, the area light, the backdrop root and the director's
// own audio source; and the templates cut objects are made from ("CutChara", "CutEnemy", "CutProp", "CutFX",
// "CutShadow", "CutSoul", "CutBikeDash", "Fukidashi").
//
//   Ref<BattleManager> bm = directorObject->AddComponent<BattleManager>();
//   MakeCutSceneStage(bm);                   // once, when the director is made
#include <memory>

#include "engine/scene/Ref.h"

class BattleManager;
class Sprite;

void MakeCutSceneStage(Ref<BattleManager> bm);
// The message window's pictures by name ("BattleWindow": a frame, "BattleWindowBase": the translucent plate
// under it, "CutWindow": a cut's framed plate, "MobileBattleWindow" and its "...Base": the chase's); any other
// name a plain placeholder.
std::shared_ptr<Sprite> MessageWindowSprite(const char* name);
// The cut-object templates and the item-use balloons' effects, in the game's registration list.
void RegisterCutSceneTemplates();
void RegisterItemUseEffects();
