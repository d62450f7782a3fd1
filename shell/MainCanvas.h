#pragma once
// The game canvas "MainCanvas" under the menus and the town: it sizes itself to the screen (CanvasScaleManager)
// and holds the clock, the selected-event panel, the tutorial step panel, the bottom-bar button canvas with the
// mission button, and the touch wall. It takes no input until play starts.
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

struct MainCanvas {
    Ref<GameObject> canvas;         // MainCanvas
    Ref<GameObject> clock;          // UiDATETIME
    Ref<GameObject> events;         // EventData (EventManager)
    Ref<GameObject> tutorialStep;   // UiTUTORIAL_STEPINFO
    Ref<Canvas> buttonCanvas;       // CanvasButton
    Ref<GameObject> missionButton;  // UiMISSION_BUTTON
    Ref<GameObject> touchWall;      // UiTOUCHWALL
};

MainCanvas MakeMainCanvas();
