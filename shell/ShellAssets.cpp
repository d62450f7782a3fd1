/*
 * Reads the shell's two data files and checks them before the shell is built. ReadShellAssets
 * parses both and gathers the errors of both, and CheckShellValues then tests the values against
 * the field list of a temporary GameManager. Each loading step fills a local object and moves it
 * to the caller's only when no error was found, so a failed load leaves no half-read data behind.
 * An empty error list means success.
 */
#include "shell/ShellAssets.h"

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "shell/GameManager.h"

namespace {
// The names of the shell's authored fields, in the order it lists them.
struct AuthoredKeys {
    // Owns copies of the names, so they outlast the visit that collected them.
    std::vector<std::string> names;
    // The field list calls one of three forms depending on the kind of field. Here they do the
    // same: the name is kept and the field itself is neither read nor changed.
    template <class T>
    void operator()(const char* name, T&) {
        names.emplace_back(name);
    }
    template <class T>
    void Effect(const char* name, T&) {
        names.emplace_back(name);
    }
    template <class T>
    void Music(const char* name, T&) {
        names.emplace_back(name);
    }
};

// Goes from the coarse check to the fine one and stops at the first stage that fails, because each
// stage relies on the one before: keys can be looked up only in an object, and the record is read
// only once its required keys are known to be present.
template <class T>
std::vector<RecordError> ReadShipped(const std::string& path, std::span<const char* const> required, T& out) {
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    if (!doc.is_object()) return {{path, "", "does not hold an object"}};
    if (auto missing = RequiredKeys(doc, path, required); !missing.empty()) return missing;
    if (auto err = ReadRecord(doc, out, EnumForm::Name, path)) return {*err};
    return {};
}
}  // namespace

std::vector<RecordError> LoadShellAssets(const std::filesystem::path& assetsDir, ShellAssets& out) {
    ShellAssets read;
    std::vector<RecordError> errors = ReadShellAssets(assetsDir, read);
    // The value check needs a values document that was read and is an object, so it is skipped
    // after a reading error.
    if (errors.empty()) errors = CheckShellValues(assetsDir, read);
    if (errors.empty()) out = std::move(read);
    return errors;
}

std::vector<RecordError> ReadShellAssets(const std::filesystem::path& assetsDir, ShellAssets& out) {
    // A "[]" steps into the entries of a list: "CCHANGEs[].WORDs[].LANG" asks for LANG in each
    // word of each entry.
    static const char* const kWordsRequired[] = {
        "CCHANGEs",
        "CEVENTSs",
        "CMATEIRALs",
        "CCUTTALKs",
        "COBJTALKs",
        "CTALKS",
        "Tutorial",
        "Mission",
        "Dictionary",
        "CCHANGEs[].BASEWORD",
        "CCHANGEs[].WORDs[].LANG",
        "CEVENTSs[].BASEWORD",
        "CEVENTSs[].WORDs[].LANG",
        "CMATEIRALs[].BASEWORD",
        "CMATEIRALs[].WORDs[].LANG",
        "CCUTTALKs[].BASEWORD",
        "CCUTTALKs[].WORDs[].LANG",
        "COBJTALKs[].BASEWORD",
        "COBJTALKs[].WORDs[].LANG",
        "CTALKS[].ID",
        "CTALKS[].LANG",
    };
    ShellAssets read;
    std::vector<RecordError> errors;
    const std::string valuesFile = (assetsDir / ShellAssets::kValuesFile).string();
    if (auto doc = ReadAssetFile(valuesFile, read.values); !doc) {
        errors.push_back(doc.error());
    } else if (!read.values.is_object()) {
        errors.push_back({valuesFile, "", "does not hold an object"});
    }
    // The word tables are read even when the values file failed, so one start reports the problems
    // of both files.
    auto more = ReadShipped((assetsDir / ShellAssets::kWordsFile).string(), kWordsRequired, read.words);
    errors.insert(errors.end(), more.begin(), more.end());
    if (errors.empty()) out = std::move(read);
    return errors;
}

std::vector<RecordError> CheckShellValues(const std::filesystem::path& assetsDir, const ShellAssets& read) {
    const std::string file = (assetsDir / ShellAssets::kValuesFile).string();
    GameManager probe;  // a shell off the scene, only to read the values through its field list
    // This finds values that can't be read into their fields; keys that are left out are found by
    // the second check below.
    if (auto err = probe.ReadAuthoredValues(read.values, file)) return {*err};
    // The shell reads every one of them; a value left out would play silently with the field's default.
    AuthoredKeys keys;
    probe.AuthoredFields(keys);
    // These pointers lead into the strings of keys.names, so that list must stay alive and
    // unchanged until RequiredKeys has returned.
    std::vector<const char*> required;
    for (const auto& name : keys.names) required.push_back(name.c_str());
    return RequiredKeys(read.values, file, required);
}
