/*
 * Walks a source tree and returns one line of text for each quoted include that crosses the layers
 * in a refused direction, and for each path that repeats an earlier one in another letter case. A
 * file's layer comes from its path alone and the target's layer from the text of the include, so
 * nothing is resolved on disk or preprocessed. The walk passes both to one decision function, and
 * a non-empty answer becomes the reason in the fault line. Paths are made relative to the root
 * with forward slashes, which the folder tests rely on.
 */
#include "tests/layering/IncludeRules.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <regex>

namespace fs = std::filesystem;

namespace {

const char* const kGameFolders[] = {"shell",     "battle", "cards", "actions", "world",
                                    "cutscenes", "items",  "menu",  "dialogs", "chase"};

enum class Layer { Engine, Records, Rules, Authoring, Game, App, AuthorEntry, Other };

bool IsGameFolder(const std::string& top) {
    return std::find(std::begin(kGameFolders), std::end(kGameFolders), top) != std::end(kGameFolders);
}

// The layer of a path relative to the root, by its folders.
Layer LayerOf(const std::string& rel) {
    // Without a slash, find gives npos and top becomes the whole path, so an include such as
    // "Foo.h" falls into Other.
    const auto slash = rel.find('/');
    const std::string top = rel.substr(0, slash);
    if (top == "engine") return Layer::Engine;
    if (top == "app") return rel == "app/main_author.cpp" ? Layer::AuthorEntry : Layer::App;
    if (!IsGameFolder(top)) return Layer::Other;
    // The slashes on both sides match a whole folder name below the first one, and the first test
    // that hits wins. battle/records/CData.h is Records, while battle/A.cpp passes all three tests
    // and is Game.
    if (rel.find("/records/") != std::string::npos) return Layer::Records;
    if (rel.find("/rules/") != std::string::npos) return Layer::Rules;
    if (rel.find("/authoring/") != std::string::npos) return Layer::Authoring;
    return Layer::Game;
}

// What a rule may use of the engine: the core types and the readers of records, nothing that reaches a scene.
bool IsRuleEngineHeader(const std::string& rel) {
    return rel.starts_with("engine/core/") || rel == "engine/io/Record.h" || rel == "engine/io/EnumTraits.h" ||
           rel == "engine/io/RecordError.h";
}

// Why `from` may not include `to`, or empty when it may.
std::string Forbidden(Layer from, const std::string& to) {
    // Engine, Records and Rules list what they accept, so a target in Other is refused there.
    // Authoring, Game and App list what they refuse, so the same target passes.
    const Layer target = LayerOf(to);
    switch (from) {
        case Layer::Engine:
            if (target != Layer::Engine) return "the engine includes only the engine";
            break;
        case Layer::Records:
            if (target != Layer::Engine && target != Layer::Records)
                return "a record includes only the engine and records";
            break;
        case Layer::Rules:
            if (target != Layer::Records && target != Layer::Rules && !IsRuleEngineHeader(to))
                return "a rule includes only engine/core, the record readers, records and rules";
            break;
        case Layer::Authoring:
        case Layer::Game:
            if (target == Layer::App) return "only app/ includes app/";
            if (from == Layer::Game && target == Layer::Authoring) return "the game never includes authoring";
            break;
        case Layer::App:
            if (target == Layer::Authoring) return "the game never includes authoring";
            break;
        // AuthorEntry ends up here, which is what lets app/main_author.cpp include authoring
        // headers.
        default:
            break;
    }
    return {};
}

std::string Lower(std::string s) {
    // The lambda takes unsigned char because std::tolower is undefined for a negative char.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

std::vector<std::string> FindLayeringFaults(const fs::path& root) {
    std::vector<std::string> faults;
    std::map<std::string, std::string> byLowerPath;
    // Anchored at the line start, so a commented-out include does not match, nor does one in angle
    // brackets. The backslash before the last quote keeps the raw string from ending there; the
    // regex reads it as a plain quote.
    const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string rel = fs::relative(it->path(), root).generic_string();
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name == "build" || name.starts_with("."))) {
            // Without this call, continue would skip only the folder's own entry and the walk
            // would still go down into it.
            it.disable_recursion_pending();
            continue;
        }
        // The first spelling met stays in the map and later ones are reported against it. This
        // runs before the filters below, so folders and files of any type or layer take part.
        if (auto [seen, added] = byLowerPath.emplace(Lower(rel), rel); !added)
            faults.push_back(seen->second + " and " + rel + " differ only in case");
        if (!it->is_regular_file()) continue;
        const auto ext = it->path().extension();
        if (ext != ".h" && ext != ".cpp") continue;
        const Layer from = LayerOf(rel);
        if (from == Layer::Other) continue;
        std::ifstream in(it->path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            if (auto why = Forbidden(from, m[1].str()); !why.empty())
                faults.push_back(rel + ":" + std::to_string(number) + ": includes " + m[1].str() + " (" + why + ")");
        }
    }
    std::sort(faults.begin(), faults.end());
    return faults;
}
