#pragma once
// The description a card view shows when tapped: its name, two line breaks, what it does, a line break and
// how its speed type plays. Every piece passes through the word lookup given.
#include <functional>
#include <string>
#include <string_view>

#include "cards/records/SoulPanel.h"

using WordLookupFn = std::function<std::string(std::string_view)>;

// `Data` is the card's working copy; `itemDescription` the second description of the art item that makes
// the kind (used for art cards other than the two with their own text).
std::string CardDescription(const SoulPanel& Data, bool unionCard, const WordLookupFn& word,
                            const std::string& itemDescription);
