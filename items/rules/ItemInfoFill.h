#pragma once
// Filling a newly made owned item from its catalogue entry, with the rare-drop rolls of items won in battle:
// a stat bonus on gear (two chances in ten), a counted-up soul bit, a dirty quick card and an extra
// charge, target or dodge card. The draws come from the given source in a fixed order, so a seed replays.
#include <vector>

#include "engine/core/Random.h"
#include "items/records/Item.h"
#include "items/records/ItemData.h"
#include "shell/records/EGAMEMODE.h"

namespace ITEM {
// Which column of the rare-bonus ranges applies: before the story is cleared, after it, and after it on HARD.
enum class RareColumn { BEFORE, AFTER, HARD };
RareColumn RareColumnFor(bool storyCleared, EGAMEMODE mode);

// The exclusive upper bound of each rare stat draw for an entry of this kind; 0 for kinds that get none.
int RareBonusRange(EITEMTYPE type, RareColumn column);

// The rolled stat bonuses, added to the item's own effects of the same stat.
struct RareStatBonus {
    int ATK = 0, DEF = 0, PSY = 0, TEC = 0, SPD = 0;
};
// The 0..9 draw and, on 8 or 9, the bonuses in the kind's order (a SHOOT1 weapon's third goes to TEC).
RareStatBonus RollRareStatBonus(const Item& entry, RareColumn column, RandomSource& rng);

// SetItemInfo: everything but AMOUNT, UID, EQUIPID, equipMenu and LEARNINGID. `en` replaces a gear entry's
// ENHANCEMAX when not 0; the rare rolls happen only with `dropflg` (the extra-card draw is made always).
void FillItemInfo(const Item& FromItem, ItemData& ToItem, int en, bool dropflg, RareColumn column, RandomSource& rng);
}  // namespace ITEM
