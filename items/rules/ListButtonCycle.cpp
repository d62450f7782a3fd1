/*
 * Steps the list buttons' sort key and category, and maps each to its word. The word functions
 * return null for a value outside their cases, so a caller has to test the result before using it
 * as text.
 */
#include "items/rules/ListButtonCycle.h"

namespace CSO {

ESORTKEY NextSortKey(ESORTKEY key, bool equip) {
    if (key == ESORTKEY::GET) return equip ? ESORTKEY::GRADE : ESORTKEY::GET;
    return ESORTKEY::GET;  // the value after GRADE
}

ECATEGORY NextCategory(ECATEGORY c) {
    // The step relies on consecutive enum values up to MATERIAL, so reordering ECATEGORY changes
    // the cycle.
    return c == ECATEGORY::MATERIAL ? ECATEGORY::WEAPON : static_cast<ECATEGORY>(static_cast<int>(c) + 1);
}

const char* SortKeyWord(ESORTKEY key) {
    switch (key) {
        case ESORTKEY::GET:
            return "NEW";
        case ESORTKEY::GRADE:
            return "GRADE";
        default:
            return nullptr;
    }
}

const char* CategoryWord(ECATEGORY c) {
    switch (c) {
        case ECATEGORY::WEAPON:
            return "WEAPON";
        case ECATEGORY::ARMOR:
            return "ARMOR";
        case ECATEGORY::ACCESSORY:
            return "ACCESSORY";
        case ECATEGORY::USE:
            return "USE";
        case ECATEGORY::MATERIAL:
            return "MATERIAL";
        default:
            return nullptr;
    }
}

}  // namespace CSO
