#pragma once
// One talk balloon. Declared so far: what a cut's talk step needs; the balloon shapes, their sizes per text
// and the typing come with the balloons themselves (until then the line shows whole at once).
#include <string>

#include "cutscenes/records/ETALKFUKIDASHITYPE.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class FukidashiManager : public Behaviour {
public:
    bool StayFLG = false;  // the balloon stays over the next tap
    Ref<Text> NAME;        // the speaker's name
    Ref<Text> MESSAGE;     // the line
    Ref<::Canvas> Canvas;  // the balloon's own canvas (sorting order)

    // The balloon kind that fits the line.
    CUT::ETALKFUKIDASHITYPE CheckSize(const std::string& script, CUT::ETALKFUKIDASHITYPE type) const;
    void SetSprite(CUT::ETALKFUKIDASHITYPE type, bool flip);
    Routine StartWaitTalk(std::string name, std::string script, float wait, bool flip, bool flg);
    // Fades the balloon out over `wait` s and removes it.
    Routine FadeAndSelfDestruct(float wait);
};
