/*
 * Reads the character templates into a local CharaObject, rejects repeated ids, and hands the
 * result over only when no stage reported an error. LoadCharaObject adds the file access and
 * passes its path on as the name used in errors.
 */
#include "battle/records/CharaObject.h"

#include <set>

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "items/records/ItemObjects.h"

// Linear search. The pointer refers into Charas, so it dangles once that vector is reassigned or
// grows.
const Chara* CharaObject::Find(int ID) const {
    for (const auto& c : Charas)
        if (c.ID == ID) return &c;
    return nullptr;
}

std::vector<RecordError> ValidateCharaObject(const CharaObject& charas, const std::string& file) {
    std::vector<RecordError> errors;
    std::set<int> seen;
    for (size_t i = 0; i < charas.Charas.size(); ++i) {
        const Chara& c = charas.Charas[i];
        // insert().second is false when the id was already seen, so the later row gets the blame:
        // ids 1, 2, 1 report "Charas[2].ID", and a third 1 would add another error.
        if (!seen.insert(c.ID).second)
            errors.push_back({file, "Charas[" + std::to_string(i) + "].ID",
                              "repeats character " + std::to_string(c.ID) + " (" + c.NAME + ")"});
    }
    return errors;
}

std::vector<RecordError> ReadCharaObject(const OrderedJson& doc, const std::string& file,
                                         const ITEM::ItemObjects& items, CharaObject& out) {
    static const char* const kRequired[] = {"Charas", "Charas[].ID"};
    CharaObject read;
    ITEM::ItemCatalogueScope scope(items);
    if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    auto errors = ValidateCharaObject(read, file);
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (errors.empty()) out = std::move(read);
    return errors;
}

std::vector<RecordError> LoadCharaObject(const std::string& path, const ITEM::ItemObjects& items, CharaObject& out) {
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    return ReadCharaObject(doc, path, items, out);
}
