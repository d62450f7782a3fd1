/*
 * Loads the new-game item lists in stages: read the JSON, turn it into a record, validate the
 * entries, then check that the keys are present. A failing stage ends the load with its errors,
 * and the caller's settings are replaced only after the last one succeeds.
 */
#include "battle/records/CharaManagerSettings.h"

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "items/records/ItemObjects.h"

std::vector<RecordError> ValidateCharaManagerSettings(const CharaManagerSettings& s, const std::string& file) {
    std::vector<RecordError> errors;
    const std::pair<const char*, const std::vector<ITEM::ItemMonoRef>*> lists[] = {
        {"PartyItems_DEBUG", &s.PartyItems_DEBUG},
        {"PartyItems", &s.PartyItems},
        {"PartyItemsRandom", &s.PartyItemsRandom},
    };
    // Collects every null entry instead of stopping at the first. A null third entry of PartyItems
    // is reported as "PartyItems[2]"; an empty list adds no error.
    for (auto [name, list] : lists)
        for (size_t i = 0; i < list->size(); ++i)
            if (!(*list)[i])
                errors.push_back({file, std::string(name) + "[" + std::to_string(i) + "]", "names no item"});
    return errors;
}

std::vector<RecordError> LoadCharaManagerSettings(const std::filesystem::path& assetsDir,
                                                  const ITEM::ItemObjects& items, CharaManagerSettings& out) {
    const std::string file = (assetsDir / kCharaManagerSettingsFile).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(file, doc); !read) return {read.error()};
    // The three lists say what a new game starts with; an empty list is written as [].
    static const char* const kRequired[] = {"PartyItems_DEBUG", "PartyItems", "PartyItemsRandom"};
    // Filled separately from `out`, so a failed load leaves the caller's previous settings
    // untouched.
    CharaManagerSettings read;
    {
        // Must be alive while ReadRecord runs, since that call reads the ItemMonoRef entries.
        ITEM::ItemCatalogueScope scope(items);
        if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    }
    auto errors = ValidateCharaManagerSettings(read, file);
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (errors.empty()) out = std::move(read);
    return errors;
}
