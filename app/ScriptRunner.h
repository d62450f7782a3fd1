#pragma once
#include <iosfwd>
#include <string>

class Driver;

// Runs a driver script: one command a line, '#' starts a comment.
// Exit status: 0 every expectation held (or the game quit), 1 an expectation failed, 2 a script error.
class ScriptRunner {
public:
    static int RunFile(const std::string& path, Driver& driver, std::ostream& out, std::ostream& err);
    static int RunText(const std::string& text, const std::string& name, Driver& driver, std::ostream& out,
                       std::ostream& err);
};
