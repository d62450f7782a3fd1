#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AnimatorController;
class CutSceneObject;
class DungeonObject;
class TownObject;
struct SoulPanelObject;
struct SoulChainObject;
struct RecordAssets;
struct CharaManagerSettings;
struct ShellAssets;
namespace ITEM {
class ItemObjects;
struct ItemManagerSettings;
}  // namespace ITEM

// The shipped data, read and cross-checked once at start-up. A broken file stops the game before it
// shows anything, with the file and the entry named, rather than failing later in play.
// Each family is also put in the resource cache under its resource path.
struct GameData {
    std::shared_ptr<const SoulPanelObject> cards;
    std::shared_ptr<const SoulChainObject> recipes;
    std::shared_ptr<const ITEM::ItemObjects> items;
    std::shared_ptr<const RecordAssets> records;
    std::shared_ptr<const DungeonObject> dungeons;
    std::shared_ptr<const TownObject> town;
    std::shared_ptr<const CutSceneObject> cuts;
    std::shared_ptr<const ITEM::ItemManagerSettings> itemSettings;  // the factory's soul-flow ability and limits
    std::shared_ptr<const CharaManagerSettings> charaSettings;      // the new-game items
    std::shared_ptr<const ShellAssets> shell;                       // the shell's authored values and the word tables
    // The animation controllers by name: those the game plays and any other file of assets/animations/.
    std::vector<std::pair<std::string, std::shared_ptr<const AnimatorController>>> controllers;

    // False with every problem, one a line, in `error`.
    static bool Load(const std::filesystem::path& assetsDir, GameData& out, std::string& error);
    // Load in two halves. Read touches nothing shared, so it may run on a thread of its own beside the game's
    // frames (one at a time: the item catalogue it reads against is a scope of the thread); Finish, on the
    // game's thread, checks what needs the shared caches and fills the resource cache. Both false as Load is.
    static bool Read(const std::filesystem::path& assetsDir, GameData& out, std::string& error);
    bool Finish(const std::filesystem::path& assetsDir, std::string& error) const;

    // Resource paths of the families that have no path of their own in the game's code.
    static constexpr const char* kCardsResource = "ScriptableObjects/SoulPanel";
    static constexpr const char* kRecipesResource = "ScriptableObjects/SoulChain";
    static constexpr const char* kEnemiesResource = "ScriptableObjects/Enemy";
    static constexpr const char* kNewGameResource = "ScriptableObjects/SoulData0";
    static constexpr const char* kDungeonsResource = "ScriptableObjects/Dungeon";
    static constexpr const char* kTownResource = "ScriptableObjects/Town";
    static constexpr const char* kCutScenesResource = "ScriptableObjects/CutScene";
};
