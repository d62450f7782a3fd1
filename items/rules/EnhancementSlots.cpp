/*
 * Matches a gear's effects to numbered slots by scanning its two effect lists, STATUSUPs and
 * SPDATAs, for a given ENHANCE_SEQ; no separate slot table exists. Callers find a number with
 * FirstEmptySlot, pass it to FillSlot, and later undo it with ClearSlot. ClearSlot asks the
 * RefundItem overloads which item an effect stands for, and they answer from the constant tables
 * below. Both lists must be treated together, since one slot number can appear in either.
 */
#include "items/rules/EnhancementSlots.h"

#include <algorithm>
#include <utility>

namespace ITEM {
namespace {
// Pairs a stat and an exact amount with an item id. The amount is part of the key, because one
// stat has several items.
struct StatusRefund {
    VALUTYPE kind;
    int value;
    int item;
};
// Matched on equality, not by range: HPMAX 10 gives 6813, while HPMAX 12 matches nothing and gives
// 0.
constexpr StatusRefund kStatusRefunds[] = {
    {VALUTYPE::HPMAX, 5, 6800},         {VALUTYPE::HPMAX, 10, 6813},        {VALUTYPE::HPMAX, 15, 6825},
    {VALUTYPE::HPMAX, 500, 3056},       {VALUTYPE::SPMAX, 2, 6801},         {VALUTYPE::SPMAX, 4, 6814},
    {VALUTYPE::SPMAX, 6, 6826},         {VALUTYPE::SPMAX, 10, 1559},        {VALUTYPE::ATK, 1, 6802},
    {VALUTYPE::ATK, 3, 6815},           {VALUTYPE::ATK, 5, 6827},           {VALUTYPE::ATK, 8, 1553},
    {VALUTYPE::DEF, 1, 6803},           {VALUTYPE::DEF, 3, 6816},           {VALUTYPE::DEF, 5, 6828},
    {VALUTYPE::DEF, 8, 1556},           {VALUTYPE::PSY, 1, 6804},           {VALUTYPE::PSY, 3, 6817},
    {VALUTYPE::PSY, 5, 6829},           {VALUTYPE::PSY, 8, 1554},           {VALUTYPE::TEC, 1, 6805},
    {VALUTYPE::TEC, 3, 6818},           {VALUTYPE::TEC, 5, 6830},           {VALUTYPE::TEC, 8, 1557},
    {VALUTYPE::SPD, 1, 6806},           {VALUTYPE::SPD, 3, 6819},           {VALUTYPE::SPD, 5, 6831},
    {VALUTYPE::SPD, 8, 1555},           {VALUTYPE::ELEMF_ATK, 2, 6807},     {VALUTYPE::ELEMF_ATK, 4, 6820},
    {VALUTYPE::ELEMF_ATK, 6, 6832},     {VALUTYPE::ELEMF_ATK, 8, 1558},     {VALUTYPE::ELEMF_ATK, 12, 1568},
    {VALUTYPE::ELEMI_ATK, 2, 6808},     {VALUTYPE::ELEMI_ATK, 4, 6821},     {VALUTYPE::ELEMI_ATK, 6, 6833},
    {VALUTYPE::ELEMI_ATK, 12, 1567},    {VALUTYPE::ELEMV_ATK, 2, 6809},     {VALUTYPE::ELEMV_ATK, 4, 6822},
    {VALUTYPE::ELEMV_ATK, 6, 6834},     {VALUTYPE::ELEMV_ATK, 12, 1569},    {VALUTYPE::ELEMW_ATK, 2, 6810},
    {VALUTYPE::ELEMW_ATK, 4, 6823},     {VALUTYPE::ELEMW_ATK, 6, 6835},     {VALUTYPE::ELEMW_ATK, 12, 1570},
    {VALUTYPE::ELEMG_ATK, 2, 6811},     {VALUTYPE::ELEMG_ATK, 4, 6824},     {VALUTYPE::ELEMG_ATK, 6, 6836},
    {VALUTYPE::ELEMG_ATK, 12, 1571},    {VALUTYPE::BATTLESTORAGE, 1, 6812}, {VALUTYPE::BATTLESTORAGE, 2, 1580},
    {VALUTYPE::BATTLESTORAGE, 3, 3081},
};

// Kinds whose item depends on the speed type: NORMAL, QUICK, HEAVY, DIRTY.
struct TypedRefund {
    // Compared with the soul bit's ESPID converted to int.
    int kind;
    // Indexed by the numeric value of ESPTYPE, so the order of the four ids matters.
    int items[4];
};
constexpr TypedRefund kTypedRefunds[] = {
    {0, {6841, 6863, 6885, 6896}},   {4, {6842, 6864, 6886, 6897}},   {8, {6837, 6859, 6881, 6892}},
    {12, {6839, 6861, 6883, 6894}},  {16, {6838, 6860, 6882, 6893}},  {200, {6843, 6865, 6887, 6898}},
    {204, {6844, 6866, 6888, 6899}}, {208, {6845, 6867, 6889, 6900}}, {212, {6846, 6868, 6890, 6901}},
    {216, {6847, 6869, 6891, 6902}}, {300, {6840, 6862, 6884, 6895}},
};
constexpr std::pair<int, int> kPlainRefunds[] = {
    {2, 6852},   {6, 1578},   {86, 6854},  {100, 6850}, {104, 6856}, {127, 6857}, {128, 1579},
    {228, 6848}, {264, 6855}, {272, 6849}, {326, 6851}, {327, 6853}, {383, 3080}, {384, 3064},
    {385, 3065}, {386, 3067}, {387, 3068}, {400, 6858}, {559, 1593},
};
}  // namespace

bool SlotFilled(const ItemData& gear, int seq) {
    // One effect in either list is enough to make the slot count as filled.
    return std::ranges::any_of(gear.STATUSUPs, [seq](const StatusUP& u) { return u.ENHANCE_SEQ == seq; }) ||
           std::ranges::any_of(gear.SPDATAs, [seq](const SPItemData& b) { return b.ENHANCE_SEQ == seq; });
}

int FirstEmptySlot(const ItemData& gear) {
    // Slots count from 1, which leaves 0 free as the "none" answer; an ENHANCEMAX of 0 skips the
    // loop and gives 0 as well.
    for (int seq = 1; seq <= gear.ENHANCEMAX; ++seq)
        if (!SlotFilled(gear, seq)) return seq;
    return 0;
}

// The effect arrives by value, so stamping the slot number leaves the caller's own copy alone.
// Neither overload tests whether the slot is free or within ENHANCEMAX; the caller picks the
// number beforehand.
void FillSlot(ItemData& gear, int seq, StatusUP up) {
    up.ENHANCE_SEQ = seq;
    gear.STATUSUPs.push_back(up);
}

void FillSlot(ItemData& gear, int seq, SPItemData bit) {
    bit.ENHANCE_SEQ = seq;
    gear.SPDATAs.push_back(bit);
}

int RefundItem(const StatusUP& up) {
    for (const StatusRefund& r : kStatusRefunds)
        if (r.kind == up.vALUTYPE && r.value == up.VALUE) return r.item;
    return 0;
}

// Looks through the typed table first, then the plain one. No kind is listed in both, so the order
// does not change the result.
int RefundItem(const SPItemData& bit) {
    const int kind = static_cast<int>(bit.ESPID);
    for (const TypedRefund& r : kTypedRefunds)
        if (r.kind == kind) {
            const int type = static_cast<int>(bit.ESPTYPE);
            // The range test keeps an unexpected ESPTYPE from reading outside the four ids. Kind 4
            // with type 2 gives 6886; kind 4 with type 7 gives 0.
            return type >= 0 && type < 4 ? r.items[type] : 0;
        }
    for (const auto& [k, item] : kPlainRefunds)
        if (k == kind) return item;
    return 0;
}

// Works in three steps whose order matters: read the refund while the effects still exist, erase
// them, then renumber what is left. With slots 1, 2 and 3 filled, clearing 2 turns slot 3 into
// slot 2, so the filled slots stay contiguous.
int ClearSlot(ItemData& gear, int seq) {
    int refund = 0;
    // An effect without a refund item leaves an id found earlier in place, because only a nonzero
    // result is stored.
    for (const StatusUP& up : gear.STATUSUPs)
        if (up.ENHANCE_SEQ == seq)
            if (int id = RefundItem(up)) refund = id;
    for (const SPItemData& bit : gear.SPDATAs)
        if (bit.ENHANCE_SEQ == seq)
            if (int id = RefundItem(bit)) refund = id;
    std::erase_if(gear.SPDATAs, [seq](const SPItemData& b) { return b.ENHANCE_SEQ == seq; });
    std::erase_if(gear.STATUSUPs, [seq](const StatusUP& u) { return u.ENHANCE_SEQ == seq; });
    // Runs after the erase; renumbering first would give the slot above the number being cleared
    // and erase it too.
    for (StatusUP& up : gear.STATUSUPs)
        if (up.ENHANCE_SEQ > seq) --up.ENHANCE_SEQ;
    for (SPItemData& bit : gear.SPDATAs)
        if (bit.ENHANCE_SEQ > seq) --bit.ENHANCE_SEQ;
    return refund;
}
}  // namespace ITEM
