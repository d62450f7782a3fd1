#pragma once
// Using an item on a party member outside battle: each of the item's effects in order, on the member's
// record, judged against what the member's card shows. Each effect that applied takes one unit from the
// stack (a potion that heals both HP and SP costs two); a refused or idle effect takes nothing.
//
//   FieldUseResult r = ApplyFieldItem(item, chara, {card.HP, card.MAXHP, card.SP, card.MAXSP, rate});
#include <vector>

#include "battle/records/CData.h"
#include "items/records/ItemData.h"

namespace ITEM {

// What the member's card shows, and the member's sync rate with its worn driver (percent).
struct FieldUseTarget {
    int HP = 0, MAXHP = 0, SP = 0, MAXSP = 0;
    float syncRate = 0;
};

enum class FieldUseOutcome {
    HealedHP,    // HP raised, up to its maximum with equipment
    HealedSP,    // SP raised the same way
    Raised,      // a permanent stat raise (its caps apply)
    SyncUp,      // the sync rate is to rise by VALUE / 10 percent (the caller raises it)
    CooledDown,  // the alternation's cool-down cleared
    NotNeeded,   // full HP or SP, sync rate at 100, no cool-down: refused
    Ignored,     // an effect that does nothing here
};

struct FieldUseEntry {
    VALUTYPE kind = VALUTYPE::EXP;
    int value = 0;
    FieldUseOutcome outcome = FieldUseOutcome::Ignored;
};

struct FieldUseResult {
    std::vector<FieldUseEntry> entries;  // one per status-up, in order
    int units = 0;                       // units to take from the stack: one per applied effect
    FieldUseTarget shown;                // what the card shows afterwards
};

// A soul gain (the vessel card's) does nothing on a party member.
FieldUseResult ApplyFieldItem(const ItemData& item, CData& c, FieldUseTarget shown);

bool IsPermanentRaise(VALUTYPE kind);
}  // namespace ITEM
