/*
 * Applies joining, leaving, healing and gear stripping directly to the shared character records,
 * so everyone holding the same pointers sees the change. A worn item exists twice, as a copy in
 * the character's slot and as an entry in the items list with the same UID, and Leave and
 * StripGear keep the two in step.
 */
#include "cutscenes/rules/PartyChanges.h"

#include <algorithm>
#include <array>

namespace PartyChanges {

namespace {

// The slots whose gear carries its wearer's party position (the second body armour doesn't).
std::array<ITEM::ItemData*, 5> MarkedSlots(CData& c) {
    return {&c.WEAPON_M, &c.WEAPON_S, &c.ARMOR_A, &c.ACCE_1, &c.ACCE_2};
}

// Points into the list itself, so the result is good just until the list grows or shrinks. Null
// when no item has this UID.
ITEM::ItemData* Owned(std::vector<ITEM::ItemData>& items, std::int64_t uid) {
    auto it = std::ranges::find_if(items, [uid](const ITEM::ItemData& d) { return d.UID == uid; });
    return it == items.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::shared_ptr<CData>> Join(const std::vector<std::shared_ptr<CData>>& cdats, int id) {
    int n = 0;
    bool in = false;
    for (const auto& c : cdats) {
        if (!c || !c->PARTYinFLG) continue;
        // The character with ID 0 takes no place in the count: with ID 0 and two others in, n is 2
        // and a third may still join.
        if (c->ID != 0) ++n;
        if (c->ID == id) in = true;
    }
    std::vector<std::shared_ptr<CData>> joined;
    if (n >= 3 || in) return joined;
    for (const auto& c : cdats) {
        if (!c || c->ID != id) continue;
        c->PARTYinFLG = true;
        c->PARTYSEQ = n;
        joined.push_back(c);
    }
    return joined;
}

std::vector<std::shared_ptr<CData>> Leave(const std::vector<std::shared_ptr<CData>>& cdats,
                                          std::vector<std::shared_ptr<CData>>& party,
                                          std::vector<ITEM::ItemData>& items, int id) {
    std::vector<std::shared_ptr<CData>> left;
    const bool in = std::ranges::any_of(cdats, [id](const auto& c) { return c && c->ID == id && c->PARTYinFLG; });
    if (!in) return left;
    for (const auto& c : cdats) {
        if (!c || c->ID != id) continue;
        c->PARTYinFLG = false;
        left.push_back(c);
    }
    // Finds the leaver by the flag cleared above, so party must hold the same records as cdats. It
    // also drops null entries, which the loop below depends on.
    std::erase_if(party, [](const auto& c) { return !c || !c->PARTYinFLG; });
    int seq = 0;
    for (const auto& c : party) {
        c->PARTYSEQ = seq++;
        for (ITEM::ItemData* slot : MarkedSlots(*c)) {
            // An EQUIPID of 0 marks a slot with nothing worn, so there is no position to write.
            if (slot->EQUIPID == 0) continue;
            slot->EXP = c->PARTYSEQ;
            if (ITEM::ItemData* owned = Owned(items, slot->UID)) owned->EXP = c->PARTYSEQ;
        }
    }
    return left;
}

void HealParty(const std::vector<std::shared_ptr<CData>>& party) {
    for (const auto& c : party) {
        if (!c || !(c->PARTYinFLG || c->OPT == 2)) continue;
        // HPX and SPX come on top of the maximum, so full means the sum of both.
        c->HP = c->MAXHP + c->HPX;
        c->SP = c->MAXSP + c->SPX;
    }
}

void StripGear(CData& c, std::vector<ITEM::ItemData>& items) {
    for (ITEM::ItemData* slot : MarkedSlots(c)) {
        if (slot->UID < 1000) continue;
        if (ITEM::ItemData* owned = Owned(items, slot->UID)) {
            owned->EQUIPID = 0;
            owned->EXP = 100;
        }
        *slot = ITEM::ItemData();
    }
}

}  // namespace PartyChanges
