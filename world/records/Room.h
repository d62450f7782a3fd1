#pragma once
// One room of a dungeon floor, identified by FLOOR and ROOMID within its dungeon.
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/core/Color.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/ConnectRoom.h"
#include "world/records/EROOMID.h"
#include "world/records/RoomFX.h"
#include "world/records/RoomObj.h"

namespace DUN {

struct Room {
    int FLOOR = 0;
    EROOMID ROOMID = EROOMID::NOTHING;
    std::string NAME;
    bool FIELDFLG = false;    // outdoors: the backdrop takes the time-of-day palette
    bool DIFFUSEFLG = false;  // lit materials, area light off
    bool ENVFX_STOPFLG = false;
    bool FORCEDOORSKIP = false;  // no side doors
    bool DOORSKIP = false;       // no doors at all
    bool WEATHER = true;         // rain shows here
    int LINK_SWITCH_UPPER_COUNT = 0;
    std::string OW_BGF;
    Color OW_BGF_COLOR{1, 1, 1, 1};
    std::string OW_BGB;
    Color OW_BGB_COLOR{1, 1, 1, 1};
    std::string OW_BGB_KABE;
    Color OW_BGB_KABE_COLOR{1, 1, 1, 1};
    std::vector<ConnectRoom> CONNECTROOMs;
    bool DEFAULT_OBJ_OW = false;  // the dungeon's default objects stay out of this room
    std::vector<RoomObj> ROOMOBJs;
    std::vector<RoomFX> ROOMFXs;
    bool ENEMYRUNDOM = true;
    std::vector<EV::ENEMYIDPOSGROUP> OW_ENMEYGROUPs;  // when not empty, replace the dungeon's groups here
    CUT::ECUTID EXIT_DISCOVER_CUTID = CUT::ECUTID::NONE;
    int EXIT_DISCOVER_GOTO_EVENTID = 0;
    CUT::ECUTID ROOM_EVENT_CUTID = CUT::ECUTID::NONE;  // sub cut scene on entering
    std::vector<CUT::ECUTID> CON_CLEAR_CUTIDs;
    CUT::ECUTID CON_CANCEL_CLEAR__CUTID = CUT::ECUTID::NONE;
    std::vector<ITEM::ItemMonoRef> CON_HAVE_ITEMs;
    std::vector<ETIMECATEGORY> CON_TIMECATE;

    template <class V>
    void Fields(V& v) {
        v("FLOOR", FLOOR);
        v("ROOMID", ROOMID);
        v("NAME", NAME);
        v("FIELDFLG", FIELDFLG);
        v("DIFFUSEFLG", DIFFUSEFLG);
        v("ENVFX_STOPFLG", ENVFX_STOPFLG);
        v("FORCEDOORSKIP", FORCEDOORSKIP);
        v("DOORSKIP", DOORSKIP);
        v("WEATHER", WEATHER);
        v("LINK_SWITCH_UPPER_COUNT", LINK_SWITCH_UPPER_COUNT);
        v("OW_BGF", OW_BGF);
        v("OW_BGF_COLOR", OW_BGF_COLOR);
        v("OW_BGB", OW_BGB);
        v("OW_BGB_COLOR", OW_BGB_COLOR);
        v("OW_BGB_KABE", OW_BGB_KABE);
        v("OW_BGB_KABE_COLOR", OW_BGB_KABE_COLOR);
        v("CONNECTROOMs", CONNECTROOMs);
        v("DEFAULT_OBJ_OW", DEFAULT_OBJ_OW);
        v("ROOMOBJs", ROOMOBJs);
        v("ROOMFXs", ROOMFXs);
        v("ENEMYRUNDOM", ENEMYRUNDOM);
        v("OW_ENMEYGROUPs", OW_ENMEYGROUPs);
        v("EXIT_DISCOVER_CUTID", EXIT_DISCOVER_CUTID);
        v("EXIT_DISCOVER_GOTO_EVENTID", EXIT_DISCOVER_GOTO_EVENTID);
        v("ROOM_EVENT_CUTID", ROOM_EVENT_CUTID);
        v("CON_CLEAR_CUTIDs", CON_CLEAR_CUTIDs);
        v("CON_CANCEL_CLEAR__CUTID", CON_CANCEL_CLEAR__CUTID);
        v("CON_HAVE_ITEMs", CON_HAVE_ITEMs);
        v("CON_TIMECATE", CON_TIMECATE);
    }
};

}  // namespace DUN
