#include "items/UseItemManager.h"

#include "items/ItemButtonUseManager.h"

void UseItemManager::Touch() {
    if (auto entry = ITEMBUTTON ? ITEMBUTTON->GetComponent<ItemButtonUseManager>() : Ref<ItemButtonUseManager>{})
        entry->TouchItemUI(SEQ);
}
