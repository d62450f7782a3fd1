/*
 * Separates the `--assets` option from the other arguments, which keep their order.
 */
#include "engine/io/ToolArgs.h"

ToolArgs SplitToolArgs(const std::vector<std::string>& args, size_t first, std::filesystem::path defaultAssets) {
    ToolArgs out{std::move(defaultAssets), {}};
    for (size_t i = first; i < args.size(); ++i) {
        // A last `--assets` with nothing after it, or with an empty value, is kept as a word. When
        // repeated, the last folder wins.
        if (args[i] == "--assets" && i + 1 < args.size() && !args[i + 1].empty())
            out.assets = args[++i];
        else
            out.words.push_back(args[i]);
    }
    return out;
}
