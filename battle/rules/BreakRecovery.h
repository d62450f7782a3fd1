#pragma once
// An enemy's break gauge at a turn's bookkeeping: a break lasts BREAKINTERVAL turns, then the gauge empties and
// (in the harder modes) grows; in HARD a partly filled gauge drains by one per turn.
#include "shell/records/EGAMEMODE.h"

struct BreakGauge {
    int BREAK = 0;
    int MAXBREAK = 0;
    int BREAKTURN = 0;  // 0: not broken
    int BREAKINTERVAL = 0;
};

struct BreakAfterTurn {
    BreakGauge gauge;
    bool recovered = false;  // the break ended at this bookkeeping
};

// For a living enemy; a dead one keeps its gauge as it is.
BreakAfterTurn BreakGaugeAfterTurn(BreakGauge g, EGAMEMODE mode);
