#pragma once
// The vessel card's play time: whole hours and minutes of `seconds`, each at least two digits ("01:02",
// "100:00"); nothing played yet, or a negative count, reads "00:00".
#include <string>

std::string PlayTimeText(long long seconds);
