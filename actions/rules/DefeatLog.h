#pragma once
// The enemy defeat log kept in the save record: one comma-joined line of seven fields per enemy kind ever
// defeated (sheet number, name, defeats, and whether its N, R, SR and UR drops were obtained), in
// ascending order of number and at most 150 lines. The lines come from a save file, so they are read
// tolerantly: a line that doesn't parse is left alone and never matched.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace DefeatLog {

inline constexpr std::size_t kMaxLines = 150;

struct Line {
    int number = 0;
    std::string name;
    int count = 1;
    bool n = false, r = false, sr = false, ur = false;
};

std::optional<Line> Parse(const std::string& text);
// The stored form; a comma inside the name would shift the later fields, so it is replaced.
std::string Format(const Line& line);

// The line a new defeat writes: the known line counted up (the last one of that number wins), or a first one.
struct Defeat {
    Line line;
    int found = -1;  // index of the known line, -1 for a first defeat
};
Defeat Find(const std::vector<std::string>& log, int number, const std::string& name);

// Writes the defeat: in place when known, else inserted before the first line numbered the same or higher;
// a full log takes no new kind.
void Write(std::vector<std::string>& log, const Defeat& defeat);

}  // namespace DefeatLog
