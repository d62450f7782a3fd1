/*
 * Keeps a character's timed modifiers as a flat list and derives every figure from it on demand,
 * so no cached total can go stale. Net is the path to stat points: NetRate sums the signed
 * percentages and StatPair gives the value they apply to. Age, ClearDebuffs and ClearOnDeath are
 * the ways records leave the list. PanelText sums the list on its own and does not go through
 * NetRate.
 */
#include "actions/rules/BuffDebuffList.h"

#include <algorithm>
#include <cmath>

using VT = ITEM::VALUTYPE;

void BuffDebuffList::Add(List& list, CharaData::EBUFFCATEGORY category, ITEM::VALUTYPE type, int turns, float rate) {
    CharaData::BUFFDEBUFF r;
    r.CATEGORY = category;
    r.vALUTYPE = type;
    r.TURN = turns;
    r.RATE = rate;
    list.push_back(r);
}

// Rates are stored as magnitudes and the category gives the sign. The clamp applies to the sum,
// not to each record: buffs of 80 and 50 with a debuff of 40 give 90, while the two buffs alone
// give 100.
float BuffDebuffList::NetRate(const List& list, ITEM::VALUTYPE type) {
    float rate = 0;
    for (const auto& r : list) {
        if (r.TURN <= 0 || r.vALUTYPE != type) continue;
        rate += r.CATEGORY == CharaData::EBUFFCATEGORY::BUFF ? r.RATE : -r.RATE;
    }
    return std::clamp(rate, -100.0f, 100.0f);
}

float BuffDebuffList::StatPair(const CData& c, ITEM::VALUTYPE type) {
    switch (type) {
        case VT::ATK:
            return float(c.ATK + c.ATKX);
        case VT::DEF:
            return float(c.DEF + c.DEFX);
        case VT::PSY:
            return float(c.PSY + c.PSYX);
        case VT::TEC:
            return float(c.TEC + c.TECX);
        case VT::SPD:
            return float(c.SPD + c.SPDX);
        case VT::ELEMF_ATK:
            return c.ELEMF_ATK + c.ELEMFX_ATK;
        case VT::ELEMI_ATK:
            return c.ELEMI_ATK + c.ELEMIX_ATK;
        case VT::ELEMV_ATK:
            return c.ELEMV_ATK + c.ELEMVX_ATK;
        case VT::ELEMW_ATK:
            return c.ELEMW_ATK + c.ELEMWX_ATK;
        case VT::ELEMG_ATK:
            return c.ELEMG_ATK + c.ELEMGX_ATK;
        case VT::ELEML_ATK:
            return c.ELEML_ATK + c.ELEMLX_ATK;
        case VT::ELEMD_ATK:
            return c.ELEMD_ATK + c.ELEMDX_ATK;
        case VT::ELEMH_ATK:
            return c.ELEMH_ATK + c.ELEMHX_ATK;
        // Types without a stat behind them, such as the markers, give 0, which makes Net 0 for
        // them too.
        default:
            return 0;
    }
}

int BuffDebuffList::Net(const List& list, const CData& c, ITEM::VALUTYPE type) {
    if (list.empty()) return 0;
    const float rate = NetRate(list, type);
    if (rate == 0) return 0;
    // A rate of 25 on a stat of 50 is 12.5 and rounds to 12; on 54 it is 13.5 and rounds to 14.
    return static_cast<int>(std::nearbyint(rate / 100 * StatPair(c, type)));
}

// The flags are read after the countdown and before the removal, so a marker on its last turn
// reports seen but no longer live. That lets the caller tell an expiry from a list that has no
// marker. With several markers of a type, the one latest in the list decides.
BuffDebuffList::Markers BuffDebuffList::Age(List& list) {
    Markers m;
    for (auto& r : list) {
        r.TURN -= 1;
        if (r.vALUTYPE == VT::ARTSMASTER) {
            m.artsMasterSeen = true;
            m.artsMaster = r.TURN > 0;
        } else if (r.vALUTYPE == VT::ANTI_ALT) {
            m.antiAltSeen = true;
            m.antiAlt = r.TURN > 0;
        }
    }
    std::erase_if(list, [](const CharaData::BUFFDEBUFF& r) { return r.TURN == 0; });
    return m;
}

// A debuff of negative rate acts as a gain in NetRate, so the cure leaves it. The sweep takes any
// record at 0 turns, not just those zeroed here.
void BuffDebuffList::ClearDebuffs(List& list) {
    for (auto& r : list)
        if (r.CATEGORY == CharaData::EBUFFCATEGORY::DEBUFF && r.RATE > 0) r.TURN = 0;
    std::erase_if(list, [](const CharaData::BUFFDEBUFF& r) { return r.TURN == 0; });
}

void BuffDebuffList::ClearOnDeath(List& list) {
    std::erase_if(list, [](const CharaData::BUFFDEBUFF& r) { return r.vALUTYPE != VT::ANTI_ALT || r.TURN == 0; });
}

void BuffDebuffList::AppendPanelLine(std::string& text, float value, const std::string& label) {
    // Only the upper side is limited: 150 prints as +100%, while -120 prints in full.
    const float v = std::min(value, 100.0f);
    if (v == 0) return;
    if (!text.empty()) text += "\n";
    text += label;
    if (value >= 0) text += "+";
    text += std::to_string(static_cast<int>(std::nearbyint(v))) + "%";
}

std::string BuffDebuffList::PanelText(const List& list, const std::array<std::string, 13>& labels) {
    // This order must match `labels` index by index; a new stat needs an entry here, a longer
    // label array and a matching caller.
    static constexpr VT order[] = {VT::ATK,       VT::DEF,       VT::PSY,       VT::TEC,       VT::SPD,
                                   VT::ELEMF_ATK, VT::ELEMI_ATK, VT::ELEMV_ATK, VT::ELEMW_ATK, VT::ELEMG_ATK,
                                   VT::ELEML_ATK, VT::ELEMD_ATK, VT::ELEMH_ATK};
    std::string text;
    for (size_t i = 0; i < std::size(order); ++i) {
        // Turns are not tested here, unlike in NetRate, and the sum is not clamped until the line
        // is written.
        float total = 0;
        for (const auto& r : list)
            if (r.vALUTYPE == order[i]) total += r.CATEGORY == CharaData::EBUFFCATEGORY::DEBUFF ? -r.RATE : r.RATE;
        AppendPanelLine(text, total, labels[i]);
    }
    if (!text.empty()) text += "\n▼";
    return text;
}
