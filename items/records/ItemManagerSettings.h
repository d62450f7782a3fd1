#pragma once
// The settings of the item factory on the object "ItemManager" (assets/items/ItemManager.json): the default
// soul-flow ability a new game fits into the vessel, and the four holding limits.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "items/records/ItemMonoRef.h"

namespace ITEM {
class ItemObjects;

struct ItemManagerSettings {
    ItemMonoRef SOULABI;
    int CMAXITEM = 100;
    int CMAXGEAR = 201;
    int CMAXIMP = 1000;
    int CMAXBOOK = 100;

    template <class V>
    void Fields(V& v) {
        v("SOULABI", SOULABI);
        v("CMAXITEM", CMAXITEM);
        v("CMAXGEAR", CMAXGEAR);
        v("CMAXIMP", CMAXIMP);
        v("CMAXBOOK", CMAXBOOK);
    }
};

inline constexpr const char* kItemManagerSettingsFile = "items/ItemManager.json";

// SOULABI must be a soul-flow ability of the catalogue and every limit at least 1; errors name the file.
std::vector<RecordError> ValidateItemManagerSettings(const ItemManagerSettings& s, const std::string& file);
// Reads and checks the file, its item ids resolved against `items`; `out` changes only when all is well.
std::vector<RecordError> LoadItemManagerSettings(const std::filesystem::path& assetsDir, const ItemObjects& items,
                                                 ItemManagerSettings& out);
}  // namespace ITEM
