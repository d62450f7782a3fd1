#pragma once
// Runs one handler (a UI callback, an animation event, a tween callback...) so that a failure inside
// aborts only it: an empty reference or any other exception is logged with `what` and reported to the
// fault hook, and false is returned. Nothing else is affected.
//
//   RunHandler("Button OnClick Button_OK", [&] { onClick(); });
#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/scene/RefEmptyError.h"

class Object;

namespace handler_detail {
void LogFault(std::string_view what, const char* message, bool refEmpty);
class Scope {  // names the running handler for log lines (what must outlive the scope)
public:
    Scope(std::string_view what, const void* subject)
        : savedLabel_(Debug::HandlerLabel()), savedSubject_(Debug::HandlerSubject()) {
        Debug::SetHandlerContext(what, subject);
    }
    ~Scope() { Debug::SetHandlerContext(savedLabel_, savedSubject_); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    std::string_view savedLabel_;
    const void* savedSubject_;
};
}  // namespace handler_detail

// `subject`: the scene object or component the handler runs on, named in log lines.
template <class F>
bool RunHandler(std::string_view what, const Object* subject, F&& fn) {
    handler_detail::Scope scope(what, subject);
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const RefEmptyError& e) {
        handler_detail::LogFault(what, e.what(), true);
    } catch (const std::exception& e) {
        handler_detail::LogFault(what, e.what(), false);
    } catch (...) {
        handler_detail::LogFault(what, "unknown exception", false);
    }
    return false;
}

template <class F>
bool RunHandler(std::string_view what, F&& fn) {
    return RunHandler(what, nullptr, std::forward<F>(fn));
}

template <class F>
bool RunHandler(F&& fn) {
    return RunHandler("handler", nullptr, std::forward<F>(fn));
}
