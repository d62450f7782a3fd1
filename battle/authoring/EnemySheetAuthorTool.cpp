/*
 * Runs one enemy-sheet tool from the command line. The words are checked against a table that says
 * whether a tool takes a row ID and whether it changes the sheet. Then cards, items and the enemy
 * sheet are loaded in that order, because the item load takes the cards and the sheet load takes
 * the items. The tool works on the sheet in memory, and only a tool marked as rewriting saves it,
 * so a bad argument or a failed load leaves the file as it was.
 */
#include "battle/authoring/EnemySheetAuthorTool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <memory>

#include "battle/authoring/EnemySheetTools.h"
#include "cards/records/SoulPanelAssets.h"
#include "engine/io/ToolArgs.h"
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/records/SoulDataAssets.h"

namespace {
// None refuses an ID, One demands it, and Optional takes every row when it is left out.
enum class RowArg { None, One, Optional };

struct Tool {
    const char* name;
    RowArg row;
    // False for outcsv, so the counters it changes in memory never reach the file.
    bool rewrites;
    const char* help;
};

// Names must be lower case, because the typed word is lowered before the comparison. A new entry
// also needs a branch in the name chain of EnemySheetAuthorTool; without one it would change
// nothing and still report success.
const Tool kTools[] = {
    {"setename", RowArg::None, true, "every row's names become one English name, its ID name"},
    {"sortlist", RowArg::None, true, "sort the rows by SEQ"},
    {"idtoseq", RowArg::None, true, "every row's SEQ becomes its ID (SET_ID_TO_SEQList)"},
    {"setdrop", RowArg::None, true, "soul-fragment rewards above 1 lose one"},
    {"setsf", RowArg::One, true, "the same for the row of one enemy ID"},
    {"setyen", RowArg::Optional, true, "money rewards from the names (one enemy ID, or every row)"},
    {"outcsv", RowArg::None, false, "the sheet to ../ENEMY_<time>.csv"},
};

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values other than
    // EOF, which plain char can give for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

int Usage() {
    std::cerr << "usage: soulvessel-author enemy TOOL [ID] [--assets DIR]\n";
    EnemySheetAuthorUsage(std::cerr);
    return 2;
}
}  // namespace

void EnemySheetAuthorUsage(std::ostream& out) {
    out << "Enemy sheet (" << kEnemyObjectFile << " under the assets folder):\n";
    for (const auto& t : kTools) {
        std::string words = std::string("enemy ") + t.name +
                            (t.row == RowArg::One        ? " ID"
                             : t.row == RowArg::Optional ? " [ID]"
                                                         : "");
        // Pads to 26 characters, or by one space if the words are longer: "enemy setsf ID" has 14
        // and gains 12.
        words.resize(std::max<size_t>(words.size() + 1, 26), ' ');
        out << "  " << words << t.help << "\n";
    }
}

bool IsEnemySheetAuthorCommand(const std::string& command) { return Lower(command) == "enemy"; }

int EnemySheetAuthorTool(const std::vector<std::string>& args) {
    if (args.empty() || !IsEnemySheetAuthorCommand(args[0])) return Usage();
    const ToolArgs parsed = SplitToolArgs(args, 1, std::filesystem::path(SV_SOURCE_DIR) / "assets");
    const std::filesystem::path& assets = parsed.assets;
    const std::vector<std::string>& words = parsed.words;
    if (words.empty()) return Usage();
    const Tool* tool = nullptr;
    for (const auto& t : kTools)
        if (Lower(words[0]) == t.name) tool = &t;
    if (!tool) {
        std::cerr << "unknown enemy tool " << words[0] << "\n";
        return Usage();
    }
    std::optional<ENEMYID> row;
    // The second word is the ID, so setsf alone is refused and so is sortlist with one.
    if (words.size() > 2 || (words.size() == 2 && tool->row == RowArg::None) ||
        (words.size() == 1 && tool->row == RowArg::One))
        return Usage();
    if (words.size() == 2) {
        row = EnumFromName<ENEMYID>(words[1]);
        if (!row) {
            std::cerr << "unknown enemy ID " << words[1] << "\n";
            return Usage();
        }
    }

    auto cards = std::make_shared<SoulPanelObject>();
    SoulChainObject recipes;
    auto items = std::make_shared<ITEM::ItemObjects>();
    std::vector<RecordError> errors = LoadCardAssets(assets, *cards, recipes);
    if (errors.empty()) errors = ITEM::LoadItemObjects(assets, *items, cards.get());
    EnemyObject sheet;
    sheet.SBOBJ = cards;
    sheet.IOBJ = items;
    const std::filesystem::path file = assets / kEnemyObjectFile;
    if (errors.empty()) {
        ITEM::ItemCatalogueScope scope(*items);
        errors = LoadEnemyObject(file.string(), *items, sheet);
    }
    for (const auto& e : errors) std::cerr << e.Describe() << "\n";
    if (!errors.empty()) return 1;

    // Points into sheet.ENEMYs and stays valid because the tools that use it, setsf and setyen,
    // neither reorder nor resize the list.
    Enemy* target = nullptr;
    if (row) {
        auto it = std::find_if(sheet.ENEMYs.begin(), sheet.ENEMYs.end(), [&](const Enemy& e) { return e.ID == *row; });
        if (it == sheet.ENEMYs.end()) {
            std::cerr << file.string() << ": no row of " << words[1] << "\n";
            return 1;
        }
        target = &*it;
    }
    // In the setsf branch target can't be null: the argument check demands an ID, and an ID
    // without a row has already returned 1.
    const std::string name = tool->name;
    if (name == "setename")
        EnemySheetTools::SetEname(sheet);
    else if (name == "sortlist")
        EnemySheetTools::SortList(sheet);
    else if (name == "idtoseq")
        EnemySheetTools::SET_ID_TO_SEQList(sheet);
    else if (name == "setdrop")
        EnemySheetTools::SetDROP(sheet);
    else if (name == "setsf")
        EnemySheetTools::SetSF(*target);
    else if (name == "setyen") {
        if (target)
            EnemySheetTools::SetYen(*target);
        else
            for (auto& e : sheet.ENEMYs) EnemySheetTools::SetYen(e);
    } else if (name == "outcsv") {
        auto out = EnemySheetTools::OutCSV(sheet, std::filesystem::current_path());
        if (!out) return 1;
        std::cout << "wrote " << out->lexically_normal().string() << "\n";
    }
    if (!tool->rewrites) return 0;
    if (auto err = EnemySheetTools::WriteSheetFile(file, sheet)) {
        std::cerr << err->Describe() << "\n";
        return 1;
    }
    return 0;
}
