#pragma once
// The lines a character may say at each battle moment, one pool per moment. Shared by the character record
// and the translated battle talk; each stores the pools among its own fields, under these names, in this order.
#include <string>
#include <vector>

struct BattleTalkLines {
    std::vector<std::string> TALK_BATTLE_READYs;
    std::vector<std::string> TALK_BATTLE_READYBOSSs;
    std::vector<std::string> TALK_BATTLE_ATTACKs;
    std::vector<std::string> TALK_BATTLE_SUPPORTs;
    std::vector<std::string> TALK_BATTLE_SUPPORTHXs;
    std::vector<std::string> TALK_BATTLE_DAMAGEs;
    std::vector<std::string> TALK_BATTLE_COOLs;
    std::vector<std::string> TALK_BATTLE_DEATHs;
    std::vector<std::string> TALK_BATTLE_FINISHs;
    std::vector<std::string> TALK_BATTLE_WINs;
    std::vector<std::string> TALK_BATTLE_SELFs;
    std::vector<std::string> TALK_BATTLE_UNIONSTARTs;
    std::vector<std::string> TALK_BATTLE_LVUPs;
    std::vector<std::string> TALK_ALTANATEs;
    std::vector<std::string> TALK_ALTANATE_RETURNs;
    std::vector<std::string> TALK_ITEM_FOOD_NO;
    std::vector<std::string> TALK_ITEM_MEDIC;
    std::vector<std::string> TALK_ITEM_MEDIC_NO;
    std::vector<std::string> TALK_BATTLE_LINKs;
    std::vector<std::string> TALK_BATTLE_LINKDs;

    // Called from the owner's Fields at the pools' place, so the stored record stays flat.
    template <class V>
    void Fields(V& v) {
        v("TALK_BATTLE_READYs", TALK_BATTLE_READYs);
        v("TALK_BATTLE_READYBOSSs", TALK_BATTLE_READYBOSSs);
        v("TALK_BATTLE_ATTACKs", TALK_BATTLE_ATTACKs);
        v("TALK_BATTLE_SUPPORTs", TALK_BATTLE_SUPPORTs);
        v("TALK_BATTLE_SUPPORTHXs", TALK_BATTLE_SUPPORTHXs);
        v("TALK_BATTLE_DAMAGEs", TALK_BATTLE_DAMAGEs);
        v("TALK_BATTLE_COOLs", TALK_BATTLE_COOLs);
        v("TALK_BATTLE_DEATHs", TALK_BATTLE_DEATHs);
        v("TALK_BATTLE_FINISHs", TALK_BATTLE_FINISHs);
        v("TALK_BATTLE_WINs", TALK_BATTLE_WINs);
        v("TALK_BATTLE_SELFs", TALK_BATTLE_SELFs);
        v("TALK_BATTLE_UNIONSTARTs", TALK_BATTLE_UNIONSTARTs);
        v("TALK_BATTLE_LVUPs", TALK_BATTLE_LVUPs);
        v("TALK_ALTANATEs", TALK_ALTANATEs);
        v("TALK_ALTANATE_RETURNs", TALK_ALTANATE_RETURNs);
        v("TALK_ITEM_FOOD_NO", TALK_ITEM_FOOD_NO);
        v("TALK_ITEM_MEDIC", TALK_ITEM_MEDIC);
        v("TALK_ITEM_MEDIC_NO", TALK_ITEM_MEDIC_NO);
        v("TALK_BATTLE_LINKs", TALK_BATTLE_LINKs);
        v("TALK_BATTLE_LINKDs", TALK_BATTLE_LINKDs);
    }
};
