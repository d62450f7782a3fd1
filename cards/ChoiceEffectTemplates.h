#pragma once
// The glows a card shows when an item or ability changes it: level up, multiplied, down, a change of kind,
// range given. Plain particle bursts until authored effects exist.
class SPManager;

// The effect templates, in the game's registration list.
void RegisterChoiceEffectTemplates();
// Gives the card their names, and those of its face effects (guard, dodge, parry, the bad statuses, the
// ability-born mark, petrified, dark, the union element) and of its use and union level-up bursts.
void WireChoiceEffects(SPManager& sp);
