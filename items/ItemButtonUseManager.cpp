#include "items/ItemButtonUseManager.h"

#include "engine/core/Debug.h"

void ItemButtonUseManager::RetrunChoiceSB(bool clearhand) {
    Debug::Log(std::string("ItemButtonUseManager.RetrunChoiceSB is not built yet (clear hand: ") +
               (clearhand ? "yes" : "no") + ")");
}
