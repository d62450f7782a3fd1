#include "dialogs/rules/RestHours.h"

#include <cmath>
#include <cstdio>

float RestHealPercent(float hours) { return hours > 10 ? 100.0f : hours * 10; }

std::string ShortestNumber(float value) {
    if (value == std::floor(value) && std::fabs(value) < 1e9f) return std::to_string(static_cast<long long>(value));
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    return buffer;
}
