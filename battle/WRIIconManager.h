#pragma once
// A weakness icon (enemy info panel, enemy library): the icon dims for no weakness and carries an
// arrow or a cross for resistances, voids and weaknesses.
#include <string>

#include "battle/records/CharaData.h"
#include "engine/scene/Behaviour.h"

class WRIIconManager : public Behaviour {
public:
    Ref<GameObject> VolumeIcon;  // the mark's text
    Ref<GameObject> Letter;      // the element's initial, standing in for the icon's art
    std::string letterWord;      // that initial's word, looked up in the player's language each time the icon is set
    Ref<GameObject> GameManager;
    void Awake() override;
    void SetIcon(CharaData::EWEAK weak);
    // The initial's word in the player's language.
    void ShowLetter();
};
