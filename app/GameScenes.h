#pragma once
#include <string>

// Registers the builders of the game's two scenes: the title scene, which only loads, and "Main".
class GameScenes {
public:
    static void Register();
    static void BuildTitle();
    static void BuildMain();
};
