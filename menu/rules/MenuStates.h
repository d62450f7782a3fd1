#pragma once
// The menu's state sets other screens test, as bit masks over the state's value (bit n = state n), and the
// state each menu change leads to from the state it finds.
#include <cstdint>

#include "menu/records/ESTATE.h"

namespace MenuStates {
inline constexpr std::uint32_t kEquipStoryButtonActs = 0x77;  // STORY, STORY_EQUIP, STORY_ITEM, DUNGEON(_EQUIP/_ITEM)
inline constexpr std::uint32_t kItemButtonActs = 0x55;        // STORY, STORY_ITEM, DUNGEON, DUNGEON_ITEM
inline constexpr std::uint32_t kDialogHidesMission = 0x366;   // every menu over the town or a dungeon
inline constexpr std::uint32_t kSubCutKeepsBar = 0x66;        // equipment and storage views

bool In(MENU::ESTATE state, std::uint32_t mask);

// The menu changes that move between states.
enum class Change { ShowStorage, ShowShop, ShowBox, CloseStorage, CloseShop, Equip, Story, TouchDefaultEquip };

// The state after `change` in `from`; a state the change does not handle is kept.
MENU::ESTATE After(Change change, MENU::ESTATE from);
}  // namespace MenuStates
