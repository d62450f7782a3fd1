/*
 * Grades the ratio of enemy to party DP against a table of bounds and returns the factor and log
 * line of the first row it exceeds.
 */
#include "battle/rules/SyncRateFactor.h"

SyncRate SyncRateFactor(int enemyDP, int partyDP) {
    struct Row {
        float above, factor;
        const char* log;
    };
    // Must stay sorted from the highest bound down, as the first match returns: 300 against 200 is
    // 1.5, does not exceed the 1.5 row and gets 0.09.
    static constexpr Row kRows[] = {
        {4.0f, 0.13f, "てきがあらわれた！！！！！！！！"},
        {2.5f, 0.12f, "てきがあらわれた！！！！！！！"},
        {1.5f, 0.10f, "てきがあらわれた！！！！！！"},
        {0.6f, 0.09f, "てきがあらわれた！！！！！"},
        {0.3f, 0.08f, "てきがあらわれた！！！！"},
        {0.2f, 0.07f, "てきがあらわれた！！！"},
        {0.15f, 0.06f, "てきがあらわれた！！"},
        {0.075f, 0.05f, "てきがあらわれた！"},
    };
    SyncRate r;
    // Divided as floats, so a party of 0 does not trap; with any positive enemy DP the infinite
    // ratio takes the top row.
    r.ratio = static_cast<float>(enemyDP) / static_cast<float>(partyDP);
    for (const Row& row : kRows)
        if (r.ratio > row.above) {  // not a number passes no row
            r.factor = row.factor;
            r.log = row.log;
            return r;
        }
    r.factor = 0.04f;
    r.log = "てきがあらわれた";
    return r;
}
