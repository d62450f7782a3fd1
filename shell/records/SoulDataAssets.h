#pragma once
// Boot loading of the character records' authored data: the character template asset, the enemy sheet and
// the new-game template record (slot 0), each checked on load. The item catalogue must be loaded first.
//
//   RecordAssets records;
//   auto errors = LoadRecordAssets(SV_SOURCE_DIR "/assets", itemCatalogue, records);   // empty when sound
//   for (auto& e : errors) log(e.Describe());   // "<file>: <entry> <message>"; refuse to start (exit 3)
#include <filesystem>
#include <string>
#include <vector>

#include "battle/records/CharaObject.h"
#include "battle/records/EnemyObject.h"
#include "shell/records/SoulDataRecord.h"

inline constexpr const char* kCharaObjectResource = "ScriptableObjects/Chara";
inline constexpr const char* kCharaObjectFile = "chara/Chara.json";
inline constexpr const char* kEnemyObjectFile = "enemy/EnemyObject.json";
inline constexpr const char* kSoulDataTemplateFile = "soul/SoulData0.json";

struct RecordAssets {
    CharaObject charas;
    EnemyObject enemies;
    SoulDataRecord newGame;  // the slot-0 content
};

// Loads all three; every error names its file and entry. A family that fails keeps `out`'s old value.
std::vector<RecordError> LoadRecordAssets(const std::filesystem::path& assetsDir, const ITEM::ItemObjects& items,
                                          RecordAssets& out);
