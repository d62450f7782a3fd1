#pragma once
// One credit caption (template "Credit", tagged "credit"): a title and a line that type themselves in while
// the caption fades in and drifts, then fade out. The caption stays, transparent, until its roll ends.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class Text;

class CreditManager : public Behaviour {
public:
    Ref<Text> UiTITLE, UiSCRIPT;

    // The opening's caption types its title over wait / 3 s, the ending's over wait / 5 s; both type the
    // line over wait / 4 s. endpos is a local position.
    void Show(std::string title, std::string script, float wait, bool move, Vector3 endpos);
    void ShowEnd(std::string title, std::string script, float wait, bool move, Vector3 endpos);
    Routine fade(float wait, bool move, Vector3 endpos);

private:
    void Roll(std::string title, std::string script, float titleTime, float wait, bool move, Vector3 endpos);
};

Ref<GameObject> MakeCreditCaption();
