#pragma once
// What the enemies' soul attacks take from the vessel's soul gauge, and what the gauge shows afterwards.
#include "cards/records/ESPID.h"

namespace SoulAttack {

bool IsSoulAttack(ESPID card);

struct Strike {
    int damage = 0;
    bool snatch = false;  // the attacker also shows a heal
    int heal = 0;
};
// lv is the card's level, soul the gauge before the attack, maxhp the attacker's.
Strike Of(ESPID card, int lv, int soul, int maxhp);

struct Gauge {
    int soul = 0;
    bool emptied = false;  // the big shake
};
Gauge After(int soul, int damage);

}  // namespace SoulAttack
