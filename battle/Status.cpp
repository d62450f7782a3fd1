#include "battle/Status.h"

Status::Status() : charaData(std::make_shared<CData>()) { ClearTemp(); }

void Status::ClearTemp() {
    TMPDECKs.clear();
    SPPREFABs.clear();
    DEBUFF_SPPREFABs.clear();

    // The stage table has no state, so a fresh one is the party hub's table.
    pos = Pos();
    BATTLEPOS_LIVE = pos.GetPOS(EPOS::PT_ONLY, false);

    SELECT = 1;
    REINFORCE = false;
    OVERCLOCK = false;
    SBBONUS_FLG = false;
    AWAKEAP_FLG = false;
    RELOADFLG = false;
    TARGETENEMY = Vector3::zero();
    TARGETENEMYPOS = Vector3::zero();

    RECIVEHANDADD = 0;
    BREAK = 0;
    SELECTADD = 0;
    SELECTED = 0;
    MAXBREAK = 0;
    BREAKINTERVAL = 2;
    BREAKTURN = 0;

    ESTATEs.clear();
    ACTSEQ = 0.0f;
    if (UNIONINFO) Destroy(UNIONINFO);
    HATE = 0.0f;
    ADD_AWAKEDEBUFF = 0;
}
