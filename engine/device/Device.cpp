/*
 * Chooses the current device and ties each log callback's lifetime to a Subscription.
 */
#include "engine/device/Device.h"

#include "engine/device/DesktopDevice.h"

namespace {
Device* installed = nullptr;
}

Subscription Device::OnLogMessage(Debug::Callback callback) {
    int id = Debug::AddLogCallback(std::move(callback));
    // Captures the id by value, since the local is gone by then.
    return Subscription([id] { Debug::RemoveLogCallback(id); });
}

Device& Device::Current() {
    static DesktopDevice desktop;
    return installed ? *installed : desktop;
}

void Device::Install(Device* device) { installed = device; }
