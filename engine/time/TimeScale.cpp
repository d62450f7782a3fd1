/*
 * Reads and writes the time scale in the current engine's time state; NaN and infinity also become
 * 0.
 */
#include "engine/time/TimeScale.h"

#include <cmath>

#include "engine/scene/Engine.h"

void TimeScale::Set(float scale, std::string_view) {
    if (!(scale >= 0) || !std::isfinite(scale)) scale = 0;
    Engine::Current().time.timeScale = scale;
}

void TimeScale::Reset() { Engine::Current().time.timeScale = 1; }
float TimeScale::value() { return Engine::Current().time.timeScale; }
