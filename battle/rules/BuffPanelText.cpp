/*
 * Builds the panel text in stages: early returns for a dead member and for one with nothing to
 * list, one pass that sums the rates per stat, then a join of the lines. The table kLines sets
 * both the order and the labels of the stat lines, and the sums run parallel to it by index.
 */
#include "battle/rules/BuffPanelText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {
using VT = ITEM::VALUTYPE;

struct StatLine {
    VT kind;
    std::string_view label;
};
// A new stat needs a row here and a larger array size; `sums` takes its length from this table.
constexpr std::array<StatLine, 13> kLines{{
    {VT::ATK, "ATK"},
    {VT::DEF, "DEF"},
    {VT::PSY, "PSY"},
    {VT::TEC, "TEC"},
    {VT::SPD, "SPD"},
    {VT::ELEMF_ATK, "ほのお"},
    {VT::ELEMI_ATK, "こおり"},
    {VT::ELEMV_ATK, "でんき"},
    {VT::ELEMW_ATK, "か ぜ"},
    {VT::ELEMG_ATK, "だいち"},
    {VT::ELEML_ATK, "ひかり"},
    {VT::ELEMD_ATK, "やみ"},
    {VT::ELEMH_ATK, "いやし"},
}};
}  // namespace

BuffPanel BuffPanelText(bool alive, bool alternateForm, const std::vector<CharaData::BUFFDEBUFF>& records,
                        const std::function<std::string(std::string_view)>& word) {
    BuffPanel panel;
    if (!alive) return panel;
    std::vector<std::string> lines;
    if (records.empty() && !alternateForm) {
        panel.shown = true;
        panel.text = word("NO DATA");
        return panel;
    }
    panel.shown = true;
    if (alternateForm) lines.push_back(word("ALL") + "+");
    if (!records.empty()) {
        std::array<float, kLines.size()> sums{};
        bool arts = false, soulError = false;
        for (const auto& r : records) {
            if (r.vALUTYPE == VT::ARTSMASTER) arts = true;
            if (r.vALUTYPE == VT::ANTI_ALT) soulError = true;
            // A kind without a row in the table adds to no sum. ARTSMASTER and ANTI_ALT only raise
            // their flags above, whatever their rate or category.
            for (size_t i = 0; i < kLines.size(); ++i)
                if (kLines[i].kind == r.vALUTYPE)
                    sums[i] += r.CATEGORY == CharaData::EBUFFCATEGORY::DEBUFF ? -r.RATE : r.RATE;
        }
        for (size_t i = 0; i < kLines.size(); ++i) {
            // A buff of 20 and a debuff of 20 on the same stat sum to 0 and get no line.
            if (sums[i] == 0) continue;
            // The cap applies to the finished sum, not to single records: 80 + 50 - 10 is 120 and
            // shows +100%. A minus sign comes from to_string, so only the plus is added by hand.
            auto shown = static_cast<int>(std::nearbyint(std::clamp(sums[i], -100.0f, 100.0f)));
            lines.push_back(word(kLines[i].label) + (sums[i] > 0 ? "+" : "") + std::to_string(shown) + "%");
        }
        if (arts) lines.push_back(word("ARTSMASTER") + "+");
        if (soulError) lines.push_back(word("SOUL ERROR"));
    }
    for (size_t i = 0; i < lines.size(); ++i) panel.text += (i ? "\n" : "") + lines[i];
    return panel;
}
