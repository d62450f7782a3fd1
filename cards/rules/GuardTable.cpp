/*
 * Looks up a used guard card's count and flag in a fixed table, so a new guard kind needs a row
 * here.
 */
#include "cards/rules/GuardTable.h"

#include <utility>

std::optional<GuardEntry> GuardTableEntry(ESPID kind) {
    using enum ESPID;
    static constexpr std::pair<ESPID, GuardEntry> kTable[] = {
        {GURD, {1, true}},     {PARRY, {1, false}},    {HIGHGURD, {3, true}}, {MIGTYGURD, {5, true}},
        {STEPGURD, {1, true}}, {DUALGURD, {3, true}},  {MIRAGE, {2, false}},  {CENTINEL, {2, true}},
        {CRYONICS, {2, true}}, {GAIASHELD, {4, true}}, {DODGE, {1, false}},
    };
    for (const auto& [k, entry] : kTable)
        if (k == kind) return entry;
    return std::nullopt;
}
