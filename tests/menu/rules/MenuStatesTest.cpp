// The menu's state sets and where each menu change leads from each state.
#include "menu/rules/MenuStates.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
using S = MENU::ESTATE;
using MenuStates::Change;

// Both tests walk this list, so a state missing from it goes unchecked. It also gives each mask
// its negative cases: CUT and BATTLE, for example, are in none of the four.
const std::vector<S> kAll = {S::STORY,         S::STORY_EQUIP,  S::STORY_ITEM, S::CUT,        S::DUNGEON,
                             S::DUNGEON_EQUIP, S::DUNGEON_ITEM, S::BATTLE,     S::STORY_SHOP, S::DUNGEON_SHOP};

TEST(MenuStates, MasksHoldTheirStates) {
    struct Case {
        std::uint32_t mask;
        std::vector<S> in;
    } cases[] = {
        {MenuStates::kEquipStoryButtonActs,
         {S::STORY, S::STORY_EQUIP, S::STORY_ITEM, S::DUNGEON, S::DUNGEON_EQUIP, S::DUNGEON_ITEM}},
        {MenuStates::kItemButtonActs, {S::STORY, S::STORY_ITEM, S::DUNGEON, S::DUNGEON_ITEM}},
        {MenuStates::kDialogHidesMission,
         {S::STORY_EQUIP, S::STORY_ITEM, S::DUNGEON_EQUIP, S::DUNGEON_ITEM, S::STORY_SHOP, S::DUNGEON_SHOP}},
        {MenuStates::kSubCutKeepsBar, {S::STORY_EQUIP, S::STORY_ITEM, S::DUNGEON_EQUIP, S::DUNGEON_ITEM}},
    };
    for (const Case& c : cases)
        for (S s : kAll) {
            const bool expected = std::find(c.in.begin(), c.in.end(), s) != c.in.end();
            EXPECT_EQ(MenuStates::In(s, c.mask), expected) << "mask " << c.mask << " state " << static_cast<int>(s);
        }
    // Even a mask with all 32 bits set holds no state 40. Shifting a 32-bit value by 40 is
    // undefined in C++, so a shift alone cannot give this answer.
    EXPECT_FALSE(MenuStates::In(static_cast<S>(40), 0xFFFFFFFFu)) << "a value past the mask's bits";
}

// Closing the storage also leaves the shop states, and both closing changes return to the side,
// story or dungeon, that the state belongs to. TouchDefaultEquip has no moves, so it must keep
// every state.
TEST(MenuStates, EachChangeLeadsFromTheStatesItHandlesAndKeepsTheOthers) {
    struct Case {
        Change change;
        std::vector<std::pair<S, S>> moves;  // every other state is kept
    } cases[] = {
        {Change::ShowStorage, {{S::STORY, S::STORY_ITEM}, {S::DUNGEON, S::DUNGEON_ITEM}}},
        {Change::ShowShop, {{S::STORY, S::STORY_SHOP}, {S::DUNGEON, S::DUNGEON_SHOP}}},
        {Change::CloseStorage,
         {{S::STORY_ITEM, S::STORY},
          {S::STORY_SHOP, S::STORY},
          {S::DUNGEON_ITEM, S::DUNGEON},
          {S::DUNGEON_SHOP, S::DUNGEON}}},
        {Change::CloseShop, {{S::DUNGEON_SHOP, S::DUNGEON}, {S::STORY_SHOP, S::STORY}}},
        {Change::Equip, {{S::STORY, S::STORY_EQUIP}, {S::DUNGEON, S::DUNGEON_EQUIP}}},
        {Change::Story, {{S::STORY_EQUIP, S::STORY}, {S::DUNGEON_EQUIP, S::DUNGEON}}},
        {Change::TouchDefaultEquip, {}},
    };
    for (const Case& c : cases)
        for (S from : kAll) {
            // A state without a pair expects itself back: ShowStorage from STORY_EQUIP stays
            // STORY_EQUIP, while from STORY it becomes STORY_ITEM.
            S to = from;
            for (auto [f, t] : c.moves)
                if (f == from) to = t;
            EXPECT_EQ(MenuStates::After(c.change, from), to)
                << "change " << static_cast<int>(c.change) << " from " << static_cast<int>(from);
        }
    // ShowBox keeps no state but DUNGEON_SHOP itself, so it does not fit the table: even STORY,
    // CUT and BATTLE lead there.
    for (S from : kAll) EXPECT_EQ(MenuStates::After(Change::ShowBox, from), S::DUNGEON_SHOP);
}
}  // namespace
