#pragma once
// A weakness icon (enemy info panel, enemy library): the icon dims for no weakness and carries an
// arrow or a cross for resistances, voids and weaknesses.
#include "battle/records/CharaData.h"
#include "engine/scene/Behaviour.h"

class WRIIconManager : public Behaviour {
public:
    Ref<GameObject> VolumeIcon;  // the mark's text
    Ref<GameObject> GameManager;
    void Awake() override;
    void SetIcon(CharaData::EWEAK weak);
};
