#pragma once
// Loading, checking and writing the card assets under the assets folder:
//   cards/SoulPanelObject.json  the card master table (SoulPanelObject), kinds and enumerations by name
//   cards/SoulChainObject.json  the recipe asset (SoulChainObject)
// Every error names the file and the entry, so broken shipped data is refused with a clear message.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cards/records/SoulChainObject.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/io/Record.h"

inline constexpr const char* kSoulPanelObjectFile = "cards/SoulPanelObject.json";
inline constexpr const char* kSoulChainObjectFile = "cards/SoulChainObject.json";

// A place in other data that names a card kind (a deck entry, an item's card, a recipe, an enemy deck).
struct CardKindUse {
    ESPID kind = ESPID::END;
    std::string file;   // the file that names it
    std::string entry;  // the entry within it, e.g. "ALLITEMs[4].SPITEMs[0].eSPID"
};

// Reads the table without checking its references; on an error `table` is left as it was.
std::optional<RecordError> ReadSoulPanelObject(const std::filesystem::path& assetsDir, SoulPanelObject& table);

// The table's own references: END has a record, and so has every record's SPID_EXCHANGE.
std::vector<RecordError> ValidateSoulPanelObject(const SoulPanelObject& table, const std::string& file);

// Every use whose kind has no record in the table, reported at the use's file and entry.
std::vector<RecordError> CheckCardKinds(const SoulPanelObject& table, const std::vector<CardKindUse>& uses);

// Boot: reads and checks the card table, then the recipe asset against it. Empty when all is well.
std::vector<RecordError> LoadCardAssets(const std::filesystem::path& assetsDir, SoulPanelObject& table,
                                        SoulChainObject& recipes);

// Rewrites the table file in place (atomically), listing per record only the fields that differ from a new
// record's, so the authored file stays readable.
std::optional<RecordError> WriteSoulPanelObject(const std::filesystem::path& assetsDir, const SoulPanelObject& table);

// The JSON form written by WriteSoulPanelObject.
OrderedJson SoulPanelObjectToJson(const SoulPanelObject& table);
