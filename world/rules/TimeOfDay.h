#pragma once
// The time of day an hour falls in and the town's tint for it, and the name of the shell's palette colour an
// outdoor backdrop layer takes in a category.
#include <string>

#include "engine/core/Color.h"
#include "shell/records/ETIMECATEGORY.h"

struct TimeOfDay {
    bool known = false;  // false for an hour outside 0..23: the category stays and the tint is white
    ETIMECATEGORY category = ETIMECATEGORY::NO;
    Color tint = Color::white();
};

TimeOfDay TimeOfDayAt(int hour);

// "DAY_COLOR_FRONT" ... "EMORNING_COLOR_SKY" for the categories DAY..EMORNING and the layers 1 (front) to 5
// (sky); empty for any other category or layer (the caller then takes white).
std::string TimeColorName(ETIMECATEGORY category, int layer);
