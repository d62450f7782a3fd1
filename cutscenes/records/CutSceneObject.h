#pragma once
// The cut-scene asset: every cut scene of the game, read once and never changed in play.
//
//   CutSceneObject cuts;
//   auto errors = LoadCutSceneObject(assetsDir, cuts);
//   if (!errors.empty()) ...  // each names the file and the entry; `cuts` is left as it was
//   if (const CUT::CutScene* cs = cuts.Find(CUT::ECUTID::OPENING)) play(CUT::CutScene::PlayingCopy(*cs));
//
// Item references resolve against the catalogue of the ItemCatalogueScope alive during the load.
#include <filesystem>
#include <string>
#include <vector>

#include "cutscenes/records/CutScene.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/io/Record.h"

inline constexpr const char* kCutSceneObjectFile = "cutscenes/CutSceneObject.json";
// Where the loaded asset is kept for the game to find.
inline constexpr const char* kCutSceneObjectResource = "ScriptableObjects/CutScene";

class CutSceneObject {
public:
    std::vector<CUT::CutScene> CSs;

    // The first cut scene with that id, or null.
    const CUT::CutScene* Find(CUT::ECUTID id) const;

    template <class V>
    void Fields(V& v) {
        v("CSs", CSs);
    }
};

// Reads and validates assets/cutscenes/CutSceneObject.json; on any error `out` keeps its contents.
std::vector<RecordError> LoadCutSceneObject(const std::filesystem::path& assetsDir, CutSceneObject& out);
// The same from a parsed document; `file` only names the source in messages.
std::vector<RecordError> ReadCutSceneObject(const OrderedJson& doc, const std::string& file, CutSceneObject& out);
// Checks within the asset: every cut scene has an id, and every step has the fields its kind needs.
std::vector<RecordError> ValidateCutSceneObject(const CutSceneObject& asset, const std::string& file);
