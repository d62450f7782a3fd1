/*
 * Blanks both texts at creation; either reference may be unset.
 */
#include "battle/StatusUpManager.h"

#include "engine/ui/Text.h"

void StatusUpManager::Awake() {
    if (Name) Name->text.clear();
    if (Data) Data->text.clear();
}
