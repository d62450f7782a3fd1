#pragma once
// The new-game item lists of the object "CharaManager" (assets/chara/CharaManager.json). Each entry makes one
// unit, so an entry listed three times gives a stack of three; the _DEBUG list replaces PartyItems while the
// shell's DEBUG_MODE is set. PartyItemsRandom is carried only.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Record.h"
#include "items/records/ItemMonoRef.h"

struct CharaManagerSettings {
    std::vector<ITEM::ItemMonoRef> PartyItems_DEBUG, PartyItems, PartyItemsRandom;

    template <class V>
    void Fields(V& v) {
        v("PartyItems_DEBUG", PartyItems_DEBUG);
        v("PartyItems", PartyItems);
        v("PartyItemsRandom", PartyItemsRandom);
    }
};

inline constexpr const char* kCharaManagerSettingsFile = "chara/CharaManager.json";

// Every entry names a catalogue item (no null); errors name the file and the entry.
std::vector<RecordError> ValidateCharaManagerSettings(const CharaManagerSettings& s, const std::string& file);
std::vector<RecordError> LoadCharaManagerSettings(const std::filesystem::path& assetsDir,
                                                  const ITEM::ItemObjects& items, CharaManagerSettings& out);
