/*
 * Joins a word and a state into a label; the std::string around the first literal is needed
 * because two C strings can't be added.
 */
#include "battle/rules/DebugLabels.h"

std::string SuperDropLabel(bool dropMax) { return std::string("MAXDROP\n") + (dropMax ? "ON" : "OFF"); }
std::string EncountLabel(bool noEncount) { return std::string("ENCOUNT\n") + (noEncount ? "OFF" : "ON"); }
std::string MutekiLabel(bool muteki) { return std::string("MUTEKI\n") + (muteki ? "ON" : "OFF"); }
