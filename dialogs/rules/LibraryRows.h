#pragma once
// The enemy library's rows from the save record's defeat log, and the marks and texts a row and its page
// show: one row per logged enemy kind, in the log's order, with which of its four drop grades it has and
// which were obtained.
#include <array>
#include <string>
#include <vector>

struct Enemy;
struct EnemyObject;

namespace LibraryRows {

enum Grade { N = 0, R = 1, SR = 2, UR = 3 };

struct Entry {
    const Enemy* enemy = nullptr;  // the sheet's row, never null
    int SEQ = 0;
    int COUNT = 0;
    std::array<bool, 4> has{};       // the enemy has a drop of the grade
    std::array<bool, 4> obtained{};  // the log says it was obtained
};

// A log line that doesn't parse, or names an enemy number the sheet lacks, gives no row.
std::vector<Entry> Build(const std::vector<std::string>& defeatLog, const EnemyObject& sheet);

// The drop box of a grade: "■" obtained, "□" (alpha 0.6) not yet, "-" (alpha 0.3) for no such drop.
struct Box {
    std::string text;
    float alpha = 1;
};
Box DropBox(bool has, bool obtained);

// The grade's name before the catalogue's: "NO DATA" without such a drop, "？？？？？？？" until obtained,
// empty once obtained (the page then shows the item's name).
std::string GradeName(bool has, bool obtained);

// "007_X": the number in three digits and the name without its surrounding blanks.
std::string RowName(int seq, const std::string& name);

// An element factor in the general number format, except that exactly 1 reads 0 (no bonus).
std::string ElementText(float factor);

}  // namespace LibraryRows
