/*
 * Plays a text script against a running game through a Driver, one command a line, and returns a
 * result for the process to exit with. RunFile reads the whole file and hands it to RunText, which
 * trims, splits and carries out each line in order; commands that move time on or send input
 * change the game that later expectations look at. The first line that fails ends the run with a
 * message on err, so nothing after it is carried out. A quit request from the game also ends the
 * run, as a success.
 */
#include "app/ScriptRunner.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "app/Driver.h"
#include "app/ScriptHooks.h"

namespace {
// kFailed means the script was sound but the game did not do what it expected, which includes a
// tap on an object that isn't there. kScriptError means the script could not be carried out: an
// unreadable file, a bad argument, an unknown command or key, or a hook, screenshot or dump that
// failed.
enum { kOk = 0, kFailed = 1, kScriptError = 2 };

// One script line in two forms: words for commands with a fixed number of arguments, rest for
// texts whose inner blanks must survive.
struct Line {
    std::string command;
    std::vector<std::string> words;  // arguments split on blanks
    std::string rest;                // everything after the command, for texts
};

// Carriage returns count as blanks, so a script with CRLF line ends reads the same although the
// file is opened in binary. A string of blanks alone gives an empty one.
std::string Trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return {};
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

// "expect-text Title  New  game" gives the command expect-text, the rest "Title  New  game" and
// the words Title, New, game. Without arguments, rest and words stay empty.
Line Split(const std::string& raw) {
    Line l;
    std::string s = Trim(raw);
    size_t sp = s.find_first_of(" \t");
    l.command = s.substr(0, sp);
    if (sp != std::string::npos) l.rest = Trim(s.substr(sp));
    std::istringstream in(l.rest);
    for (std::string w; in >> w;) l.words.push_back(w);
    return l;
}

// The whole word must be a number, zero or more: "1.5" passes, while "1.5s" stops before the end
// and "-1" is below zero, so both are refused.
bool ToFloat(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0.0f;
}

bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && out >= 0;
}

// Unlike ToFloat, takes negative values, since a coordinate may have them.
bool ToCoord(const std::string& s, float& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

int ScriptRunner::RunFile(const std::string& path, Driver& driver, std::ostream& out, std::ostream& err) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        err << path << ":0: cannot read the script\n";
        return kScriptError;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    return RunText(buf.str(), path, driver, out, err);
}

int ScriptRunner::RunText(const std::string& text, const std::string& name, Driver& driver, std::ostream& out,
                          std::ostream& err) {
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages give the line as an
        // editor shows it.
        ++lineNo;
        std::string s = Trim(raw);
        // A # opens a comment only at the start of a line; after a command it is one more
        // argument, so "tap Start # go" is refused for its three words.
        if (s.empty() || s[0] == '#') continue;
        Line l = Split(s);
        auto where = [&] { return name + ":" + std::to_string(lineNo) + ": "; };
        auto scriptError = [&](const std::string& why) {
            err << where() << why << "\n";
            return kScriptError;
        };
        auto failed = [&](const std::string& why) {
            err << where() << why << "\n";
            return kFailed;
        };
        auto need = [&](size_t n) { return l.words.size() == n; };
        const std::string& c = l.command;

        if (c == "wait") {
            float secs;
            if (!need(1) || !ToFloat(l.words[0], secs)) return scriptError("wait needs seconds");
            driver.RunSeconds(secs);
        } else if (c == "frames") {
            int n;
            if (!need(1) || !ToInt(l.words[0], n)) return scriptError("frames needs a count");
            driver.RunFrames(n);
        } else if (c == "frame-times") {
            float secs;
            if (!need(1) || !ToFloat(l.words[0], secs)) return scriptError("frame-times needs seconds");
            const FrameTimes t = driver.TimeFrames(secs);
            char line[300];
            // The rate is guarded against a measured time of zero, which would otherwise be a
            // division by zero.
            std::snprintf(line, sizeof line,
                          "frame-times: %d frames in %.3f s, %.1f a second, worst %.1f ms, %d missed, %.2f ms of "
                          "processor a frame, %.2f ms of work a frame, worst work %.2f ms\n",
                          t.frames, t.seconds, t.seconds > 0 ? t.frames / t.seconds : 0.0, t.worstMs, t.missed,
                          t.cpuMsPerFrame, t.workMsPerFrame, t.worstWorkMs);
            out << line << std::flush;
        } else if (c == "until-active") {
            float secs;
            if (!need(2) || !ToFloat(l.words[1], secs)) return scriptError("until-active needs NAME SECONDS");
            // If the game quit during the wait, the object's absence is no failure; the check at
            // the end of the loop then ends the run as a success.
            if (!driver.RunUntilActive(l.words[0], secs) && !driver.QuitRequested())
                return failed("expected " + l.words[0] + " to become active within " + l.words[1] +
                              " s but it did not");
        } else if (c == "tap" || c == "press" || c == "release") {
            if (!need(1)) return scriptError(c + " needs an object name");
            bool ok = c == "tap"     ? driver.Tap(l.words[0])
                      : c == "press" ? driver.Press(l.words[0])
                                     : driver.Release(l.words[0]);
            if (!ok) return failed("expected an active object " + l.words[0] + " to " + c + " but there is none");
        } else if (c == "tap-at") {
            float x, y;
            if (!need(2) || !ToCoord(l.words[0], x) || !ToCoord(l.words[1], y)) return scriptError("tap-at needs X Y");
            driver.TapAt(x, y);
        } else if (c == "back") {
            if (!need(0)) return scriptError("back takes no argument");
            driver.Back();
        } else if (c == "key") {
            if (!need(2) || (l.words[1] != "down" && l.words[1] != "up")) return scriptError("key needs KEY down|up");
            if (!driver.Key(l.words[0], l.words[1] == "down")) return scriptError("unknown key " + l.words[0]);
        } else if (c == "expect-active" || c == "expect-inactive") {
            if (!need(1)) return scriptError(c + " needs an object name");
            bool active = driver.IsActive(l.words[0]);
            if (c == "expect-active" && !active)
                return failed("expected " + l.words[0] + " to be active but it is not");
            if (c == "expect-inactive" && active)
                return failed("expected " + l.words[0] + " to be inactive but it is active");
        } else if (c == "expect-text") {
            if (l.words.empty()) return scriptError("expect-text needs NAME TEXT");
            const std::string& obj = l.words[0];
            // rest begins with the object's name, so cutting its length leaves the text with its
            // inner blanks. With a name alone the text is empty, and the object must show exactly
            // that.
            std::string want = Trim(l.rest.substr(obj.size()));
            auto shown = driver.TextOf(obj);
            if (!shown) return failed("expected " + obj + " to show \"" + want + "\" but it has no text");
            if (*shown != want)
                return failed("expected " + obj + " to show \"" + want + "\" but it shows \"" + *shown + "\"");
        } else if (c == "expect-log") {
            if (l.rest.empty()) return scriptError("expect-log needs a text");
            // Searches for rest as a whole, so blanks between the words must match the log too.
            if (!driver.LogContains(l.rest))
                return failed("expected a log line containing \"" + l.rest + "\" but there is none");
        } else if (c == "hook") {
            if (!need(1)) return scriptError("hook needs a name");
            std::string why;
            if (!ScriptHooks::Run(l.words[0], why)) return scriptError("hook failed: " + why);
        } else if (c == "screenshot" || c == "dump") {
            if (!need(1)) return scriptError(c + " needs a file");
            std::string why;
            bool ok = c == "screenshot" ? driver.Screenshot(l.words[0], why) : driver.Dump(l.words[0], why);
            if (!ok) return scriptError(c + " failed: " + why);
        } else {
            return scriptError("unknown command " + c);
        }
        // Checked after each command that succeeded, so lines after the one that made the game
        // quit are never run, expectations among them.
        if (driver.QuitRequested()) {
            out << "quit requested\n";
            return kOk;
        }
    }
    return kOk;
}
