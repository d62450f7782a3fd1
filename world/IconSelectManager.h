#pragma once
// The selection marker: it sits on the selected icon and, once the map has panned there, types the event's name,
// its place and "TAP TO ENTER" beside it, with a line and a pointing arrow.
#include "engine/core/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "world/records/Event.h"
#include "world/rules/CaptionSide.h"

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

    // The caption's layout in the marker's units: the line leaves the frame's edge, the plate follows it.
    static constexpr float kFrameEdge = 60, kLineLength = 20;
    static constexpr Vector2 kPlate{220, 110};
    CaptionSide side = CaptionSide::Right;
    // Lays the line, the plate and the arrow out on `s` of the icon.
    void SetSide(CaptionSide s);

private:
    Vector2 Direction() const { return CaptionDirection(side); }
    // The arrow `reach` units from the icon's centre towards the caption.
    void PlaceArrow(float reach);
    Routine Line();
    Routine Description();
};

// The marker template "EventSelect", registered once.
void RegisterEventSelectTemplate();
