// The command line of an authoring tool: its words, and the assets folder `--assets DIR` points it at.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct ToolArgs {
    std::filesystem::path assets;
    std::vector<std::string> words;
};

// Reads args from index `first` on; `defaultAssets` stands when no `--assets DIR` is given.
ToolArgs SplitToolArgs(const std::vector<std::string>& args, size_t first, std::filesystem::path defaultAssets);
