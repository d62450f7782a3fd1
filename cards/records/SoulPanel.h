#pragma once
// The master record of one card kind, as authored in the card table. A card on screen copies the record of its
// kind; the action runner and the damage rules read that copy. Sprites, sounds and effect templates are held by
// their resource names (empty: none).
#include <string>
#include <vector>

#include "actions/records/EDAMGETYPE.h"
#include "battle/records/CharaData.h"
#include "cards/records/ECRACKTYPE.h"
#include "cards/records/EFXPOS.h"
#include "cards/records/ESKILLTYPE.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/ESPTYPE.h"
#include "cards/records/KIND.h"
#include "engine/core/Color.h"
#include "shell/records/ELANG.h"

// One effect step of an action.
struct FX {
    std::string SE;
    std::string Effect;
    ::EFXPOS EFXPOS = ::EFXPOS::SELF;
    float SELF_TO_TARGET_WAIT = 0;  // seconds the effect flies from the user to the target

    template <class V>
    void Fields(V& v) {
        v("SE", SE);
        v("Effect", Effect);
        v("EFXPOS", EFXPOS);
        v("SELF_TO_TARGET_WAIT", SELF_TO_TARGET_WAIT);
    }
};

struct FXEX;

struct SoulPanel {
    // One translated name.
    struct CNAME {
        ELANG LANG = ELANG::JAPANESE;
        std::string NAME;

        template <class V>
        void Fields(V& v) {
            v("LANG", LANG);
            v("NAME", NAME);
        }
    };

    std::string NAME;
    float TotalMag = 0;  // 10 x the sum of every hit's power factor; derived by MAGset
    std::vector<CNAME> NAMEs;
    ESPID SPID = ESPID::PUNCH;
    float Mag = 1;  // power factor of a hit without an override
    std::vector<FXEX> FXEXs;
    bool UNIONFLG = false;
    ECRACKTYPE CRACKTYPE = ECRACKTYPE::NO;
    ESKILLTYPE SKILLTYPE = ESKILLTYPE::NO;
    ESPID SPID_EXCHANGE = ESPID::PUNCH;  // a guard's B form; the card a bad-status effect deals
    ESPTYPE SPTYPE = ESPTYPE::NORMAL;
    bool ONLYNORMAL = false;
    CharaData::ECRUSH CRUSH = CharaData::ECRUSH::NO;
    CharaData::EELEMNT ELEMNT = CharaData::EELEMNT::NO;
    std::string SPRITE_BACK;
    std::string SPRITE_CENTER1;
    std::string SPRITE_CENTER2;
    std::string SPRITE_CENTER3;
    std::string SPRITE_CENTER4;
    std::string SPRITE_CENTER5;
    std::string SPRITE_TOP_L;
    std::string SPRITE_TOP_R;
    std::string SPRITE_UND_L;
    std::string SPRITE_UND_R;
    std::string SPRITE_FOOTTER;
    Color SPRITE_CENTER3_COLOR = Color::white();
    std::string ACT;  // animation trigger; QUICK cards append "Q", HEAVY cards "H"
    ::ESPSTATUS ESPSTATUS = ::ESPSTATUS::ATK;
    bool Range = false;
    bool Wise = false;
    bool Self = false;
    bool Out = false;
    bool ENEMYARTSFXFLG = false;
    ::EDAMGETYPE EDAMGETYPE = ::EDAMGETYPE::NOMAL;
    ::KIND KIND = ::KIND::DMG;
    ::EFXPOS EFXPOS = ::EFXPOS::SELF;
    float FXSIZE = 1;
    int LV = 0;
    int LV_FX = 0;
    int LV_FX_TYPE = 0;
    int LV_FX_ELEMENT = 0;
    int COST = 10;
    CharaData::ESTATE STATE = CharaData::ESTATE::CLEAR;
    float ENEMYMAG = 1;
    int VALUE = 0;
    int TURN = 0;
    int BREAK = 0;
    bool FORCEPARTYTARGET = false;
    bool FORCEENEMYTARGET = false;
    bool FORCESELFTARGET = false;
    std::string SE;
    std::string Effect;
    std::string Effect_RangeEnemey;
    std::vector<FX> FXs;
    std::vector<FX> FXQUICKs;
    std::vector<FX> FXHEAVYs;
    float MsgWaitDuration = 0.1f;  // seconds the action-name banner stays; derived by WiatSet
    bool MsgLoop = true;
    int TotalHit = 1;
    float SPDper = 1;
    float HATE = 0;
    float ENEMYEFFECTWAIT = 0.6f;  // derived by SetEnemyWait
    bool HitStopFlg = true;
    bool JumpFlg = false;
    float JumpY = 0;
    float JumpDuration = 0;
    bool RotateFlg = false;
    float RotateZ = 0;
    float RotateDuration = 0;
    bool ShakeFlg = false;
    float ShakeStrentgh = 0;
    int ShakeVibration = 0;
    float ShakeDuration = 0;
    CharaData::EELEMNT UNIONELEMENT = CharaData::EELEMNT::NO;  // derived by MAGset

    template <class V>
    void Fields(V& v) {
        v("NAME", NAME);
        v("TotalMag", TotalMag);
        v("NAMEs", NAMEs);
        v("SPID", SPID);
        v("Mag", Mag);
        v("FXEXs", FXEXs);
        v("UNIONFLG", UNIONFLG);
        v("CRACKTYPE", CRACKTYPE);
        v("SKILLTYPE", SKILLTYPE);
        v("SPID_EXCHANGE", SPID_EXCHANGE);
        v("SPTYPE", SPTYPE);
        v("ONLYNORMAL", ONLYNORMAL);
        v("CRUSH", CRUSH);
        v("ELEMNT", ELEMNT);
        v("SPRITE_BACK", SPRITE_BACK);
        v("SPRITE_CENTER1", SPRITE_CENTER1);
        v("SPRITE_CENTER2", SPRITE_CENTER2);
        v("SPRITE_CENTER3", SPRITE_CENTER3);
        v("SPRITE_CENTER4", SPRITE_CENTER4);
        v("SPRITE_CENTER5", SPRITE_CENTER5);
        v("SPRITE_TOP_L", SPRITE_TOP_L);
        v("SPRITE_TOP_R", SPRITE_TOP_R);
        v("SPRITE_UND_L", SPRITE_UND_L);
        v("SPRITE_UND_R", SPRITE_UND_R);
        v("SPRITE_FOOTTER", SPRITE_FOOTTER);
        v("SPRITE_CENTER3_COLOR", SPRITE_CENTER3_COLOR);
        v("ACT", ACT);
        v("ESPSTATUS", ESPSTATUS);
        v("Range", Range);
        v("Wise", Wise);
        v("Self", Self);
        v("Out", Out);
        v("ENEMYARTSFXFLG", ENEMYARTSFXFLG);
        v("EDAMGETYPE", EDAMGETYPE);
        v("KIND", KIND);
        v("EFXPOS", EFXPOS);
        v("FXSIZE", FXSIZE);
        v("LV", LV);
        v("LV_FX", LV_FX);
        v("LV_FX_TYPE", LV_FX_TYPE);
        v("LV_FX_ELEMENT", LV_FX_ELEMENT);
        v("COST", COST);
        v("STATE", STATE);
        v("ENEMYMAG", ENEMYMAG);
        v("VALUE", VALUE);
        v("TURN", TURN);
        v("BREAK", BREAK);
        v("FORCEPARTYTARGET", FORCEPARTYTARGET);
        v("FORCEENEMYTARGET", FORCEENEMYTARGET);
        v("FORCESELFTARGET", FORCESELFTARGET);
        v("SE", SE);
        v("Effect", Effect);
        v("Effect_RangeEnemey", Effect_RangeEnemey);
        v("FXs", FXs);
        v("FXQUICKs", FXQUICKs);
        v("FXHEAVYs", FXHEAVYs);
        v("MsgWaitDuration", MsgWaitDuration);
        v("MsgLoop", MsgLoop);
        v("TotalHit", TotalHit);
        v("SPDper", SPDper);
        v("HATE", HATE);
        v("ENEMYEFFECTWAIT", ENEMYEFFECTWAIT);
        v("HitStopFlg", HitStopFlg);
        v("JumpFlg", JumpFlg);
        v("JumpY", JumpY);
        v("JumpDuration", JumpDuration);
        v("RotateFlg", RotateFlg);
        v("RotateZ", RotateZ);
        v("RotateDuration", RotateDuration);
        v("ShakeFlg", ShakeFlg);
        v("ShakeStrentgh", ShakeStrentgh);
        v("ShakeVibration", ShakeVibration);
        v("ShakeDuration", ShakeDuration);
        v("UNIONELEMENT", UNIONELEMENT);
    }
};

// A per-hit override: on hit ExHitNumber (counted from 1) the action takes this record's look and rules and
// its power factor ExORMag. The first matching override in list order wins.
struct FXEX : SoulPanel {
    int ExHitNumber = 0;
    float ExORMag = 1;

    template <class V>
    void Fields(V& v) {
        SoulPanel::Fields(v);
        v("ExHitNumber", ExHitNumber);
        v("ExORMag", ExORMag);
    }
};
