/*
 * Reads, updates and writes the text lines of the defeat log. A defeat takes two steps: Find
 * builds the new line and remembers the index of the old one, then Write stores it there or
 * inserts it. Since that index is a plain position, the log must not change between the two calls.
 */
#include "actions/rules/DefeatLog.h"

#include <charconv>

namespace DefeatLog {

namespace {

// Keeps empty fields and returns at least one, so Parse's count of seven means exactly six commas.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> out;
    std::string field;
    for (char c : text) {
        if (c == ',') {
            out.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    out.push_back(field);
    return out;
}

std::optional<int> Int(const std::string& s) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use, so the end test is what rejects "12x";
    // overflow arrives through ec.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Reads only the first field, so a line that Parse rejects can still mark a place in the order.
std::optional<int> NumberOf(const std::string& text) {
    auto comma = text.find(',');
    return Int(text.substr(0, comma));
}

}  // namespace

std::optional<Line> Parse(const std::string& text) {
    auto f = Split(text);
    if (f.size() != 7) return std::nullopt;
    auto number = Int(f[0]);
    auto count = Int(f[2]);
    if (!number || !count) return std::nullopt;
    Line line;
    line.number = *number;
    line.name = f[1];
    line.count = *count;
    // Anything but "1" reads as not obtained, and does not reject the line.
    line.n = f[3] == "1";
    line.r = f[4] == "1";
    line.sr = f[5] == "1";
    line.ur = f[6] == "1";
    return line;
}

std::string Format(const Line& line) {
    std::string name;
    for (char c : line.name) {
        if (c == ',')
            name += "\xEF\xBC\x8C";  // the full-width comma
        else
            name += c;
    }
    auto flag = [](bool b) { return b ? std::string("1") : std::string("0"); };
    return std::to_string(line.number) + "," + name + "," + std::to_string(line.count) + "," + flag(line.n) + "," +
           flag(line.r) + "," + flag(line.sr) + "," + flag(line.ur);
}

Defeat Find(const std::vector<std::string>& log, int number, const std::string& name) {
    Defeat d;
    d.line.number = number;
    d.line.name = name;
    for (std::size_t i = 0; i < log.size(); ++i) {
        auto known = Parse(log[i]);
        // The caller's name is kept over the stored one, so Write also renews the name.
        if (!known || known->number != number) continue;
        d.line.count = known->count + 1;
        d.line.n = known->n;
        d.line.r = known->r;
        d.line.sr = known->sr;
        d.line.ur = known->ur;
        d.found = static_cast<int>(i);
    }
    return d;
}

void Write(std::vector<std::string>& log, const Defeat& defeat) {
    // Checked before the size limit, so a full log still counts known kinds.
    if (defeat.found >= 0 && static_cast<std::size_t>(defeat.found) < log.size()) {
        log[static_cast<std::size_t>(defeat.found)] = Format(defeat.line);
        return;
    }
    if (log.size() >= kMaxLines) return;
    auto at = log.begin();
    for (; at != log.end(); ++at) {
        auto n = NumberOf(*at);
        // With 3 and 7 in the log, a 5 goes before the 7; with no higher number it goes to the
        // end.
        if (n && *n >= defeat.line.number) break;
    }
    log.insert(at, Format(defeat.line));
}

}  // namespace DefeatLog
