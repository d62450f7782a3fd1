#pragma once
// The town's selected-event panel on the object "EventData": the event last selected, its name, and the
// arrows that step through the map's icons. A tap on an armed icon runs the panel's event.
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "world/records/Event.h"

class Text;
class AudioSource;

class EventManager : public Behaviour {
public:
    std::optional<EV::Event> EVdata;  // the event shown
    int EventID = 0;
    Ref<GameObject> SELECTEVENT;  // the icon it belongs to
    Ref<Text> Name, Category;
    Ref<AudioSource> audioSource;
    AudioClipPtr NPSE;      // the arrows' step sound
    bool ReadyFlg = false;  // a selected event is armed for execution
    Ref<GameObject> GameManager, CityManager, MainManager;

    void Awake() override;
    void SetData(const EV::Event& ev, Ref<GameObject> icon);
    void SetData();
    // Asks to run the panel's event (the armed icon's second tap).
    void TouchEvent();
    void TouchNext();
    void TouchPrev();
    // The menu's shared select button: the battle's commit, or saving from the town or a dungeon.
    void TouchSelect();

private:
    void PlayStep();
};
