#pragma once
// A character's sync rate with an owned soul driver: read from the driver's inventory copy, raised on both
// copies of the worn driver, and the draw of an over-sync reward.
#include <cstdint>
#include <vector>

#include "battle/records/CData.h"
#include "items/records/Item.h"
#include "items/records/ItemData.h"

class RandomSource;

namespace SyncRates {
// The rate of character `id` with the inventory driver `uid`, floored to two decimals; 0 when the driver is
// not owned (any more) or has no entry for the character.
float Read(const std::vector<ITEM::ItemData>& itemDatas, std::int64_t uid, int id);

// Raises C's rate with the driver C wears by `sync` points on the slot copy and the inventory copy (entries
// made at 0 first where missing), never over 100. False when C wears no driver; `inventoryMissing` tells that
// only the slot copy could be raised.
bool Raise(CData& C, std::vector<ITEM::ItemData>& itemDatas, float sync, bool& inventoryMissing);

// One draw for an over-sync reward: bonuses of the catalogue driver over 100 percent. A draw of 0..999 wins
// over the threshold (970, or 100 in debug mode); the winner is drawn evenly among them.
struct OverSyncDraw {
    bool tried = false;  // the driver has over-sync bonuses
    int draw = 0;
    int threshold = 0;
    int index = -1;
    const ITEM::SyncBounus* bonus = nullptr;  // the winner, or null
};
OverSyncDraw DrawOverSync(const ITEM::Item& driver, RandomSource& random, bool debugMode);
}  // namespace SyncRates
