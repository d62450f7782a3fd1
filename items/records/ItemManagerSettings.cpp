/*
 * Reads the item factory's settings from JSON, checks them and hands them over once nothing has
 * failed. Loading runs in stages, and a failure in one ends the work: parse the file, fill a
 * record with the item catalogue in scope, check the values, then check that the keys are present.
 */
#include "items/records/ItemManagerSettings.h"

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"

namespace ITEM {
std::vector<RecordError> ValidateItemManagerSettings(const ItemManagerSettings& s, const std::string& file) {
    std::vector<RecordError> errors;
    // The empty reference is ruled out first because the next branch reads through it.
    if (!s.SOULABI)
        errors.push_back({file, "SOULABI", "names no item; a new game needs a soul-flow ability"});
    else if (s.SOULABI->item.TYPE != EITEMTYPE::SOULABI)
        errors.push_back(
            {file, "SOULABI",
             "names item " + std::to_string(s.SOULABI->item.ITEMID) + ", which is not a soul-flow ability"});
    for (auto [name, value] : {std::pair<const char*, int>{"CMAXITEM", s.CMAXITEM},
                               {"CMAXGEAR", s.CMAXGEAR},
                               {"CMAXIMP", s.CMAXIMP},
                               {"CMAXBOOK", s.CMAXBOOK}})
        if (value < 1) errors.push_back({file, name, "is " + std::to_string(value) + "; a limit is at least 1"});
    return errors;
}

std::vector<RecordError> LoadItemManagerSettings(const std::filesystem::path& assetsDir, const ItemObjects& items,
                                                 ItemManagerSettings& out) {
    const std::string file = (assetsDir / kItemManagerSettingsFile).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(file, doc); !read) return {read.error()};
    ItemManagerSettings read;
    {
        // SOULABI is stored as an item id, so the scope must be alive while ReadRecord runs. The
        // braces end it right after, which puts back the scope that was current before.
        ItemCatalogueScope scope(items);
        if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    }
    auto errors = ValidateItemManagerSettings(read, file);
    // The factory reads all five; checked last, so that a wrong value is reported as such rather than as missing.
    static const char* const kRequired[] = {"SOULABI", "CMAXITEM", "CMAXGEAR", "CMAXIMP", "CMAXBOOK"};
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (errors.empty()) out = std::move(read);
    return errors;
}
}  // namespace ITEM
