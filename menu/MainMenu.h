#pragma once
// The main menu's widgets on the game canvas: the menu canvas the cards sit on, the bottom bar's buttons, the
// heading and the title bars, the mission button with its lamp, the navi window with the reference window,
// the reserve panel and the full-screen fade panel; and the templates of the cards, the wide view and the
// storage screen. Wires them into the controller and runs its set-up.
#include "engine/scene/GameObject.h"

class MainManager;
struct MainCanvas;

void MakeMainMenu(Ref<MainManager> menu, const MainCanvas& game);
// The cards', the wide view's and the storage screen's templates, in the game's registration list.
void RegisterMenuTemplates();
