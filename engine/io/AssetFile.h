#pragma once
// Reads one authored JSON asset, reporting a missing or malformed file with its path.
#include <optional>
#include <string>

#include "engine/io/Record.h"

std::optional<RecordError> ReadAssetFile(const std::string& path, OrderedJson& out);
