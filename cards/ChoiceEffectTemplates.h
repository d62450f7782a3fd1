#pragma once
// The glows a card shows when an item or ability changes it: level up, multiplied, down, a change of kind,
// range given. Plain particle bursts until authored effects exist.
class SPManager;

// Registers the effect templates (once) and gives the card their names.
void WireChoiceEffects(SPManager& sp);
