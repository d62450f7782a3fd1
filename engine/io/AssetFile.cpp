/*
 * Loads an asset through BoundedJson with the asset size cap.
 */
#include "engine/io/AssetFile.h"

#include "engine/io/BoundedJson.h"

IoResult ReadAssetFile(const std::string& path, OrderedJson& out) {
    return BoundedJson::Load(path, out, BoundedJson::kMaxAssetBytes);
}
