#pragma once
// One stat label: a caption and a value (or weakness marks), coloured by where the stat comes from. Used by
// the party cards, the status sheet, the item descriptions and the enemy library.
#include "engine/scene/Behaviour.h"
#include "menu/records/StatusData.h"

class GameManager;
class Image;
class Text;

class StatusLabelManager : public Behaviour {
public:
    Ref<Text> UiType, UiData;
    Ref<Image> Base;
    Ref<::GameManager> GameManager;

    void Awake() override;
    void SetData(const IBUTTON::StatusData& sd);
};

// The label template "StatusLabel": a row with the caption on the left and the value on the right.
Ref<GameObject> MakeStatusLabel();

// Takes every child of `parent` out of the layout at once and destroys it.
void ClearChildren(const Ref<GameObject>& parent);
