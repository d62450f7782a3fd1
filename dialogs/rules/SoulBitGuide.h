#pragma once
// The bracketed name and short description the tutorial pages' soul-bit viewer shows for the soul-bit kinds
// it knows (Japanese base texts; the viewer looks them up in the current language).
#include <optional>
#include <string_view>

#include "cards/records/ESPID.h"

struct SoulBitGuideEntry {
    std::string_view name;
    std::string_view description;
};

// Empty for a kind the viewer does not describe.
std::optional<SoulBitGuideEntry> SoulBitGuide(ESPID kind);
