#pragma once
// The character record of a party member (kept in the save record, saved under these field names in this
// order) or of an enemy (built for each wave, never saved). A fresh record has OPT 1, ABI_SLOT 4, shadow
// 2.0 and 1.0, empty lists and empty equipment slots (UID 0); everything else is zero.
// A party member's record is shared: the save record, the party list and the battle state hold the same one.
#include <string>
#include <vector>

#include "battle/records/BattleTalkLines.h"
#include "battle/records/CharaData.h"
#include "battle/records/EPOS.h"
#include "battle/records/Enemy.h"
#include "battle/records/SPOWData.h"
#include "engine/core/Vector3.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"

struct CData : BattleTalkLines {
    std::string NAME;
    int OPT = 1;  // 1 normal; 2 the reserve member standing by
    int ID = 0;   // 0 is the vessel; an enemy's is its ENEMYID value
    bool PARTYinFLG = false;
    std::vector<std::string> GETSYNCBONUSs;  // acquired sync-bonus keys
    bool MAKE_INIT = false;                  // starting equipment issued
    int PARTYSEQ = 0;                        // party position (0 leads), or an enemy's index in its wave
    bool TARGETFLG = false;                  // true for the party
    std::string FIRSTNAME;                   // an enemy's ENEMYID name: the key of its sprite sheet
    std::string LASTNAME;
    CharaData::ERACETYPE TYPE = CharaData::ERACETYPE::HUMAN;  // ENEMY_BOSS marks a boss
    CharaData::EJOBTYPE JOBTYPE = CharaData::EJOBTYPE::ZERO;
    CharaData::ESOULFOOD SOULFOOD = CharaData::ESOULFOOD::NONE;
    CharaData::ESIZE SIZE = CharaData::ESIZE::SS;
    bool FLYING = false;
    std::vector<SPOWData> DECKs;
    int LV = 0;
    int MAXHP = 0;
    int HP = 0;
    int MAXSP = 0;
    int SP = 0;
    // Carried and saved only.
    int MAXBS = 0;
    // Item uses left in battle.
    int BS = 0;
    // ATK+ATKX+DEF+DEFX+PSY+PSYX+TEC+TECX+SPD+SPDX, worked out at battle set-up.
    int DP = 0;
    int ABI_SLOT = 4;
    int ABI_SLOTX = 0;
    // Minutes of cool-down left for the alternation ability.
    int ALT_COOLTIME_MINUTE = 0;
    int ALT_COUNT = 0;
    int MAXITEM = 0;
    int STARTHAND = 0;
    int RECIVEHAND = 0;
    int MAXHAND = 0;
    int ATK = 0;
    int DEF = 0;
    int PSY = 0;
    int TEC = 0;
    int SPD = 0;
    int LUK = 0;
    int WIL = 0;
    int LOV = 0;
    int CHA = 0;
    int HCK = 0;
    // Equipment slots; UID 0 is empty (ACCE_2 is the soul driver).
    ITEM::ItemData WEAPON_M;
    ITEM::ItemData WEAPON_S;
    ITEM::ItemData ARMOR_A;
    ITEM::ItemData ARMOR_B;
    ITEM::ItemData ACCE_1;
    ITEM::ItemData ACCE_2;
    ITEM::ItemData ACCE_3;
    ITEM::ItemData ACCE_4;
    ITEM::ItemData SOUL_1;
    ITEM::ItemData SOUL_2;
    ITEM::ItemData UNION_1;
    ITEM::ItemData UNION_2;
    // Element attack factors.
    float ELEMF_ATK = 0.0f;
    float ELEMI_ATK = 0.0f;
    float ELEMV_ATK = 0.0f;
    float ELEMW_ATK = 0.0f;
    float ELEMG_ATK = 0.0f;
    float ELEML_ATK = 0.0f;
    float ELEMD_ATK = 0.0f;
    float ELEMH_ATK = 0.0f;
    // Element defence factors.
    float ELEMF_DEF = 0.0f;
    float ELEMI_DEF = 0.0f;
    float ELEMV_DEF = 0.0f;
    float ELEMW_DEF = 0.0f;
    float ELEMG_DEF = 0.0f;
    float ELEML_DEF = 0.0f;
    float ELEMD_DEF = 0.0f;
    float ELEMH_DEF = 0.0f;
    // Equipment bonuses, rebuilt from the worn items.
    int HPX = 0;
    int SPX = 0;
    int SPhealX = 0;
    int HATEX = 0;
    int ATKX = 0;
    int DEFX = 0;
    int PSYX = 0;
    int TECX = 0;
    int SPDX = 0;
    int LUKX = 0;
    // Equipment bonuses to the element factors.
    float ELEMFX_ATK = 0.0f;
    float ELEMIX_ATK = 0.0f;
    float ELEMVX_ATK = 0.0f;
    float ELEMWX_ATK = 0.0f;
    float ELEMGX_ATK = 0.0f;
    float ELEMLX_ATK = 0.0f;
    float ELEMDX_ATK = 0.0f;
    float ELEMHX_ATK = 0.0f;
    float ELEMFX_DEF = 0.0f;
    float ELEMIX_DEF = 0.0f;
    float ELEMVX_DEF = 0.0f;
    float ELEMWX_DEF = 0.0f;
    float ELEMGX_DEF = 0.0f;
    float ELEMLX_DEF = 0.0f;
    float ELEMDX_DEF = 0.0f;
    float ELEMHX_DEF = 0.0f;
    // Reactions to attack kinds, elements and bad states.
    std::vector<CharaData::WeakCrush> WEAKCRUSHs;
    std::vector<CharaData::WeakElement> WEAKELEMENTs;
    std::vector<CharaData::WeakState> WEAKSTATEs;
    ::EPOS EPOS = ::EPOS::DF_UNDER;  // stage slot
    Vector3 BATTLEPOS;               // stage position of that slot
    bool DEATH = false;
    // Enemy drops by rarity.
    ITEM::ItemMonoRef DROP_ITEM_N;
    ITEM::ItemMonoRef DROP_ITEM_R;
    ITEM::ItemMonoRef DROP_ITEM_SR;
    ITEM::ItemMonoRef DROP_ITEM_UR;
    // Enemy rewards.
    int DROP_YEN = 0;
    int DROP_EXP = 0;
    int DROP_SF = 0;
    float SHADOWMATH = 2.0f;
    float SHADOWWIDTH = 1.0f;
    float POSADJUSTY = 0.0f;
    std::vector<Enemy::EnemyBehavior> ENEMYBEHAVIORs;  // a copy of the sheet row's chase script
    bool ENEMY_LINK_DEATH_FLG = false;

    template <class V>
    void Fields(V& v) {
        v("NAME", NAME);
        v("OPT", OPT);
        v("ID", ID);
        v("PARTYinFLG", PARTYinFLG);
        v("GETSYNCBONUSs", GETSYNCBONUSs);
        v("MAKE_INIT", MAKE_INIT);
        v("PARTYSEQ", PARTYSEQ);
        v("TARGETFLG", TARGETFLG);
        v("FIRSTNAME", FIRSTNAME);
        v("LASTNAME", LASTNAME);
        v("TYPE", TYPE);
        v("JOBTYPE", JOBTYPE);
        v("SOULFOOD", SOULFOOD);
        v("SIZE", SIZE);
        v("FLYING", FLYING);
        v("DECKs", DECKs);
        v("LV", LV);
        v("MAXHP", MAXHP);
        v("HP", HP);
        v("MAXSP", MAXSP);
        v("SP", SP);
        v("MAXBS", MAXBS);
        v("BS", BS);
        v("DP", DP);
        v("ABI_SLOT", ABI_SLOT);
        v("ABI_SLOTX", ABI_SLOTX);
        v("ALT_COOLTIME_MINUTE", ALT_COOLTIME_MINUTE);
        v("ALT_COUNT", ALT_COUNT);
        v("MAXITEM", MAXITEM);
        v("STARTHAND", STARTHAND);
        v("RECIVEHAND", RECIVEHAND);
        v("MAXHAND", MAXHAND);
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
        v("WEAPON_M", WEAPON_M);
        v("WEAPON_S", WEAPON_S);
        v("ARMOR_A", ARMOR_A);
        v("ARMOR_B", ARMOR_B);
        v("ACCE_1", ACCE_1);
        v("ACCE_2", ACCE_2);
        v("ACCE_3", ACCE_3);
        v("ACCE_4", ACCE_4);
        v("SOUL_1", SOUL_1);
        v("SOUL_2", SOUL_2);
        v("UNION_1", UNION_1);
        v("UNION_2", UNION_2);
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
        v("HPX", HPX);
        v("SPX", SPX);
        v("SPhealX", SPhealX);
        v("HATEX", HATEX);
        v("ATKX", ATKX);
        v("DEFX", DEFX);
        v("PSYX", PSYX);
        v("TECX", TECX);
        v("SPDX", SPDX);
        v("LUKX", LUKX);
        v("ELEMFX_ATK", ELEMFX_ATK);
        v("ELEMIX_ATK", ELEMIX_ATK);
        v("ELEMVX_ATK", ELEMVX_ATK);
        v("ELEMWX_ATK", ELEMWX_ATK);
        v("ELEMGX_ATK", ELEMGX_ATK);
        v("ELEMLX_ATK", ELEMLX_ATK);
        v("ELEMDX_ATK", ELEMDX_ATK);
        v("ELEMHX_ATK", ELEMHX_ATK);
        v("ELEMFX_DEF", ELEMFX_DEF);
        v("ELEMIX_DEF", ELEMIX_DEF);
        v("ELEMVX_DEF", ELEMVX_DEF);
        v("ELEMWX_DEF", ELEMWX_DEF);
        v("ELEMGX_DEF", ELEMGX_DEF);
        v("ELEMLX_DEF", ELEMLX_DEF);
        v("ELEMDX_DEF", ELEMDX_DEF);
        v("ELEMHX_DEF", ELEMHX_DEF);
        v("WEAKCRUSHs", WEAKCRUSHs);
        v("WEAKELEMENTs", WEAKELEMENTs);
        v("WEAKSTATEs", WEAKSTATEs);
        // The line pools; on ID 8, TALK_ITEM_MEDIC is the enemy defeat log and a non-empty TALK_ITEM_MEDIC_NO
        // turns screen effects off.
        BattleTalkLines::Fields(v);
        v("EPOS", EPOS);
        v("BATTLEPOS", BATTLEPOS);
        v("DEATH", DEATH);
        v("DROP_ITEM_N", DROP_ITEM_N);
        v("DROP_ITEM_R", DROP_ITEM_R);
        v("DROP_ITEM_SR", DROP_ITEM_SR);
        v("DROP_ITEM_UR", DROP_ITEM_UR);
        v("DROP_YEN", DROP_YEN);
        v("DROP_EXP", DROP_EXP);
        v("DROP_SF", DROP_SF);
        v("SHADOWMATH", SHADOWMATH);
        v("SHADOWWIDTH", SHADOWWIDTH);
        v("POSADJUSTY", POSADJUSTY);
        v("ENEMYBEHAVIORs", ENEMYBEHAVIORs);
        v("ENEMY_LINK_DEATH_FLG", ENEMY_LINK_DEATH_FLG);
    }
};
