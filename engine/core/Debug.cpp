/*
 * Sends every log line down one path: the shorthand calls end in Write, which adds the running
 * handler's description, stores the entry, echoes it and then calls the listeners. Listeners,
 * captured lines and settings share one state object, while the handler context lives in the class
 * itself.
 */
#include "engine/core/Debug.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
struct LogState {
    std::vector<std::pair<int, Debug::Callback>> callbacks;
    int nextId = 1;
    std::vector<LogEntry> captured;
    bool echo = true;
    std::string (*describe)(const void*) = nullptr;
    int depth = 0;  // a callback that logs must not recurse forever
};
// Built on first use, so static initialisers elsewhere can already log.
LogState& S() {
    static LogState s;
    return s;
}
constexpr size_t kCaptureLimit = 100000;

const char* TypeLabel(LogType t) {
    switch (t) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    return "Log";
}
}  // namespace

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }
void Debug::LogException(std::string_view message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, std::string_view message) {
    auto& s = S();
    LogEntry e{std::string(message), CurrentHandler(), type};
    // Drops the oldest 10000 entries in one go, so a full list isn't shifted again for each new
    // line.
    if (s.captured.size() >= kCaptureLimit)
        s.captured.erase(s.captured.begin(), s.captured.begin() + kCaptureLimit / 10);
    s.captured.push_back(e);
    if (s.echo) std::fprintf(stderr, "[%s] %s\n", TypeLabel(type), e.message.c_str());
    // A listener that logs is called again for its own line at depths 1 and 2; at depth 3 the line
    // is still captured and echoed, but no listener hears it.
    if (s.depth > 2) return;
    ++s.depth;
    // A callback may remove itself; iterate over a copy.
    auto cbs = s.callbacks;
    for (auto& [id, cb] : cbs) {
        try {
            // Passes the local entry, not the stored one, because a listener may log or clear the
            // captured list and so invalidate references into it.
            cb(e.message, e.stackTrace, e.type);
        } catch (...) {
            // a failing log listener must not take the caller down
        }
    }
    --s.depth;
}

int Debug::AddLogCallback(Callback cb) {
    auto& s = S();
    int id = s.nextId++;
    s.callbacks.emplace_back(id, std::move(cb));
    return id;
}

// An unknown id changes nothing. A listener removed during a Write may still get that one line, as
// the loop there runs over a copy.
void Debug::RemoveLogCallback(int id) {
    auto& v = S().callbacks;
    v.erase(std::remove_if(v.begin(), v.end(), [id](auto& p) { return p.first == id; }), v.end());
}

const std::vector<LogEntry>& Debug::Captured() { return S().captured; }
void Debug::ClearCaptured() { S().captured.clear(); }

bool Debug::CapturedContains(std::string_view text) {
    for (const auto& e : S().captured)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

size_t Debug::CapturedCount(LogType type) {
    size_t n = 0;
    for (const auto& e : S().captured) n += e.type == type;
    return n;
}

void Debug::SetEcho(bool on) { S().echo = on; }
std::string Debug::CurrentHandler() {
    std::string out(handlerLabel_);
    // Without a subject or a describer the result is the label alone.
    if (handlerSubject_ && S().describe) {
        if (!out.empty()) out += ' ';
        out += S().describe(handlerSubject_);
    }
    return out;
}
void Debug::SetSubjectDescriber(std::string (*describe)(const void*)) { S().describe = describe; }
