/*
 * Builds the game canvas with its children and hands back references to the parts in one struct,
 * so the caller need not search for them by name. Parts that must not show or take touches yet are
 * created inactive, and whoever holds the struct activates them.
 */
#include "shell/MainCanvas.h"

#include "dialogs/TutorialInfoManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/CanvasScaleManager.h"
#include "world/EventManager.h"

MainCanvas MakeMainCanvas() {
    MainCanvas parts;
    auto game = MakeScreenCanvas("MainCanvas", -5);
    game.Add<CanvasScaleManager>();
    game.Add<CanvasGroup>()->interactable = false;  // only play takes input here
    auto clock = game.Child<RectTransform>("UiDATETIME").At({0, 930, 0});
    UiKit::SetSize(clock, {1100, 100});
    auto events = game.Child<RectTransform>("EventData");
    events.Add<EventManager>();
    parts.tutorialStep = MakeTutorialInfoManager(game.transform());
    auto buttons = game.Child<RectTransform>("CanvasButton");
    UiKit::Stretch(buttons);
    // A canvas of its own inside the main one, so the button bar can be handled through this
    // reference apart from the rest.
    parts.buttonCanvas = buttons.Add<Canvas>();
    auto mission = buttons.Child<RectTransform>("UiMISSION_BUTTON").Active(false);
    auto wall = game.Child<RectTransform>("UiTOUCHWALL").Active(false);
    UiKit::Stretch(wall);
    // Stretched over the whole canvas but fully transparent: once activated it covers the screen
    // without changing how it looks.
    wall.Add<Image>()->color = Color::clear();

    parts.canvas = game.object();
    parts.clock = clock.object();
    parts.events = events.object();
    parts.missionButton = mission.object();
    parts.touchWall = wall.object();
    return parts;
}
