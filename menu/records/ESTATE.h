#pragma once
// The main menu's states (MainManager::ESTATE). The battle set-up sets BATTLE, the ends of events STORY.
#include <cstdint>

namespace MENU {
enum class ESTATE : std::int32_t {
    STORY = 0,
    STORY_EQUIP = 1,
    STORY_ITEM = 2,
    CUT = 3,
    DUNGEON = 4,
    DUNGEON_EQUIP = 5,
    DUNGEON_ITEM = 6,
    BATTLE = 7,
    STORY_SHOP = 8,
    DUNGEON_SHOP = 9,
};
}  // namespace MENU
