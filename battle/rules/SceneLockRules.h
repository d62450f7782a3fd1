#pragma once
// The rules of the battle scene's timed release (SceneWaitOpen), apart from the scene:
//  - whether the storage-button lock runs, and whether it keeps the two target buttons locked (a battle
//    with at most one enemy left has nothing to switch between);
//  - which party cards get their three buttons back: seq 9 means every member, any other value the one
//    member whose card SEQ it is. Hand cards are re-armed for every member either way.
#include <cstddef>

#include "menu/records/ESTATE.h"

struct SceneReopen {
    bool lockStorage = false;  // call LockStorageButton
    bool targetLock = false;   // its target-lock argument
};

SceneReopen PlanSceneReopen(bool cutsubend, MENU::ESTATE state, size_t liveEnemies, int enemyCount);
bool ReleasesCardButtons(int seq, int cardSeq);
