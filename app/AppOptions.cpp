/*
 * Turns the command line into an AppOptions. Parse resets the result, walks the arguments once,
 * and checks combinations and fills in implied settings only after the loop, so the order of flags
 * doesn't affect those rules. The first problem ends parsing with a message and leaves the result
 * partly filled.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <cstdlib>

namespace {
// The whole string must be digits: "-1", " 5" and "12a" fail, as does a number too big for 64
// bits. After a failure out may still have changed, since "12a" stores 12 before the end check
// rejects it.
bool ParseUnsigned(const std::string& s, uint64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first lower-case x, so "540x1000x2" fails on its second half. w and h are written
// only once both numbers pass, so a bad size leaves them as they were.
bool ParseSize(const std::string& s, int& w, int& h) {
    auto x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!ParseUnsigned(s.substr(0, x), a) || !ParseUnsigned(s.substr(x + 1), b)) return false;
    if (a < 16 || b < 16 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

std::string AppOptions::Usage() {
    return "usage: soulvessel [options]\n"
           "  --headless        run without a window or audio device, fixed 1/60 s frames\n"
           "  --script FILE     run a driver script (headless unless --window is given)\n"
           "  --window          show the window while a script runs\n"
           "  --save-dir DIR    where the save slots live (default $XDG_DATA_HOME/soulvessel)\n"
           "  --seed N          seed of the random source\n"
           "  --size WxH        window or screenshot size in pixels (default 540x1000)\n"
           "  --monkey FRAMES   play FRAMES frames at random from --seed, headless; prints the seed, and the last\n"
           "                    actions when it finds a fault (exit status 1)\n"
           "  --help            this text\n";
}

std::string AppOptions::DefaultSaveDir() {
    // A variable that is set but empty counts as unset. With neither variable the folder is
    // relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/soulvessel";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/soulvessel";
    return "soulvessel-saves";
}

std::optional<std::string> AppOptions::Parse(const std::vector<std::string>& args, AppOptions& out) {
    out = AppOptions{};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as it stands, even one that begins with dashes, and advances i
        // so that the loop doesn't read it again as a flag.
        auto value = [&](std::string& v) -> bool {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--window") {
            out.window = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on, so a bad argument elsewhere still returns its message.
            out.help = true;
        } else if (a == "--script") {
            if (!value(out.script) || out.script.empty()) return "--script needs a file";
        } else if (a == "--save-dir") {
            if (!value(out.saveDir) || out.saveDir.empty()) return "--save-dir needs a folder";
        } else if (a == "--seed") {
            if (!value(v) || !ParseUnsigned(v, out.seed)) return "--seed needs a whole number";
            out.seedGiven = true;
        } else if (a == "--monkey") {
            uint64_t frames = 0;
            // The upper limit also keeps the count within int for the cast below.
            if (!value(v) || !ParseUnsigned(v, frames) || frames == 0 || frames > 100000000)
                return "--monkey needs a count of frames";
            out.monkeyFrames = static_cast<int>(frames);
        } else if (a == "--size") {
            if (!value(v) || !ParseSize(v, out.width, out.height)) return "--size needs WIDTHxHEIGHT, e.g. 540x1000";
        } else {
            return "unknown option " + a;
        }
    }
    if (out.monkeyFrames > 0 && !out.script.empty()) return "--monkey and --script don't go together";
    if (out.monkeyFrames > 0 && out.window) return "--monkey runs headless";
    // Runs after the monkey checks, which have already refused --window, so forcing headless here
    // can't trigger the next error. That one catches --headless with --window and no script.
    if ((!out.script.empty() && !out.window) || out.monkeyFrames > 0) out.headless = true;
    if (out.headless && out.window && out.script.empty()) return "--window needs --script";
    // The monkey plays in a fresh folder of its own unless told otherwise: never over a player's saves.
    if (out.saveDir.empty() && out.monkeyFrames == 0) out.saveDir = DefaultSaveDir();
    return std::nullopt;
}
