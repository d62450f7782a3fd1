#pragma once
// What a tap on the wide view's list buttons moves to: the sort key (the equipment lists' button alternates
// NEW and GRADE; any other stops at NEW), and the category (round from WEAPON to MATERIAL and back).
#include "shell/records/ESORTKEY.h"
#include "world/records/ECATEGORY.h"

namespace CSO {
ESORTKEY NextSortKey(ESORTKEY key, bool equip);
ECATEGORY NextCategory(ECATEGORY c);
// The button's words: "NEW" or "GRADE" (to be looked up); "WEAPON" ... "MATERIAL" as they stand.
const char* SortKeyWord(ESORTKEY key);
const char* CategoryWord(ECATEGORY c);
}  // namespace CSO
