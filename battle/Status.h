#pragma once
// The battle state of one actor, a component on every party and enemy actor for the length of a battle.
// Creation gives it a fresh blank character record and runs ClearTemp, so a new Status has SELECT 1,
// MAXBREAK 0, BREAKINTERVAL 2 and BATTLEPOS_LIVE at slot PT_ONLY.
#include <memory>
#include <string>
#include <vector>

#include "battle/records/BUFFDEBUFF.h"
#include "battle/records/CData.h"
#include "battle/records/CharaData.h"
#include "battle/records/Pos.h"
#include "battle/records/SPOWData.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class Status : public Behaviour {
public:
    std::shared_ptr<CData> charaData;  // the actor's record; a party member's is the save record's own
    Ref<GameObject> BCUI;              // the actor's character card
    Ref<GameObject> SHADOW;
    float TmpSyncRate = 0.0f;                       // sync-rate gain earned in this battle
    std::vector<SPOWData> TMPDECKs;                 // the draw pile; index 0 is the top
    std::vector<Ref<GameObject>> SPPREFABs;         // the cards in hand, in slot order
    std::vector<Ref<GameObject>> DEBUFF_SPPREFABs;  // debuff cards put in the hand by bad states
    std::string SPRITE;                             // carried only
    Vector3 BATTLEPOS_LIVE;                         // home position, returned to after acting
    Vector3 TARGETENEMY;
    Vector3 TARGETENEMYPOS;
    bool RELOADFLG = false;  // a deck reload is pending
    int SELECT = 1;          // action points per turn
    int SELECTADD = 0;       // action points earned this turn
    int SELECTED = 0;        // action points used by the selected cards
    int RECIVEHANDADD = 0;   // extra cards at the next refill
    int BREAK = 0;
    int MAXBREAK = 10;
    int BREAKINTERVAL = 2;  // turns a break lasts
    int BREAKTURN = 0;      // turns spent broken
    std::vector<CharaData::ESTATE> ESTATEs;
    float ACTSEQ = 0.0f;
    Ref<GameObject> UNIONINFO;  // the union-info widget attached to the actor
    float HATE = 0.0f;          // how much the enemies prefer this actor as a target
    bool REINFORCE = false;
    bool OVERCLOCK = false;
    std::vector<CharaData::BUFFDEBUFF> BUFFDEBUFFs;
    int ADD_AWAKEDEBUFF = 0;  // debuff cards to add when the first hand is dealt
    bool SBBONUS_FLG = false;
    bool AWAKEAP_FLG = false;  // the battle-start passive's extra action point is in force
    Pos pos;
    bool FRONG_FLG = false;  // an enemy drawn in front while it moves onto a target
    int SEQ = 0;             // an enemy's sheet row SEQ; keys the defeat log

    Status();

    // Resets the per-battle state; the record, the card, the shadow, the sprite, the buffs, FRONG_FLG, SEQ
    // and TmpSyncRate are left as they are.
    void ClearTemp();
};
