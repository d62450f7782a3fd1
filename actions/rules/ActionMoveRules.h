#pragma once
// How an acting actor moves for its next card: the party member's move rules at each action event, the
// opening move of its action, the kind of an enemy's move, the dash times and the y offset of an enemy
// target by its size.
#include "battle/records/CharaData.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"

// The facts the party move rules read at an action event.
struct PartyMoveFacts {
    bool GoDashFlg = false;       // the member has dashed in this action
    bool TargetChange = false;    // its enemy target was replaced
    bool PartyAttackFlg = false;  // it stands beside an ally it stepped to
    bool petrified = false;       // the current card
    bool enemySide = false;       // the current card aims at the enemies
    bool end = false;             // the current card is the END marker
    bool cardOut = false;         // the current card's Out
    bool componentOut = false;    // Out of the card whose hit phase began last
    bool targetIsSelf = false;    // a party-side target that is the member itself
};

enum class PartyMove {
    None,        // the hit phase starts at once
    ReApproach,  // a short move onto the replaced enemy target
    AllyStep,    // over to an ally
    StepHome,    // back beside its own place
    Dash,        // the run at an enemy
};

enum class OpeningMove { AllyStep, Dash, ShortStep };

enum class EnemyMove {
    None,   // a bad-status card: the hit starts after 0.2 s
    Other,  // an OTHER-type enemy only plays its attack
    Jump,   // leaps onto the target
    Swoop,  // a curve through the target and back
    Hop,    // a small hop in place
};

class ActionMoveRules {
public:
    // The first matching of the seven rules (numbered 1 to 7) and its move.
    static int PartyRule(const PartyMoveFacts& f);
    static PartyMove PartyMoveOf(int rule);

    // The opening move of `Go` (the END card makes none).
    static OpeningMove Opening(bool partySide, bool cardOut, bool petrified, bool targetIsSelf);
    // Seconds of a run at a target: |target x + own world x| x k.
    static float DashSeconds(float targetX, float worldX, float k);
    // k of the opening dash: soul drive 0.0008, a linked follow-up 0.001, else 0.0012.
    static float OpeningDashFactor(bool SDFLG, bool LINKD);
    // k of a dash at an action event: 0.0008 in soul drive or after an ally step, else 0.0014.
    static float EventDashFactor(bool SDFLG, bool PartyAttackFlg);

    static EnemyMove EnemyMoveOf(ESPSTATUS status, bool jobOther, ESPID kind, bool cardOut, bool cardSelf);
    static bool IsJumpAttack(ESPID kind);

    // The y offset added to an enemy target's place by its size.
    static float GetTargetYAdjust(CharaData::ESIZE eSIZE);
};
