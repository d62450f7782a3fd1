/*
 * Decides movement from plain facts and changes no state, so the same input gives the same move.
 * At an action event PartyRule reduces the facts to a rule number and PartyMoveOf turns that
 * number into a move; the two must be edited together, because the number is their only link.
 * Opening settles a party member's first move and EnemyMoveOf an enemy's, while the factor
 * functions supply the `k` that DashSeconds multiplies.
 */
#include "actions/rules/ActionMoveRules.h"

#include <cmath>

// The order of the tests is part of the rules: each one relies on the earlier ones having failed.
// With GoDashFlg set, an enemy card that is Out stops at rule 3 and never reaches rule 6.
int ActionMoveRules::PartyRule(const PartyMoveFacts& f) {
    if (!f.GoDashFlg && f.petrified) return 1;
    if (f.GoDashFlg && f.TargetChange && f.enemySide && !f.end && !f.cardOut) return 2;
    if (f.GoDashFlg && !f.end && f.cardOut) return 3;
    const bool partyTarget = !f.enemySide;
    if (partyTarget && !f.componentOut && !f.targetIsSelf && !f.end) return 4;
    if (partyTarget && !f.componentOut && f.targetIsSelf && f.PartyAttackFlg && !f.end) return 5;
    if (f.GoDashFlg || partyTarget || f.cardOut || f.end) return 6;
    // What is left here is a member that has not dashed, is not petrified, and has an enemy-side
    // card that is neither Out nor END.
    return 7;
}

PartyMove ActionMoveRules::PartyMoveOf(int rule) {
    switch (rule) {
        case 2:
            return PartyMove::ReApproach;
        case 4:
            return PartyMove::AllyStep;
        case 5:
            return PartyMove::StepHome;
        case 7:
            return PartyMove::Dash;
        // Rules 1, 3 and 6 land here: they differ in their reason but none moves the member.
        default:
            return PartyMove::None;
    }
}

OpeningMove ActionMoveRules::Opening(bool partySide, bool cardOut, bool petrified, bool targetIsSelf) {
    if (partySide && !cardOut && !petrified && !targetIsSelf) return OpeningMove::AllyStep;
    if (!partySide && !petrified && !cardOut) return OpeningMove::Dash;
    return OpeningMove::ShortStep;
}

// The two x values are added, not subtracted: 300 and 200 with k 0.001 give 0.5 seconds. fabs
// makes the side of the field irrelevant.
float ActionMoveRules::DashSeconds(float targetX, float worldX, float k) { return std::fabs(targetX + worldX) * k; }

float ActionMoveRules::OpeningDashFactor(bool SDFLG, bool LINKD) {
    if (SDFLG) return 0.0008f;
    return LINKD ? 0.001f : 0.0012f;
}

float ActionMoveRules::EventDashFactor(bool SDFLG, bool PartyAttackFlg) {
    return SDFLG || PartyAttackFlg ? 0.0008f : 0.0014f;
}

bool ActionMoveRules::IsJumpAttack(ESPID kind) {
    switch (kind) {
        case ESPID::DIVEIMPACT:
        case ESPID::THUNDERKICK:
        case ESPID::RYUSEIKYAKU:
        case ESPID::BSHAKE:
        case ESPID::SAVAGEDIVE:
        case ESPID::GRNDIMPACT:
            return true;
        default:
            return false;
    }
}

// Earlier tests win: a jump card still leaps when it is Out or aimed at the enemy itself, but an
// OTHER-type enemy never leaps.
EnemyMove ActionMoveRules::EnemyMoveOf(ESPSTATUS status, bool jobOther, ESPID kind, bool cardOut, bool cardSelf) {
    if (status == ESPSTATUS::OTD) return EnemyMove::None;
    if (jobOther) return EnemyMove::Other;
    if (IsJumpAttack(kind)) return EnemyMove::Jump;
    if (!cardOut && !cardSelf) return EnemyMove::Swoop;
    return EnemyMove::Hop;
}

float ActionMoveRules::GetTargetYAdjust(CharaData::ESIZE eSIZE) {
    switch (eSIZE) {
        case CharaData::ESIZE::SS:
            return 45;
        case CharaData::ESIZE::S:
        case CharaData::ESIZE::M:
            return -20;
        case CharaData::ESIZE::L:
            return 5;
        case CharaData::ESIZE::LL:
            return -25;
        case CharaData::ESIZE::XL:
            return 0;
        case CharaData::ESIZE::OBJ:
            return 5;
        default:
            return 0;
    }
}
