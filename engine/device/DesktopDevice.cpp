/*
 * Answers device requests without hardware: vibrations and quitting are recorded in members and
 * logged, and both review steps report failure.
 */
#include "engine/device/DesktopDevice.h"

#ifndef SV_VERSION
// Fallback for builds that define no version.
#define SV_VERSION "0.0.0"
#endif
#ifndef SV_BUILD_ID
#define SV_BUILD_ID "dev"
#endif

DesktopDevice::DesktopDevice() : language_(SystemLanguageFromEnvironment()) {}

void DesktopDevice::Vibrate(int64_t milliseconds) {
    vibrations_.push_back(milliseconds);
    Debug::Log("Vibrate " + std::to_string(milliseconds) + " ms");
}

void DesktopDevice::DefaultVibrate() {
    // The -1 marks a default buzz, which has no length of its own.
    vibrations_.push_back(-1);
    Debug::Log("Vibrate (default)");
}

std::string DesktopDevice::ApplicationVersion() const { return SV_VERSION; }
// The title shows the version and the build id run together, so the id carries its own separator.
std::string DesktopDevice::BuildId() const { return std::string("+") + SV_BUILD_ID; }

void DesktopDevice::Quit() {
    // Only raises the flag; whoever polls quitRequested() must act on it.
    quit_ = true;
    Debug::Log("Quit requested");
}

ReviewResult DesktopDevice::RequestReviewFlow() { return {false, "no store review on a desktop"}; }
ReviewResult DesktopDevice::LaunchReviewFlow() { return {false, "no store review on a desktop"}; }
