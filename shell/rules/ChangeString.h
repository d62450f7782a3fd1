#pragma once
// Fixed Japanese words for an element, an equipment slot and a weakness level.
#include <string>

#include "battle/records/CharaData.h"
#include "menu/records/EquipMenu.h"

namespace CHANGE {
class ChangeString {
public:
    std::string ElementString(CharaData::EELEMNT e) const;
    std::string EmenuString(MAIN::EquipMenu e) const;
    std::string WeakString(CharaData::EWEAK e) const;
};
}  // namespace CHANGE
