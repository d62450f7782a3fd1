/*
 * Resolves asset paths against one root folder and hands out JSON documents, textures and sprites.
 * A path is checked before it is joined to the root, and a refused one shows up as an empty file
 * name. Parsed documents and typed records sit in two maps that live as long as the program and
 * are emptied together with the sprite and texture caches. Failures are logged where they are
 * found and come back as an empty result or a placeholder.
 */
#include "engine/io/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/io/BoundedJson.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace fs = std::filesystem;

namespace {
// The environment is read once, on the first call; later changes to it have no effect, while
// SetRoot overwrites the stored text. An empty variable counts as unset.
std::string& RootDir() {
    static std::string root = [] {
        const char* env = std::getenv("SV_ASSETS_DIR");
        if (env && *env) return std::string(env);
#ifdef SV_SOURCE_DIR
        return std::string(SV_SOURCE_DIR) + "/assets";
#else
        return std::string("assets");
#endif
    }();
    return root;
}

// Keyed by the path as the caller wrote it, so "items" and "items.json" name the same file but
// have separate entries.
std::map<std::string, std::shared_ptr<const OrderedJson>>& JsonCache() {
    static std::map<std::string, std::shared_ptr<const OrderedJson>> cache;
    return cache;
}

bool SafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos)
        return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Only a whole part equal to ".." is refused: "a/../b" fails, "a..b" passes.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
}  // namespace

void Resources::SetRoot(std::string dir) {
    RootDir() = std::move(dir);
    ClearCache();  // pictures too: they come from the same folder
}

const std::string& Resources::Root() { return RootDir(); }

// The typed records have to go along with the documents: Load looks in Typed() first and would go
// on returning records read from the old root.
void Resources::ClearCache() {
    JsonCache().clear();
    Typed().clear();
    Sprite::ClearCache();
    Texture::ClearCache();
}

std::shared_ptr<Texture> Resources::LoadTexture(std::string_view path) {
    // FileOf serves as the path check here; the load below gets the path without root or
    // extension.
    if (FileOf(path, ".png").empty()) {
        Debug::LogError("Asset path \"" + std::string(path) + "\" is not allowed");
        return nullptr;
    }
    auto t = Texture::Load(path);
    if (!t) Debug::LogError("Asset " + FileOf(path, ".png") + " is missing");
    return t;
}

std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view path) {
    if (FileOf(path, ".png").empty()) {
        Debug::LogError("Asset path \"" + std::string(path) + "\" is not allowed");
        // Unlike LoadTexture, a refused path still gives a sprite object, not null.
        return Sprite::Placeholder(std::string(path));
    }
    return Sprite::Load(path);
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view folder) {
    if (FileOf(folder, "").empty()) {
        Debug::LogError("Asset path \"" + std::string(folder) + "\" is not allowed");
        return {};
    }
    auto all = Sprite::LoadAll(folder);
    if (all.empty()) Debug::LogError("Asset folder " + RootDir() + "/" + std::string(folder) + " holds no pictures");
    return all;
}

// The pointers have lost their type, so the key starts with the type's name. That is what lets
// Load cast an entry back to T, and it keeps two record types read from one path apart.
std::map<std::string, std::shared_ptr<const void>>& Resources::Typed() {
    static std::map<std::string, std::shared_ptr<const void>> cache;
    return cache;
}

std::string Resources::FileOf(std::string_view path, std::string_view extension) {
    if (!SafePath(path)) return {};
    std::string file = RootDir() + "/" + std::string(path);
    // An empty extension matches every path, so a folder name comes back without a suffix.
    if (!EndsWith(file, extension)) file += extension;
    return file;
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    std::string file = FileOf(path, extension);
    std::error_code ec;
    // With an error code, a file system error gives false and doesn't throw.
    return !file.empty() && fs::is_regular_file(file, ec);
}

void Resources::LogBroken(const RecordError& err) { Debug::LogError("Asset " + err.Describe()); }

// Failures aren't cached: a missing or broken file is tried and logged again on the next call.
std::shared_ptr<const OrderedJson> Resources::LoadJson(std::string_view path) {
    std::string key(path);
    auto& cache = JsonCache();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    std::string file = FileOf(path);
    if (file.empty()) {
        Debug::LogError("Asset path \"" + key + "\" is not allowed");
        return nullptr;
    }
    auto doc = std::make_shared<OrderedJson>();
    if (auto read = BoundedJson::Load(file, *doc, BoundedJson::kMaxAssetBytes); !read) {
        Debug::LogError("Asset " + read.Describe());
        return nullptr;
    }
    cache[key] = doc;
    return doc;
}

std::vector<std::string> Resources::ListFolder(std::string_view folder, std::string_view extension) {
    std::vector<std::string> out;
    if (!SafePath(folder)) {
        Debug::LogError("Asset path \"" + std::string(folder) + "\" is not allowed");
        return out;
    }
    fs::path dir = fs::path(RootDir()) / std::string(folder);
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        Debug::LogError("Asset folder " + dir.string() + " is missing");
        return out;
    }
    // An error ends the walk, and what was found up to then is still returned.
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Taken relative to the root, not to the folder, so that each result can be passed back to
        // Load: "assets/a/b.json" gives "a/b".
        std::string rel = fs::relative(it->path(), RootDir(), ec).generic_string();
        if (!EndsWith(rel, extension)) continue;
        out.push_back(rel.substr(0, rel.size() - extension.size()));
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
