#pragma once
// The dice of dungeon encounters: which enemy group a battle takes, whether a battle starts in a room just
// entered, and whether a strange gate appears instead and which groups it holds. All draws come from the
// one random source, in the order the callers make them.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/core/Random.h"
#include "world/records/EDUNGEONID.h"

// A new group copied from one eligible group drawn uniformly, its enemies at level 1; a group with no
// enemies when none is eligible. Eligible: CON_FLOOR 0 or the party's floor, a spawn rate of exactly 1 or a
// draw in [0, 0.99] not above it, and a CON_CLEARE_CUT of none or cleared. Each decision goes to `log`.
EV::ENEMYIDPOSGROUP SetEGs(const std::vector<EV::ENEMYIDPOSGROUP>& EGs, int floor,
                           const std::function<bool(CUT::ECUTID)>& cleared, RandomSource& rng,
                           std::vector<std::string>* log = nullptr);

// One room's battle roll: the chance r, the low bound v and the high bound D.
struct EncounterDice {
    float r = 0;
    int v = 0;
    int D = 25;
};
// r in [0, 1] and v from 8 to 16 are drawn (in that order); the dungeon and the first accessories of the
// active party (catalogue ids, one per member) move them.
EncounterDice RollEncounterDice(DUN::EDUNGEONID dungeon, const std::vector<int>& accessories, RandomSource& rng,
                                std::vector<std::string>* log = nullptr);
// A battle starts past D steps, or past v steps while r is below 0.4.
bool EncounterStarts(int STEPCOUNT, const EncounterDice& dice);

// The strange gate's draw after a room without a battle: nothing (nullopt) unless D plus a draw from 0 to 14
// is below `totalstep` and then a draw from 0 to 99 is over 93 (or `pressmode`); then the indexes of the base
// groups it holds (possibly none): a cap from 1 to n - 1 (at most 12), the first eligible group always, each
// later eligible group on a draw over 95 (rate below 0.25) or 60, the walk ending once more than the cap joined.
std::optional<std::vector<int>> RollStrangeGate(const std::vector<EV::ENEMYIDPOSGROUP>& groups, int D, int totalstep,
                                                bool pressmode, const std::function<bool(CUT::ECUTID)>& cleared,
                                                RandomSource& rng, std::vector<std::string>* log = nullptr);
