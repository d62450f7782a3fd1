#pragma once
// One placed room object (a chest, a person, a sign, a switch, a gate, stairs, a decoration), made from its
// RoomObj record when the room is drawn: its picture with the frame animation and the opened look, its
// visibility by time of day, its light and effect, the two-tap rule that decides when a touch acts, and the
// opening with its floating text. What an action does is the director's (GoObj).
#include <memory>
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EPOS.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/EEVENT.h"
#include "world/records/EROOMID.h"
#include "world/records/Event.h"
#include "world/records/RoomObj.h"
#include "world/records/TalkScript.h"

class AudioSource;

class ObjectManager : public Behaviour {
public:
    Ref<GameObject> BattleManager, Canvas_Battle, ItemManager;
    std::string NAME, MESSAGE;
    DUN::EEVENT EVENT = DUN::EEVENT::NOTHING;
    bool EVENTHIDE = false, BATTLEHIDE = false;
    std::vector<std::string> IMAGE, IMAGESUB;  // frames before and after opening
    float ANIMEDURATION = 1;
    bool ANIMATIONFLG = false, ANIMATIONSUBFLG = false;
    RoutineHandle COANIMATION, COANIMATIONSUB;
    bool OPEND_DONTUSE_SUBIMAGE = false;
    EPOS POS = EPOS::DF_UNDER;
    int MONEY = 0;
    std::vector<ITEM::ItemMonoRef> ITEMs;
    int ENSLOT = 0;
    std::string OBJID;
    Color COLOR{1, 1, 1, 1}, LIGHTCOLOR{1, 1, 1, 1};
    bool OPEND = false;
    bool READY_FLG = false;  // armed by a first touch
    bool SELECTFLG = false;  // the target marker is on it
    bool WaitLock = false;   // touches are ignored until the room is released
    int EVENT_ROOMOBJs_INDEX = 0;
    EV::Event SHOPEVENT;
    int MOVEFLOOR = 0;
    DUN::EROOMID MOVEROOMID = DUN::EROOMID::NOTHING;
    EPOS MOVEPOS = EPOS::DF_UNDER;
    bool MOVETURN = false;
    AudioClipPtr OPENSE;
    Ref<GameObject> SELECTABLEUI;  // its entry in the room's object list
    int RESUME_EVENT_ID = 0;
    CUT::ECUTID CUTIDSUB = CUT::ECUTID::NONE;  // the sub cut scene or the switch's cut
    bool DEFFULT_MATERIAL = false;
    std::vector<DUN::TalkScript> TalkScripts;
    Ref<GameObject> TALKICON, SH;
    std::shared_ptr<const DUN::RoomObj> ROBJ;
    Ref<GameObject> LIGHTOBJ;
    bool NIGHTLIGHTFLG = true, LIGHT = false;
    bool DIFFUSEFLG = false, FIELDFLG = false;
    bool TALK_FLIP = false, TALKFLIP = true;
    int DISASTER_ID = 0;
    std::shared_ptr<const DUN::RoomObj> DISASTER_OBJ;
    std::vector<EV::ENEMYIDPOSGROUP> DISASTER_ENEMYGROUPs;
    Ref<GameObject> GATEFX;
    bool EVENT_BATTLE_FXSTOP_FLG = false;
    Ref<GameObject> FX;         // the object's own effect
    bool FX_NIGHT_FLG = false;  // the effect plays only at dark times
    std::vector<ETIMECATEGORY> SHOWTIMEs;
    Ref<GameObject> OBJSHADOW, SELECTABLEFX;
    bool LINK_SWITCH = false;
    Ref<GameObject> PICTURE;  // the object showing the frames

    void Awake() override;
    // One pointer-enter entry that taps the object.
    void SetEventTrigger();
    // Refreshes the whole display: visibility by time of day, talk icon, light, effect and frames.
    void PlayAnimation();
    Routine CoAnimation();
    Routine CoAnimationSub();
    void TouchOBJEVENT();
    // The two-tap rule; ScrollTouch: the tap came from the list, which is not scrolled.
    void TouchOBJEVENT(bool ScrollTouch, bool roominfirstflg);
    // Opened with the treasure effect and a floating text; empty ("Empty"); or marked opened quietly.
    void Open(const std::string& msg, int rare);
    void Open();
    void Opend();
    void PopItem(const std::string& msg, Color color);

private:
    void ShowFrame(const std::string& sprite);
    void Arm(bool ScrollTouch);
};
