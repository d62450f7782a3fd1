#pragma once
// The one owner of the global time scale. Every slow motion asks it; overlapping requests simply
// replace each other (the first to restore 1 ends them all), and Reset puts it back to 1 (turn end,
// battle end, a director torn down). The change applies from the next frame's deltaTime.
#include <string_view>

class TimeScale {
public:
    static void Set(float scale, std::string_view who = {});  // negative values count as 0
    static void Reset();
    static float value();
};
