#pragma once
// One owned item. A fresh record is the empty slot: UID 0, no lists, its own empty ability and driver.
// A worn item is held twice after a load (in its slot and in SoulData.itemDatas) as two equal records with
// one UID; whatever changes a worn item's state writes both.
//
// Re-used fields: EXP is the wearer's party position on worn gear and drivers (100 when free) and the use
// count on an art; EROLL OTH1 means the item lies in the gear box; StatusUP/SPItemData.ENHANCE_SEQ is the
// enhancement slot holding the entry.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "cards/records/SoulChain.h"
#include "items/records/EGRADE.h"
#include "items/records/EITEMTYPE.h"
#include "items/records/EITEMTYPEICON.h"
#include "items/records/EMATERIALTYPE.h"
#include "items/records/EROLL.h"
#include "items/records/ESOULABITYPE.h"
#include "items/records/SOULABI.h"
#include "items/records/SPItemData.h"
#include "items/records/SoulDriver.h"
#include "items/records/StatusUP.h"
#include "items/records/VALUTYPE.h"
#include "menu/records/EquipMenu.h"

namespace ITEM {
struct ItemData {
    using EITEMTYPE = ITEM::EITEMTYPE;
    using VALUTYPE = ITEM::VALUTYPE;
    using EITEMTYPEICON = ITEM::EITEMTYPEICON;

    std::int64_t UID = 0;
    int ITEMID = 0;
    std::string NAME;
    int LV = 0;
    int EXP = 0;
    bool LOCK = false;
    ITEM::EITEMTYPE TYPE = ITEM::EITEMTYPE::USE;
    CharaData::EELEMNT ELTYPE = CharaData::EELEMNT::NO;
    CharaData::ECRUSH ECRUSH = CharaData::ECRUSH::NO;
    ITEM::EROLL EROLL = ITEM::EROLL::BALANCE;
    bool UCFLG = false;
    int EQUIPID = 0;  // 0 nobody, below 100 a CData.ID, 100 or more the vessel
    MAIN::EquipMenu equipMenu = MAIN::EquipMenu::MW;
    ITEM::EGRADE GRADE = ITEM::EGRADE::D;
    int AMOUNT = 0;
    int SELC = 0;
    std::vector<SPItemData> SPDATAs;
    bool USE_RANGE = false;
    std::vector<StatusUP> STATUSUPs;
    std::vector<CharaData::WeakCrush> WEAKCRUSHs;
    std::vector<CharaData::WeakElement> WEAKELEMENTs;
    std::vector<CharaData::WeakState> WEAKSTATEs;
    SoulChain SOULUNION;
    int SOULUNION_TOTALSB = 0;
    SOULABI SOULABILITY;
    int LEARNINGID = 0;
    bool SOULDRIVEFLG = false;
    CharaData::ESOULFOOD SOULFOOD = CharaData::ESOULFOOD::NONE;
    bool UNIONSWITCH = true;
    float TOTALMAG = 1.0f;
    int ENHANCEMAX = 0;
    int ENHANCECOUNT = 0;
    SoulDriver SOULDRIVER;

    template <class V>
    void Fields(V& v) {
        v("UID", UID);
        v("ITEMID", ITEMID);
        v("NAME", NAME);
        v("LV", LV);
        v("EXP", EXP);
        v("LOCK", LOCK);
        v("TYPE", TYPE);
        v("ELTYPE", ELTYPE);
        v("ECRUSH", ECRUSH);
        v("EROLL", EROLL);
        v("UCFLG", UCFLG);
        v("EQUIPID", EQUIPID);
        v("equipMenu", equipMenu);
        v("GRADE", GRADE);
        v("AMOUNT", AMOUNT);
        v("SELC", SELC);
        v("SPDATAs", SPDATAs);
        v("USE_RANGE", USE_RANGE);
        v("STATUSUPs", STATUSUPs);
        v("WEAKCRUSHs", WEAKCRUSHs);
        v("WEAKELEMENTs", WEAKELEMENTs);
        v("WEAKSTATEs", WEAKSTATEs);
        v("SOULUNION", SOULUNION);
        v("SOULUNION_TOTALSB", SOULUNION_TOTALSB);
        v("SOULABILITY", SOULABILITY);
        v("LEARNINGID", LEARNINGID);
        v("SOULDRIVEFLG", SOULDRIVEFLG);
        v("SOULFOOD", SOULFOOD);
        v("UNIONSWITCH", UNIONSWITCH);
        v("TOTALMAG", TOTALMAG);
        v("ENHANCEMAX", ENHANCEMAX);
        v("ENHANCECOUNT", ENHANCECOUNT);
        v("SOULDRIVER", SOULDRIVER);
    }
};

bool IsStackable(EITEMTYPE type);  // USE, USE_BATTLE, OTHER, ENHANCE
bool IsGear(EITEMTYPE type);       // WEAPON, ARMOR_A, ARMOR_B, ACCE

// The UID a newly made item gets: one above the highest UID held (stacks at AMOUNT 0 included) once that
// reaches 1000, else 1000. 1 to 999 only ever come from a caller's own UID (a starting sub weapon carries
// its wearer's CData.ID), so they never push the numbering below 1000.
std::int64_t NextUID(const std::vector<ItemData>& itemDatas);

// The first owned record with that UID / ITEMID, or null. The pointer lasts until the list changes.
ItemData* FindByUID(std::vector<ItemData>& itemDatas, std::int64_t uid);
const ItemData* FindByUID(const std::vector<ItemData>& itemDatas, std::int64_t uid);
ItemData* FindByITEMID(std::vector<ItemData>& itemDatas, int itemId);
const ItemData* FindByITEMID(const std::vector<ItemData>& itemDatas, int itemId);
}  // namespace ITEM
