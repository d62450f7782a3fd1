#pragma once
// Unions: which selected cards of a hand make up an art's recipe, which arts a member's selection offers,
// and which art fires at the commit. A recipe entry counts the selected cards whose kind name starts with
// the entry's kind name (PUNCH counts PUNCH and PUNCH_SUDE), never a union card, a darkened or a petrified
// one, at most Count of them; one card may count for several entries.
#include <cstddef>
#include <optional>
#include <vector>

#include "cards/records/ESPID.h"
#include "cards/records/SoulChain.h"
#include "items/records/ItemData.h"

// One hand card as a recipe sees it.
struct UnionPiece {
    ESPID kind = ESPID::PUNCH;
    bool selected = false;
    bool unionCard = false;  // its record's UNIONFLG
    bool dark = false;
    bool petrified = false;
};

struct UnionMatch {
    bool matched = false;     // the list is not empty and every entry is satisfied
    std::vector<int> pieces;  // hand indices of the counted cards, in hand order
};

// `oneShort`: the last entry is satisfied one card short (the arts master on a recipe of more than 2 cards).
UnionMatch MatchUnionRecipe(const SoulChain& recipe, const std::vector<UnionPiece>& hand, bool oneShort);
// Whether the one-short rule applies to an art of `totalCards` for a member under the arts master or not.
bool UnionOneShort(bool artsMaster, int totalCards);

// The owned items' indices by TOTALMAG, highest first (ties keep their order).
std::vector<std::size_t> ArtsSearchOrder(const std::vector<ITEM::ItemData>& items);

// The union kinds the selection offers to character `charaId`: its learned, switched-on UNION arts whose
// recipe matches, highest TOTALMAG first, each kind once. Empty when no card is selected.
std::vector<ESPID> UnionCandidates(const std::vector<ITEM::ItemData>& items, int charaId,
                                   const std::vector<UnionPiece>& hand, bool artsMaster);

// The art that fires for the chosen kind: the first of the character's items (TOTALMAG order) with that
// result kind and a non-empty recipe, with the pieces its recipe counts. Kind and switch are not tested
// again: the chooser only offers what the current selection satisfies.
struct FiringUnion {
    std::size_t item = 0;  // index into the owned items
    std::vector<int> pieces;
};
std::optional<FiringUnion> FireUnionArt(const std::vector<ITEM::ItemData>& items, int charaId, ESPID chosen,
                                        const std::vector<UnionPiece>& hand, bool artsMaster);
