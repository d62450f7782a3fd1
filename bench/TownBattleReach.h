#pragma once
// A new game's town battle reached as a player reaches it, for the battle benchmarks: the start button, a new
// game in slot 1 (difficulty, the notice), the opening skipped to the town's map, then the event's icon tapped
// twice and OK in the dialog, until the party may choose its first cards. The opening's guided battle is won at
// once on the way.
#include <string>

class Driver;

// The town battle event of the first district: three enemies in its first wave, the largest a new game meets.
inline constexpr int kBenchTownBattleEvent = 4;

// False, with `why`, when a step did not happen.
// The start button and a new game in slot 1: its opening scene starts.
bool StartNewGame(Driver& play, std::string& why);
bool ReachTownBattle(Driver& play, int event, std::string& why);
// The same road up to the town's map with the event's icon on it, nothing selected yet.
bool ReachTown(Driver& play, int event, std::string& why);
