#pragma once
// The selection marker: it sits on the selected icon and, once the map has panned there, types the event's name,
// its place and "TAP TO ENTER" beside it, with a line and a pointing arrow.
#include <string>
#include <vector>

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
    // The plate is drawn at the view's scale whatever the marker's, so its letters keep 14 px on the phone:
    // the name a little larger than the two rows under it.
    static constexpr int kNameSize = 32, kRowSize = 30;
    static constexpr float kPlatePad = 8, kRowsMaxWidth = 520, kRowsMinWidth = 160, kRowGap = 24;
    CaptionPlace place;
    // Measures the plate's shapes for the event's three rows at the view's scale and returns their sizes in
    // view units, the one preferred first; the marker is drawn at `markerScale`. The name takes a second line
    // rather than a plate past the widest.
    std::vector<Vector2> FitPlate(const EV::Event& ev, float markerScale);
    // Lays the line, the plate in its shape and the arrow out at `p` (in view units) beside the icon.
    void SetSide(const CaptionPlace& p);

private:
    struct RowBox {
        Vector2 at, size;
    };
    struct PlateShape {
        Vector2 size;
        RowBox name, place, tap;
    };
    std::vector<PlateShape> shapes_;                                              // measured by FitPlate
    Vector2 plate_{kRowsMinWidth + 2 * kPlatePad, 3 * kRowSize + 2 * kPlatePad};  // in view units
    void LayPlate(const PlateShape& shape);
    float markerScale_ = 1;
    struct Rows {
        std::string name, place, tap;
    };
    Rows RowsOf(const EV::Event& ev) const;
    Vector2 Direction() const { return CaptionDirection(place.side); }
    // The arrow `reach` units from the icon's centre towards the caption.
    void PlaceArrow(float reach);
    Routine Line();
    Routine Description();
};

// The marker template "EventSelect", registered once.
void RegisterEventSelectTemplate();
