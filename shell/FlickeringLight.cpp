/*
 * Sets a light's range each update to the sum of two noise values, a slow large one and a quick
 * small one.
 */
#include "shell/FlickeringLight.h"
#include "engine/render/Light.h"
#include "engine/scene/ObjectBuilder.h"
#include "shell/Palette.h"

void FlickeringLight::Init() {
    _light = GetComponent<::Light>();
    // The shares of 0.9 and 0.1 add up to the tuned limits: for 520 to 680 the large part runs
    // from 468 to 612 and the small one from 52 to 68.
    _bigNoiseGenerator.emplace(0.9f * _rangeMin, 0.9f * _rangeMax, _rateOfChange);
    _smallNoiseGenerator.emplace(0.1f * _rangeMin, 0.1f * _rangeMax, 4 * _rateOfChange);
    Update();
}

void FlickeringLight::Update() {
    if (!_light || !_bigNoiseGenerator || !_smallNoiseGenerator) return;
    _light->range = _bigNoiseGenerator->GetNoise() + _smallNoiseGenerator->GetNoise();
}

Ref<GameObject> MakeTitleLight() {
    auto light = ObjectBuilder("TitleLight").At({0, 380, 0});
    auto glow = light.Add<::Light>();
    glow->color = Palette::TitleGlow;
    glow->intensity = 2;
    glow->sortingOrder = 31;  // over the title canvas
    auto flicker = light.Add<FlickeringLight>();
    flicker->_rangeMin = 520;
    flicker->_rangeMax = 680;
    return light.object();
}
