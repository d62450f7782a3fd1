/*
 * Builds and throws the empty-reference error, makes type names readable, and holds the one
 * process-wide fault hook.
 */
#include "engine/scene/RefEmptyError.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace {
// Constructed on first use, so a hook can be installed even during static initialisation.
std::function<void(const std::string&)>& Hook() {
    static std::function<void(const std::string&)> h;
    return h;
}
}  // namespace

void RefEmptyError::Raise(const char* typeName) {
    throw RefEmptyError("Empty reference to " + Demangle(typeName) + " (never set, or its object was destroyed)");
}

std::string RefEmptyError::Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, hence free as the deleter; if it fails, the
    // mangled name is returned unchanged.
    std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && p ? std::string(p.get()) : std::string(mangled);
}

void SetHandlerFaultHook(std::function<void(const std::string&)> hook) { Hook() = std::move(hook); }

void ReportHandlerFault(const std::string& message) {
    if (Hook()) Hook()(message);
}
