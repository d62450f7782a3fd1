/*
 * Loads the asset folder into shared records in two steps. Read fills fresh local objects,
 * collects the problems of all loaders in one list and assigns to `out` only if that list stays
 * empty. Finish then checks the shell's values and hands the records to the resource cache, where
 * they are found by path. Finish dereferences the pointers Read assigned, so it must follow a Read
 * that returned true.
 */
#include "app/GameData.h"

#include <set>

#include "battle/BattleActorTemplates.h"

#include "battle/records/CharaManagerSettings.h"
#include "cards/records/SoulChainObject.h"
#include "cards/records/SoulPanelAssets.h"
#include "cards/records/SoulPanelObject.h"
#include "cutscenes/CutStepTable.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/anim/AnimatorControllerAsset.h"
#include "engine/io/Resources.h"
#include "items/records/ItemManagerSettings.h"
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/ShellAssets.h"
#include "shell/records/SoulDataAssets.h"
#include "world/records/DungeonObject.h"
#include "world/records/TownObject.h"
#include "world/records/WorldReferences.h"

namespace {
// Takes the second list by value so that a loader's result can be passed straight in and its
// entries moved. Errors keep the order in which the loaders ran.
void Collect(std::vector<RecordError>& all, std::vector<RecordError> more) {
    all.insert(all.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// The controllers the game plays (the battle actors', the cut figures' and the damage numbers'), so that a
// deleted one stops the game too, and every other file of the folder.
std::set<std::string> ControllerNames(const std::filesystem::path& assetsDir) {
    // A set, so a fixed name that also has a file in the folder is read once: "CutChara" and
    // CutChara.json give one entry. It also sorts the names, so the result doesn't depend on the
    // order the directory is listed in.
    std::set<std::string> names = {BattleActorTemplates::kController, "CutChara", "PopupText"};
    std::error_code ec;
    // With `ec` a folder that can't be opened gives an empty listing instead of an exception. The
    // three fixed names are still returned, and Read tries to load them.
    for (const auto& entry : std::filesystem::directory_iterator(assetsDir / "animations", ec))
        if (entry.path().extension() == ".json") names.insert(entry.path().stem().string());
    return names;
}
}  // namespace

bool GameData::Load(const std::filesystem::path& assetsDir, GameData& out, std::string& error) {
    // The && matters: after a failed Read `out` has not been filled, and Finish would dereference
    // null pointers in a fresh GameData.
    return Read(assetsDir, out, error) && out.Finish(assetsDir, error);
}

bool GameData::Read(const std::filesystem::path& assetsDir, GameData& out, std::string& error) {
    auto cards = std::make_shared<SoulPanelObject>();
    auto recipes = std::make_shared<SoulChainObject>();
    auto items = std::make_shared<ITEM::ItemObjects>();
    auto records = std::make_shared<RecordAssets>();
    auto dungeons = std::make_shared<DungeonObject>();
    auto town = std::make_shared<TownObject>();
    auto cuts = std::make_shared<CutSceneObject>();
    auto itemSettings = std::make_shared<ITEM::ItemManagerSettings>();
    auto charaSettings = std::make_shared<CharaManagerSettings>();
    auto shell = std::make_shared<ShellAssets>();

    // Order matters: items name cards, and everything after them names items.
    std::vector<RecordError> errors = LoadCardAssets(assetsDir, *cards, *recipes);
    Collect(errors, ReadShellAssets(assetsDir, *shell));
    Collect(errors, ITEM::LoadItemObjects(assetsDir, *items, cards.get()));
    {
        // Makes the items just loaded the current catalogue for the loaders in this block, and
        // ends at its closing brace while `items` is still alive. A loader that resolves item ids
        // has to stay inside.
        ITEM::ItemCatalogueScope scope(*items);
        Collect(errors, LoadRecordAssets(assetsDir, *items, *records));
        Collect(errors, LoadDungeonObject(assetsDir, *dungeons));
        Collect(errors, LoadTownObject(assetsDir, *town));
        Collect(errors, LoadCutSceneObject(assetsDir, *cuts));
        Collect(errors, CheckCutStepKinds(*cuts, CutStepTable::Default(), (assetsDir / kCutSceneObjectFile).string()));
        Collect(errors, ITEM::LoadItemManagerSettings(assetsDir, *items, *itemSettings));
        Collect(errors, LoadCharaManagerSettings(assetsDir, *items, *charaSettings));
    }
    // Has the member's own type, so the finished list can be moved into `out` as it is.
    decltype(out.controllers) controllers;
    for (const auto& name : ControllerNames(assetsDir)) {
        std::shared_ptr<const AnimatorController> controller;
        Collect(errors, ReadAnimatorControllerAsset(assetsDir, name, controller));
        controllers.emplace_back(name, std::move(controller));
    }
    // Cross-checks run only over families that loaded without a problem; otherwise one broken file
    // would also show up as broken references elsewhere.
    if (errors.empty()) {
        Collect(errors, ValidateWorldReferences(*dungeons, *town, *cuts, assetsDir));
        Collect(errors, ValidateWorldEnemies(*dungeons, *town, *cuts, records->enemies, assetsDir));
    }
    // All problems are reported together, and old text in `error` is dropped first. The return
    // comes before the first assignment to `out`, so a failed Read leaves it unchanged.
    if (!errors.empty()) {
        error.clear();
        for (const auto& e : errors) error += e.Describe() + "\n";
        return false;
    }

    out.cards = cards;
    out.recipes = recipes;
    out.items = items;
    out.records = records;
    out.dungeons = dungeons;
    out.town = town;
    out.cuts = cuts;
    out.itemSettings = itemSettings;
    out.charaSettings = charaSettings;
    out.shell = shell;
    out.controllers = std::move(controllers);
    return true;
}

bool GameData::Finish(const std::filesystem::path& assetsDir, std::string& error) const {
    // Comes before the first Preload, so bad shell values put none of these families in the cache.
    if (auto errors = CheckShellValues(assetsDir, *shell); !errors.empty()) {
        error.clear();
        for (const auto& e : errors) error += e.Describe() + "\n";
        return false;
    }
    Resources::Preload<SoulPanelObject>(kCardsResource, cards);
    Resources::Preload<SoulChainObject>(kRecipesResource, recipes);
    Resources::Preload<ITEM::ItemObjects>(ITEM::kItemObjectsResource, items);
    // The pointer addresses one member but shares ownership of the whole RecordAssets. The cache
    // entry therefore keeps the records alive by itself. The enemies, the new-game record and the
    // word tables below work the same way.
    Resources::Preload<CharaObject>(kCharaObjectResource,
                                    std::shared_ptr<const CharaObject>(records, &records->charas));
    Resources::Preload<EnemyObject>(kEnemiesResource, std::shared_ptr<const EnemyObject>(records, &records->enemies));
    Resources::Preload<SoulDataRecord>(kNewGameResource,
                                       std::shared_ptr<const SoulDataRecord>(records, &records->newGame));
    Resources::Preload<DungeonObject>(kDungeonsResource, dungeons);
    Resources::Preload<TownObject>(kTownResource, town);
    Resources::Preload<CutSceneObject>(kCutScenesResource, cuts);
    Resources::Preload<WordTables>(WordTables::kPath, std::shared_ptr<const WordTables>(shell, &shell->words));
    for (const auto& [name, controller] : controllers)
        Resources::Preload<AnimatorController>(AnimatorControllerPath(name), controller);
    return true;
}
