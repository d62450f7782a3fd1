#pragma once
// Slides the log panel in and out.
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"

class LogManager : public Behaviour {
public:
    static constexpr Vector3 kOpenPosition{0, 156, -99};
    static constexpr Vector3 kClosedPosition{-1100, 156, -99};
    static constexpr float kSlideTime = 0.1f;

    void LogOpen();
    void LogClose();
};

// The log console's canvas "Canvas_LOG" with its sliding panel and the caught log text.
Ref<GameObject> MakeLogManager();
