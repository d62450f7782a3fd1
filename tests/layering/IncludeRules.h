#pragma once
// The directions includes may take between the layers, read from the sources themselves:
//   engine/            includes only engine/
//   <folder>/records/  includes only engine/ and records
//   app/               is included by nobody but app/ (tests and benchmarks aside)
//   <folder>/authoring/ is included only by authoring and the authoring tool's entry point
// and no two paths of the tree may differ only in case (they collide on a case-insensitive disk).
#include <filesystem>
#include <string>
#include <vector>

// One line per fault, "<file>:<line>: <what>", or "<path> and <path> differ only in case".
std::vector<std::string> FindLayeringFaults(const std::filesystem::path& root);
