#include "battle/rules/SceneLockRules.h"

SceneReopen PlanSceneReopen(bool cutsubend, MENU::ESTATE state, size_t liveEnemies, int enemyCount) {
    using S = MENU::ESTATE;
    SceneReopen plan;
    if (!cutsubend) {
        plan.lockStorage = true;
        plan.targetLock = state == S::BATTLE && (liveEnemies < 2 || enemyCount == 1);
        return plan;
    }
    // Closing a sub cut scene from inside an equipment or item screen leaves that screen's buttons alone.
    plan.lockStorage =
        !(state == S::STORY_EQUIP || state == S::STORY_ITEM || state == S::DUNGEON_EQUIP || state == S::DUNGEON_ITEM);
    return plan;
}

bool ReleasesCardButtons(int seq, int cardSeq) { return seq == 9 || seq == cardSeq; }
