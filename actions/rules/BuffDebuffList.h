#pragma once
// The timed stat modifiers on one character (Status.BUFFDEBUFFs): adding, the net modifier the damage
// formula reads, ageing at round end, cures and death. Records are never merged; the same stat may carry
// several at once and they add up.
#include <array>
#include <string>
#include <vector>

#include "battle/records/BUFFDEBUFF.h"
#include "battle/records/CData.h"

class BuffDebuffList {
public:
    using List = std::vector<CharaData::BUFFDEBUFF>;

    // Appends without testing anything: a record of 0 turns is kept (and never counts).
    static void Add(List& list, CharaData::EBUFFCATEGORY category, ITEM::VALUTYPE type, int turns, float rate);
    // The signed sum of the live rates of `type`, clamped to -100..100 percent.
    static float NetRate(const List& list, ITEM::VALUTYPE type);
    // The net modifier in stat points: the net rate of the character's base plus equipment value, halves to even.
    static int Net(const List& list, const CData& c, ITEM::VALUTYPE type);
    // The base plus equipment value a rate applies to; 0 for a type without one.
    static float StatPair(const CData& c, ITEM::VALUTYPE type);

    // One round: every record loses a turn and those at exactly 0 go. The marker types (art master, anti
    // alternate) report whether their last record is still live; untouched when the list has none.
    struct Markers {
        bool artsMasterSeen = false, artsMaster = false;
        bool antiAltSeen = false, antiAlt = false;
    };
    static Markers Age(List& list);
    // A cure: debuffs of a positive rate end, everything else stays.
    static void ClearDebuffs(List& list);
    // Death: only the anti-alternate markers survive.
    static void ClearOnDeath(List& list);

    // The enemy panel: per stat the signed total of every record, capped at +100, as "ATK+25%" lines in the
    // order ATK, DEF, PSY, TEC, SPD, then the eight element attacks; `labels` are those words translated.
    // A non-empty text ends with a line break and "▼".
    static std::string PanelText(const List& list, const std::array<std::string, 13>& labels);
    // One line of it: nothing for 0; the digits carry a negative's minus.
    static void AppendPanelLine(std::string& text, float value, const std::string& label);
};
