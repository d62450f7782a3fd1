#pragma once
// The selection marker: it sits on the selected icon and, once the map has panned there, types the event's name,
// its place and "TAP TO ENTER" beside it, with a line and a pointing arrow.
#include "engine/scene/Behaviour.h"
#include "world/records/Event.h"

class Text;

class IconSelectManager : public Behaviour {
public:
    Ref<Text> UiNAME, UiADDRESS, UiDISCRIPTION;
    Ref<GameObject> UiLINE, UiDISCRIPTIONBASE;  // each grows from 0 to 1 (a filled image)
    Ref<GameObject> UiALLOW, UiUPALLOW, UiDOWNALLOW;
    Ref<GameObject> UiNEW;
    Ref<GameObject> SELECTEVENT;  // the selected icon
    EV::Event CurrentEV;
    Ref<GameObject> GameManager;

    void Awake() override;
    void Clear();
    void SetData(const EV::Event& ev);
    void SetIcon() {}

private:
    Routine Line();
    Routine Description();
};

// The marker template "EventSelect", registered once.
void RegisterEventSelectTemplate();
