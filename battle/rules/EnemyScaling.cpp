/*
 * Works out a strength factor from game mode, level and enemy kind, and turns such a factor into
 * rounded additions to a row's stats.
 */
#include "battle/rules/EnemyScaling.h"

#include "battle/records/Enemy.h"
#include "engine/core/Mathf.h"

float EnemyScaleFactor(EGAMEMODE mode, int level, bool eventBoss, ENEMYID id, std::vector<std::string>* log) {
    // The log is optional; with a null `log` the notes are dropped and the factor is the same.
    auto note = [log](std::string line) {
        if (log) log->push_back(std::move(line));
    };
    // Only HARD gets the mode bonus; the other modes only say so.
    float f = mode == EGAMEMODE::HARD ? 0.1f : 0.0f;
    if (mode == EGAMEMODE::NORMAL)
        note(eventBoss ? "★NORMAL EVENT:補正なし" : "★NORMAL DAY EFFECT TOTAL:" + std::to_string(f));
    else if (mode == EGAMEMODE::EASY)
        note("★EASY:補正なし");
    if (level >= 2) {
        float byLevel = static_cast<float>(level - 1);
        // For an event boss the level part replaces the mode bonus instead of adding to it. At
        // level 3 in HARD a boss gets 2 x 0.2 = 0.4, another enemy 0.1 + 2 x 0.05 = 0.2.
        f = eventBoss ? byLevel * 0.2f : f + byLevel * 0.05f;
    }
    // The bits keep their sheet strength: they are summoned in numbers.
    if (id == ENEMYID::StormBit || id == ENEMYID::MagnaBit || id == ENEMYID::SoulZero) f = 0;
    return f;
}

EnemyBonus EnemyBonuses(float f, const Enemy& row) {
    EnemyBonus b;
    if (f == 0) return b;
    auto scaled = [f](int v) { return Mathf::RoundToInt(f * static_cast<float>(v)); };
    // HP grows at twice the rate of the other stats: with f 0.2, a MAXHP of 100 adds 40 while an
    // ATK of 100 adds 20.
    b.HP = Mathf::RoundToInt(f * static_cast<float>(row.MAXHP) * 2);
    b.ATK = scaled(row.ATK);
    b.DEF = scaled(row.DEF);
    b.PSY = scaled(row.PSY);
    b.TEC = scaled(row.TEC);
    b.SPD = scaled(row.SPD);
    return b;
}
