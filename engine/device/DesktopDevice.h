#pragma once
// The device on a desktop: vibration is a log line (and a record tests read), the version and build id
// come from the build, the system language from the process locale, and there is no store to review in.
#include <vector>

#include "engine/device/Device.h"

class DesktopDevice : public Device {
public:
    DesktopDevice();

    PlatformKind platform() const override { return PlatformKind::Desktop; }
    bool SupportsVibration() const override { return true; }
    void Vibrate(int64_t milliseconds) override;
    void DefaultVibrate() override;
    std::string ApplicationVersion() const override;
    std::string BuildId() const override;
    SystemLanguage systemLanguage() const override { return language_; }
    void Quit() override;
    bool quitRequested() const override { return quit_; }
    ReviewResult RequestReviewFlow() override;
    ReviewResult LaunchReviewFlow() override;

    // Tests: pretend the device is set to another language.
    void SetSystemLanguage(SystemLanguage language) { language_ = language; }
    // Every vibration asked for, in milliseconds; the default buzz counts as -1.
    const std::vector<int64_t>& vibrations() const { return vibrations_; }
    void ClearVibrations() { vibrations_.clear(); }
    void ClearQuit() { quit_ = false; }

private:
    SystemLanguage language_;
    std::vector<int64_t> vibrations_;
    bool quit_ = false;
};
