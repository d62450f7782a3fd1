#pragma once
// The arts reference page a party card opens for its member: the page kind and its caption, for the four
// members with arts. Character 6 gets TR_ARTS_4 (TR_ARTS_3 is character 9's page).
#include <optional>
#include <string_view>

#include "dialogs/records/ECONFIRM.h"

struct ArtsPage {
    ECONFIRM kind;
    std::string_view caption;
};

std::optional<ArtsPage> ArtsPageFor(int characterId);
