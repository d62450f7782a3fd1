#pragma once
// One town event, authored inside its district map. The game changes only CLEAR_COUNT. Fields the town never
// reads (shop data, authored conditions and rewards) are kept so every authored field can be given.
// Sprites and sound clips are resource paths; empty is none.
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ESORTKEY.h"
#include "world/records/ADRESS.h"
#include "world/records/ECATEGORY.h"
#include "world/records/EFORCEEVENT.h"
#include "world/records/EVENTINTERVAL.h"
#include "world/records/EVENTTYPE.h"
#include "world/records/INTERVALTYPE.h"
#include "world/records/NIGHTANDDAY.h"

namespace EV {

struct Event {
    int EVENTID = 0;                             // unique within its district
    std::string NAME;                            // key of the event-name word table
    Vector3 POS{0, 0, 0};                        // icon position on the district map
    CUT::ECUTID CLEARCUTID = CUT::ECUTID::NONE;  // listed only once this is cleared; NONE always
    EVENTTYPE TYPE = EVENTTYPE::MAIN;
    std::string PLACE;
    std::string OUTLINE;
    std::vector<std::string> ICONIMAGEs;
    EVENTINTERVAL INTERVAL = EVENTINTERVAL::ONETIME;
    int CLEAR_COUNT = 0;  // times taken since the game started; not saved
    ::EV::INTERVALTYPE INTERVALTYPE = ::EV::INTERVALTYPE::ONETIME;
    int INTERVALVALUE = 0;
    NIGHTANDDAY WAKETIME = NIGHTANDDAY::EVERYTIME;
    ADRESS TOADRESS = ADRESS::Unspecified;  // district a move event reaches
    std::string SHOPNAMESUB;
    std::vector<ITEM::ItemMonoRef> SHOPITEMs;
    std::string SHOPLOGO;
    bool EAT = false;
    bool EATIN = false;
    Color BUTTONCOLOR{0.165f, 0.04f, 0.55f, 1};
    Color TEXTCOLOR{1, 1, 1, 1};
    CSO::ECATEGORY CATEGORY = CSO::ECATEGORY::WEAPON;
    CSO::ESORTKEY ESORTKEY = CSO::ESORTKEY::GRADE;
    bool ASC = true;
    std::string BUYSE;
    std::string BGM;
    std::vector<int> CLEAREIDs;
    std::vector<int> CIDs;
    int SOUL = 0;
    int LV = 0;
    std::vector<int> ITEMIDs;
    std::vector<int> STOP_SIDs;
    std::vector<int> STOP_CIDs;
    int STOP_SOUL = 0;
    int STOP_LV = 0;
    std::vector<int> STOP_ITEMIDs;
    CUT::ECUTID ECUTID = CUT::ECUTID::NONE;    // cut scene of a cut-scene event
    std::vector<ENEMYIDPOSGROUP> ENMEYGROUPs;  // waves of an enemy event
    std::vector<ITEM::ItemMonoRef> ITEMs;      // given by a treasure event, one each
    int YEN = 0;
    int EXP = 0;
    int ADDCID = 0;
    int TIMECOST_H = 0;
    int TIMECOST_M = 15;
    EFORCEEVENT FORCEEVENT = EFORCEEVENT::NO;  // a forced event is run by the game, never listed
    std::string EVENT_IMAGE_A;
    std::string EVENT_IMAGE_B;
    std::string EVENT_IMAGE_C;
    std::string EVENT_IMAGE_D;
    std::string EVENT_IMAGE_E_L;
    std::string EVENT_IMAGE_E_R;

    template <class V>
    void Fields(V& v) {
        v("EVENTID", EVENTID);
        v("NAME", NAME);
        v("POS", POS);
        v("CLEARCUTID", CLEARCUTID);
        v("TYPE", TYPE);
        v("PLACE", PLACE);
        v("OUTLINE", OUTLINE);
        v("ICONIMAGEs", ICONIMAGEs);
        v("INTERVAL", INTERVAL);
        v("CLEAR_COUNT", CLEAR_COUNT);
        v("INTERVALTYPE", INTERVALTYPE);
        v("INTERVALVALUE", INTERVALVALUE);
        v("WAKETIME", WAKETIME);
        v("TOADRESS", TOADRESS);
        v("SHOPNAMESUB", SHOPNAMESUB);
        v("SHOPITEMs", SHOPITEMs);
        v("SHOPLOGO", SHOPLOGO);
        v("EAT", EAT);
        v("EATIN", EATIN);
        v("BUTTONCOLOR", BUTTONCOLOR);
        v("TEXTCOLOR", TEXTCOLOR);
        v("CATEGORY", CATEGORY);
        v("ESORTKEY", ESORTKEY);
        v("ASC", ASC);
        v("BUYSE", BUYSE);
        v("BGM", BGM);
        v("CLEAREIDs", CLEAREIDs);
        v("CIDs", CIDs);
        v("SOUL", SOUL);
        v("LV", LV);
        v("ITEMIDs", ITEMIDs);
        v("STOP_SIDs", STOP_SIDs);
        v("STOP_CIDs", STOP_CIDs);
        v("STOP_SOUL", STOP_SOUL);
        v("STOP_LV", STOP_LV);
        v("STOP_ITEMIDs", STOP_ITEMIDs);
        v("ECUTID", ECUTID);
        v("ENMEYGROUPs", ENMEYGROUPs);
        v("ITEMs", ITEMs);
        v("YEN", YEN);
        v("EXP", EXP);
        v("ADDCID", ADDCID);
        v("TIMECOST_H", TIMECOST_H);
        v("TIMECOST_M", TIMECOST_M);
        v("FORCEEVENT", FORCEEVENT);
        v("EVENT_IMAGE_A", EVENT_IMAGE_A);
        v("EVENT_IMAGE_B", EVENT_IMAGE_B);
        v("EVENT_IMAGE_C", EVENT_IMAGE_C);
        v("EVENT_IMAGE_D", EVENT_IMAGE_D);
        v("EVENT_IMAGE_E_L", EVENT_IMAGE_E_L);
        v("EVENT_IMAGE_E_R", EVENT_IMAGE_E_R);
    }
};

}  // namespace EV
