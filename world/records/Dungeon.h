#pragma once
// One dungeon: its rooms on every floor, its encounters, default objects, backdrop and music.
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "world/records/BackGround.h"
#include "world/records/EDUNGEONID.h"
#include "world/records/EROOMID.h"
#include "world/records/EWAY.h"
#include "world/records/Room.h"
#include "world/records/RoomObj.h"

namespace DUN {

struct Dungeon {
    EDUNGEONID DUNGEONID = EDUNGEONID::NOTHING;
    std::string NAME;
    int START_NOP = 0;
    int START_COLLAPSE = 0;
    int START_FLOOR = 1;
    EROOMID START_ROOM = EROOMID::NOTHING;
    EWAY START_EWAY = EWAY::EAST;
    Vector3 START_POS{280, 310, -6};
    Quaternion START_ROTATE{0, 0, 0, 0};
    bool START_TURN = false;
    float ENCOUT = 0.2f;
    int ENEMYCOUNT = 3;
    std::vector<Room> ROOMs;
    std::vector<EV::ENEMYIDPOSGROUP> BASEENEMYGROUPs;
    std::vector<RoomObj> DEFAULTROOMOBJs;  // placed in every room without DEFAULT_OBJ_OW
    std::string BGM;                       // exploration music
    std::string BATTLEBGM;                 // battle music inside this dungeon
    BackGround BG;
    bool TOWN = false;
    int LIMIT = 0;  // game minutes, 0 = none
    CUT::ECUTID CLEAR_LIMIT_CUTID = CUT::ECUTID::NONE;

    // The room of that floor and id, or null.
    const Room* FindRoom(int floor, EROOMID id) const;

    template <class V>
    void Fields(V& v) {
        v("DUNGEONID", DUNGEONID);
        v("NAME", NAME);
        v("START_NOP", START_NOP);
        v("START_COLLAPSE", START_COLLAPSE);
        v("START_FLOOR", START_FLOOR);
        v("START_ROOM", START_ROOM);
        v("START_EWAY", START_EWAY);
        v("START_POS", START_POS);
        v("START_ROTATE", START_ROTATE);
        v("START_TURN", START_TURN);
        v("ENCOUT", ENCOUT);
        v("ENEMYCOUNT", ENEMYCOUNT);
        v("ROOMs", ROOMs);
        v("BASEENEMYGROUPs", BASEENEMYGROUPs);
        v("DEFAULTROOMOBJs", DEFAULTROOMOBJs);
        v("BGM", BGM);
        v("BATTLEBGM", BATTLEBGM);
        v("BG", BG);
        v("TOWN", TOWN);
        v("LIMIT", LIMIT);
        v("CLEAR_LIMIT_CUTID", CLEAR_LIMIT_CUTID);
    }
};

}  // namespace DUN
