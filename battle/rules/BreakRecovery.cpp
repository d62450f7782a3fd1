/*
 * Advances a broken gauge by one turn, or drains an unbroken one, on a copy that is returned.
 */
#include "battle/rules/BreakRecovery.h"

BreakAfterTurn BreakGaugeAfterTurn(BreakGauge g, EGAMEMODE mode) {
    BreakAfterTurn out;
    if (g.BREAKTURN > 0) {
        // With BREAKINTERVAL 2, a BREAKTURN of 1 becomes 2 and the break goes on; the next call
        // makes it 3, which ends it.
        g.BREAKTURN += 1;
        if (g.BREAKTURN > g.BREAKINTERVAL) {
            if (mode == EGAMEMODE::HARD)
                g.MAXBREAK += 2;
            else if (mode == EGAMEMODE::NORMAL)
                g.MAXBREAK += 1;
            g.BREAKTURN = 0;
            g.BREAK = 0;
            out.recovered = true;
        }
    } else if (g.BREAK > 0 && mode == EGAMEMODE::HARD) {
        g.BREAK -= 1;
    }
    out.gauge = g;
    return out;
}
