#pragma once
// The vessel's soul after a card earns an action point: 5 more, never past 100; a full vessel gets nothing
// (and no soul-heal effect), which is the empty result.
#include <optional>

std::optional<int> EarnedPointSoul(int soul);
