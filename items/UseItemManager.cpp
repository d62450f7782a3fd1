/*
 * Forwards a tap, with the member's position SEQ, to the storage entry in ITEMBUTTON.
 */
#include "items/UseItemManager.h"

#include "items/ItemButtonUseManager.h"

void UseItemManager::Touch() {
    if (auto entry = ComponentOf<ItemButtonUseManager>(ITEMBUTTON)) entry->TouchItemUI(SEQ);
}
