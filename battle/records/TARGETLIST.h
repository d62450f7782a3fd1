#pragma once
// One live actor as a candidate target, rebuilt by the director's live-target refresh.
struct TARGETLIST {
    int SEQ = 0;  // the actor's PARTYSEQ
    int HP = 0;
    float HPper = 0.0f;  // HP / (MAXHP + HPX)
    float HATE = 0.0f;   // Status.HATE times a uniform float in [0.8, 1.2]
    float POSX = 0.0f;   // an enemy's local x; 0 for the party
};
