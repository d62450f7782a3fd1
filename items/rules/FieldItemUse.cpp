/*
 * Walks an item's status-ups in order and applies each to the member's record, logging an outcome
 * for each one. Whether healing is needed is judged from the card values in `shown`, while the
 * amounts are added to and capped on `c`. Healing writes the new value back to `shown`, so later
 * effects of the same item see it.
 */
#include "items/rules/FieldItemUse.h"

#include <algorithm>

#include "items/rules/PermanentStatusUp.h"

namespace ITEM {

// These kinds go to ApplyPermanentStatusUps instead of being handled in the loop.
bool IsPermanentRaise(VALUTYPE kind) {
    switch (kind) {
        case VALUTYPE::HPMAX:
        case VALUTYPE::SPMAX:
        case VALUTYPE::ATK:
        case VALUTYPE::DEF:
        case VALUTYPE::PSY:
        case VALUTYPE::TEC:
        case VALUTYPE::SPD:
        case VALUTYPE::ELEMF_ATK:
        case VALUTYPE::ELEMI_ATK:
        case VALUTYPE::ELEMV_ATK:
        case VALUTYPE::ELEMW_ATK:
        case VALUTYPE::ELEMG_ATK:
            return true;
        default:
            return false;
    }
}

FieldUseResult ApplyFieldItem(const ItemData& item, CData& c, FieldUseTarget shown) {
    using O = FieldUseOutcome;
    FieldUseResult out;
    for (const StatusUP& st : item.STATUSUPs) {
        FieldUseEntry e{st.vALUTYPE, st.VALUE, O::Ignored};
        if (st.vALUTYPE == VALUTYPE::HP) {
            if (shown.HP < shown.MAXHP) {
                // The cap includes the extra HPX: HP 90 with MAXHP 80 and HPX 20, healed by 30,
                // ends at 100.
                c.HP = std::min(c.HP + st.VALUE, c.MAXHP + c.HPX);
                // Without this, a second HP effect in the same item would be judged against the
                // old value.
                shown.HP = c.HP;
                e.outcome = O::HealedHP;
            } else {
                e.outcome = O::NotNeeded;
            }
        } else if (st.vALUTYPE == VALUTYPE::SP) {
            if (shown.SP < shown.MAXSP) {
                c.SP = std::min(c.SP + st.VALUE, c.MAXSP + c.SPX);
                shown.SP = c.SP;
                e.outcome = O::HealedSP;
            } else {
                e.outcome = O::NotNeeded;
            }
        } else if (IsPermanentRaise(st.vALUTYPE)) {
            // For an item of another type the entry keeps its initial Ignored outcome and costs no
            // unit.
            if (item.TYPE == EITEMTYPE::USE) {
                ApplyPermanentStatusUps(c, {st});
                e.outcome = O::Raised;
            }
        } else if (st.vALUTYPE == VALUTYPE::SYNCRATE) {
            // Only reports the result; neither the member nor `shown` gets a new rate here.
            e.outcome = shown.syncRate < 100 ? O::SyncUp : O::NotNeeded;
        } else if (st.vALUTYPE == VALUTYPE::ALTANATE) {
            if (c.ALT_COOLTIME_MINUTE >= 1) {
                c.ALT_COOLTIME_MINUTE = 0;
                e.outcome = O::CooledDown;
            } else {
                e.outcome = O::NotNeeded;
            }
        }
        if (e.outcome != O::NotNeeded && e.outcome != O::Ignored) ++out.units;
        out.entries.push_back(e);
    }
    out.shown = shown;
    return out;
}
}  // namespace ITEM
