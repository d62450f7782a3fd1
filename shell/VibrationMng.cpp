/*
 * Passes buzz requests to the current device; the short one first asks whether the device can
 * vibrate.
 */
#include "shell/VibrationMng.h"

#include "engine/device/Device.h"

void VibrationMng::ShortVibration() {
    if (Device::Current().SupportsVibration()) Vibrate(2);
}

// The limit is inclusive: 1000 ms starts both buzzes, 999 ms just the timed one.
void VibrationMng::Vibrate(int64_t milliseconds) {
    Device& device = Device::Current();
    device.Vibrate(milliseconds);
    if (milliseconds >= 1000) device.DefaultVibrate();
}
