#pragma once
// One catalogue entry: the item fields of ItemData without the owned state, plus its own. Read-only in
// play. The authored catalogue writes every list and record field of every entry, even when empty.
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "cards/records/SoulChain.h"
#include "items/records/CDESCRIPTION.h"
#include "items/records/CNAME.h"
#include "items/records/EGRADE.h"
#include "items/records/EITEMTYPE.h"
#include "items/records/EITEMTYPEICON.h"
#include "items/records/EMATERIALTYPE.h"
#include "items/records/EROLL.h"
#include "items/records/SOULABI.h"
#include "items/records/SPItemData.h"
#include "items/records/SkillNec.h"
#include "items/records/SoulDriver.h"
#include "items/records/StatusUP.h"

namespace ITEM {
struct Item {
    int ITEMID = 0;
    std::string NAME;
    ITEM::EITEMTYPE TYPE = ITEM::EITEMTYPE::USE;
    ITEM::EITEMTYPEICON TYPEICON = ITEM::EITEMTYPEICON::PUNCH;
    // Sprite paths; a path with no image draws as a labelled shape.
    std::string SPRITE;
    std::string SUBSPRITE;
    std::string ICONLEFT;
    std::string ICONRIGHT;
    std::string DESCRIPTION;
    std::string DESCRIPTION_E;
    std::vector<CNAME> NAMEs;
    std::vector<CDESCRIPTION> DESCRIPTION_As;
    std::vector<CDESCRIPTION> DESCRIPTION_Bs;
    int ENHANCEMAX = 0;
    SoulDriver SOULDRIVER;
    SoulChain SOULUNION;
    EMATERIALTYPE MATERIAL = EMATERIALTYPE::NO;
    ITEM::EGRADE GRADE = ITEM::EGRADE::D;
    int AMOUNT = 0;
    int BUYC = 0;
    int SELC = 0;  // 0: half of BUYC
    bool UCFLG = false;
    CharaData::EELEMNT ELTYPE = CharaData::EELEMNT::NO;
    CharaData::ECRUSH ECRUSH = CharaData::ECRUSH::NO;
    ITEM::EROLL EROLL = ITEM::EROLL::BALANCE;
    std::vector<CharaData::EJOBTYPE> LEJOBTYPE;
    std::vector<CharaData::EJOBTYPE> LERACETYPE;
    std::vector<SPItemData> SPDATAs;
    bool USE_RANGE = false;
    std::vector<StatusUP> STATUSUPs;
    std::vector<CharaData::WeakCrush> WEAKCRUSHs;
    std::vector<CharaData::WeakElement> WEAKELEMENTs;
    std::vector<CharaData::WeakState> WEAKSTATEs;
    SOULABI SOULABILITY;
    bool SOULDRIVEFLG = false;
    CharaData::ESOULFOOD SOULFOOD = CharaData::ESOULFOOD::NONE;
    std::vector<SkillNec> SKILLNECs;
    float TOTALMAG = 1.0f;
    bool CORE_FLG = false;  // a soul core, used from the menu on a driver's sync rate

    template <class V>
    void Fields(V& v) {
        v("ITEMID", ITEMID);
        v("NAME", NAME);
        v("TYPE", TYPE);
        v("TYPEICON", TYPEICON);
        v("SPRITE", SPRITE);
        v("SUBSPRITE", SUBSPRITE);
        v("ICONLEFT", ICONLEFT);
        v("ICONRIGHT", ICONRIGHT);
        v("DESCRIPTION", DESCRIPTION);
        v("DESCRIPTION_E", DESCRIPTION_E);
        v("NAMEs", NAMEs);
        v("DESCRIPTION_As", DESCRIPTION_As);
        v("DESCRIPTION_Bs", DESCRIPTION_Bs);
        v("ENHANCEMAX", ENHANCEMAX);
        v("SOULDRIVER", SOULDRIVER);
        v("SOULUNION", SOULUNION);
        v("MATERIAL", MATERIAL);
        v("GRADE", GRADE);
        v("AMOUNT", AMOUNT);
        v("BUYC", BUYC);
        v("SELC", SELC);
        v("UCFLG", UCFLG);
        v("ELTYPE", ELTYPE);
        v("ECRUSH", ECRUSH);
        v("EROLL", EROLL);
        v("LEJOBTYPE", LEJOBTYPE);
        v("LERACETYPE", LERACETYPE);
        v("SPDATAs", SPDATAs);
        v("USE_RANGE", USE_RANGE);
        v("STATUSUPs", STATUSUPs);
        v("WEAKCRUSHs", WEAKCRUSHs);
        v("WEAKELEMENTs", WEAKELEMENTs);
        v("WEAKSTATEs", WEAKSTATEs);
        v("SOULABILITY", SOULABILITY);
        v("SOULDRIVEFLG", SOULDRIVEFLG);
        v("SOULFOOD", SOULFOOD);
        v("SKILLNECs", SKILLNECs);
        v("TOTALMAG", TOTALMAG);
        v("CORE_FLG", CORE_FLG);
    }

    // Orders the driver's rewards by threshold; thresholds less than 1 apart keep their order.
    void SOULDRIVERSSORT();
};
}  // namespace ITEM
