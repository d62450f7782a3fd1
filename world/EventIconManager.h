#pragma once
// One event's icon on the town map. A first tap selects and arms it (its pictures, its list entry, the panel);
// a tap on the armed icon asks to run the panel's event. The templates (Event_Ex, Event_Item, ...) differ by
// their colour and mark only.
#include "engine/scene/Behaviour.h"
#include "world/records/Event.h"

class Image;
class Blinker;

class EventIconManager : public Behaviour {
public:
    EV::Event EVdata;        // the event it stands for (a copy: the map is rebuilt, the icon with it)
    bool READY_FLG = false;  // armed: the next tap runs it
    bool ActiveFlg = false;  // takes a first tap (off while the map pans to another icon)
    bool NEW_FLG = false;
    Ref<GameObject> NEWFX;         // the "new" mark
    Ref<GameObject> SELECTABLEUI;  // its list entry
    Ref<GameObject> BUTTON;
    Ref<GameObject> CityManager, EventData;
    Ref<Image> IconImage;  // tinted by the selection
    Ref<Blinker> blinker;

    void Awake() override;
    // Takes the event; the new mark shows exactly when NEW_FLG is set.
    void SetEvent(const EV::Event& ev);
    // The icon's button calls it with (false, true), its list entry with (true, true).
    void TouchEvent(bool ScrollTouch, bool selectseflg);
    void SetTint(const Color& color);
    void SetBlink(bool on);
};

// The icon templates, registered once: one per icon kind the town map shows.
void RegisterEventIconTemplates();
