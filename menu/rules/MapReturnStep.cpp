/*
 * Picks one step by testing the flags in order: resuming rules out re-entry, and both come before
 * the save.
 */
#include "menu/rules/MapReturnStep.h"

MapReturnStep ChooseMapReturnStep(bool first, bool loadorcontinue, bool inDungeon, bool resumeDungeon) {
    if (!first && inDungeon && !resumeDungeon) return MapReturnStep::ReenterDungeon;
    if (resumeDungeon) return MapReturnStep::ResumeDungeon;
    if (!first && !loadorcontinue) return MapReturnStep::Autosave;
    return MapReturnStep::Nothing;
}
