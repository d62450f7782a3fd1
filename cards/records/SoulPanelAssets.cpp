/*
 * Reads, checks and writes the JSON card table, and reads the recipes that refer to it.
 * LoadCardAssets goes in a fixed order: the table, its own cross references, the recipes, then
 * each kind the recipes name, which is looked up in the table. Problems in the contents are
 * collected so that one run reports them together. Writing passes through SoulPanelObjectToJson,
 * which leaves out default fields and shortens the floats.
 */
#include "cards/records/SoulPanelAssets.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/io/AssetFile.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/RequiredKeys.h"

namespace {
std::string PathIn(const std::filesystem::path& assetsDir, const char* relative) {
    return (assetsDir / relative).string();
}

// Keys that identify a card or name another card kind: an entry without one is refused.
const char* const kSoulPanelRequired[] = {"SPs", "SPs[].NAME", "SPs[].SPID"};
const char* const kSoulChainRequired[] = {"SCs", "SCs[].FromSPIDs", "SCs[].FromSPIDs[].eSPID", "SCs[].ToSPID"};

// Fills a copy and moves it into `out` only after every check has passed, so a failed read leaves
// the caller's record as it was. Of several missing keys only the first is reported.
template <class T>
std::optional<RecordError> ReadAsset(const std::filesystem::path& assetsDir, const char* relative, T& out,
                                     std::span<const char* const> required) {
    const std::string path = PathIn(assetsDir, relative);
    OrderedJson j;
    if (auto read = ReadAssetFile(path, j); !read) return read.error();
    // Checked after the values, so that a wrong value is reported as such rather than as missing.
    T read = out;
    if (auto err = ReadRecord(j, read, EnumForm::Name, path)) return err;
    if (auto missing = RequiredKeys(j, path, required); !missing.empty()) return missing.front();
    out = std::move(read);
    return std::nullopt;
}

// The number is always added, so a kind without a name can still be traced, for example as "?
// (9999)".
std::string KindText(ESPID kind) {
    std::string name(EnumName(kind));
    if (name.empty()) name = "?";
    return name + " (" + std::to_string(EnumNumber(kind)) + ")";
}

std::string NoRecord(ESPID kind) { return "card kind " + KindText(kind) + " has no record in the card table"; }

// The table's numbers are 32-bit floats: write each as the shortest decimal that reads back as the same float
// (0.8 rather than 0.800000011920929).
void ShortenFloats(OrderedJson& j) {
    if (j.is_structured()) {
        for (auto& item : j) ShortenFloats(item);
    } else if (j.is_number_float()) {
        const float f = static_cast<float>(j.get<double>());
        char buf[32];
        // Tries one more digit each time: 0.125 fails as 0.1 and 0.12 and matches as 0.125. Nine
        // significant digits are enough to identify any finite 32-bit float, so the loop needs no
        // further fallback for them.
        for (int digits = 1; digits <= 9; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(f));
            if (std::strtof(buf, nullptr) == f) break;
        }
        j = std::strtod(buf, nullptr);
    }
}

// Drops every field equal to a new record's, keeping the ones that identify the record.
void StripDefaults(OrderedJson& record, const OrderedJson& fresh, std::initializer_list<const char*> keep) {
    // erase returns the next position, so the iterator is advanced only when the field stays. A
    // key the fresh record lacks is kept.
    for (auto it = record.begin(); it != record.end();) {
        bool kept = false;
        for (const char* k : keep) kept = kept || it.key() == k;
        auto f = fresh.find(it.key());
        if (!kept && f != fresh.end() && *f == *it)
            it = record.erase(it);
        else
            ++it;
    }
}
}  // namespace

std::optional<RecordError> ReadSoulPanelObject(const std::filesystem::path& assetsDir, SoulPanelObject& table) {
    return ReadAsset(assetsDir, kSoulPanelObjectFile, table, kSoulPanelRequired);
}

std::vector<RecordError> ValidateSoulPanelObject(const SoulPanelObject& table, const std::string& file) {
    std::vector<RecordError> errors;
    if (!table.Find(ESPID::END))
        errors.push_back({file, "SPs", "holds no record for END, the empty slot and end-of-queue marker"});
    // SPID_EXCHANGE starts as PUNCH, so cards that never set it still depend on a record for
    // PUNCH.
    for (size_t i = 0; i < table.SPs.size(); ++i) {
        const SoulPanel& sp = table.SPs[i];
        if (!table.Find(sp.SPID_EXCHANGE))
            errors.push_back({file, "SPs[" + std::to_string(i) + "].SPID_EXCHANGE",
                              "of " + KindText(sp.SPID) + ": " + NoRecord(sp.SPID_EXCHANGE)});
    }
    return errors;
}

// A missing kind is reported once per use, because each error names the place to correct.
std::vector<RecordError> CheckCardKinds(const SoulPanelObject& table, const std::vector<CardKindUse>& uses) {
    std::vector<RecordError> errors;
    for (const auto& use : uses)
        if (!table.Find(use.kind)) errors.push_back({use.file, use.entry, NoRecord(use.kind)});
    return errors;
}

std::vector<RecordError> LoadCardAssets(const std::filesystem::path& assetsDir, SoulPanelObject& table,
                                        SoulChainObject& recipes) {
    // Without a table there is nothing to check the recipes against, so this error is returned
    // alone.
    if (auto err = ReadSoulPanelObject(assetsDir, table)) return {*err};
    std::vector<RecordError> errors =
        ValidateSoulPanelObject(table, PathIn(assetsDir, kSoulPanelObjectFile));

    std::string recipeFile = PathIn(assetsDir, kSoulChainObjectFile);
    if (auto err = ReadAsset(assetsDir, kSoulChainObjectFile, recipes, kSoulChainRequired)) {
        // Added to the table's own errors, which are still returned.
        errors.push_back(*err);
        return errors;
    }
    std::vector<CardKindUse> uses;
    for (size_t i = 0; i < recipes.SCs.size(); ++i) {
        const SoulChain& sc = recipes.SCs[i];
        // Builds the path shown in an error, such as "SCs[2].FromSPIDs[0].eSPID".
        std::string entry = "SCs[" + std::to_string(i) + "]";
        for (size_t k = 0; k < sc.FromSPIDs.size(); ++k)
            uses.push_back({sc.FromSPIDs[k].eSPID, recipeFile, entry + ".FromSPIDs[" + std::to_string(k) + "].eSPID"});
        uses.push_back({sc.ToSPID, recipeFile, entry + ".ToSPID"});
    }
    for (auto& e : CheckCardKinds(table, uses)) errors.push_back(std::move(e));
    return errors;
}

OrderedJson SoulPanelObjectToJson(const SoulPanelObject& table) {
    OrderedJson j = WriteRecord(table, EnumForm::Name);
    // The defaults pass through the same writer as the table, so equal values also compare equal
    // as JSON.
    const OrderedJson freshRecord = WriteRecord(SoulPanel{}, EnumForm::Name);
    const OrderedJson freshOverride = WriteRecord(FXEX{}, EnumForm::Name);
    for (auto& sp : j["SPs"]) {
        // Overrides go first: stripping the card may erase an empty FXEXs, and sp["FXEXs"] would
        // then put the key back as null. An override is compared with a new FXEX, not with the
        // card it belongs to.
        for (auto& ex : sp["FXEXs"]) StripDefaults(ex, freshOverride, {"ExHitNumber", "ExORMag"});
        StripDefaults(sp, freshRecord, {"NAME", "SPID"});
    }
    // Has to follow the stripping. The default MsgWaitDuration is 0.1f, held as about
    // 0.10000000149; shortened to 0.1 beforehand, it would no longer equal the fresh record's
    // value and would stay in the file.
    ShortenFloats(j);
    return j;
}

std::optional<RecordError> WriteSoulPanelObject(const std::filesystem::path& assetsDir, const SoulPanelObject& table) {
    // Written beside the old file and renamed over it, so a failed write leaves the table whole.
    const std::string path = PathIn(assetsDir, kSoulPanelObjectFile);
    // Indents with one tab per level. Invalid UTF-8 in a string is written as the replacement
    // character, where the default handler would throw.
    AtomicFile::Result written = AtomicFile::Replace(
        path, SoulPanelObjectToJson(table).dump(1, '\t', false, OrderedJson::error_handler_t::replace) + "\n");
    // The entry is left empty because the error concerns the whole file.
    if (!written.ok()) return RecordError{path, "", written.error};
    return std::nullopt;
}
