#pragma once
// The debug panel's switch labels: the switch's word, a line break and its state as the player reads it
// (random encounters read "OFF" while the no-encounter switch is on).
#include <string>

std::string SuperDropLabel(bool dropMax);
std::string EncountLabel(bool noEncount);
std::string MutekiLabel(bool muteki);
