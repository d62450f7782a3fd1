/*
 * Writes the application version into the label once at start, or logs a warning and stops when no
 * label was assigned.
 */
#include "shell/SystemData.h"

#include "engine/device/Device.h"

void SystemData::Start() {
    if (!Bno) {
        Debug::LogWarning("SystemData: no version text");
        return;
    }
    Bno->text = "Ver " + Device::Current().ApplicationVersion();
}
