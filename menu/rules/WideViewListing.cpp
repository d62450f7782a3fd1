/*
 * Decides what the wide view shows for a slot. Listed tests one item at a time against the filter,
 * EntryBeforeItems names the entry that goes ahead of them, and ListOrder sorts the keys of the
 * built entries without moving them. The slot's menu value steers each of these steps, so a new
 * slot needs a look at every switch and comparison on it.
 */
#include "menu/rules/WideViewListing.h"

#include <algorithm>
#include <numeric>

#include "items/records/ItemObjects.h"

namespace WideView {
using M = MAIN::EquipMenu;
using T = ITEM::EITEMTYPE;
using A = ITEM::ESOULABITYPE;

std::pair<T, T> SlotTypes(M menu) {
    switch (menu) {
        case M::MW:
        case M::SW:
            return {T::WEAPON, T::WEAPON};
        case M::AR1:
        case M::AR2:
            return {T::ARMOR_A, T::ARMOR_B};
        case M::AC1:
            return {T::ACCE, T::ACCE};
        case M::AC2:
            return {T::SOULDRIVER, T::SOULDRIVER};
        case M::SF:
            return {T::SOULFUL, T::SOULFUL};
        case M::UN:
            return {T::UNION, T::UNION};
        case M::UT:
            return {T::UTSUWA, T::UTSUWA};
        case M::SB5:
            return {T::SOULABI, T::SOULABI};
        // The soul bit slots SB1 to SB4 have no case of their own and arrive here, as would a
        // newly added menu value.
        default:
            return {T::SOULBIT, T::SOULBIT};
    }
}

bool IsPassive(A kind) {
    switch (kind) {
        case A::PASSIVE:
        case A::PASSIVE_AWAKE:
        case A::PASSIVE_AWAKE_STATUS:
        case A::PASSIVE_AWAKE_AP:
        case A::PASSIVE_AWAKE_SB_BONUS:
            return true;
        // A new ability kind counts as active until it is added above, which puts it under
        // category 1 instead of 2.
        default:
            return false;
    }
}

namespace {
bool OwnedOfSlot(const ITEM::ItemData& item, M menu) {
    const auto [first, second] = SlotTypes(menu);
    return (item.TYPE == first || item.TYPE == second) && item.UID >= 1000 && item.AMOUNT >= 1;
}

// Weapon categories A to D keep the weapon types 2 to 5.
bool InWeaponCategory(const ITEM::ItemData& item, const ListFilter& f) {
    if (f.category == 0) return true;
    // Without a catalogue, or without an entry for the item, a weapon shows only under category 0.
    const ITEM::Item* entry = f.catalogue ? f.catalogue->FindItem(item.ITEMID) : nullptr;
    return entry && static_cast<int>(entry->TYPEICON) == f.category + 1;
}

bool InAbilityCategory(const ITEM::ItemData& item, int category) {
    const A kind = item.SOULABILITY.ESOULABITYPE;
    if (category == 1) return !IsPassive(kind);
    if (category == 2) return IsPassive(kind);
    return true;
}

bool InArtsCategory(const ITEM::ItemData& item, int category) {
    // A total of 3 falls under category 2 and a total of 5 under category 3; a total of 1 shows
    // only when no category narrows the list.
    const int bits = item.SOULUNION_TOTALSB;
    switch (category) {
        case 1:
            return bits == 2;
        case 2:
            return bits == 3;
        case 3:
            return bits > 3;
        default:
            return true;
    }
}
}  // namespace

bool Listed(const ITEM::ItemData& item, const ListFilter& f) {
    if (item.EROLL == ITEM::EROLL::OTH1) return false;
    // This must return early, because SlotTypes answers SOULBIT for STATUS and owned soul bits
    // would otherwise be listed.
    if (f.menu == M::STATUS) return false;
    if (f.menu == M::MW || f.menu == M::SW) return InWeaponCategory(item, f) && OwnedOfSlot(item, f.menu);
    if (f.menu == M::SF || f.menu == M::UN) {
        // Ownership by the member is tested before the category, so even the unfiltered list never
        // shows what another character has learned.
        if (item.LEARNINGID != f.memberId || !OwnedOfSlot(item, f.menu)) return false;
        if (f.menu == M::UN) return InArtsCategory(item, f.category);
        // This comes before the category test, so these abilities stay hidden under category 0 as
        // well.
        if (item.SOULABILITY.ESOULABITYPE == A::ALTANATE && !f.altanationCleared) return false;
        return InAbilityCategory(item, f.category);
    }
    return OwnedOfSlot(item, f.menu);
}

LeadEntry EntryBeforeItems(M menu) {
    switch (menu) {
        case M::SW:
            return LeadEntry::DefaultSubWeapon;
        case M::MW:
        case M::AR1:
        case M::AR2:
        case M::AC1:
        case M::SB1:
        case M::SB2:
        case M::SB3:
        case M::SB4:
            return LeadEntry::Remove;
        // AC2, SF, UN, SB5 and UT are among the slots that start directly with their items.
        default:
            return LeadEntry::None;
    }
}

std::vector<std::size_t> ListOrder(const std::vector<EntryKeys>& keys, M menu, bool asc) {
    std::vector<std::size_t> order(keys.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    auto bySortValue = [asc](const EntryKeys& a, const EntryKeys& b) {
        // Both directions compare strictly, as the sort requires; equal values therefore keep the
        // build order whether ascending or descending.
        return asc ? a.SORTDATA < b.SORTDATA : a.SORTDATA > b.SORTDATA;
    };
    const bool learned = menu == M::SF || menu == M::UN || menu == M::SB5;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        const EntryKeys& a = keys[i];
        const EntryKeys& b = keys[j];
        if (learned) {
            // Entries with EQUIPID 0 end up behind those with a wearer, since the higher ID goes
            // first.
            if (a.EQUIPID != b.EQUIPID) return a.EQUIPID > b.EQUIPID;
            if (a.UNIONSWITCH != b.UNIONSWITCH) return a.UNIONSWITCH;
            return bySortValue(a, b);
        }
        // Marks of 100, 0 and 3 give the order 1, 2, 0: the lead's piece, the reserve's, then the
        // unworn one. The sort value and its direction matter only between equal marks.
        if (a.EQUIPSEQ != b.EQUIPSEQ) return a.EQUIPSEQ < b.EQUIPSEQ;
        return bySortValue(a, b);
    });
    return order;
}
}  // namespace WideView
