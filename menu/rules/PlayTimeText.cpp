/*
 * Leftover seconds are dropped, not rounded: 3725 seconds give "01:02", as do 3779.
 */
#include "menu/rules/PlayTimeText.h"

#include <cstdio>

std::string PlayTimeText(long long seconds) {
    if (seconds <= 0) return "00:00";
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", seconds / 3600, (seconds % 3600) / 60);
    return buf;
}
