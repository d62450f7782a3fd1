#pragma once
// The one convention for success and failure: an operation's result converts to true when it worked,
// and can't be ignored. Operations whose caller reports the failure return an IoResult carrying the error;
// those that log it themselves return a plain [[nodiscard]] bool.
//
//   if (auto saved = store.Save("SoulData1", record, "SoulData1"); !saved) Debug::LogError(saved.Describe());
//   if (!gm->Save(slot)) ShowSaveFailed();
#include <optional>
#include <string>
#include <utility>

#include "engine/io/RecordError.h"

class [[nodiscard]] IoResult {
public:
    IoResult() = default;  // success
    IoResult(RecordError error) : error_(std::move(error)) {}
    static IoResult Fail(std::string file, std::string message, std::string field = {}) {
        return IoResult(RecordError{std::move(file), std::move(field), std::move(message)});
    }

    explicit operator bool() const { return !error_; }
    bool ok() const { return !error_; }
    // Only on failure.
    const RecordError& error() const { return *error_; }
    RecordError& error() { return *error_; }
    // "" on success.
    std::string Describe() const { return error_ ? error_->Describe() : std::string(); }

private:
    std::optional<RecordError> error_;
};
