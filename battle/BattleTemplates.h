#pragma once
// The battle's templates (the event's copy, its banners and counters, the status cards, the actors, the lose
// panel, the cut-in), in the game's registration list.
void RegisterBattleTemplates();
