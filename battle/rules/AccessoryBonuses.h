#pragma once
// What a member's first accessory and its battle-start abilities give it in battle: action points per turn
// and the battle's drop bonus.
#include <vector>

// Action points per turn: 2 with one of the quick-hand rings, else 1, and one more with a switched-on
// awake-AP ability (however many it owns).
int SelectFromAccessory(int acce1ItemId, bool awakeAp);
// The drop bonus of the party: 200 for every member wearing the greed ring first.
int DropUpFromAccessories(const std::vector<int>& acce1ItemIds);
