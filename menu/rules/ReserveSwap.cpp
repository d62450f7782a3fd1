/*
 * Exchanges a party member with the reserve member, using OPT both to find the newcomer and to
 * mark the leaver's place in the party list.
 */
#include "menu/rules/ReserveSwap.h"

#include "menu/rules/EquipRemoval.h"

std::shared_ptr<CData> ReserveMember(const SoulDataRecord& record) {
    std::shared_ptr<CData> last;
    for (const auto& c : record.CDats)
        if (c && c->OPT == 2) last = c;
    return last;
}

ReserveSwapResult SwapReserve(SoulDataRecord& record, std::vector<std::shared_ptr<CData>>& party, int leaverId) {
    // The newcomer is fetched before the leaver gets OPT 2; afterwards the search could return the
    // leaver instead.
    std::shared_ptr<CData> incoming = ReserveMember(record);
    bool leaverInParty = false;
    for (const auto& c : record.CDats)
        if (c && c->PARTYinFLG && c->ID == leaverId) leaverInParty = true;
    if (!incoming || !leaverInParty) return {};

    int seat = 0;
    for (const auto& c : record.CDats) {
        if (!c || !c->PARTYinFLG || c->ID != leaverId) continue;
        c->OPT = 2;
        seat = c->PARTYSEQ;
        c->PARTYinFLG = false;
        MarkWornGear(record, *c, kReserveMark);
    }
    incoming->PARTYSEQ = seat;
    incoming->OPT = 1;
    incoming->PARTYinFLG = true;
    // The newcomer already has OPT 1, so the entry still showing OPT 2 is the leaver's, provided
    // the list shares its objects with the record.
    for (auto it = party.rbegin(); it != party.rend(); ++it)
        if (*it && (*it)->OPT == 2) *it = incoming;
    return {incoming, seat};
}
