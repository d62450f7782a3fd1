#pragma once
// One row of the enemy sheet: an enemy kind's base stats, rewards, weaknesses and chase script.
// Its names (CENAME) and chase script (EnemyBehavior, EnemyShot) are nested as they are in the data.
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "battle/records/ENEMYID.h"
#include "battle/records/EPOS.h"
#include "chase/records/ESHOTTYPE.h"
#include "engine/core/Vector3.h"
#include "items/records/ItemMonoRef.h"
#include "shell/records/ELANG.h"

struct Enemy {
    using ENEMYID = ::ENEMYID;

    // The name in one other language; the lookup takes the first entry of the current language.
    struct CENAME {
        ELANG LANG = ELANG::JAPANESE;
        std::string NAME;
        template <class V>
        void Fields(V& v) {
            v("LANG", LANG);
            v("NAME", NAME);
        }
    };

    // One volley of a chase enemy.
    struct EnemyShot {
        ESHOTTYPE TYPE = ESHOTTYPE::HANDGUN;
        int Vallet = 1;           // bullets in the volley
        float ValletWait = 0.3f;  // between two bullets; also one beam's or path shot's flight time
        Vector3 ValletChangeV;    // authored, not read
        std::vector<EPOS> PATH;   // path shot: slots flown through; eruption: bullet j at slot j
        float ShotWait = 0.5f;    // before the first bullet and after the last
        template <class V>
        void Fields(V& v) {
            v("TYPE", TYPE);
            v("Vallet", Vallet);
            v("ValletWait", ValletWait);
            v("ValletChangeV", ValletChangeV);
            v("PATH", PATH);
            v("ShotWait", ShotWait);
        }
    };

    // One move of a chase enemy's cyclic script, with the volleys fired during it.
    struct EnemyBehavior {
        std::vector<EnemyShot> ESes;
        std::vector<EPOS> PATH;  // one slot: a straight move; two or more: a smooth path; none: no move
        float MoveWait = 3.0f;
        float NextBehaviorWait = 1.0f;
        template <class V>
        void Fields(V& v) {
            v("ESes", ESes);
            v("PATH", PATH);
            v("MoveWait", MoveWait);
            v("NextBehaviorWait", NextBehaviorWait);
        }
    };

    ::ENEMYID ID = ::ENEMYID::NONE;
    std::string NAME;  // base (Japanese) name
    CharaData::ESIZE SIZE = CharaData::ESIZE::SS;
    int SEQ = 0;
    std::string SPRITE;  // portrait sprite path
    std::vector<CENAME> ENAMEs;
    CharaData::ERACETYPE TYPE = CharaData::ERACETYPE::HUMAN;
    CharaData::EJOBTYPE JOBTYPE = CharaData::EJOBTYPE::ZERO;
    bool FLYING = false;
    int LV = 0;  // the battle record ignores it
    int DROP_EXP = 0;
    int DROP_YEN = 0;
    int DROP_SF = 1;
    int MAXHP = 0;
    int MAXSP = 0;
    std::vector<CharaData::ESTATE> ESTATEs;
    int MAXITEM = 0;
    int MAXHAND = 5;
    int RECIVEHAND = 1;
    ITEM::ItemMonoRef DROP_ITEM_N;
    ITEM::ItemMonoRef DROP_ITEM_R;
    ITEM::ItemMonoRef DROP_ITEM_SR;
    ITEM::ItemMonoRef DROP_ITEM_UR;
    float SHADOWMATH = 2.0f;
    float SHADOWWIDTH = 1.0f;
    float POSADJUSTY = 0.0f;
    int SPheal = 0;
    int ATK = 0, DEF = 0, PSY = 0, TEC = 0, SPD = 0, LUK = 0, WIL = 0, LOV = 0, CHA = 0, HCK = 0;
    float ELEMF_ATK = 1.0f, ELEMI_ATK = 1.0f, ELEMV_ATK = 1.0f, ELEMW_ATK = 1.0f;
    float ELEMG_ATK = 1.0f, ELEML_ATK = 1.0f, ELEMD_ATK = 1.0f, ELEMH_ATK = 1.0f;
    float ELEMF_DEF = 0.0f, ELEMI_DEF = 0.0f, ELEMV_DEF = 0.0f, ELEMW_DEF = 0.0f;
    float ELEMG_DEF = 0.0f, ELEML_DEF = 0.0f, ELEMD_DEF = 0.0f, ELEMH_DEF = 0.0f;
    ITEM::ItemMonoRef WEAPON_M;  // its catalogue entry's soul bits make the deck
    std::vector<CharaData::WeakCrush> WEAKCRUSHs;
    std::vector<CharaData::WeakElement> WEAKELEMENTs;
    std::vector<CharaData::WeakState> WEAKSTATEs;
    float SPDper = 1.0f;
    int BREAK = 0;
    int MAXBREAK = 10;
    int BREAKINTERVAL = 2;
    int BREAKTURN = 0;
    std::vector<EnemyBehavior> SHOOTINGBEHAVIORs;
    bool FRONG_FLG = false;

    template <class V>
    void Fields(V& v) {
        v("ID", ID);
        v("NAME", NAME);
        v("SIZE", SIZE);
        v("SEQ", SEQ);
        v("SPRITE", SPRITE);
        v("ENAMEs", ENAMEs);
        v("TYPE", TYPE);
        v("JOBTYPE", JOBTYPE);
        v("FLYING", FLYING);
        v("LV", LV);
        v("DROP_EXP", DROP_EXP);
        v("DROP_YEN", DROP_YEN);
        v("DROP_SF", DROP_SF);
        v("MAXHP", MAXHP);
        v("MAXSP", MAXSP);
        v("ESTATEs", ESTATEs);
        v("MAXITEM", MAXITEM);
        v("MAXHAND", MAXHAND);
        v("RECIVEHAND", RECIVEHAND);
        v("DROP_ITEM_N", DROP_ITEM_N);
        v("DROP_ITEM_R", DROP_ITEM_R);
        v("DROP_ITEM_SR", DROP_ITEM_SR);
        v("DROP_ITEM_UR", DROP_ITEM_UR);
        v("SHADOWMATH", SHADOWMATH);
        v("SHADOWWIDTH", SHADOWWIDTH);
        v("POSADJUSTY", POSADJUSTY);
        v("SPheal", SPheal);
        v("ATK", ATK);
        v("DEF", DEF);
        v("PSY", PSY);
        v("TEC", TEC);
        v("SPD", SPD);
        v("LUK", LUK);
        v("WIL", WIL);
        v("LOV", LOV);
        v("CHA", CHA);
        v("HCK", HCK);
        v("ELEMF_ATK", ELEMF_ATK);
        v("ELEMI_ATK", ELEMI_ATK);
        v("ELEMV_ATK", ELEMV_ATK);
        v("ELEMW_ATK", ELEMW_ATK);
        v("ELEMG_ATK", ELEMG_ATK);
        v("ELEML_ATK", ELEML_ATK);
        v("ELEMD_ATK", ELEMD_ATK);
        v("ELEMH_ATK", ELEMH_ATK);
        v("ELEMF_DEF", ELEMF_DEF);
        v("ELEMI_DEF", ELEMI_DEF);
        v("ELEMV_DEF", ELEMV_DEF);
        v("ELEMW_DEF", ELEMW_DEF);
        v("ELEMG_DEF", ELEMG_DEF);
        v("ELEML_DEF", ELEML_DEF);
        v("ELEMD_DEF", ELEMD_DEF);
        v("ELEMH_DEF", ELEMH_DEF);
        v("WEAPON_M", WEAPON_M);
        v("WEAKCRUSHs", WEAKCRUSHs);
        v("WEAKELEMENTs", WEAKELEMENTs);
        v("WEAKSTATEs", WEAKSTATEs);
        v("SPDper", SPDper);
        v("BREAK", BREAK);
        v("MAXBREAK", MAXBREAK);
        v("BREAKINTERVAL", BREAKINTERVAL);
        v("BREAKTURN", BREAKTURN);
        v("SHOOTINGBEHAVIORs", SHOOTINGBEHAVIORs);
        v("FRONG_FLG", FRONG_FLG);
    }
};
