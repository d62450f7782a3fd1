#pragma once
// The character template asset ("ScriptableObjects/Chara", the file assets/chara/Chara.json): one row per
// playable character id with its portrait and starting equipment.
//
//   CharaObject charas;
//   auto errors = LoadCharaObject(SV_SOURCE_DIR "/assets/chara/Chara.json", itemCatalogue, charas);
#include <string>
#include <vector>

#include "battle/records/Chara.h"
#include "engine/io/Record.h"

namespace ITEM {
class ItemObjects;
}

struct CharaObject {
    std::vector<Chara> Charas;

    // The first row with this id, or null.
    const Chara* Find(int ID) const;

    template <class V>
    void Fields(V& v) {
        v("Charas", Charas);
    }
};

// A row's id must be unique; item ids must name catalogue entries. Errors name the file and the row.
std::vector<RecordError> ValidateCharaObject(const CharaObject& charas, const std::string& file);
// Reads an asset document (enumerations by name); `out` changes only when there is no error.
std::vector<RecordError> ReadCharaObject(const OrderedJson& doc, const std::string& file,
                                         const ITEM::ItemObjects& items, CharaObject& out);
std::vector<RecordError> LoadCharaObject(const std::string& path, const ITEM::ItemObjects& items, CharaObject& out);
