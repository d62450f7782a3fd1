#include "dialogs/rules/LibraryRows.h"

#include <cstdio>

#include "actions/rules/DefeatLog.h"
#include "battle/records/Enemy.h"
#include "battle/records/EnemyObject.h"

namespace LibraryRows {

std::vector<Entry> Build(const std::vector<std::string>& defeatLog, const EnemyObject& sheet) {
    std::vector<Entry> out;
    for (const std::string& text : defeatLog) {
        auto line = DefeatLog::Parse(text);
        if (!line) continue;
        const Enemy* enemy = nullptr;
        for (const Enemy& e : sheet.ENEMYs)
            if (e.SEQ == line->number) {
                enemy = &e;
                break;
            }
        if (!enemy) continue;
        Entry entry;
        entry.enemy = enemy;
        entry.SEQ = line->number;
        entry.COUNT = line->count;
        entry.has = {enemy->DROP_ITEM_N != nullptr, enemy->DROP_ITEM_R != nullptr, enemy->DROP_ITEM_SR != nullptr,
                     enemy->DROP_ITEM_UR != nullptr};
        entry.obtained = {line->n, line->r, line->sr, line->ur};
        out.push_back(entry);
    }
    return out;
}

Box DropBox(bool has, bool obtained) {
    if (!has) return {"-", 0.3f};
    return obtained ? Box{"■", 1} : Box{"□", 0.6f};
}

std::string GradeName(bool has, bool obtained) {
    if (!has) return "NO DATA";
    return obtained ? "" : "？？？？？？？";
}

std::string RowName(int seq, const std::string& name) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", seq);
    const auto first = name.find_first_not_of(" \t\r\n");
    const auto last = name.find_last_not_of(" \t\r\n");
    return std::string(number) + "_" + (first == std::string::npos ? "" : name.substr(first, last - first + 1));
}

std::string ElementText(float factor) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", factor);
    return std::string(text) == "1" ? "0" : text;
}

}  // namespace LibraryRows
