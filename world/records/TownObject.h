#pragma once
// The town asset: every district map with its events, read once. The town builds one map object
// (MapManager) per entry; only an event's CLEAR_COUNT changes in play, on the map object's copy.
//
//   TownObject town;
//   auto errors = LoadTownObject(assetsDir, town);   // each error names the file and the entry
//
// Item references resolve against the catalogue of the ItemCatalogueScope alive during the load.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "world/records/ADRESS.h"
#include "world/records/TownMap.h"

inline constexpr const char* kTownObjectFile = "world/TownObject.json";

class TownObject {
public:
    std::vector<EV::TownMap> MAPs;

    // The map of that district, or null.
    const EV::TownMap* Find(EV::ADRESS district) const;

    template <class V>
    void Fields(V& v) {
        v("MAPs", MAPs);
    }
};

// Reads and validates assets/world/TownObject.json; on any error `out` keeps its contents.
std::vector<RecordError> LoadTownObject(const std::filesystem::path& assetsDir, TownObject& out);
// The same from a parsed document; `file` only names the source in messages.
std::vector<RecordError> ReadTownObject(const OrderedJson& doc, const std::string& file, TownObject& out);
// Checks within the asset: one map per real district, events unique in their district, moves to districts
// that have a map, and each event carrying what its type runs.
std::vector<RecordError> ValidateTownObject(const TownObject& asset, const std::string& file);
