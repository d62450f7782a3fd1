#pragma once
#include <string>

// Registers the builders of the game's two scenes: the title scene, which only loads, and "Main".
class GameScenes {
public:
    static bool Register(std::string& error);
    static void BuildTitle();
    static void BuildMain();
};
