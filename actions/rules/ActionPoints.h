#pragma once
// A turn's action points and an actor's soul points.

struct ActionPointsState {
    int select = 0;           // Status.SELECT
    int selectAdd = 0;        // points earned last turn
    bool awakeBonus = false;  // Status.AWAKEAP_FLG: the battle-start bonus point
};

struct ActionPointsResult {
    int select = 0;  // Status.SELECT afterwards
    bool awakeBonus = false;
    int allowance = 0;  // the battle card's SELECT for this turn
};

// The battle-start bonus point goes after the first turn; the earned points are added; never more than 5.
ActionPointsResult ResetActionPoints(const ActionPointsState& s);
// Soul points after a gain or a loss: never above the maximum, never below 0.
int SoulPointsAfterChange(int sp, int change, int maxSp);
