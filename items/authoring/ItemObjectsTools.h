#pragma once
// The catalogue rebuild: every value of an entry the designers don't type in (ordering key, prices, ability
// slot costs, soul-fragment prices of driver rewards, art requirements, generated names and texts), derived
// over the whole catalogue in the order of its kind folders. Run by soulvessel-author only.
#include <optional>
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "items/records/ItemObjects.h"
#include "items/records/SyncBounus.h"

struct SoulPanelObject;

class ItemObjectsTools {
public:
    // The kind folders, in rebuild order; an entry belongs to one by its TYPE.
    enum class Folder {
        Weapons,
        Armors,
        Accessorys,
        Abilitys,
        Unions,
        UseItems,
        Enhance,
        SoulFlows,
        SoulCores,
        Importants,
        SoulDrivers
    };
    static Folder FolderOf(const ITEM::Item& item);

    // Rebuilds `catalogue.ALLITEMs` (folder order, ids ascending within a folder) and derives every value;
    // marks the cards the arts make in `cards`. Each art's export row (name, source count, TOTALMAG, then
    // every source card's name) is appended to `unionRows`.
    static void ALL_INCLUDE(ITEM::ItemObjects& catalogue, SoulPanelObject& cards,
                            std::vector<std::vector<std::string>>* unionRows = nullptr);

    static void SetGrade(ITEM::Item& i, const SoulPanelObject& cards);
    static long long GetItemMag_USE(bool range, const std::vector<ITEM::StatusUP>& sups, bool use = false);
    static long long GetItemMag(const std::vector<ITEM::StatusUP>& sups, const std::vector<ITEM::SPItemData>& sbs);
    static void SetSlot(ITEM::Item& item);
    static void SetSBUnionFLG(const ITEM::Item& i, SoulPanelObject& cards);
    static void SetSDSF(ITEM::Item& i);
    static void SKILLNECs_DEFAULTSET(ITEM::Item& i, const SoulPanelObject& cards);
    // The names of the art's source cards, a card taken Count times, joined by ",".
    static std::string GetFromSBTEXT(const ITEM::Item& i, const SoulPanelObject& cards);
    static std::vector<std::string> FromSBNames(const ITEM::Item& i, const SoulPanelObject& cards);

    // Gives every art one English name, its card's first translated name.
    static void ALL_UNION_NAME_OVERWRITE_FROMSB(ITEM::ItemObjects& catalogue, const SoulPanelObject& cards);

    // Record builders for an import: nothing for a value of 0 (or, for the weaknesses, other than -1 and 1).
    static std::optional<ITEM::StatusUP> GetStatusUp(ITEM::VALUTYPE type, int value);
    static std::optional<CharaData::WeakElement> GetWRElement(CharaData::EELEMNT eLEMNT, int value);
    static std::optional<CharaData::WeakCrush> GetWRCrush(CharaData::ECRUSH eCRUSH, int value);
    // A reward at `conrate` percent for `sf` fragments, granting the first entry named `itemname` (none, with
    // a line to `log`, when there is no such entry).
    static ITEM::SyncBounus GetSyncRate(const ITEM::ItemObjects& catalogue, int conrate, int sf,
                                        const std::string& itemname, std::string* log = nullptr);
};
