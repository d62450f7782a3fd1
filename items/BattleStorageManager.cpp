/*
 * Asks the director to open the storage of the member SEQ, and does nothing without a director or
 * while SOULDRIVEflg is set.
 */
#include "items/BattleStorageManager.h"

#include "battle/BattleManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

void BattleStorageManager::TouchStorage() {
    auto bm = LongLived::Director();
    if (!bm || bm->SOULDRIVEflg) return;
    bm->ShowStorage(SEQ, false);
}
