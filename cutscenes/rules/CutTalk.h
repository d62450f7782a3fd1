#pragma once
// One line of a cut for BattleManager::SetTalk, by name: who speaks (a character, a prop or effect by an id
// of 1000 or more, else an enemy), the balloon, and how the cut goes on after it.
#include <string>

#include "battle/records/ENEMYID.h"
#include "cutscenes/records/ETALKFUKIDASHITYPE.h"

struct CutTalk {
    std::string TARKNAME;  // shown by nothing here
    std::string SCRIPT;    // the line, already translated
    float DURATION = 0;    // the previous balloon fades over this; 0 removes it at once
    bool CHARAFLG = false;
    int CHARAID = 0;
    CUT::ETALKFUKIDASHITYPE FUKIDASHITYPE = CUT::ETALKFUKIDASHITYPE::NORMAL;
    float FUKIDASHIADDJUST_X = 0;
    float FUKIDASHIADDJUST_Y = 0;
    bool MainCharaFLG = false;
    ::ENEMYID ENEMYID = ::ENEMYID::NONE;
    bool FLIP = false;
    float DURATION_SUB = 0;             // with an auto-next time: the new balloon fades over this
    float WAITBUTTONDURATION = 0;       // no effect here
    float WAITANDAUTONEXTDURATION = 0;  // 0: wait for a tap; else go on by itself after this
    bool STAYFLG = false;
    std::string trigger;
};
