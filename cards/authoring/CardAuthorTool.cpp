/*
 * Runs one named command on the card table: an edit that is saved back, or a report that leaves
 * the file alone. CardAuthorTool checks the words, reads the table from the assets folder, runs
 * the command on that copy in memory and writes it only if the command is marked as rewriting.
 * Lookup and usage text walk the same kCommands list, so a new entry there is found and listed
 * without further changes.
 */
#include "cards/authoring/CardAuthorTool.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <fstream>
#include <iostream>

#include "cards/records/SoulPanelAssets.h"

namespace {
// The name must be in lower case, because FindCommand lowers only the typed word. `run` is a plain
// function pointer, so its lambda can't capture anything and gets the assets folder as an
// argument.
struct Command {
    const char* name;
    const char* help;
    bool rewrites;                                                             // the table file is written back
    bool (*run)(SoulPanelObject& table, const std::filesystem::path& assets);  // false: failed
};

// An animation clip as the authoring tool finds it: "<assets>/<path>.json" holding its "length" in seconds.
std::optional<float> ClipLengthIn(const std::filesystem::path& assets, const std::string& path) {
    // A missing file, broken JSON and a "length" that is absent or not a number all give nullopt;
    // the caller can't tell them apart.
    std::ifstream in(assets / (path + ".json"), std::ios::binary);
    if (!in) return std::nullopt;
    try {
        auto j = OrderedJson::parse(in);
        auto it = j.find("length");
        if (it == j.end() || !it->is_number()) return std::nullopt;
        return it->get<float>();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

const Command kCommands[] = {
    {"magset", "derive TotalMag and UNIONELEMENT of every card, then sort by power", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.MAGset();
         return true;
     }},
    {"magsort", "sort the cards by power (TotalMag), strongest first", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.MAGSort();
         return true;
     }},
    {"idsort", "sort the cards by kind number", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.IDSort();
         return true;
     }},
    {"crushsort", "sort the cards by attack class", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.CRUSHSort();
         return true;
     }},
    {"elementsort", "sort the cards by element", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.ELEMENTSort();
         return true;
     }},
    {"wiatset", "banner times from the action clips' lengths, then the enemy effect waits", true,
     [](SoulPanelObject& t, const std::filesystem::path& assets) {
         // WiatSet asks for a clip by path alone, so the lookup brings the assets folder with it.
         t.WiatSet([&](const std::string& path) { return ClipLengthIn(assets, path); }, std::cout);
         return true;
     }},
    {"setenemywait", "enemy effect waits from the banner times", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.SetEnemyWait();
         return true;
     }},
    {"unionflg_reset", "clear the art-card flag of every card", true,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.UNIONFLG_RESET();
         return true;
     }},
    {"checksprite", "list the face sprites of every card", false,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         t.CheckSprite(std::cout);
         return true;
     }},
    {"outcsv", "append the kind names and names to ../SOULBIT_<time>.csv", false,
     [](SoulPanelObject& t, const std::filesystem::path&) {
         std::time_t now = std::time(nullptr);
         std::tm local{};
         localtime_r(&now, &local);
         // The base is the folder the tool was started from, so --assets has no influence on where
         // the CSV goes.
         auto file = t.OutCSV(std::filesystem::current_path(), local, std::cerr);
         if (file) std::cout << "wrote " << file->lexically_normal().string() << "\n";
         // Without a file the command counts as failed and the tool returns 1.
         return file.has_value();
     }},
};

// The character is taken as unsigned char because std::tolower is undefined for negative values
// other than EOF, which a plain char can hold for non-ASCII bytes.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Case is ignored, so "MagSet" finds "magset". The pointer refers to the static table and stays
// valid; null means no such command.
const Command* FindCommand(const std::string& word) {
    std::string w = Lower(word);
    for (const auto& c : kCommands)
        if (w == c.name) return &c;
    return nullptr;
}

// Returns the exit code for bad arguments, so that callers can write `return Usage()`.
int Usage() {
    std::cerr << "usage: soulvessel-author COMMAND [--assets DIR]\n";
    CardAuthorUsage(std::cerr);
    return 2;
}
}  // namespace

void CardAuthorUsage(std::ostream& out) {
    // SV_SOURCE_DIR has to be a string literal, since it is joined to its neighbours at compile
    // time.
    out << "Card table (" << kSoulPanelObjectFile << " under the assets folder, default " SV_SOURCE_DIR
        << "/assets):\n";
    for (const auto& c : kCommands) {
        std::string name = c.name;
        // Pads to 16 columns: "unionflg_reset" has 14 letters and gets two spaces. A name longer
        // than 16 would be cut.
        name.resize(16, ' ');
        out << "  " << name << c.help << "\n";
    }
}

bool IsCardAuthorCommand(const std::string& command) { return FindCommand(command) != nullptr; }

int CardAuthorTool(const std::vector<std::string>& args) {
    if (args.empty()) return Usage();
    const Command* command = FindCommand(args[0]);
    if (!command) {
        std::cerr << "unknown command " << args[0] << "\n";
        return Usage();
    }
    std::filesystem::path assets = std::filesystem::path(SV_SOURCE_DIR) / "assets";
    // "--assets" without a folder, or with an empty one, ends in the error branch. If it is given
    // twice, the last folder wins.
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size() && !args[i + 1].empty()) {
            assets = args[++i];
        } else {
            std::cerr << "unexpected argument " << args[i] << "\n";
            return Usage();
        }
    }

    SoulPanelObject table;
    if (auto err = ReadSoulPanelObject(assets, table)) {
        std::cerr << err->Describe() << "\n";
        return 1;
    }
    // A failed command returns before the write, so the file keeps its old contents.
    if (!command->run(table, assets)) return 1;
    if (command->rewrites) {
        if (auto err = WriteSoulPanelObject(assets, table)) {
            std::cerr << err->Describe() << "\n";
            return 1;
        }
    }
    return 0;
}
