#pragma once
#include <memory>

#include "app/GameData.h"
#include "shell/TitleManager.h"

class SaveFile;

// The builders of the game's two scenes: the title scene, which only loads "Main" with its progress bar, and
// "Main", which holds everything else.
class GameScenes {
public:
    static constexpr const char* kTitleScene = "Title";
    static constexpr const char* kMainScene = TitleManager::kMainScene;  // the scene the title loads

    // Registers both under their names; "Main" is built from `data` (its new-game record fills the save
    // record) and saves into `store`.
    static void Register(const GameData& data, std::shared_ptr<SaveFile> store);
    static void BuildTitle();
    static void BuildMain(const GameData& data, std::shared_ptr<SaveFile> store);
};
