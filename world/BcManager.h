#pragma once
// The stage backdrop on the root of an event's copy. Declared so far: its link back to the director, the
// three layers a camera pan moves, and the layer operations the cut scenes call.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class BcManager : public Behaviour {
public:
    Ref<GameObject> BattleManager;  // the director's object inside the copy
    Ref<GameObject> BGF, BGB, BGB_1;

    void ChangeBG(int bgbnumber, std::string sprite, Color color, bool automove, float speed, bool first,
                  bool diffuseflg, bool bgbhideflg, bool nochangebg, bool owzero, bool forcediffuseflg);
    void ChangeBGB_Clear(int bgbnumber);
    void Go(float wait);
    void Stop(float wait);
    void SetExpress();
    void ChangeMaterial(bool flg);
};
