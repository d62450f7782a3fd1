#pragma once
// The services of the device the game runs on, behind one interface: vibration, version and build id,
// system language, quitting, the log-message callback, the platform kind and the store review flow.
//
//   Device& d = Device::Current();           // the desktop device unless another was installed
//   if (d.SupportsVibration()) d.Vibrate(2);
//   Subscription logSub = d.OnLogMessage([](auto& msg, auto& stack, LogType type) { ... });
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/device/SystemLanguage.h"
#include "engine/loc/Notifier.h"

enum class PlatformKind { Desktop, Android, IPhone };

// Outcome of one step of the store's in-app review flow.
struct ReviewResult {
    bool ok = false;
    std::string error;
};

class Device {
public:
    virtual ~Device() = default;

    virtual PlatformKind platform() const = 0;

    virtual bool SupportsVibration() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    // The platform's own default buzz (used for long requests).
    virtual void DefaultVibrate() = 0;

    virtual std::string ApplicationVersion() const = 0;
    virtual std::string BuildId() const = 0;
    virtual SystemLanguage systemLanguage() const = 0;

    // Asks the application to end; the frame loop stops after the current frame.
    virtual void Quit() = 0;
    virtual bool quitRequested() const = 0;

    // Request a review flow, then launch it with what the request returned.
    virtual ReviewResult RequestReviewFlow() = 0;
    virtual ReviewResult LaunchReviewFlow() = 0;

    // Every log message (message, stack trace, type) until the subscription goes.
    [[nodiscard]] Subscription OnLogMessage(Debug::Callback callback);

    // The device in use: the one installed, else a process-wide desktop device.
    static Device& Current();
    // Installs a device (tests, another platform); nullptr goes back to the desktop one. Not owned.
    static void Install(Device* device);
};
