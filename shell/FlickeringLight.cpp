#include "shell/FlickeringLight.h"

void FlickeringLight::Init() {
    _light = GetComponent<::Light>();
    _bigNoiseGenerator.emplace(0.9f * _rangeMin, 0.9f * _rangeMax, _rateOfChange);
    _smallNoiseGenerator.emplace(0.1f * _rangeMin, 0.1f * _rangeMax, 4 * _rateOfChange);
    Update();
}

void FlickeringLight::Update() {
    if (!_light || !_bigNoiseGenerator || !_smallNoiseGenerator) return;
    _light->range = _bigNoiseGenerator->GetNoise() + _smallNoiseGenerator->GetNoise();
}
