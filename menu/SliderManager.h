#pragma once
// Alert colouring of a bar (the party cards' HP bars, the battle cards, equipment changes): below
// ALERTLINE the fill takes the alert colour, below ALERTLINE2 it also blinks.
#include "engine/scene/Behaviour.h"

class Blinker;
class GameManager;
class Image;
class Slider;

class SliderManager : public Behaviour {
public:
    Ref<Image> sliderFill;  // carries the blinking component
    Ref<Slider> slider;
    bool ALERTFLG = false;
    float ALERTLINE = 0.4f;
    float ALERTLINE2 = 0.3f;
    Ref<::GameManager> GameManager;

    void Awake() override;
    void OnChange();
};
