#pragma once
// The label rows of a character's stats: the status sheet's four areas and the party card's five stats.
// Captions pass through the word lookup the caller gives (the shell's ConvT_WORD), except the ITEM caption.
//
//   auto rows = StatusRows::Base(chara, [&](const std::string& s) { return gm->ConvT_WORD(s); });
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/records/CData.h"
#include "items/records/VALUTYPE.h"
#include "menu/records/StatusData.h"

namespace StatusRows {
using Lookup = std::function<std::string(const std::string&)>;

// Base captions before lookup; "" for a value outside the table.
std::string CrushCaption(CharaData::ECRUSH e);
std::string ElementCaption(CharaData::EELEMNT e);
// The marks of a weakness or resistance (never looked up); "" for NO and anything unknown.
std::string WeakMarks(CharaData::EWEAK e);

// A decimal number in its shortest general form, as element strengths show (1, 1.25).
std::string ShortNumber(float v);

// The row of one stat kind; none for a kind the sheet doesn't show. DP is an empty spacer row.
std::optional<IBUTTON::StatusData> Row(ITEM::VALUTYPE kind, const CData& c, const Lookup& word);

// HP, SP, ITEM, SLOT, a spacer, ATK, DEF, PSY, TEC, SPD.
std::vector<IBUTTON::StatusData> Base(const CData& c, const Lookup& word);
// Five element strengths, then two spacers.
std::vector<IBUTTON::StatusData> Element(const CData& c, const Lookup& word);
// One row per weak-crush entry, then one per weak-element entry.
std::vector<IBUTTON::StatusData> Weakness(const std::vector<CharaData::WeakCrush>& crushes,
                                          const std::vector<CharaData::WeakElement>& elements, const Lookup& word);
// ATK, DEF, PSY, TEC, SPD: the party card's strip.
std::vector<IBUTTON::StatusData> Card(const CData& c, const Lookup& word);
}  // namespace StatusRows
