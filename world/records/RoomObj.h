/*
 * Holds everything authored for one object standing in a dungeon room, as plain data with a
 * default for each field. EVENT says what the object does and so which of the other fields matter;
 * the rest may keep their defaults. Rooms carry these objects in ROOMOBJs and a dungeon carries a
 * shared list in DEFAULTROOMOBJs. Fields pairs each member with its key, and WorldReferences.cpp
 * checks the cut scenes, town events and enemies named here against the other assets.
 */
#pragma once
// One placed room object: a chest, a person, a sign, a switch, a gate, stairs, a decoration.
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EPOS.h"
#include "cutscenes/records/ECUTID.h"
#include "cutscenes/records/ETALKFUKIDASHITYPE.h"
#include "dialogs/records/EMISSIONID.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/EDISASTERRANK.h"
#include "world/records/EEVENT.h"
#include "world/records/EROOMID.h"
#include "world/records/TalkScript.h"

namespace DUN {

struct RoomObj {
    std::vector<std::string> IMAGE;  // the first names the object; more than one animates
    // Decides which links are checked: CUTIDSUB for CHECK_CUTSUB and CHECK_CUTSUB_CONFIRM,
    // RESUME_EVENT_ID for CHECK_CUTSUB_CONFIRM_RESUME.
    EEVENT EVENT = EEVENT::NOTHING;
    bool EVENTHIDE = false;
    bool DiffuseMaterial = true;
    std::vector<std::string> IMAGESUB;  // opened pictures
    float ANIME_DURATION = 1.0f;
    bool SHADOWFLG = false;
    bool FLIP_X = false;
    bool FLIP_Y = false;
    Color COLOR{1, 1, 1, 1};
    bool OPEND_DONTUSE_SUBIMAGE = false;
    // Not the same field as TALKFLIP below: this one starts false, that one true, and each has its
    // own key.
    bool TALK_FLIP = false;
    std::string FX;  // effect template
    bool FX_NIGHT_FLG = false;
    Vector3 FX_POS{0, 0, 0};
    bool EVENT_BATTLE_FXSTOP_FLG = false;
    EPOS POS = EPOS::DF_UNDER;
    bool DIRECT_POS_FLG = false;
    Vector3 DIRECT_POS{0, 0, 0};
    Vector2 DIRECT_SIZE{0, 0};
    Vector3 DIRECT_SCALE{1, 1, 1};
    bool BATTLEHIDE = false;
    MIS::EMISSIONID MISSIONID = MIS::EMISSIONID::NO;
    // Sub cut scene started by a tap; the reference check accepts NONE, and any other id must
    // exist in the cut-scene asset.
    CUT::ECUTID CUTIDSUB = CUT::ECUTID::NONE;
    std::string NAME;
    bool OPEN = false;
    int PARTYINID = 0;
    std::string MESSAGE;
    CUT::ETALKFUKIDASHITYPE TALKICONTYPE = CUT::ETALKFUKIDASHITYPE::OBJ;
    std::vector<TalkScript> TalkScripts;
    bool TALKFLIP = true;
    // Also the name by which the reference checks report this object, so an empty one leaves only
    // the list index to find it by.
    std::string OBJID;  // "XXX": placed only in the director's debug mode
    bool LINK_SWITCH = false;
    std::vector<ITEM::ItemMonoRef> ITEMs;
    std::string OPENSE;  // sound clip
    int ENSLOT = 0;
    int MONEY = 0;
    std::vector<CUT::ECUTID> HIDE_CLEARCONCUT;
    std::vector<CUT::ECUTID> SHOW_CLEARCONCUT;
    std::vector<ETIMECATEGORY> SHOW_TIMECATE;
    // EVENTID of a town event to go back to; 0 is none. The check accepts a match in any district.
    int RESUME_EVENT_ID = 0;
    // Together with MOVEROOMID this has the form of a room's identity, which is FLOOR plus ROOMID
    // within a dungeon.
    int MOVEFLOOR = 0;
    EROOMID MOVEROOMID = EROOMID::NOTHING;
    EPOS MOVEPOS = EPOS::DF_UNDER;
    bool MOVETURN = false;
    bool LIGHT = false;
    Quaternion ROTATE{0, 0, 0, 0};
    float INTENSITY = 1.0f;
    float RANGE = 2000.0f;
    float SPOTANGLE = 100.0f;
    Color LIGHTCOLOR{1, 1, 1, 1};
    bool NIGHTLIGHTFLG = true;
    Vector3 LIGHTLOCALPOS{0, 0, 0};
    bool RANDOM_FLIP_X = false;
    bool RANDOM_FLIP_Y = false;
    EDISASTERRANK DISASTER_RANK = EDISASTERRANK::NONE;
    // Waves of this object; ValidateWorldEnemies checks them against the enemy sheet whatever
    // EVENT or DISASTER_RANK say.
    std::vector<EV::ENEMYIDPOSGROUP> DISASTER_ENEMYGROUPs;

    // Passes each member by reference, so a visitor can read or fill it. A new member needs a line
    // here too, or visitors never see it. The strings are the authored keys, so renaming one
    // changes what the asset must contain.
    template <class V>
    void Fields(V& v) {
        v("IMAGE", IMAGE);
        v("EVENT", EVENT);
        v("EVENTHIDE", EVENTHIDE);
        v("DiffuseMaterial", DiffuseMaterial);
        v("IMAGESUB", IMAGESUB);
        v("ANIME_DURATION", ANIME_DURATION);
        v("SHADOWFLG", SHADOWFLG);
        v("FLIP_X", FLIP_X);
        v("FLIP_Y", FLIP_Y);
        v("COLOR", COLOR);
        v("OPEND_DONTUSE_SUBIMAGE", OPEND_DONTUSE_SUBIMAGE);
        v("TALK_FLIP", TALK_FLIP);
        v("FX", FX);
        v("FX_NIGHT_FLG", FX_NIGHT_FLG);
        v("FX_POS", FX_POS);
        v("EVENT_BATTLE_FXSTOP_FLG", EVENT_BATTLE_FXSTOP_FLG);
        v("POS", POS);
        v("DIRECT_POS_FLG", DIRECT_POS_FLG);
        v("DIRECT_POS", DIRECT_POS);
        v("DIRECT_SIZE", DIRECT_SIZE);
        v("DIRECT_SCALE", DIRECT_SCALE);
        v("BATTLEHIDE", BATTLEHIDE);
        v("MISSIONID", MISSIONID);
        v("CUTIDSUB", CUTIDSUB);
        v("NAME", NAME);
        v("OPEN", OPEN);
        v("PARTYINID", PARTYINID);
        v("MESSAGE", MESSAGE);
        v("TALKICONTYPE", TALKICONTYPE);
        v("TalkScripts", TalkScripts);
        v("TALKFLIP", TALKFLIP);
        v("OBJID", OBJID);
        v("LINK_SWITCH", LINK_SWITCH);
        v("ITEMs", ITEMs);
        v("OPENSE", OPENSE);
        v("ENSLOT", ENSLOT);
        v("MONEY", MONEY);
        v("HIDE_CLEARCONCUT", HIDE_CLEARCONCUT);
        v("SHOW_CLEARCONCUT", SHOW_CLEARCONCUT);
        v("SHOW_TIMECATE", SHOW_TIMECATE);
        v("RESUME_EVENT_ID", RESUME_EVENT_ID);
        v("MOVEFLOOR", MOVEFLOOR);
        v("MOVEROOMID", MOVEROOMID);
        v("MOVEPOS", MOVEPOS);
        v("MOVETURN", MOVETURN);
        v("LIGHT", LIGHT);
        v("ROTATE", ROTATE);
        v("INTENSITY", INTENSITY);
        v("RANGE", RANGE);
        v("SPOTANGLE", SPOTANGLE);
        v("LIGHTCOLOR", LIGHTCOLOR);
        v("NIGHTLIGHTFLG", NIGHTLIGHTFLG);
        v("LIGHTLOCALPOS", LIGHTLOCALPOS);
        v("RANDOM_FLIP_X", RANDOM_FLIP_X);
        v("RANDOM_FLIP_Y", RANDOM_FLIP_Y);
        v("DISASTER_RANK", DISASTER_RANK);
        v("DISASTER_ENEMYGROUPs", DISASTER_ENEMYGROUPs);
    }
};

}  // namespace DUN
