/*
 * Builds a card's working record, Data, from its kind's table record and the overrides the card
 * carries. The speed type, range and target flags are settled first, since the action name and
 * effects depend on the speed type. On a change of kind the settled values are written back to the
 * card; on a plain fill the card's stored speed type and flags are applied to Data instead.
 */
#include "cards/rules/CardWorkingCopy.h"

#include <utility>

#include "cards/records/CardKindGroups.h"

void FillWorkingCopy(const SoulPanel& r, std::string name, bool owchange, bool abiflg, CardOverrides& card,
                     SoulPanel& Data) {
    Data.SPID = card.eSPID;
    Data.SKILLTYPE = r.SKILLTYPE;
    Data.SPID_EXCHANGE = r.SPID_EXCHANGE;
    Data.NAME = std::move(name);
    Data.ESPSTATUS = r.ESPSTATUS;
    Data.Range = r.Range;
    Data.Out = r.Out;
    Data.ELEMNT = r.ELEMNT;
    Data.ENEMYARTSFXFLG = r.ENEMYARTSFXFLG;
    Data.EDAMGETYPE = r.EDAMGETYPE;
    Data.KIND = r.KIND;
    Data.EFXPOS = r.EFXPOS;
    Data.FXSIZE = r.FXSIZE;
    Data.COST = r.COST;
    Data.STATE = r.STATE;
    Data.ENEMYMAG = r.ENEMYMAG;
    Data.TURN = r.TURN;
    Data.BREAK = r.BREAK;
    Data.FORCEPARTYTARGET = r.FORCEPARTYTARGET;
    Data.FORCEENEMYTARGET = r.FORCEENEMYTARGET;
    Data.FORCESELFTARGET = r.FORCESELFTARGET;
    Data.SE = r.SE;
    Data.Effect = r.Effect;
    Data.Effect_RangeEnemey = r.Effect_RangeEnemey;
    Data.ACT = r.ACT;
    Data.FXs = r.FXs;
    Data.Wise = r.Wise;

    Data.LV = card.OwLv;
    Data.VALUE = r.VALUE;
    // Halved before OWValue is stored below, so on a change of kind the card remembers the halved
    // value.
    if (abiflg && CardKindGroups::IsAbilityValueCard(card.eSPID)) Data.VALUE = r.VALUE / 2;

    // Speed type: an item's change keeps the card's own type, except where the new kind insists.
    if (!owchange) {
        Data.SPTYPE = r.SPTYPE;
    } else if (card.eSPID == ESPID::HEAL) {
        Data.SPTYPE = ESPTYPE::NORMAL;
    } else if (r.ONLYNORMAL) {
        // When neither case is met, Data keeps the speed type of its previous fill, so a change of
        // kind needs a Data that was filled before.
        Data.SPTYPE = r.SPTYPE;
    }
    if (Data.KIND == KIND::BUF) Data.SPTYPE = r.SPTYPE;

    Data.Self = r.Self;

    if (owchange) {
        card.OWValue = Data.VALUE;
        card.OwSPTYPE = Data.SPTYPE;
        card.OWRange = Data.Range;
        card.OWWise = Data.Wise;
        card.OWSelf = Data.Self;
    } else {
        Data.SPTYPE = card.OwSPTYPE;
        if (Data.KIND == KIND::BUF) Data.SPTYPE = ESPTYPE::NORMAL;
        // These overrides can only switch a flag on: a false one leaves the record's value.
        if (card.OWRange) Data.Range = true;
        if (card.OWWise) Data.Wise = true;
        if (card.OWSelf) Data.Self = true;
    }

    // The suffix lands on a fresh copy of r.ACT, so repeated fills don't pile up letters. The flag
    // is read as it stood before this call, since a union kind raises it further down.
    if (!card.blnUNION) {
        if (Data.SPTYPE == ESPTYPE::QUICK) {
            Data.ACT += "Q";
            Data.FXs = r.FXQUICKs;
        } else if (Data.SPTYPE == ESPTYPE::HEAVY) {
            Data.ACT += "H";
            Data.FXs = r.FXHEAVYs;
        }
    }

    Data.MsgWaitDuration = r.MsgWaitDuration;
    Data.MsgLoop = r.MsgLoop;
    Data.TotalHit = r.TotalHit;
    Data.TotalMag = r.TotalMag;
    Data.HATE = r.HATE;
    Data.ENEMYEFFECTWAIT = r.ENEMYEFFECTWAIT;
    Data.CRUSH = r.CRUSH;
    Data.CRACKTYPE = r.CRACKTYPE;
    Data.HitStopFlg = r.HitStopFlg;
    Data.JumpFlg = r.JumpFlg;
    Data.JumpY = r.JumpY;
    Data.JumpDuration = r.JumpDuration;
    Data.RotateFlg = r.RotateFlg;
    Data.RotateZ = r.RotateZ;
    Data.RotateDuration = r.RotateDuration;
    Data.ShakeFlg = r.ShakeFlg;
    Data.ShakeStrentgh = r.ShakeStrentgh;
    Data.ShakeVibration = r.ShakeVibration;
    Data.ShakeDuration = r.ShakeDuration;
    Data.Mag = r.Mag;
    Data.FXEXs = r.FXEXs;
    Data.UNIONFLG = r.UNIONFLG;
    Data.UNIONELEMENT = r.UNIONELEMENT;

    if (card.BcharaFLG && r.UNIONFLG) card.blnUNION = true;
    if (CardKindGroups::IsAlternateFormArt(card.eSPID)) card.ALT_FLG = true;
}
