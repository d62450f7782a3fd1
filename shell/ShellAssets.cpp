#include "shell/ShellAssets.h"

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "shell/GameManager.h"

namespace {
IoResult ReadObject(const std::string& path, OrderedJson& doc) {
    if (auto read = ReadAssetFile(path, doc); !read) return read;
    if (!doc.is_object()) return IoResult::Fail(path, "does not hold an object");
    return {};
}
}  // namespace

std::vector<RecordError> LoadShellAssets(const std::filesystem::path& assetsDir, ShellAssets& out) {
    static const char* const kWordsRequired[] = {
        "CCHANGEs[].BASEWORD",   "CCHANGEs[].WORDs[].LANG",   "CEVENTSs[].BASEWORD",  "CEVENTSs[].WORDs[].LANG",
        "CMATEIRALs[].BASEWORD", "CMATEIRALs[].WORDs[].LANG", "CCUTTALKs[].BASEWORD", "CCUTTALKs[].WORDs[].LANG",
        "COBJTALKs[].BASEWORD",  "COBJTALKs[].WORDs[].LANG",  "CTALKS[].ID",          "CTALKS[].LANG",
    };
    std::vector<RecordError> errors;

    // The authored values go through the shell's own field list, on an object of its own that is then dropped.
    const std::string values = (assetsDir / ShellAssets::kValuesFile).string();
    OrderedJson doc;
    if (auto read = ReadObject(values, doc); !read) {
        errors.push_back(read.error());
    } else {
        GameManager probe;
        if (auto err = probe.ReadAuthoredValues(doc, values)) errors.push_back(*err);
    }

    const std::string words = (assetsDir / ShellAssets::kWordsFile).string();
    ShellAssets read;
    if (auto got = ReadObject(words, doc); !got) {
        errors.push_back(got.error());
    } else if (auto err = ReadRecord(doc, read.words, EnumForm::Name, words)) {
        errors.push_back(*err);
    } else if (auto missing = RequiredKeys(doc, words, kWordsRequired); !missing.empty()) {
        errors.insert(errors.end(), missing.begin(), missing.end());
    }
    if (errors.empty()) out = std::move(read);
    return errors;
}
