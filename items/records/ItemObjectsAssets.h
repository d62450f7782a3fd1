#pragma once
// Loading and checking the item catalogue, items/ItemObjects.json under the assets folder (the resource
// "ScriptableObjects/items"). Entries are {"item": {...}} in catalogue order, enumerations by name; a
// sync-bonus reward names its catalogue entry by ITEMID. Every error names the file and the entry.
//
//   ITEM::ItemObjects items;
//   auto errors = ITEM::LoadItemObjects(assetsDir, items, &cardTable);   // empty when all is well
//   ITEM::ItemCatalogueScope scope(items);   // then other assets' item ids resolve against it
//   errors = ITEM::CheckItemIds(items, {{3002, "chara/Chara.json", "CHARAs[1].WEAPON_M"}});
#include <filesystem>
#include <string>
#include <vector>

#include "cards/records/SoulPanelAssets.h"
#include "engine/io/Record.h"
#include "items/records/ItemObjects.h"

namespace ITEM {
inline constexpr const char* kItemObjectsResource = "ScriptableObjects/items";
inline constexpr const char* kItemObjectsFile = "items/ItemObjects.json";

// A place in other data that names a catalogue entry.
struct ItemIdUse {
    int ITEMID = 0;
    std::string file;
    std::string entry;  // e.g. "ENEMYs[12].DROP_ITEM_R"
};

// Reads the catalogue from its JSON form and links the rewards of soul drivers to their entries, without the
// checks of ValidateItemObjects. On any error `out` keeps its entries.
std::vector<RecordError> ReadItemObjects(const OrderedJson& doc, const std::string& file, ItemObjects& out);

// The catalogue's own rules: four-digit ids, each id once, no entry of kind SHOP, no negative price, every
// driver reward naming an entry at a whole threshold from 0 to 100.
std::vector<RecordError> ValidateItemObjects(const ItemObjects& catalogue, const std::string& file);

// Every card kind the catalogue names (item cards, union recipes, the target of a change ability), for
// CheckCardKinds.
std::vector<CardKindUse> CardKindsUsed(const ItemObjects& catalogue, const std::string& file);

// Every use whose id has no catalogue entry, reported at the use's file and entry.
std::vector<RecordError> CheckItemIds(const ItemObjects& catalogue, const std::vector<ItemIdUse>& uses);

// Boot: reads, links and checks the catalogue, and its card kinds against `cards` when given.
std::vector<RecordError> LoadItemObjects(const std::filesystem::path& assetsDir, ItemObjects& out,
                                         const SoulPanelObject* cards = nullptr);
std::string ItemObjectsPath(const std::filesystem::path& assetsDir);
}  // namespace ITEM
