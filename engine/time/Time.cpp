/*
 * Reads the current engine's time state afresh on each call and stores nothing itself. Elapsed
 * times are summed as doubles; time() and unscaledTime() narrow them to float, which loses
 * precision as the sums grow, while the AsDouble forms don't.
 */
#include "engine/time/Time.h"

#include "engine/scene/Engine.h"

float Time::deltaTime() { return Engine::Current().time.deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Current().time.unscaledDeltaTime; }
float Time::time() { return static_cast<float>(Engine::Current().time.time); }
float Time::unscaledTime() { return static_cast<float>(Engine::Current().time.unscaledTime); }
double Time::timeAsDouble() { return Engine::Current().time.time; }
double Time::unscaledTimeAsDouble() { return Engine::Current().time.unscaledTime; }
int64_t Time::frameCount() { return Engine::Current().time.frameCount; }
float Time::timeScale() { return Engine::Current().time.timeScale; }
float Time::fixedDeltaTime() { return Engine::Current().fixedDeltaTime; }
