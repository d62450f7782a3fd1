#pragma once
// The title as "Main" shows it: the canvas "TitleCanvas" with the game's name, the build label and the
// full-screen start button with its tap prompt, which follows the device's language from the first frame.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/records/CCHANGE.h"

struct TitleCanvas {
    Ref<GameObject> canvas;       // TitleCanvas
    Ref<GameObject> title;        // UiTitle: the name panel
    Ref<GameObject> startButton;  // UiStartButton
    Ref<GameObject> touchText;    // UiTOUCHTEXT: the prompt's holder
    Ref<Text> prompt;             // "<TAP TO START>"
    Ref<Text> buildLabel;         // BUIDNO
    Ref<Button> button;
};

// `words` are the shell's general words, which translate the prompt.
TitleCanvas MakeTitleCanvas(const std::vector<CCHANGE>& words);
