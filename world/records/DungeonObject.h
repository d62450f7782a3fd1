#pragma once
// The dungeon asset: every dungeon of the game, read once and never changed in play.
//
//   DungeonObject dungeons;
//   auto errors = LoadDungeonObject(assetsDir, dungeons);
//   if (!errors.empty()) ...  // each names the file and the entry; `dungeons` is left as it was
//
// Item references resolve against the catalogue of the ItemCatalogueScope alive during the load.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "world/records/Dungeon.h"
#include "world/records/EDUNGEONID.h"

inline constexpr const char* kDungeonObjectFile = "world/DungeonObject.json";
// The resource the game preloads the asset under.
inline constexpr const char* kDungeonObjectResource = "ScriptableObjects/Dungeon";

class DungeonObject {
public:
    std::vector<DUN::Dungeon> DGs;

    // The first dungeon with that id, or null.
    const DUN::Dungeon* Find(DUN::EDUNGEONID id) const;

    template <class V>
    void Fields(V& v) {
        v("DGs", DGs);
    }
};

// Reads and validates assets/world/DungeonObject.json; on any error `out` keeps its contents.
std::vector<RecordError> LoadDungeonObject(const std::filesystem::path& assetsDir, DungeonObject& out);
// The same from a parsed document; `file` only names the source in messages.
std::vector<RecordError> ReadDungeonObject(const OrderedJson& doc, const std::string& file, DungeonObject& out);
// Checks that hold within the asset: unique dungeons and rooms, start rooms, connections and stairs that
// lead to rooms of the dungeon, talking objects that have something to say.
std::vector<RecordError> ValidateDungeonObject(const DungeonObject& asset, const std::string& file);
