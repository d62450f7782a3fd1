#pragma once
// One entry of a selectable list: in the town, an event of the map's list (a tap on it is a first tap on its
// icon); in a dungeon, a touchable object of the room (a tap on it touches the object).
#include "engine/scene/Behaviour.h"

class Text;
class Image;

class SelectableUiManager : public Behaviour {
public:
    int INDEX = 0;  // from 1, in list order
    bool NEW_FLG = false;
    Ref<GameObject> UiSELECTABLELAMP;  // blinks while NEW
    Ref<Text> UiTITLE, UiNAME, UiCATEGORY;
    Ref<GameObject> UiCHECKBOX, UiCHECK;
    Ref<GameObject> ICON;        // an own small icon, or none
    Ref<GameObject> OBJCTSTORY;  // the town icon it stands for
    Ref<GameObject> OBJCT;       // the room object it stands for
    Ref<Image> Base;             // the highlight

    // The lamp blinks exactly while the entry is new.
    void SetNew(bool isNew);
    // Shows the entry selected or not.
    void Select(bool on);
    // The entry's tap.
    void Touch();
    // The room-object entry: fades in, shows itself selected or not, shows its tick once opened.
    void Show();
    void SwitchSelect(bool flg);
    void Opend();
};

// The entry template "SelectableEventUI", registered once.
void RegisterSelectableEventUITemplate();
// The room-object entry template "SelectableRoomObjectUI", registered once.
void RegisterSelectableRoomObjectUITemplate();
