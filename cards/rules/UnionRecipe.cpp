/*
 * Matches the selected cards of a hand against the recipes of a character's arts. UnionCandidates
 * lists the kinds to offer, and FireUnionArt then finds the art behind the chosen kind. Both walk
 * ArtsSearchOrder and call MatchUnionRecipe with the same one-short rule, so a change to the order
 * or the rule belongs in those shared functions and not in one caller.
 */
#include "cards/rules/UnionRecipe.h"

#include <algorithm>
#include <numeric>
#include <string_view>

#include "engine/io/EnumTraits.h"

namespace {

bool NameStartsWith(ESPID kind, ESPID entry) {
    const std::string_view name = EnumName(kind);
    const std::string_view prefix = EnumName(entry);
    // Any name starts with an empty prefix, so an empty entry name is refused here.
    return !prefix.empty() && name.starts_with(prefix);
}

bool Counts(const UnionPiece& p, ESPID entry) {
    return p.selected && !p.unionCard && !p.dark && !p.petrified && NameStartsWith(p.kind, entry);
}

}  // namespace

UnionMatch MatchUnionRecipe(const SoulChain& recipe, const std::vector<UnionPiece>& hand, bool oneShort) {
    UnionMatch m;
    std::vector<bool> counted(hand.size(), false);
    // An empty recipe would otherwise pass with no entry tested.
    bool all = !recipe.FromSPIDs.empty();
    for (std::size_t e = 0; e < recipe.FromSPIDs.size(); ++e) {
        const SoulChainInIDs& entry = recipe.FromSPIDs[e];
        int n = 0;
        // Counting runs from the left and stops at entry.Count. counted holds one flag per hand
        // card, so a card used by two entries appears once in pieces.
        for (std::size_t i = 0; i < hand.size() && n < entry.Count; ++i)
            if (Counts(hand[i], entry.eSPID)) {
                counted[i] = true;
                ++n;
            }
        const bool last = e + 1 == recipe.FromSPIDs.size();
        // For entries of 2 and 3 cards with oneShort, the hand needs 2 and 2.
        const int needed = last && oneShort ? entry.Count - 1 : entry.Count;
        if (n < needed) all = false;
    }
    m.matched = all;
    for (std::size_t i = 0; i < hand.size(); ++i)
        if (counted[i]) m.pieces.push_back(static_cast<int>(i));
    return m;
}

bool UnionOneShort(bool artsMaster, int totalCards) { return artsMaster && totalCards > 2; }

std::vector<std::size_t> ArtsSearchOrder(const std::vector<ITEM::ItemData>& items) {
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return items[a].TOTALMAG > items[b].TOTALMAG; });
    return order;
}

std::vector<ESPID> UnionCandidates(const std::vector<ITEM::ItemData>& items, int charaId,
                                   const std::vector<UnionPiece>& hand, bool artsMaster) {
    std::vector<ESPID> kinds;
    if (std::none_of(hand.begin(), hand.end(), [](const UnionPiece& p) { return p.selected; })) return kinds;
    for (std::size_t i : ArtsSearchOrder(items)) {
        const ITEM::ItemData& art = items[i];
        if (art.LEARNINGID != charaId || art.TYPE != ITEM::EITEMTYPE::UNION || !art.UNIONSWITCH) continue;
        if (!MatchUnionRecipe(art.SOULUNION, hand, UnionOneShort(artsMaster, art.SOULUNION_TOTALSB)).matched) continue;
        // Several arts can make the same kind; the matching one with the highest TOTALMAG decides
        // its place in the list.
        if (std::find(kinds.begin(), kinds.end(), art.SOULUNION.ToSPID) == kinds.end())
            kinds.push_back(art.SOULUNION.ToSPID);
    }
    return kinds;
}

std::optional<FiringUnion> FireUnionArt(const std::vector<ITEM::ItemData>& items, int charaId, ESPID chosen,
                                        const std::vector<UnionPiece>& hand, bool artsMaster) {
    for (std::size_t i : ArtsSearchOrder(items)) {
        const ITEM::ItemData& art = items[i];
        if (art.LEARNINGID != charaId || art.SOULUNION.ToSPID != chosen) continue;
        if (art.SOULUNION.FromSPIDs.empty()) continue;
        auto m = MatchUnionRecipe(art.SOULUNION, hand, UnionOneShort(artsMaster, art.SOULUNION_TOTALSB));
        // The index points into items, so the list must not be reordered before it is used.
        return FiringUnion{i, std::move(m.pieces)};
    }
    return std::nullopt;
}
