/*
 * Sorts an hour into a category with its tint, and builds palette colour names from a category and
 * a layer.
 */
#include "world/rules/TimeOfDay.h"

TimeOfDay TimeOfDayAt(int hour) {
    using E = ETIMECATEGORY;
    auto at = [](E category, float r, float g, float b) { return TimeOfDay{true, category, Color{r, g, b, 1}}; };
    // Must come first, or 24 and above would pass the midnight test below.
    if (hour < 0 || hour > 23) return {};
    if (hour <= 3 || hour >= 22) return at(E::MIDNIGHT, 0.5f, 0.5f, 0.8f);
    switch (hour) {
        case 4:
            return at(E::EMORNING, 0.7f, 0.5f, 0.8f);
        case 5:
            return at(E::EMORNING, 0.8f, 0.6f, 0.8f);
        case 6:
            return at(E::EMORNING, 0.9f, 0.7f, 0.9f);
        case 16:
            return at(E::EVENING, 0.9f, 0.7f, 0.7f);
        case 17:
            return at(E::EVENING, 0.8f, 0.6f, 0.6f);
        case 18:
            return at(E::EVENING, 0.7f, 0.6f, 0.7f);
        default:
            break;
    }
    // Only 19 to 21 are left for night, and 7 to 15 fall through to day.
    if (hour >= 19) return at(E::NIGHT, 0.6f, 0.6f, 0.8f);
    return at(E::DAY, 0.9f, 0.9f, 0.9f);
}

std::string TimeColorName(ETIMECATEGORY category, int layer) {
    static const char* const kPrefix[] = {"", "DAY", "EVNING", "NIGHT", "MIDNIGHT", "EMORNING"};
    static const char* const kLayer[] = {"", "_COLOR_FRONT", "_COLOR_MID", "_COLOR_BACK", "_COLOR_FAR", "_COLOR_SKY"};
    const int c = static_cast<int>(category);
    // Both tables hold an unused entry at 0, so the numbers index them directly; this check keeps
    // them in bounds. Category value 1 with layer 2 gives "DAY_COLOR_MID".
    if (c < 1 || c > 5 || layer < 1 || layer > 5) return {};
    return std::string(kPrefix[c]) + kLayer[layer];
}
