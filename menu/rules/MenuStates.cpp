/*
 * Answers whether a state belongs to a mask and looks up the state that a menu change leads to,
 * without keeping any state of its own.
 */
#include "menu/rules/MenuStates.h"

namespace MenuStates {
using S = MENU::ESTATE;

bool In(S state, std::uint32_t mask) {
    const auto n = static_cast<std::uint32_t>(state);
    // The range test must come first, because shifting a 32-bit value by 32 or more is undefined.
    // With mask 0x55, state 2 is in the set and state 3 is not.
    return n < 32 && ((mask >> n) & 1u) != 0;
}

S After(Change change, S from) {
    struct Row {
        Change change;
        S from, to;
    };
    static constexpr Row kRows[] = {
        {Change::ShowStorage, S::STORY, S::STORY_ITEM},      {Change::ShowStorage, S::DUNGEON, S::DUNGEON_ITEM},
        {Change::ShowShop, S::STORY, S::STORY_SHOP},         {Change::ShowShop, S::DUNGEON, S::DUNGEON_SHOP},
        {Change::CloseStorage, S::STORY_ITEM, S::STORY},     {Change::CloseStorage, S::STORY_SHOP, S::STORY},
        {Change::CloseStorage, S::DUNGEON_ITEM, S::DUNGEON}, {Change::CloseStorage, S::DUNGEON_SHOP, S::DUNGEON},
        {Change::CloseShop, S::DUNGEON_SHOP, S::DUNGEON},    {Change::CloseShop, S::STORY_SHOP, S::STORY},
        {Change::Equip, S::STORY, S::STORY_EQUIP},           {Change::Equip, S::DUNGEON, S::DUNGEON_EQUIP},
        {Change::Story, S::STORY_EQUIP, S::STORY},           {Change::Story, S::DUNGEON_EQUIP, S::DUNGEON},
    };
    if (change == Change::ShowBox) return S::DUNGEON_SHOP;  // the gear box opens over a dungeon from anywhere
    for (const Row& r : kRows)
        if (r.change == change && r.from == from) return r.to;
    // A pair without a row ends here; TouchDefaultEquip has no row, so it keeps whatever state it
    // finds.
    return from;
}
}  // namespace MenuStates
