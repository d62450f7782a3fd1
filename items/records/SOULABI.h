#pragma once
// An item's ability record; every item has its own copy.
#include <vector>

#include "battle/records/CharaData.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "items/records/ESOULABITYPE.h"

namespace ITEM {
struct SOULABI {
    ITEM::ESOULABITYPE ESOULABITYPE = ITEM::ESOULABITYPE::ADD;
    int SLOT = 0;    // ability slots it takes when switched on
    int SPCOST = 0;  // SP to use it in battle
    int VALUE = 0;
    bool FLG_SEQ = false;  // acts on the first SEQINDEX cards of the hand
    int SEQINDEX = 0;
    bool FLG_ALL = false;
    bool FLG_STATUS = false;
    bool FLG_ELEMENT = false;
    bool FLG_CRUSH = false;
    ESPSTATUS CONDITIONS_ESPSTATUS = ESPSTATUS::ATK;
    CharaData::EELEMNT CONDITIONS_ELEMENT = CharaData::EELEMNT::NO;
    CharaData::ECRUSH CONDITIONS_CRUSH = CharaData::ECRUSH::NO;
    std::vector<ESPID> CHANGE_BEFOREs;
    ESPID CHANGE_AFTER = ESPID::PUNCH;
    bool OTHER = false;  // acts on another party member instead of its owner

    template <class V>
    void Fields(V& v) {
        v("ESOULABITYPE", ESOULABITYPE);
        v("SLOT", SLOT);
        v("SPCOST", SPCOST);
        v("VALUE", VALUE);
        v("FLG_SEQ", FLG_SEQ);
        v("SEQINDEX", SEQINDEX);
        v("FLG_ALL", FLG_ALL);
        v("FLG_STATUS", FLG_STATUS);
        v("FLG_ELEMENT", FLG_ELEMENT);
        v("FLG_CRUSH", FLG_CRUSH);
        v("CONDITIONS_ESPSTATUS", CONDITIONS_ESPSTATUS);
        v("CONDITIONS_ELEMENT", CONDITIONS_ELEMENT);
        v("CONDITIONS_CRUSH", CONDITIONS_CRUSH);
        v("CHANGE_BEFOREs", CHANGE_BEFOREs);
        v("CHANGE_AFTER", CHANGE_AFTER);
        v("OTHER", OTHER);
    }
    bool operator==(const SOULABI&) const = default;
};
}  // namespace ITEM
