#pragma once
// The rules of the layered backdrop's strips: every strip repeats with a period of 1055 units, a picture
// placed on a layer starts where its speed puts it, and a slow-down halves a layer's speed step by step.
#include <vector>

constexpr float kBackdropPeriod = 1055;

// The x a strip jumps to after a move: leftward strips past -1055 return to 0, rightward strips past 0
// return to -1055.
float WrapLayerX(float x, float speed);
// The x of a layer that gets a new picture.
float PlacedLayerX(float currentX, float speed, bool zeropos, bool first);

// A layer's slow-down: the speeds it runs at during each wait, then what it is left with.
struct SlowDown {
    std::vector<float> speeds;  // one per wait
    bool autoAfter = false;
    float speedAfter = 0;
};
// The far layer (7) halves once and then runs on at its first speed; every other layer halves while its
// speed is over 2 and then stops.
SlowDown PlanSlowDown(float speed, bool farLayer);
