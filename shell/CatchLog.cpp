/*
 * Appends log messages to a text component while the component is enabled. OnEnable subscribes to
 * the device's log messages and creates the buffer, HandleLog filters, formats and appends a
 * message, and OnDisable undoes both.
 */
#include "shell/CatchLog.h"

#include <cstdio>

#include "engine/core/DateTime.h"
#include "engine/core/Utf16.h"
#include "engine/device/Device.h"

void CatchLog::Awake() {
    text = GetComponent<Text>();
    // Without a text there is nowhere to write, so the component switches itself off.
    if (!text) {
        SetEnabled(false);
        Debug::LogError("No text component found.");
        return;
    }
    if (autoScroll) text->verticalOverflow = VerticalWrapMode::Truncate;
    if (coloredByLogType) text->supportRichText = true;
    text->text.clear();
}

void CatchLog::OnEnable() {
    Ref<CatchLog> self(this);
    logSubscription_ =
        Device::Current().OnLogMessage([self](const std::string& message, const std::string& stackTrace, LogType type) {
            if (CatchLog* c = self.get()) c->HandleLog(message, stackTrace, type);
        });
    builder.emplace();
}

void CatchLog::OnDisable() {
    logSubscription_.Cancel();
    builder.reset();
}

void CatchLog::HandleLog(const std::string& message, const std::string& /*stackTrace*/, LogType type) {
    // Covers a message that arrives before the buffer exists or after it is gone.
    if (!builder || !text) return;
    builder->clear();
    // An empty ignore word is skipped because find would match it in any message.
    for (const auto& word : ignore)
        if (!word.empty() && message.find(word) != std::string::npos) return;

    if (useTimeStamp) {
        DateTime now = DateTime::Now();
        char ms[8];
        std::snprintf(ms, sizeof ms, "%03d", now.Millisecond());
        *builder += "[" + now.ToLongTimeString() + ":" + ms + "] ";
    }
    std::string body = message;
    if (coloredByLogType) {
        if (type == LogType::Assert || type == LogType::Warning)
            body = "<color=yellow>" + body + "</color>";
        else if (type == LogType::Error || type == LogType::Exception)
            body = "<color=red>" + body + "</color>";
    }
    *builder += body;
    *builder += "\n";
    text->text += *builder;

    if (autoScroll && text->isTruncated()) text->text = TrimOldestLines(text->text, text->visibleCharacterCount());
}

// Counts in UTF-16 units but cuts in bytes, at line ends. For "aaa\nbbb\nccc\n" (12 units) and 7
// visible, the excess is 5: the first line takes 4 off, the second the rest, and "ccc\n" is left.
// A lone line that is too long goes entirely.
std::string CatchLog::TrimOldestLines(const std::string& all, int visible) {
    const long length = static_cast<long>(Utf16::Length(all));
    if (visible <= 0 || visible >= length) return all;
    long excess = length - visible;
    size_t cut = 0;  // bytes removed from the start
    while (excess > 0 && cut < all.size()) {
        size_t end = all.find('\n', cut);
        size_t lineEnd = end == std::string::npos ? all.size() : end;
        long units = static_cast<long>(Utf16::Length(std::string_view(all).substr(cut, lineEnd - cut))) + 1;
        cut = end == std::string::npos ? all.size() : end + 1;
        excess -= units;
    }
    return all.substr(cut);
}
