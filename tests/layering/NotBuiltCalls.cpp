/*
 * Loads the .h and .cpp files of the code folders into memory and searches their text for two
 * faults: an operation logged as not built although a definition exists, and the wording of that
 * log line written by hand in a string. The first pass collects the logged names with their places
 * and reports the wording; it must finish before the second pass, because a definition may stand
 * in any file. The second pass looks for each name in the .cpp files. Matching works on text, not
 * on parsed C++, so small scanners step over comments and literals and tell a definition from a
 * call.
 */
#include "tests/layering/NotBuiltCalls.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const char* const kCodeFolders[] = {"engine",    "shell", "battle", "cards",   "actions", "world",
                                    "cutscenes", "items", "menu",   "dialogs", "chase",   "app"};

struct Source {
    std::string rel;
    std::string text;
};

std::vector<Source> ReadSources(const fs::path& root) {
    std::vector<Source> out;
    for (const char* folder : kCodeFolders) {
        const fs::path top = root / folder;
        // A planted tree holds only a few of these folders, and a directory iterator on a missing
        // one would throw.
        if (!fs::exists(top)) continue;
        for (auto it = fs::recursive_directory_iterator(top); it != fs::recursive_directory_iterator(); ++it) {
            const std::string ext = it->path().extension().string();
            if (!it->is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            std::ifstream in(it->path());
            std::stringstream s;
            s << in.rdbuf();
            out.push_back({fs::relative(it->path(), root).generic_string(), s.str()});
        }
    }
    return out;
}

int LineOf(const std::string& text, size_t offset) {
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') ++line;
    return line;
}

// Skips a string or character literal, or a comment, starting at i; returns the index after it, or i.
size_t SkipLiteral(const std::string& t, size_t i) {
    // compare clips at the end of the text, so a lone last character simply does not match. A
    // comment that is never closed runs to the end of the text.
    if (t.compare(i, 2, "//") == 0) {
        const size_t end = t.find('\n', i);
        return end == std::string::npos ? t.size() : end;
    }
    if (t.compare(i, 2, "/*") == 0) {
        const size_t end = t.find("*/", i + 2);
        return end == std::string::npos ? t.size() : end + 2;
    }
    if (t[i] == '"' || t[i] == '\'') {
        const char quote = t[i];
        // A backslash skips the character after it, so an escaped quote does not close the
        // literal. An unescaped newline does close it, so an unpaired quote hides no more than the
        // rest of its line.
        for (size_t j = i + 1; j < t.size(); ++j) {
            if (t[j] == '\\') {
                ++j;
            } else if (t[j] == quote || t[j] == '\n') {
                return j + 1;
            }
        }
        return t.size();
    }
    return i;
}

// The body of the definition whose parameter list opens at `open`, or empty when it is a call or a
// declaration (a ';' comes before the '{').
std::string BodyAfter(const std::string& t, size_t open) {
    int depth = 0;
    size_t i = open;
    for (; i < t.size(); ++i) {
        if (const size_t j = SkipLiteral(t, i); j != i) {
            // One less than the index after the literal, because the loop's ++i adds it back.
            i = j - 1;
            continue;
        }
        if (t[i] == '(') ++depth;
        // Depth counting passes over inner parentheses: in (int a = f(1)) only the last one brings
        // it back to zero.
        if (t[i] == ')' && --depth == 0) break;
    }
    // Whichever of ';' and '{' comes first decides. "B::Heal(1);" stops at the semicolon and is a
    // call, while "B::Heal(int hp) {" reaches its brace; words such as const in between are passed
    // over.
    for (++i; i < t.size(); ++i) {
        if (const size_t j = SkipLiteral(t, i); j != i) {
            i = j - 1;
            continue;
        }
        if (t[i] == ';') return {};
        if (t[i] == '{') break;
    }
    const size_t start = i;
    depth = 0;
    for (; i < t.size(); ++i) {
        if (const size_t j = SkipLiteral(t, i); j != i) {
            i = j - 1;
            continue;
        }
        if (t[i] == '{') ++depth;
        // Both braces are part of the result, so even an empty body comes back as "{}" and cannot
        // be mistaken for the empty string that means no definition. Braces that never balance
        // also give that empty string.
        if (t[i] == '}' && --depth == 0) return t.substr(start, i - start + 1);
    }
    return {};
}

bool IsIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

}  // namespace

std::vector<std::string> FindStaleNotBuilt(const fs::path& root) {
    const std::vector<Source> sources = ReadSources(root);
    std::vector<std::string> faults;
    std::map<std::string, std::vector<std::string>> logged;  // "Class::Op" -> where it is logged

    for (const Source& s : sources) {
        const std::string call = "NotBuilt::Log(";
        for (size_t at = s.text.find(call); at != std::string::npos; at = s.text.find(call, at + 1)) {
            // The whitespace skipped here may include a newline, so a name placed on the line
            // after the call is still found. An argument that does not begin with a string literal
            // is passed over.
            size_t open = at + call.size();
            while (open < s.text.size() && std::isspace(static_cast<unsigned char>(s.text[open]))) ++open;
            if (open >= s.text.size() || s.text[open] != '"') continue;
            const size_t close = s.text.find('"', open + 1);
            if (close == std::string::npos) continue;
            const std::string name = s.text.substr(open + 1, close - open - 1);
            const size_t dot = name.find('.');
            // Only the form Class.Op is held to the sources; free text such as "the shop's music"
            // has no dot. The split is at the first dot, so "A.B.C" is dropped because "B.C" is no
            // identifier.
            if (dot != std::string::npos && IsIdentifier(name.substr(0, dot)) && IsIdentifier(name.substr(dot + 1)))
                logged[name.substr(0, dot) + "::" + name.substr(dot + 1)].push_back(s.rel + ":" +
                                                                                    std::to_string(LineOf(s.text, at)));
        }
        // This file is exempt from the wording check only; its log calls were already collected
        // above.
        if (s.rel == "engine/core/NotBuilt.cpp") continue;
        std::set<int> said;  // lines already reported
        // "D.G is not built yet" contains both phrases at different offsets; the set of lines lets
        // the first through and stops the second. Two phrases also catch a sentence broken across
        // adjacent literals after "built" or before it.
        for (const char* words : {"not built", "built yet"}) {
            for (size_t at = s.text.find(words); at != std::string::npos; at = s.text.find(words, at + 1)) {
                // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the
                // text.
                const size_t lineStart = s.text.rfind('\n', at) + 1;
                const std::string before = s.text.substr(lineStart, at - lineStart);
                if (before.find("//") != std::string::npos) continue;  // said in a comment
                // An odd number of unescaped quotes before the match means that a string is still
                // open there. Debug::Log("D.G is not built yet") has one quote before the words,
                // so it counts.
                size_t quotes = 0;
                for (size_t k = 0; k < before.size(); ++k)
                    if (before[k] == '"' && (k == 0 || before[k - 1] != '\\')) ++quotes;
                if (quotes % 2 == 0) continue;  // not inside a string
                const int line = LineOf(s.text, at);
                // The line is inserted even when its fault is then dropped because the line above
                // is in the set, so a sentence continued over adjacent lines is reported once.
                if (!said.insert(line).second || said.count(line - 1)) continue;  // one fault per sentence
                faults.push_back(s.rel + ":" + std::to_string(line) +
                                 ": says \"not built yet\" in its own words; log it with NotBuilt::Log");
            }
        }
    }

    for (const auto& [name, where] : logged) {
        const std::string dotted = name.substr(0, name.find("::")) + "." + name.substr(name.find("::") + 2);
        for (const Source& s : sources) {
            if (!s.rel.ends_with(".cpp")) continue;
            for (size_t at = s.text.find(name); at != std::string::npos; at = s.text.find(name, at + 1)) {
                // Keeps the tail of a longer class name from matching, as "B::Heal" would inside
                // "AB::Heal". A colon before the name is accepted, so a definition qualified by a
                // namespace still counts.
                if (at > 0 && (std::isalnum(static_cast<unsigned char>(s.text[at - 1])) || s.text[at - 1] == '_'))
                    continue;
                size_t after = at + name.size();
                while (after < s.text.size() && std::isspace(static_cast<unsigned char>(s.text[after]))) ++after;
                // Requiring the parenthesis also rules out longer operation names: after "B::Heal"
                // in "B::HealAll(" comes an A.
                if (after >= s.text.size() || s.text[after] != '(') continue;
                const size_t open = after;
                const std::string body = BodyAfter(s.text, open);
                if (body.empty()) continue;
                // The closing quote is part of the search, so a body that logs "B.HealAll" does
                // not pass as the stub of "B.Heal".
                if (body.find("NotBuilt::Log(\"" + dotted + "\"") != std::string::npos) continue;  // the stub itself
                // Every place that logs the name gets its own fault for this definition, since
                // each of those calls is out of date.
                for (const std::string& w : where)
                    faults.push_back(w + ": " + dotted + " is logged as not built yet but is defined at " + s.rel +
                                     ":" + std::to_string(LineOf(s.text, at)));
            }
        }
    }
    return faults;
}
