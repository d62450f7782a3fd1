#pragma once
// How much stronger a wave's enemy is than its sheet row: a factor from the game mode and the enemy's level
// (an event boss grows faster and ignores the mode), and the bonuses it gives each stat.
#include <string>
#include <vector>

#include "battle/records/ENEMYID.h"
#include "shell/records/EGAMEMODE.h"

struct Enemy;

// The factor, with the log lines the build writes on the way (mode notes).
float EnemyScaleFactor(EGAMEMODE mode, int level, bool eventBoss, ENEMYID id, std::vector<std::string>* log = nullptr);

struct EnemyBonus {
    int HP = 0, ATK = 0, DEF = 0, PSY = 0, TEC = 0, SPD = 0;
};
// HP grows by twice the factor, the five fighting stats by the factor; halves round to even.
EnemyBonus EnemyBonuses(float f, const Enemy& row);
