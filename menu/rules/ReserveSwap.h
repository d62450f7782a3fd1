#pragma once
// The record side of swapping a party member with the reserve member: the leaver stands by (OPT 2, out of
// the party, its worn gear marked 3 as the reserve's), the reserve member (the last record with OPT 2)
// takes the leaver's party position and its place in the party list.
// Nothing changes unless both a reserve member and the leaver in the party exist: checking only after the
// leaver had left would lose a party member.
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "shell/records/SoulDataRecord.h"

inline constexpr int kReserveMark = 3;  // the wearer mark of gear worn by the reserve member

struct ReserveSwapResult {
    std::shared_ptr<CData> incoming;  // empty when nothing was swapped
    int seat = 0;                     // the party position the newcomer took
};

ReserveSwapResult SwapReserve(SoulDataRecord& record, std::vector<std::shared_ptr<CData>>& party, int leaverId);

// The reserve member a swap would bring in: the last record with OPT 2, or none.
std::shared_ptr<CData> ReserveMember(const SoulDataRecord& record);
