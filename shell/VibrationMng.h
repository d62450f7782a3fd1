#pragma once
// Short buzzes for the interface, through the device's vibrator.
#include <cstdint>

class VibrationMng {
public:
    // 2 ms, when the device can vibrate.
    static void ShortVibration();
    // Long requests (1 s or more) also start the platform's default buzz.
    static void Vibrate(int64_t milliseconds);
    static void PlaySystemSound() {}
};
