#pragma once
// Every operation the game says is "not built yet" (engine/core/NotBuilt.h), held to the sources:
//   a name of the form "Class.Op" has no definition `Class::Op(` outside the stub that logs it;
//   the words "is not built yet" appear in no other string of the game, so the logger stays the only voice.
#include <filesystem>
#include <string>
#include <vector>

// One line per fault, "<file>:<line>: <what>".
std::vector<std::string> FindStaleNotBuilt(const std::filesystem::path& root);
