#pragma once
// Reaching through an empty reference (never set, or its object destroyed) logs an error and throws
// this. Every handler boundary catches it (behaviour callbacks, routine steps, tween and UI callbacks,
// RunHandler), so only the running handler is abandoned, as the game's engine does with its
// missing-reference errors.
#include <functional>
#include <stdexcept>
#include <string>

class RefEmptyError : public std::runtime_error {
public:
    explicit RefEmptyError(const std::string& what) : std::runtime_error(what) {}

    // Logs "Empty reference to <type> ..." with the current handler, calls the hook, then throws.
    [[noreturn]] static void Raise(const char* typeName);
    static std::string Demangle(const char* mangled);
};

// Called whenever a handler is abandoned (an empty reference, or any other exception escaping it),
// with the log line. Tests install one that fails the test: SetHandlerFaultHook([](auto& m){ ADD_FAILURE() << m; }).
void SetHandlerFaultHook(std::function<void(const std::string& message)> hook);
void ReportHandlerFault(const std::string& message);
