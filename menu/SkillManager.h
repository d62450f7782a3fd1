#pragma once
// One row of the storage screen's skill list: a skill type, its rank and the points it needs.
#include "cards/records/ESKILLTYPE.h"
#include "engine/scene/Behaviour.h"

class Text;

class SkillManager : public Behaviour {
public:
    ESKILLTYPE eSKILLTYPE = ESKILLTYPE::NO;
    int SkilNecPoint = 0;
    Ref<Text> UiRANK, UiPOINT, UiPOINT_NEC;
    Ref<GameObject> UiBASE, UiBASE_NEC;

    // The texts start empty and the needed-point base hidden.
    void Awake() override;
};

// The skill row template "SkillRow".
Ref<GameObject> MakeSkillRow();
