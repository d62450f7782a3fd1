/*
 * Puts a given string into the linked text, if any.
 */
#include "battle/WRIFxManager.h"

#include "engine/ui/Text.h"

void WRIFxManager::Set(const std::string& s) {
    if (text) text->text = s;
}
