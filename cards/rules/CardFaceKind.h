#pragma once
// The kind line printed on a card's face under its name, standing in for the type art that isn't drawn: the
// speed type when it isn't the normal one, else the stat class the card plays on, else nothing.
#include <string_view>

#include "cards/records/ESPSTATUS.h"
#include "cards/records/ESPTYPE.h"

std::string_view CardFaceKind(ESPTYPE type, ESPSTATUS status);
