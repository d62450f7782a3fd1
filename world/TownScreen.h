#pragma once
// The town screen on the game canvas, under the menu's cards: one map per district with its hold buttons, the
// event list beside it, the selected-event panel with its arrows, the picture strip, the rest button, the
// clock's labels and the battle canvas that an event's director is made under. Wires it all into the town.
#include "engine/scene/GameObject.h"

class CityManager;
class TownObject;
struct MainCanvas;

void MakeTownScreen(Ref<CityManager> city, const MainCanvas& game, const TownObject& town);
// The map's icons, the event panels and the treasure effect, in the game's registration list.
void RegisterTownTemplates();
