/*
 * Turns a character's numbers and weakness entries into label rows. Row maps one stat kind to one
 * row, and Rows runs it over an ordered list of kinds, so Base, Element and Card differ only in
 * the list they pass. Weakness goes around Row and builds its rows straight from the entries it is
 * given.
 */
#include "menu/rules/StatusRows.h"

#include <cstdio>

namespace StatusRows {
using V = ITEM::VALUTYPE;

// The returned text is what Weakness hands to the word lookup, so a changed spelling, spaces
// included, reaches the lookup as a different word.
std::string CrushCaption(CharaData::ECRUSH e) {
    using C = CharaData::ECRUSH;
    switch (e) {
        case C::NO:
            return "サイキック";
        case C::SLASH:
            return "ざんげき";
        case C::THRUST:
            return "しとつ";
        case C::STRIKE:
            return "だげき";
        case C::SHOT:
            return "しゃげき";
        default:
            return "";
    }
}

// The element rows in Row spell their captions out again, so a change to one of those words has to
// be made in both places to stay alike.
std::string ElementCaption(CharaData::EELEMNT e) {
    using E = CharaData::EELEMNT;
    switch (e) {
        case E::NO:
            return "む";
        case E::FLAME:
            return "ほのお";
        case E::ICE:
            return "こおり";
        case E::VOLT:
            return "でんき";
        case E::WIND:
            return "か ぜ";
        case E::GROUND:
            return "だいち";
        case E::LIGHT:
            return "ひかり";
        case E::DARK:
            return "やみ";
        case E::OTHER:
            return "ど く";
        case E::HEAL:
            return "いやし";
        default:
            return "";
    }
}

std::string WeakMarks(CharaData::EWEAK e) {
    using W = CharaData::EWEAK;
    switch (e) {
        case W::REGIST:
            return "◯";
        case W::MID_REGIST:
            return "◯◯";
        case W::HIGH_REGIST:
            return "◯◯◯";
        case W::INVAILD:
            return "-";
        case W::WEAK:
            return "×";
        case W::MID_WEAK:
            return "××";
        case W::HIGH_WEAK:
            return "×××";
        default:
            return "";
    }
}

std::string ShortNumber(float v) {
    char buf[32];
    // Seven significant digits hide the noise of a float: 0.1f prints as "0.1" and 1.0 as "1".
    // From ten million upwards this format switches to an exponent.
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

// The stats add a base field and its X counterpart, so MAXHP 100 with HPX 20 shows 120;
// BATTLESTORAGE shows BS alone.
std::optional<IBUTTON::StatusData> Row(V kind, const CData& c, const Lookup& word) {
    auto whole = [&](const char* caption, int v) {
        return IBUTTON::StatusData{word(caption), std::to_string(v), "", IBUTTON::ELABELTYPE::NORMAL};
    };
    // Element strengths are floats and keep their fraction: 1 plus 0.25 shows as "1.25".
    auto element = [&](const char* caption, float v) {
        return IBUTTON::StatusData{word(caption), ShortNumber(v), "", IBUTTON::ELABELTYPE::NORMAL};
    };
    switch (kind) {
        case V::HP:
            return whole("H P", c.MAXHP + c.HPX);
        case V::SP:
            return whole("S P", c.MAXSP + c.SPX);
        case V::DP:
            // An empty row is still a value, so Rows keeps it as a gap. Returning nullopt would
            // drop it and move the following rows up.
            return IBUTTON::StatusData{};
        case V::ATK:
            return whole("ATK", c.ATK + c.ATKX);
        case V::DEF:
            return whole("DEF", c.DEF + c.DEFX);
        case V::PSY:
            return whole("PSY", c.PSY + c.PSYX);
        case V::TEC:
            return whole("TEC", c.TEC + c.TECX);
        case V::SPD:
            return whole("SPD", c.SPD + c.SPDX);
        case V::ELEMF_ATK:
            return element("ほのお", c.ELEMF_ATK + c.ELEMFX_ATK);
        case V::ELEMI_ATK:
            return element("こおり", c.ELEMI_ATK + c.ELEMIX_ATK);
        case V::ELEMV_ATK:
            return element("でんき", c.ELEMV_ATK + c.ELEMVX_ATK);
        case V::ELEMW_ATK:
            return element("か ぜ", c.ELEMW_ATK + c.ELEMWX_ATK);
        case V::ELEMG_ATK:
            return element("だいち", c.ELEMG_ATK + c.ELEMGX_ATK);
        case V::ELEMH_ATK:
            return element("いやし", c.ELEMH_ATK + c.ELEMHX_ATK);
        case V::BATTLESTORAGE:
            return IBUTTON::StatusData{"ITEM", std::to_string(c.BS), "", {}};
        case V::ABISLOTMAX:
            return whole("SLOT", c.ABI_SLOT + c.ABI_SLOTX);
        default:
            return std::nullopt;
    }
}

namespace {
// Rows come out in the order of the kinds, and a kind listed twice gives two rows. Kinds for which
// Row returns nothing are left out without a gap.
std::vector<IBUTTON::StatusData> Rows(std::initializer_list<V> kinds, const CData& c, const Lookup& word) {
    std::vector<IBUTTON::StatusData> rows;
    for (V k : kinds)
        if (auto r = Row(k, c, word)) rows.push_back(*r);
    return rows;
}
}  // namespace

std::vector<IBUTTON::StatusData> Base(const CData& c, const Lookup& word) {
    return Rows({V::HP, V::SP, V::BATTLESTORAGE, V::ABISLOTMAX, V::DP, V::ATK, V::DEF, V::PSY, V::TEC, V::SPD}, c,
                word);
}

std::vector<IBUTTON::StatusData> Element(const CData& c, const Lookup& word) {
    // The repeated DP brings this area to seven rows, the last two blank.
    return Rows({V::ELEMF_ATK, V::ELEMI_ATK, V::ELEMV_ATK, V::ELEMW_ATK, V::ELEMG_ATK, V::DP, V::DP}, c, word);
}

std::vector<IBUTTON::StatusData> Weakness(const std::vector<CharaData::WeakCrush>& crushes,
                                          const std::vector<CharaData::WeakElement>& elements, const Lookup& word) {
    std::vector<IBUTTON::StatusData> rows;
    // The number field stays empty and the marks go into the field after it. An entry keeps its
    // row even when its marks are empty.
    for (const auto& w : crushes) rows.push_back({word(CrushCaption(w.eCRUSH)), "", WeakMarks(w.eWEAK), {}});
    for (const auto& w : elements) rows.push_back({word(ElementCaption(w.eELEMNT)), "", WeakMarks(w.eWEAK), {}});
    return rows;
}

std::vector<IBUTTON::StatusData> Card(const CData& c, const Lookup& word) {
    return Rows({V::ATK, V::DEF, V::PSY, V::TEC, V::SPD}, c, word);
}
}  // namespace StatusRows
