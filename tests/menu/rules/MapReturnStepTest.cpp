// What the map view does once shown, for every way of arriving at it.
#include "menu/rules/MapReturnStep.h"

#include <gtest/gtest.h>

namespace {
// The cases fix an order of precedence. Resume wins over everything, then a new game does nothing
// even inside a dungeon, then being in a dungeon means re-entering it even after a load, and a
// plain load does nothing. Autosave is left for the one case where all four flags are false, so a
// new flag or reordered check can easily cause an unwanted save.
TEST(MapReturnStep, ChoosesOneStepForEachWayOfArriving) {
    struct Case {
        const char* what;
        bool first, loaded, inDungeon, resume;
        MapReturnStep step;
    } cases[] = {
        {"a new game", true, false, false, false, MapReturnStep::Nothing},
        {"a slot just loaded in the town", false, true, false, false, MapReturnStep::Nothing},
        {"a slot saved in a dungeon", false, true, true, false, MapReturnStep::ReenterDungeon},
        {"a won town battle or an event's end", false, false, false, false, MapReturnStep::Autosave},
        {"an event ending inside a dungeon", false, false, true, false, MapReturnStep::ReenterDungeon},
        {"a resumed dungeon, whatever first is", true, false, false, true, MapReturnStep::ResumeDungeon},
        {"a resumed dungeon saved in it", false, false, true, true, MapReturnStep::ResumeDungeon},
        {"a new game saved in a dungeon never saves", true, false, true, false, MapReturnStep::Nothing},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseMapReturnStep(c.first, c.loaded, c.inDungeon, c.resume), c.step) << c.what;
}
}  // namespace
