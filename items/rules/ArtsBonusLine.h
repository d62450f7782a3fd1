#pragma once
// The bonus line an arts above level 1 adds to its description in the wide view: its power bonus for damage
// and heal arts, its effect bonus for support arts.
#include <string>

#include "cards/records/ESPID.h"
#include "cards/records/KIND.h"
#include "items/rules/ItemDescriptionTexts.h"

namespace ITEM {
// `kind` and `value` are those of the arts' result card `card`; `totalMag` and `lv` the arts'. Empty at
// level 1 and for kinds without a bonus.
std::string ArtsBonusLine(const WordFn& word, KIND kind, ESPID card, int value, float totalMag, int lv);
}  // namespace ITEM
