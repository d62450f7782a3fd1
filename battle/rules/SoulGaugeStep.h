#pragma once
// One step of the vessel's soul gauge on its way from the shown whole value to the target: half the
// distance (whole division) while the gap is more than 20, then one at a time, so a big change lands fast
// and the last points tick.
int SoulGaugeStep(int shown, int target);
