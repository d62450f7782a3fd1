#pragma once
// Which sized balloon a line gets: its length in UTF-16 units and the authored base shape.
#include <string_view>

#include "cutscenes/records/ETALKFUKIDASHITYPE.h"

CUT::ETALKFUKIDASHITYPE BalloonSize(std::string_view text, CUT::ETALKFUKIDASHITYPE type);
