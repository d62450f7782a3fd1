#include "items/BattleStorageManager.h"

#include "items/BattleLookups.h"

void BattleStorageManager::TouchStorage() {
    auto bm = battle_lookup::Director();
    if (!bm || bm->SOULDRIVEflg) return;
    bm->ShowStorage(SEQ, false);
}
