/*
 * Builds the drop overview as CSV text and appends it to a stamped file, and separately renumbers
 * the steps of each cut scene. The renumbering comes in two forms, one for loaded records and one
 * that edits the JSON file directly.
 */
#include "cutscenes/authoring/CutSceneExports.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/io/AssetFile.h"
#include "engine/io/AtomicFile.h"
#include "items/records/ItemMonoObject.h"
#include "shell/authoring/GameManagerExports.h"

namespace {

std::string ItemName(const ITEM::ItemMonoRef& item) { return item ? item->item.NAME : std::string(); }

}  // namespace

// For example, A,"B" becomes "A,""B""", which a CSV reader turns back into the original.
std::string CutSceneExports::Field(std::string_view text) {
    if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

std::string CutSceneExports::DropText(const CutSceneObject& cuts) {
    std::string out =
        "NAME,MAXHP,YEN,SF,EXP,ATK,PSY,DEF,TEC,SPD,火,氷,雷,風,土,物耐性,属耐性,BREAK,攻撃回数,コモン,ノーマル,"
        "レア,超レア,攻撃\n";
    for (const auto& cs : cuts.CSs) {
        std::string drops;
        for (const auto& step : cs.BEHAVIORs) {
            if (step.TYPE == CUT::EBHAVIORTYPE::BATTLE) {
                for (const auto& group : step.ENMEYGROUPs) {
                    // A group with floor 3 and one forced item X gives [G:E:X(3)/]/ and a group
                    // without forced drops gives [G:]/, so every group still shows.
                    drops += "[G:";
                    for (const auto& item : group.FORCE_DROP)
                        drops += "E:" + ItemName(item) + "(" + std::to_string(group.CON_FLOOR) + ")/";
                    drops += "]/";
                }
            } else if (step.TYPE == CUT::EBHAVIORTYPE::GETITEM) {
                // For a gift the number in brackets is the step's SORTINGORDER.
                for (const auto& item : step.GETITEMs)
                    drops += ItemName(item) + "(" + std::to_string(step.SORTINGORDER) + ")/";
            }
        }
        out += std::string(EnumName(cs.CID)) + "," + Field(cs.NAME) + "," + Field(drops) + "\n";
    }
    return out;
}

bool CutSceneExports::textSave(const std::string& txt, const std::string& filename) {
    const std::filesystem::path file =
        workDir / ".." / ("CUTSCENE_" + filename + "_" + GameManagerExports::Stamp() + ".csv");
    if (!GameManagerExports::AppendDump(file, txt)) return false;
    // Saves with the same name and stamp go to the same file, which is then listed once when they
    // follow each other.
    if (written.empty() || written.back() != file) written.push_back(file);
    return true;
}

bool CutSceneExports::OutCSV() {
    if (!cuts) {
        Debug::LogError("OutCSV: cuts が設定されていません");
        return false;
    }
    return textSave(DropText(*cuts), "A");
}

void CutSceneExports::SetBSEQandSORT(CutSceneObject& cuts) {
    for (auto& cs : cuts.CSs) {
        int seq = 0;
        // The counter restarts for every cut scene, and the sum is stored after adding, so the
        // first step gets 10.
        for (auto& step : cs.BEHAVIORs) step.BSEQ = seq += 10;
        std::stable_sort(cs.BEHAVIORs.begin(), cs.BEHAVIORs.end(),
                         [](const auto& a, const auto& b) { return a.BSEQ < b.BSEQ; });
    }
}

std::optional<RecordError> CutSceneExports::SetBSEQandSORT(const std::filesystem::path& assetsDir) {
    const std::string path = (assetsDir / kCutSceneObjectFile).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return read.error();
    // A missing key yields null here, which is no array, so it ends in the error below before
    // anything is written.
    auto& list = doc["CSs"];
    if (!list.is_array()) return RecordError{path, "CSs", "is not a list"};
    for (auto& cs : list) {
        // Entries of another shape are passed over and written back as they were.
        if (!cs.is_object() || !cs.contains("BEHAVIORs") || !cs["BEHAVIORs"].is_array()) continue;
        int seq = 0;
        // Only objects take a number: an object, a string and an object get 10, nothing and 20.
        for (auto& step : cs["BEHAVIORs"])
            if (step.is_object()) step["BSEQ"] = seq += 10;
    }
    // The replace handler puts a substitute character in place of invalid UTF-8, where the default
    // would throw.
    AtomicFile::Result done =
        AtomicFile::Replace(path, doc.dump(2, ' ', false, OrderedJson::error_handler_t::replace) + "\n");
    if (!done.ok()) return RecordError{path, "", done.error};
    return std::nullopt;
}
