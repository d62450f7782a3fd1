#pragma once
// The break percentage an enemy info panel shows: break / max x 100 rounded half to even, and 0 for an
// enemy without a break gauge (max 0 or less).
int BreakPercent(int brk, int max);
