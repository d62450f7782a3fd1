#pragma once
// The field-item effects a battle use shows, in the game's registration list.
void RegisterItemEffects();
