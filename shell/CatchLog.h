#pragma once
// Mirrors every log message onto the log panel's text, newest at the bottom; the oldest whole lines go
// when the text no longer fits.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/loc/Notifier.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class CatchLog : public Behaviour {
public:
    Ref<Text> text;
    std::optional<std::string> builder;  // one message; only while enabled
    bool autoScroll = true;
    bool useTimeStamp = true;
    bool coloredByLogType = true;
    std::vector<std::string> ignore{"[OVR"};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void HandleLog(const std::string& message, const std::string& stackTrace, LogType type);

    // Drops whole lines from the start of `all` until what is left fits `visible` UTF-16 units.
    static std::string TrimOldestLines(const std::string& all, int visible);

private:
    Subscription logSubscription_;
};
