#pragma once
// A timed battle count (hundredths of a second) as the card shows it: the count written with at least
// four digits, its first two characters, a colon, then its third and fourth (1000 shows 10:00).
#include <string>

std::string CountdownText(int count);
