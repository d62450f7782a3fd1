#pragma once
// The game's log. Every line goes to the registered log callbacks (message, stack trace, type), to a
// captured list that tests and the script driver read, and optionally to stderr.
// The "stack trace" is the handler that was running (e.g. "Update BattleManager on 'BattleManager(Clone)'").
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

struct LogEntry {
    std::string message;
    std::string stackTrace;
    LogType type = LogType::Log;
};

class Debug {
public:
    using Callback = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // Log-message callbacks, called in the order added. Returns an id for RemoveLogCallback.
    static int AddLogCallback(Callback cb);
    static void RemoveLogCallback(int id);

    // Everything logged since the last ClearCaptured (the oldest lines go past 100000).
    static const std::vector<LogEntry>& Captured();
    static void ClearCaptured();
    static bool CapturedContains(std::string_view text);  // any captured message containing text
    static size_t CapturedCount(LogType type);

    // stderr echo: Log and above by default; tests may quiet it.
    static void SetEcho(bool on);

    // What is running now ("" outside handlers); the engine names every handler it runs with a label
    // and the object it runs on, described only when a line is logged.
    static std::string CurrentHandler();
    static void SetHandlerContext(std::string_view label, const void* subject) {
        handlerLabel_ = label;
        handlerSubject_ = subject;
    }
    static std::string_view HandlerLabel() { return handlerLabel_; }
    static const void* HandlerSubject() { return handlerSubject_; }
    static void SetSubjectDescriber(std::string (*describe)(const void* subject));

private:
    // Set around every handler the engine runs, several hundred a frame: kept where a call site sees it.
    static inline std::string_view handlerLabel_;
    static inline const void* handlerSubject_ = nullptr;
};
