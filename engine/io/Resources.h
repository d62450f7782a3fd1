#pragma once
// Authored assets by path under assets/, loaded once and cached:
//
//   auto items = Resources::Load<ItemCatalogue>("ScriptableObjects/items");   // assets/ScriptableObjects/items.json
//   auto all = Resources::LoadAll<ItemCatalogue>("ScriptableObjects/items");  // every .json below that folder
//
//   auto skin = Resources::LoadTexture("Animations/8A");                     // assets/Animations/8A.png
//   auto frames = Resources::LoadAllSprites("Animations/walk");
//
// Data assets are JSON read into a record with enumerations by name. A missing path, a file that isn't
// JSON or a record that doesn't fit is logged as an error naming the file and the entry, and gives an
// empty result (null, or nothing in the list). Paths are relative: "..", absolute paths and
// backslashes are refused.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/io/Record.h"

class Sprite;
class Texture;

class Resources {
public:
    // assets/ of the source tree unless SV_ASSETS_DIR is set or SetRoot was called.
    static void SetRoot(std::string dir);
    static const std::string& Root();
    static void ClearCache();

    // The file a resource path names, with `extension` (".json", ".png") unless the path has it;
    // empty for a path that isn't allowed.
    static std::string FileOf(std::string_view path, std::string_view extension = ".json");
    // Whether that file exists.
    static bool Exists(std::string_view path, std::string_view extension = ".json");

    // The JSON document at a path; null (logged) when missing or broken.
    static std::shared_ptr<const OrderedJson> LoadJson(std::string_view path);

    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        std::string key = std::string(typeid(T).name()) + '|' + std::string(path);
        auto& cache = Typed();
        if (auto it = cache.find(key); it != cache.end()) return std::static_pointer_cast<const T>(it->second);
        auto doc = LoadJson(path);
        if (!doc) return nullptr;
        auto value = std::make_shared<T>();
        if (auto err = ReadRecord(*doc, *value, EnumForm::Name, FileOf(path))) {
            LogBroken(*err);
            return nullptr;
        }
        cache[key] = value;
        return value;
    }

    // Puts an asset that was read and checked elsewhere (the boot's loaders) in the cache, so that
    // Load<T>(path) returns that very object.
    template <class T>
    static void Preload(std::string_view path, std::shared_ptr<const T> value) {
        Typed()[std::string(typeid(T).name()) + '|' + std::string(path)] = std::move(value);
    }

    // Every data asset in a folder and its subfolders, by path order. A missing folder is logged.
    template <class T>
    static std::vector<std::shared_ptr<const T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<const T>> out;
        for (const auto& p : ListFolder(folder, ".json"))
            if (auto v = Load<T>(p)) out.push_back(std::move(v));
        return out;
    }

    // A picture (PNG); null and logged when there is none.
    static std::shared_ptr<Texture> LoadTexture(std::string_view path);
    // A sprite; a path without a picture gives the named placeholder the renderer draws as a shape.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view path);
    // Every picture of a folder as sprites, by name; a folder without pictures is logged.
    static std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);

    // Resource paths (without extension) of the files with that extension under a folder, sorted.
    static std::vector<std::string> ListFolder(std::string_view folder, std::string_view extension);

private:
    static std::map<std::string, std::shared_ptr<const void>>& Typed();
    static void LogBroken(const RecordError& err);
};
