#include "engine/io/AssetFile.h"

#include "engine/io/TextFile.h"

std::optional<RecordError> ReadAssetFile(const std::string& path, OrderedJson& out) {
    std::string text;
    if (!TextFile::ReadAll(path, text)) return RecordError{path, "", "cannot be read"};
    try {
        out = OrderedJson::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        return RecordError{path, "", std::string("is not valid JSON: ") + e.what()};
    }
    return std::nullopt;
}
