/*
 * A count of 5 is padded to 0005 and shows 00:05; a negative count shows 00:00.
 */
#include "battle/rules/CountdownText.h"

#include <cstdio>

std::string CountdownText(int count) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", count < 0 ? 0 : count);
    std::string s(digits);
    return s.substr(0, 2) + ":" + s.substr(2, 2);
}
