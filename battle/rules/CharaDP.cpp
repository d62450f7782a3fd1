/*
 * Sums five stats and their X counterparts, unweighted and without a cap.
 */
#include "battle/rules/CharaDP.h"

#include "battle/records/CData.h"

int CharaDP(const CData& c) {
    return c.ATK + c.ATKX + c.DEF + c.DEFX + c.PSY + c.PSYX + c.TEC + c.TECX + c.SPD + c.SPDX;
}
