#pragma once
// Reads one authored JSON asset. A missing or unreadable file, one that isn't a regular file or is over
// BoundedJson::kMaxAssetBytes, and every JSON error (syntax, nesting, a number too large) is an error naming
// the file.
#include <string>

#include "engine/io/IoResult.h"
#include "engine/io/Record.h"

IoResult ReadAssetFile(const std::string& path, OrderedJson& out);
