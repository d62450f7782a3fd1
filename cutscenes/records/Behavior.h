#pragma once
// One step of a cut scene: its kind and every field any kind reads. A playing cut works on copies of its
// steps (Clone), so the asset is never changed in play.
#include <functional>
#include <string>
#include <vector>

#include "battle/records/ENEMYID.h"
#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EPOS.h"
#include "cutscenes/records/EBHAVIORTYPE.h"
#include "cutscenes/records/ECUTID.h"
#include "cutscenes/records/EENVIROMENTFX.h"
#include "cutscenes/records/ELIGHTTYPE.h"
#include "cutscenes/records/ETALKFUKIDASHITYPE.h"
#include "cutscenes/records/TextScript.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/core/Color.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ETIMECATEGORY.h"
#include "shell/records/EWEATHER.h"
#include "world/records/BackGround.h"
#include "world/records/EROOMID.h"
#include "world/records/EWAY.h"

namespace CUT {

struct Behavior {
    int BSEQ = 0;  // authoring order; play uses list order
    EBHAVIORTYPE TYPE = EBHAVIORTYPE::INSTANTIATE;
    ECUTID CANCEL_CLEAR_CUTID = ECUTID::NONE;   // not played once this is cleared
    ECUTID EXECUTE_CLEAR_CUTID = ECUTID::NONE;  // not played until this is cleared
    float WAITBUTTONDURATION = 0.2f;            // taps ignored this long after the step
    float DURATION = 0.0f;
    float DURATION_SUB = 0.0f;
    std::string INSTANTOBJ;  // template created by INSTANTIATE
    bool FXFLG = false;
    bool CHARAFLG = false;
    bool OBJFLG = false;  // none of the three: an enemy
    bool MainCharaFLG = false;
    int CHARAID = 0;  // character (0 the vessel), prop or effect id; mission id of MISSION
    ::ENEMYID ENEMYID = ::ENEMYID::NONE;
    int SORTINGORDER = 1;
    bool DIRECTPOSFLG = false;
    Vector3 DIRECTPOS{0, 0, 0};
    EPOS POS = EPOS::MD_CENTER;
    bool FLIP = false;
    bool STAYFLG = false;
    bool ENVFXYFLG = false;  // not moved by camera pans
    bool RIDERFLG = false;
    bool ALTANATEFLG = false;
    std::string TRIGGER;
    std::string OBJSPRITE;
    Color OBJSPRITECOLOR{1, 1, 1, 1};
    bool CANCEL_DIFFUSE = false;
    std::string SHADOW_SPRITE;
    Color SHADOW_COLOR{0, 0, 0, 0};
    Vector3 SHADOWPOS{0, 0, 0};
    Vector3 SIZE{0, 0, 0};
    bool LOOP = false;
    bool LIGHTFLG = false;
    ELIGHTTYPE LIGHTTYPE = ELIGHTTYPE::SPOT;
    Vector3 LIGHTPOS{0, 0, 0};
    Quaternion LIGHTROTATION{0, 0, 0, 0};
    Color LIGHTCOLOR{0, 0, 0, 0};
    float LIGHTRANGE = 0.0f;
    float LIGHTINTENSITY = 0.0f;
    Vector3 MOVEROTATE{0, 0, 0};
    Quaternion ROTATE{0, 0, 0, 0};  // the main character's rotation for CUTSUBPOS
    float STRENGTH = 0.0f;
    int VIBRATION = 0;
    std::string TARKNAME;
    std::string TALKSCRIPT;  // key of the cut-talk word table
    ETALKFUKIDASHITYPE FUKIDASHITYPE = ETALKFUKIDASHITYPE::NORMAL;
    float FUKIDASHIADDJUST_X = 0.0f;
    float FUKIDASHIADDJUST_Y = 0.0f;
    float WAITANDAUTONEXTDURATION = 0.0f;  // not 0: the cut goes on by itself after this
    std::string AUDIO;                     // sound clip
    DUN::BackGround BG;
    ETIMECATEGORY FORCRTIMECATEGORY = ETIMECATEGORY::NO;
    float ADJSUSTPOSY = 0.0f;
    EWEATHER WEATHER = EWEATHER::SUNNY;
    EENVIROMENTFX ENVIROMENTFX = EENVIROMENTFX::NONE;
    std::vector<TextScript> SCRIPTS;
    std::vector<ITEM::ItemMonoRef> GETITEMs;
    std::vector<EV::ENEMYIDPOSGROUP> ENMEYGROUPs;  // one group per wave
    bool CUTSUB_TO_TERMINATE = false;
    int CLEAR_AFTER_EVENTID = 0;  // town event id
    DUN::EWAY RESUME_DUNGEON_EWAY = DUN::EWAY::EAST;
    Vector3 RESUME_DUNGEON_POS{280, 310, -6};
    Quaternion RESUME_DUNGEON_ROTATE{0, 0, 0, 0};
    bool RESUME_DUNGEON_TURN = false;
    int RESUME_DUNGEON_FLOOR = 0;
    DUN::EROOMID RESUME_DUNGEON_ROOMID = DUN::EROOMID::A;
    std::vector<ECONFIRM> FADEIN_ADD_TutorialID;  // tutorial pages unlocked

    // A copy of the step, to be changed freely by the playing cut.
    Behavior Clone() const;
    // The step is passed over when its cancel cut is cleared or its execute cut is not.
    bool IsSkipped(const std::function<bool(ECUTID)>& isCleared) const;

    template <class V>
    void Fields(V& v) {
        v("BSEQ", BSEQ);
        v("TYPE", TYPE);
        v("CANCEL_CLEAR_CUTID", CANCEL_CLEAR_CUTID);
        v("EXECUTE_CLEAR_CUTID", EXECUTE_CLEAR_CUTID);
        v("WAITBUTTONDURATION", WAITBUTTONDURATION);
        v("DURATION", DURATION);
        v("DURATION_SUB", DURATION_SUB);
        v("INSTANTOBJ", INSTANTOBJ);
        v("FXFLG", FXFLG);
        v("CHARAFLG", CHARAFLG);
        v("OBJFLG", OBJFLG);
        v("MainCharaFLG", MainCharaFLG);
        v("CHARAID", CHARAID);
        v("ENEMYID", ENEMYID);
        v("SORTINGORDER", SORTINGORDER);
        v("DIRECTPOSFLG", DIRECTPOSFLG);
        v("DIRECTPOS", DIRECTPOS);
        v("POS", POS);
        v("FLIP", FLIP);
        v("STAYFLG", STAYFLG);
        v("ENVFXYFLG", ENVFXYFLG);
        v("RIDERFLG", RIDERFLG);
        v("ALTANATEFLG", ALTANATEFLG);
        v("TRIGGER", TRIGGER);
        v("OBJSPRITE", OBJSPRITE);
        v("OBJSPRITECOLOR", OBJSPRITECOLOR);
        v("CANCEL_DIFFUSE", CANCEL_DIFFUSE);
        v("SHADOW_SPRITE", SHADOW_SPRITE);
        v("SHADOW_COLOR", SHADOW_COLOR);
        v("SHADOWPOS", SHADOWPOS);
        v("SIZE", SIZE);
        v("LOOP", LOOP);
        v("LIGHTFLG", LIGHTFLG);
        v("LIGHTTYPE", LIGHTTYPE);
        v("LIGHTPOS", LIGHTPOS);
        v("LIGHTROTATION", LIGHTROTATION);
        v("LIGHTCOLOR", LIGHTCOLOR);
        v("LIGHTRANGE", LIGHTRANGE);
        v("LIGHTINTENSITY", LIGHTINTENSITY);
        v("MOVEROTATE", MOVEROTATE);
        v("ROTATE", ROTATE);
        v("STRENGTH", STRENGTH);
        v("VIBRATION", VIBRATION);
        v("TARKNAME", TARKNAME);
        v("TALKSCRIPT", TALKSCRIPT);
        v("FUKIDASHITYPE", FUKIDASHITYPE);
        v("FUKIDASHIADDJUST_X", FUKIDASHIADDJUST_X);
        v("FUKIDASHIADDJUST_Y", FUKIDASHIADDJUST_Y);
        v("WAITANDAUTONEXTDURATION", WAITANDAUTONEXTDURATION);
        v("AUDIO", AUDIO);
        v("BG", BG);
        v("FORCRTIMECATEGORY", FORCRTIMECATEGORY);
        v("ADJSUSTPOSY", ADJSUSTPOSY);
        v("WEATHER", WEATHER);
        v("ENVIROMENTFX", ENVIROMENTFX);
        v("SCRIPTS", SCRIPTS);
        v("GETITEMs", GETITEMs);
        v("ENMEYGROUPs", ENMEYGROUPs);
        v("CUTSUB_TO_TERMINATE", CUTSUB_TO_TERMINATE);
        v("CLEAR_AFTER_EVENTID", CLEAR_AFTER_EVENTID);
        v("RESUME_DUNGEON_EWAY", RESUME_DUNGEON_EWAY);
        v("RESUME_DUNGEON_POS", RESUME_DUNGEON_POS);
        v("RESUME_DUNGEON_ROTATE", RESUME_DUNGEON_ROTATE);
        v("RESUME_DUNGEON_TURN", RESUME_DUNGEON_TURN);
        v("RESUME_DUNGEON_FLOOR", RESUME_DUNGEON_FLOOR);
        v("RESUME_DUNGEON_ROOMID", RESUME_DUNGEON_ROOMID);
        v("FADEIN_ADD_TutorialID", FADEIN_ADD_TutorialID);
    }
};

}  // namespace CUT
