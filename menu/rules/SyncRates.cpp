/*
 * Reads and raises the rate that a driver stores per character, and draws over-sync rewards. A
 * worn driver exists as a slot copy and an inventory copy; Raise works on the slot and carries the
 * result over, while Read sees the inventory alone.
 */
#include "menu/rules/SyncRates.h"

#include <cmath>

#include "engine/core/Random.h"

namespace SyncRates {
namespace {
ITEM::SyncRate* EntryOf(ITEM::ItemData& item, int id) {
    for (auto& r : item.SOULDRIVER.SYNCRATEs)
        if (r.ID == id) return &r;
    return nullptr;
}
// The reference points into the item's list, so it must not be kept across a later insertion into
// that same list.
ITEM::SyncRate& EntryOrNew(ITEM::ItemData& item, int id) {
    if (ITEM::SyncRate* r = EntryOf(item, id)) return *r;
    item.SOULDRIVER.SYNCRATEs.push_back({id, 0.0f});
    return item.SOULDRIVER.SYNCRATEs.back();
}
}  // namespace

float Read(const std::vector<ITEM::ItemData>& itemDatas, std::int64_t uid, int id) {
    const ITEM::ItemData* item = ITEM::FindByUID(itemDatas, uid);
    if (!item) return 0;
    for (const auto& r : item->SOULDRIVER.SYNCRATEs)
        if (r.ID == id) return std::floor(r.RATE * 100.0f) / 100.0f;
    return 0;
}

bool Raise(CData& C, std::vector<ITEM::ItemData>& itemDatas, float sync, bool& inventoryMissing) {
    inventoryMissing = false;
    if (C.ACCE_2.UID == 0) return false;
    ITEM::SyncRate& slot = EntryOrNew(C.ACCE_2, C.ID);
    ITEM::ItemData* owned = ITEM::FindByUID(itemDatas, C.ACCE_2.UID);
    inventoryMissing = owned == nullptr;
    ITEM::SyncRate* copy = owned ? &EntryOrNew(*owned, C.ID) : nullptr;
    if (slot.RATE + sync > 100.0f) {
        slot.RATE = 100.0f;
    } else {
        slot.RATE += sync;
    }
    // The copy takes the slot's final rate instead of adding sync itself, so two copies that
    // differed before agree afterwards.
    if (copy) copy->RATE = slot.RATE;
    return true;
}

OverSyncDraw DrawOverSync(const ITEM::Item& driver, RandomSource& random, bool debugMode) {
    OverSyncDraw d;
    std::vector<const ITEM::SyncBounus*> over;
    for (const auto& b : driver.SOULDRIVER.SYNCBONUSs)
        if (b.CON_SYNCRATE > 100.0f) over.push_back(&b);
    if (over.empty()) return d;
    d.tried = true;
    d.draw = random.Range(0, 1000);
    d.threshold = debugMode ? 100 : 970;
    // A draw equal to the threshold loses: 971 to 999 win normally, which is 29 draws in 1000, and
    // 101 to 999 in debug mode.
    if (d.draw <= d.threshold) return d;
    d.index = random.Range(0, static_cast<int>(over.size()));
    // The index counts only the over-sync bonuses, not the driver's full list. The pointer leads
    // into the driver, so the result must not outlive it.
    d.bonus = over[static_cast<size_t>(d.index)];
    return d;
}
}  // namespace SyncRates
