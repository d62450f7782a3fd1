#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Command-line settings of the game binary.
struct AppOptions {
    bool headless = false;
    bool window = false;  // --window: watch a script run
    std::string script;
    std::string saveDir;
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 540;
    int height = 1000;
    bool help = false;
    int monkeyFrames = 0;  // --monkey FRAMES: play at random from the seed instead

    // Parses argv; on a bad flag or value returns the message to print with the usage.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, AppOptions& out);
    static std::string Usage();
    // $XDG_DATA_HOME/soulvessel, else ~/.local/share/soulvessel.
    static std::string DefaultSaveDir();
};
