#pragma once
// The frame a family swap draws instead: a frame named "<family>_<suffix>" whose family has a replacement is
// drawn as "<replacement>_<suffix>" (A_12 with A -> B is B_12). Names without "_" and families without a
// row are never swapped. The split is at the last "_".
#include <map>
#include <optional>
#include <string>

std::optional<std::string> SwappedFrameName(const std::string& frame,
                                            const std::map<std::string, std::string>& families);
