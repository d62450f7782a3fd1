#pragma once
// Frame time of the current engine. Every value comes from the frames the engine ran, never from a
// clock, so a headless run with fixed steps is a replay.
//   deltaTime: this frame's scaled step (unscaledDeltaTime x timeScale)
//   unscaledDeltaTime: this frame's real step (capped at maximumDeltaTime)
//   time, unscaledTime: sums since the engine started (double inside; float here)
//   frameCount: frames run so far (1 during the first frame)
// The time scale is changed only through TimeScale.
#include <cstdint>

struct TimeState {
    double time = 0, unscaledTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    float maximumDeltaTime = 1.0f / 3.0f;
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static int64_t frameCount();
    static float timeScale();
    static float fixedDeltaTime();  // the headless step (1/60 s by default)
};
