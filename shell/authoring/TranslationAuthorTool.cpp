/*
 * Parses an import or export command line, loads the asset files the chosen command needs, runs
 * the command on them in memory and writes the changed ones back. Two tables of Command rows pair
 * a function with two bit masks, one for what to load and one for what to save.
 * TranslationAuthorTool picks the row, Load fills one Data, ImportFor points a TranslationObject
 * into that Data, the row's function works on it, and Save writes the parts its mask names.
 * Arguments are checked in full before Load is called, and a failed load or run returns before
 * Save.
 */
#include "shell/authoring/TranslationAuthorTool.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>
#include <memory>

#include "battle/authoring/EnemySheetTools.h"
#include "cards/records/SoulPanelAssets.h"
#include "cutscenes/authoring/CutSceneExports.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/io/AssetFile.h"
#include "engine/io/ToolArgs.h"
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/authoring/CutSceneTalkExport.h"
#include "shell/authoring/DungeonObjectExports.h"
#include "shell/authoring/GameManagerExports.h"
#include "shell/authoring/TranslationObject.h"
#include "shell/authoring/WordTablesFile.h"
#include "shell/records/SoulDataAssets.h"
#include "world/records/DungeonObject.h"

namespace {
// What a command reads and writes back.
enum Need : unsigned {
    // Distinct powers of two, so masks combine with |: kTables | kItems is 1 + 16 = 17, and Load
    // and Save test each bit on its own.
    kTables = 1,
    kSheets = 2,
    kEnemies = 4,
    kCards = 8,
    kItems = 16,
    kDungeons = 32,
    kCuts = 64,
};

// Working set of one run. A TranslationObject and the exporters hold pointers into it, so it has
// to stay in place and outlive them.
struct Data {
    std::filesystem::path assets;
    SoulPanelObject cards;
    SoulChainObject recipes;
    ITEM::ItemObjects items;
    EnemyObject enemies;
    WordTables tables;
    TranslationSheets sheets;
    DungeonObject dungeons;
    CutSceneObject cuts;
    std::vector<std::filesystem::path> written;  // dumps
};

// One row of a command table. run is called after everything in reads and writes has been loaded,
// and Save follows only if it returns true.
struct Command {
    const char* name;
    const char* args;  // "LANG" when the command takes a language
    const char* help;
    // What run needs but leaves unchanged on disk. A part that is listed in writes is loaded as
    // well, so the import rows name just the sheets here.
    unsigned reads;
    unsigned writes;
    std::function<bool(Data&, TranslationObject&)> run;  // false: failed
};

void Report(const std::vector<RecordError>& errors) {
    for (const auto& e : errors) std::cerr << e.Describe() << "\n";
}

// The returned object owns none of the records: it points at the tables, items, enemies, cards and
// sheets inside d, and its operations change them there for Save to write.
TranslationObject ImportFor(Data& d, ELANG lang) {
    TranslationObject tr;
    tr._gameManager = &d.tables;
    tr.IOBJ = &d.items;
    tr.EOBJ = &d.enemies;
    tr.SOBJ = &d.cards;
    tr.UseSheets(d.sheets);
    tr.LANGUAGE = lang;
    return tr;
}

// Covers every target that ImportLanguage fills. A new per-language operation with another target
// needs its bit here, or its result is never saved.
constexpr unsigned kAllImports = kTables | kEnemies | kCards | kItems;

// The languages with a sheet column, by value.
constexpr ELANG kImported[] = {ELANG::FRENCH,    ELANG::CHINES_S, ELANG::CHINES_T, ELANG::KOREAN,  ELANG::DEUTSCH,
                               ELANG::BRAZILIAN, ELANG::SPAINISH, ELANG::HINDI,    ELANG::RUSSIAN, ELANG::ITALIAN};

// The operation is a template argument, so each instance is an ordinary function that fits
// Command::run. The operations return nothing and log their own problems, hence the constant true.
template <void (TranslationObject::*Op)()>
bool Run(Data&, TranslationObject& tr) {
    (tr.*Op)();
    return true;
}

// Built on the first call and kept for the life of the program, which is why Find may hand out
// pointers to its rows.
const std::vector<Command>& Imports() {
    using T = TranslationObject;
    static const std::vector<Command> kCommands = {
        {"all", "", "the shipped tables: merge the general sheet, then every sheet in FRENCH .. ITALIAN", kSheets,
         kAllImports,
         [](Data&, TranslationObject& tr) {
             // The merge comes first so that new base words already have a row when the languages
             // are filled in. It also supplies the English words, which the loop never touches,
             // while RUSSIAN, absent from the merge, comes from the loop alone.
             tr.SetSystemMarge();
             for (ELANG lang : kImported) {
                 tr.LANGUAGE = lang;
                 tr.ImportLanguage();
             }
             return true;
         }},
        {"system", "LANG", "general words (Entity_system)", kSheets, kTables, Run<&T::SetSystem>},
        {"area", "LANG", "area, event and dungeon names (Entity_area)", kSheets, kTables, Run<&T::SetArea>},
        {"material", "LANG", "material words (Entity_material)", kSheets, kTables, Run<&T::SetMaterial>},
        {"cuttalk", "LANG", "cut-scene talk (Entity_Cuttalk)", kSheets, kTables, Run<&T::SetCuttalk>},
        {"objtalk", "LANG", "room-object talk (Entity_objtalk)", kSheets, kTables, Run<&T::SetObjtalk>},
        {"battletalk", "LANG", "battle talk (Entity_battletalk)", kSheets, kTables, Run<&T::SetBattleTalk>},
        {"enemy", "LANG", "enemy names (Entity_enemy)", kSheets, kEnemies, Run<&T::SetEnemy>},
        {"enemyall", "", "enemy names in FRENCH DEUTSCH ITALIAN BRAZILIAN SPAINISH KOREAN HINDI", kSheets, kEnemies,
         Run<&T::SetEnemyAll>},
        {"soulbit", "LANG", "soul-bit names (Entity_soulbit)", kSheets, kCards, Run<&T::SetSoulbit>},
        {"item", "LANG", "item names and descriptions (Entity_item)", kSheets, kItems, Run<&T::SetItem>},
        {"tutorial", "LANG", "tutorial titles (Entity_tutorial)", kSheets, kTables, Run<&T::SetTutorial>},
        {"mission", "LANG", "mission titles and stories (Entity_MISSION)", kSheets, kTables, Run<&T::SetMission>},
        {"dictionary", "LANG", "dictionary titles and stories (Entity_sv_tr_dictionary)", kSheets, kTables,
         Run<&T::SetDictionary>},
        {"merge", "", "add the general sheet's new base words with their ten languages", kSheets, kTables,
         Run<&T::SetSystemMarge>},
        {"clear", "", "drop general words whose base word is empty", 0, kTables, Run<&T::SetSystemClear>},
        {"wordnullclear", "", "drop empty words from the general table", 0, kTables, Run<&T::SetSystemWORDNullClear>},
    };
    return kCommands;
}

// Each exporter takes what it reads and the word tables it reseeds.
void Wire(GameManagerExports& x, Data& d) { x.tables = &d.tables; }
// Overloads chosen by exporter type let RunDump set up any exporter with the same call. A new
// exporter needs its own Wire, and each pointer set here needs its bit in the command's masks, or
// it points at an empty record.
void Wire(DungeonObjectExports& x, Data& d) {
    x.dungeons = &d.dungeons;
    x._gameManager = &d.tables;
}
void Wire(CutSceneTalkExport& x, Data& d) {
    x.cuts = &d.cuts;
    x._gameManager = &d.tables;
}
void Wire(CutSceneExports& x, Data& d) { x.cuts = &d.cuts; }

// One dump by one of an exporter's operations; what it wrote is reported.
template <class Exporter, bool (Exporter::*Dump)()>
bool RunDump(Data& d, TranslationObject&) {
    // A fresh exporter per run, so its list of written files starts anew and can replace d.written
    // as a whole.
    Exporter x;
    Wire(x, d);
    bool ok = (x.*Dump)();
    d.written = x.written;
    return ok;
}

// Plain dumps have writes at 0 because the exporter creates its own files. The two talk dumps also
// change the word tables, so kTables in their mask makes the tables load beforehand and get saved
// afterwards.
const std::vector<Command>& Exports() {
    using G = GameManagerExports;
    using R = DungeonObjectExports;
    static const std::vector<Command> kCommands = {
        {"tutorial", "", "tutorial titles to ../GameManager_TR_<time>.csv", kTables, 0, RunDump<G, &G::ALL_Tutorial>},
        {"mission", "", "mission titles and stories to ../GameManager_MS_<time>.csv", kTables, 0,
         RunDump<G, &G::ALL_Mission>},
        {"dictionary", "", "dictionary titles and stories to ../GameManager_DS_<time>.csv", kTables, 0,
         RunDump<G, &G::ALL_Dictionary>},
        {"battletalk", "", "battle talk to ../GameManager_CTALKDATA_<time>.csv", kTables, 0,
         RunDump<G, &G::ALL_CTALKDATA>},
        {"words", "", "the five word tables to ../GameManager_<table>_<time>.csv", kTables, 0,
         RunDump<G, &G::ALL_CCHANGE>},
        {"rooms", "", "room drops, gates and shops to ../DUNGEON_A_<time>.csv", kDungeons, 0,
         RunDump<R, &R::ALL_ROOMS>},
        {"roomtalk", "", "room-object talk to ../DUNGEON_OBJECT_TALK_<time>.csv; reseeds the room-talk table",
         kDungeons, kTables, RunDump<R, &R::ALL_ROOMSTALKMSG>},
        {"cuttalk", "", "cut-scene talk to ../CUTSCENE_TALK_<time>.csv; reseeds the cut-talk table", kCuts, kTables,
         RunDump<CutSceneTalkExport, &CutSceneTalkExport::OutTALK>},
        {"cutdrops", "", "cut-scene battle drops and gifts to ../CUTSCENE_A_<time>.csv", kCuts, 0,
         RunDump<CutSceneExports, &CutSceneExports::OutCSV>},
        {"cutrenumber", "", "renumber the steps of every cut scene 10, 20, 30, ... in the asset", kCuts, 0,
         [](Data& d, TranslationObject&) {
             // Works on the asset file through its folder, not on d.cuts, which keeps the order
             // Load read. Save has no branch for kCuts, so the path is added to d.written here to
             // be reported.
             auto err = CutSceneExports::SetBSEQandSORT(d.assets);
             if (err)
                 Report({*err});
             else
                 d.written.push_back(d.assets / kCutSceneObjectFile);
             return !err;
         }},
    };
    return kCommands;
}

std::string Lower(std::string s) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// Only the typed word is lowered, so names in the tables have to be lower case to be found. Gives
// null when there is no match.
const Command* Find(const std::vector<Command>& list, const std::string& word) {
    const std::string w = Lower(word);
    for (const auto& c : list)
        if (w == c.name) return &c;
    return nullptr;
}

// A language by its name in the game ("FRENCH", any case) or its number.
std::optional<ELANG> ParseLanguage(const std::string& word) {
    // The name is tried first, then the number.
    if (auto byName = EnumFromName<ELANG>(Upper(word))) return byName;
    try {
        size_t used = 0;
        int n = std::stoi(word, &used);
        // stoi stops at the first non-digit, so the whole word has to be used up: "2" is accepted,
        // while "2x" uses one of two characters and is refused. Words without digits and numbers
        // too large for int throw and end as no language.
        if (used == word.size()) return EnumFromNumber<ELANG>(n);
    } catch (const std::exception&) {}
    return std::nullopt;
}

int Usage() {
    std::cerr << "usage: soulvessel-author import|export WHAT [LANG] [--assets DIR]\n";
    TranslationAuthorUsage(std::cerr);
    return 2;
}

// Loads in order of dependence and stops at the first step that gives errors: cards, items, then
// enemies, dungeons and cuts, then word tables, then sheets. Returns false after printing the
// errors.
bool Load(Data& d, unsigned need) {
    std::vector<RecordError> errors;
    // Items are checked against the cards, and the enemy, dungeon and cut-scene loads run with the
    // item catalogue in scope, so any of these bits brings in both cards and items.
    if (need & (kCards | kItems | kEnemies | kDungeons | kCuts)) {
        errors = LoadCardAssets(d.assets, d.cards, d.recipes);
        if (errors.empty()) errors = ITEM::LoadItemObjects(d.assets, d.items, &d.cards);
    }
    if (errors.empty()) {
        // Has to stay alive across the three loads below; it ends with this block.
        ITEM::ItemCatalogueScope scope(d.items);
        if (need & kEnemies) errors = LoadEnemyObject((d.assets / kEnemyObjectFile).string(), d.items, d.enemies);
        if (errors.empty() && (need & kDungeons)) errors = LoadDungeonObject(d.assets, d.dungeons);
        if (errors.empty() && (need & kCuts)) errors = LoadCutSceneObject(d.assets, d.cuts);
    }
    if (errors.empty() && (need & kTables))
        if (auto err = WordTablesFile::Read(WordTablesFile::PathIn(d.assets), d.tables)) errors.push_back(*err);
    if (errors.empty() && (need & kSheets)) errors = LoadTranslationSheets(d.assets, d.sheets);
    Report(errors);
    return errors.empty();
}

// Writes the per-language lists of the catalogue into its file, leaving every other field as authored.
std::optional<RecordError> WriteItemTranslations(const std::filesystem::path& assets, const ITEM::ItemObjects& items) {
    // Reads the file again as ordered JSON and replaces just three lists per item, so keys the
    // records don't model and the order of keys survive the import.
    const std::string path = ITEM::ItemObjectsPath(assets);
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return read.error();
    auto& list = doc["ALLITEMs"];
    // File entries and loaded items are paired by index, so differing lengths would put names on
    // the wrong items.
    if (!list.is_array() || list.size() != items.ALLITEMs.size())
        return RecordError{path, "ALLITEMs", "changed while the import ran"};
    for (size_t i = 0; i < list.size(); ++i) {
        // An empty slot leaves its JSON entry alone, yet still counts as an index, which keeps the
        // later pairs aligned.
        if (!items.ALLITEMs[i]) continue;
        const ITEM::Item& item = items.ALLITEMs[i]->item;
        auto& entry = list[i]["item"];
        entry["NAMEs"] = WriteRecord(item.NAMEs, EnumForm::Name);
        entry["DESCRIPTION_As"] = WriteRecord(item.DESCRIPTION_As, EnumForm::Name);
        entry["DESCRIPTION_Bs"] = WriteRecord(item.DESCRIPTION_Bs, EnumForm::Name);
    }
    // The replace handler turns invalid UTF-8 into the replacement character instead of letting
    // dump throw.
    return WordTablesFile::ReplaceFile(path, doc.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
}

bool Save(Data& d, unsigned writes) {
    std::vector<RecordError> errors;
    // Collects an error without stopping, so the remaining targets are still written and one
    // report lists all failures.
    auto keep = [&](std::optional<RecordError> err) {
        if (err) errors.push_back(*err);
    };
    if (writes & kTables) keep(WordTablesFile::Write(WordTablesFile::PathIn(d.assets), d.tables));
    if (writes & kEnemies) keep(EnemySheetTools::WriteSheetFile(d.assets / kEnemyObjectFile, d.enemies));
    if (writes & kCards) keep(WriteSoulPanelObject(d.assets, d.cards));
    if (writes & kItems) keep(WriteItemTranslations(d.assets, d.items));
    Report(errors);
    return errors.empty();
}
}  // namespace

void TranslationAuthorUsage(std::ostream& out) {
    auto list = [&](const char* verb, const std::vector<Command>& commands) {
        for (const auto& c : commands) {
            // Pads the command words to a common help column: "import system LANG" has 18
            // characters and is filled to 26. Longer words get one space, so they never run into
            // the help text.
            std::string words = std::string(verb) + " " + c.name + (*c.args ? std::string(" ") + c.args : "");
            words.resize(std::max<size_t>(words.size() + 1, 26), ' ');
            out << "  " << words << c.help << "\n";
        }
    };
    out << "Translations (sheets under <assets>/sheets, default " SV_SOURCE_DIR "/assets):\n";
    out << "  import LANG               every sheet in one language (FRENCH .. ITALIAN, or its number 2 .. 11)\n";
    list("import", Imports());
    out << "Authoring dumps (written in the folder above the working folder):\n";
    list("export", Exports());
}

bool IsTranslationAuthorCommand(const std::string& command) {
    const std::string w = Lower(command);
    return w == "import" || w == "export";
}

int TranslationAuthorTool(const std::vector<std::string>& args) {
    if (args.empty() || !IsTranslationAuthorCommand(args[0])) return Usage();
    const bool import = Lower(args[0]) == "import";
    const ToolArgs parsed = SplitToolArgs(args, 1, std::filesystem::path(SV_SOURCE_DIR) / "assets");
    const std::filesystem::path& assets = parsed.assets;
    const std::vector<std::string>& words = parsed.words;
    if (words.empty()) return Usage();

    // "import FRENCH": every per-language operation.
    Command everySheet{"", "LANG", "", kSheets, kAllImports, [](Data&, TranslationObject& tr) {
                           tr.ImportLanguage();
                           return true;
                       }};
    // Command words win over language names, because the language is tried only when this finds
    // nothing.
    const Command* command = Find(import ? Imports() : Exports(), words[0]);
    size_t used = 1;
    // With used at 0 the same word is read again below as the language. "import FRENCH" goes from
    // 0 to 1 and "import item FRENCH" from 1 to 2, both equal to the word count at the final
    // check.
    if (!command && import && ParseLanguage(words[0])) {
        command = &everySheet;
        used = 0;
    }
    if (!command) {
        std::cerr << "unknown " << args[0] << " " << words[0] << "\n";
        return Usage();
    }
    // Placeholder for commands without a language: they set LANGUAGE themselves or never read it.
    ELANG lang = ELANG::JAPANESE;
    if (*command->args) {
        if (used >= words.size()) {
            std::cerr << "which language?\n";
            return Usage();
        }
        auto parsed = ParseLanguage(words[used]);
        if (!parsed) {
            std::cerr << "unknown language " << words[used] << "\n";
            return Usage();
        }
        lang = *parsed;
        ++used;
        // Refused before anything is read or cleared.
        if (!TranslationObject::Importable(lang)) return 1;
    }
    if (used != words.size()) {
        std::cerr << "unexpected argument " << words[used] << "\n";
        return Usage();
    }

    // Declared before tr, so it is destroyed after the object that points into it.
    Data d;
    d.assets = assets;
    // Parts to be written are loaded too, since Save writes whole tables from memory and would
    // otherwise replace them with empty ones.
    if (!Load(d, command->reads | command->writes)) return 1;
    TranslationObject tr = ImportFor(d, lang);
    if (!command->run(d, tr)) return 1;
    for (const auto& f : d.written) std::cout << "wrote " << f.lexically_normal().string() << "\n";
    return Save(d, command->writes) ? 0 : 1;
}
