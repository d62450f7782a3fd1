/*
 * Runs one maintenance tool over the item catalogue from the command line. The arguments are
 * checked before anything is loaded; then the card table is read, and the items after it, because
 * their loading takes the cards. The two export tools only write a CSV, while the other two change
 * the records in memory and hand them to WriteDerived, which carries chosen fields back into the
 * JSON file. A rebuild may also rewrite the card table.
 */
#include "items/authoring/ItemAuthorTool.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>

#include "cards/records/SoulPanelAssets.h"
#include "engine/io/AssetFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/ToolArgs.h"
#include "items/authoring/ItemCatalogueCsv.h"
#include "items/authoring/ItemObjectsTools.h"
#include "items/records/ItemObjectsAssets.h"

namespace {
struct Tool {
    const char* name;
    const char* help;
};

// Names have to be lower case, since the typed word is lowered before the comparison. A new row
// also needs its own branch in ItemAuthorTool: a listed name without one runs the rebuild.
const Tool kTools[] = {
    {"rebuild", "derive every entry's values and texts; the arts' rows to ../ItemData_<time>.csv"},
    {"csv-ja", "ids, kinds, names and descriptions to ../ItemData_<time>.csv"},
    {"csv-en", "names and first translations to ../ItemData_<time>.csv"},
    {"union-names", "every art's English name becomes its card's"},
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

int Usage() {
    std::cerr << "usage: soulvessel-author items TOOL [--assets DIR]\n";
    ItemAuthorUsage(std::cerr);
    return 2;
}

std::tm LocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

bool Save(const std::string& text, const std::tm& when) {
    std::string error;
    auto file = ItemCatalogueCsv::textSave(text, std::filesystem::current_path(), when, error);
    if (!file) {
        std::cerr << "書き出しエラー:" << error << "\n";
        return false;
    }
    // The path is built with "..", so it is normalised for display: run from /work/build, it reads
    // /work/ItemData_<time>.csv.
    std::cout << "wrote " << file->lexically_normal().string() << "\n";
    return true;
}

// Writes what the tools derive into the catalogue file, entry by entry (matched by ITEMID), leaving every
// other field and the entries' order as authored.
std::optional<RecordError> WriteDerived(const std::string& path, const ITEM::ItemObjects& items, bool names) {
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return read.error();
    std::map<int, const ITEM::Item*> byId;
    for (const auto& e : items.ALLITEMs)
        if (e) byId[e->item.ITEMID] = &e->item;
    auto& list = doc["ALLITEMs"];
    // The map drops null entries and merges equal ids, so a differing count stops the run before
    // anything is written. Each ITEMID therefore has to be unique.
    if (!list.is_array() || list.size() != byId.size())
        return RecordError{path, "ALLITEMs", "changed while the tool ran"};
    for (auto& wrapper : list) {
        auto& entry = wrapper["item"];
        auto found = byId.find(entry.value("ITEMID", 0));
        if (found == byId.end()) return RecordError{path, "ALLITEMs", "changed while the tool ran"};
        const ITEM::Item& i = *found->second;
        if (names) {
            entry["NAMEs"] = WriteRecord(i.NAMEs, EnumForm::Name);
            continue;
        }
        entry["NAME"] = i.NAME;
        entry["DESCRIPTION"] = i.DESCRIPTION;
        entry["DESCRIPTION_E"] = i.DESCRIPTION_E;
        auto& bonuses = entry["SOULDRIVER"]["SYNCBONUSs"];
        // Only SF is replaced in each bonus, and only as far as both lists reach, so the other
        // bonus fields stay as authored.
        for (size_t k = 0; k < bonuses.size() && k < i.SOULDRIVER.SYNCBONUSs.size(); ++k)
            bonuses[k]["SF"] = i.SOULDRIVER.SYNCBONUSs[k].SF;
        entry["BUYC"] = i.BUYC;
        entry["SELC"] = i.SELC;
        entry["SPDATAs"] = WriteRecord(i.SPDATAs, EnumForm::Name);
        entry["SOULABILITY"]["SLOT"] = i.SOULABILITY.SLOT;
        entry["SKILLNECs"] = WriteRecord(i.SKILLNECs, EnumForm::Name);
        entry["TOTALMAG"] = static_cast<double>(i.TOTALMAG);
    }
    // All edits are made in memory first, so an earlier return leaves the file as it was. Invalid
    // UTF-8 is written as the replacement character instead of making dump throw.
    AtomicFile::Result written =
        AtomicFile::Replace(path, doc.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
    if (!written.ok()) return RecordError{path, "", written.error};
    return std::nullopt;
}
}  // namespace

void ItemAuthorUsage(std::ostream& out) {
    out << "Item catalogue (" << ITEM::kItemObjectsFile << " under the assets folder):\n";
    for (const auto& t : kTools) {
        std::string words = std::string("items ") + t.name;
        // Pads to 26 columns but keeps at least one space after a longer name: "items rebuild" has
        // 13 characters and gets 13 spaces.
        words.resize(std::max<size_t>(words.size() + 1, 26), ' ');
        out << "  " << words << t.help << "\n";
    }
}

bool IsItemAuthorCommand(const std::string& command) { return Lower(command) == "items"; }

int ItemAuthorTool(const std::vector<std::string>& args) {
    if (args.empty() || !IsItemAuthorCommand(args[0])) return Usage();
    ToolArgs parsed = SplitToolArgs(args, 1, std::filesystem::path(SV_SOURCE_DIR) / "assets");
    const std::filesystem::path& assets = parsed.assets;
    std::vector<std::string>& words = parsed.words;
    for (auto& w : words) w = Lower(w);
    if (words.size() != 1) return Usage();
    const std::string tool = words[0];
    if (std::none_of(std::begin(kTools), std::end(kTools), [&](const Tool& t) { return tool == t.name; })) {
        std::cerr << "unknown items tool " << tool << "\n";
        return Usage();
    }

    auto cards = std::make_shared<SoulPanelObject>();
    SoulChainObject recipes;
    ITEM::ItemObjects items;
    std::vector<RecordError> errors = LoadCardAssets(assets, *cards, recipes);
    if (errors.empty()) errors = ITEM::LoadItemObjects(assets, items, cards.get());
    for (const auto& e : errors) std::cerr << e.Describe() << "\n";
    if (!errors.empty()) return 1;
    items.SBOBJ = cards;
    const std::string path = ITEM::ItemObjectsPath(assets);
    // Taken once per run: textSave names the file by this time and appends, so all rows of a
    // rebuild land in one file.
    const std::tm now = LocalNow();

    if (tool == "csv-ja") return Save(ItemCatalogueCsv::ALL_CSV_JA(items), now) ? 0 : 1;
    if (tool == "csv-en") return Save(ItemCatalogueCsv::ALL_CSV_EN(items), now) ? 0 : 1;
    if (tool == "union-names") {
        ItemObjectsTools::ALL_UNION_NAME_OVERWRITE_FROMSB(items, *cards);
        if (auto err = WriteDerived(path, items, true)) {
            std::cerr << err->Describe() << "\n";
            return 1;
        }
        return 0;
    }

    // The flags are compared by index after ALL_INCLUDE, so that call must neither add to nor
    // reorder SPs. The card table is written only if a flag differs.
    std::vector<bool> flagsBefore;
    for (const SoulPanel& c : cards->SPs) flagsBefore.push_back(c.UNIONFLG);
    std::vector<std::vector<std::string>> rows;
    ItemObjectsTools::ALL_INCLUDE(items, *cards, &rows);
    for (const auto& row : rows)
        if (!Save(ItemCatalogueCsv::Row(row), now)) return 1;
    // The rows are saved before this, so a failed export leaves the catalogue file untouched. If
    // writing the cards fails later, the catalogue has already been replaced.
    if (auto err = WriteDerived(path, items, false)) {
        std::cerr << err->Describe() << "\n";
        return 1;
    }
    bool marked = false;
    for (size_t i = 0; i < cards->SPs.size(); ++i) marked = marked || cards->SPs[i].UNIONFLG != flagsBefore[i];
    if (marked)
        if (auto err = WriteSoulPanelObject(assets, *cards)) {
            std::cerr << err->Describe() << "\n";
            return 1;
        }
    return 0;
}
