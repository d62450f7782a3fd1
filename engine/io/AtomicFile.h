#pragma once
// Replaces a file so that a crash or a full disk at any step leaves the old file whole: the text goes to
// "<path>.tmp" beside it, is flushed to disk, renamed over the old file, and the folder is flushed.
#include <functional>
#include <string>
#include <string_view>

class AtomicFile {
public:
    // Steps of a write, for tests that make one of them fail.
    enum class Step { Open, Write, Flush, Rename, FlushFolder };

    struct Result {
        bool replaced = false;  // the new text is in place (even if flushing the folder then failed)
        std::string error;      // empty when every step worked
        bool ok() const { return error.empty(); }
    };

    static Result Replace(const std::string& path, std::string_view text, const std::function<bool(Step)>& failAt = {});
};
