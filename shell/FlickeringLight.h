#pragma once
// The flicker of the title light: its range wanders smoothly between _rangeMin and _rangeMax, with a
// faster, smaller ripple on top. The shell switches it on and off with the title.
#include <optional>

#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"
#include "shell/PerlinNoiseGenerator.h"

class FlickeringLight : public Behaviour {
public:
    float _rangeMin = 1;
    float _rangeMax = 2;
    float _rateOfChange = 1;
    Ref<::Light> _light;
    std::optional<PerlinNoiseGenerator> _bigNoiseGenerator;
    std::optional<PerlinNoiseGenerator> _smallNoiseGenerator;

    // Again after the tuning changes.
    void Init();

    void Start() override { Init(); }
    void Update() override;
};

// The title's warm light over the title canvas, flickering in its range.
Ref<GameObject> MakeTitleLight();
