/*
 * Loads the cut-scene asset and answers lookups by id. Loading goes from file to JSON document to
 * a local object, then through a check of field contents and a check for required keys. Each stage
 * runs only if the one before reported nothing, and the caller's object is replaced by a single
 * move at the very end.
 */
#include "cutscenes/records/CutSceneObject.h"

#include <utility>

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"

using CUT::EBHAVIORTYPE;

namespace {

// Indices count from 0: At(3) gives "CSs[3]" and At(3, 2) gives "CSs[3].BEHAVIORs[2]". SIZE_MAX
// stands for no step.
std::string At(size_t c, size_t s = SIZE_MAX) {
    std::string at = "CSs[" + std::to_string(c) + "]";
    if (s != SIZE_MAX) at += ".BEHAVIORs[" + std::to_string(s) + "]";
    return at;
}

// What a step of this kind cannot do without; empty when it has it.
std::string MissingField(const CUT::Behavior& b, const CUT::CutScene& cs) {
    switch (b.TYPE) {
        case EBHAVIORTYPE::INSTANTIATE:
            return b.INSTANTOBJ.empty() ? "INSTANTOBJ" : "";
        case EBHAVIORTYPE::TALK:
            return b.TALKSCRIPT.empty() ? "TALKSCRIPT" : "";
        case EBHAVIORTYPE::AUDIO:
            return b.AUDIO.empty() ? "AUDIO" : "";
        case EBHAVIORTYPE::ANIMATE:
            return b.TRIGGER.empty() ? "TRIGGER" : "";
        case EBHAVIORTYPE::BATTLE:
        case EBHAVIORTYPE::MOBILESHOOTING:
            // A non-empty list is not enough: with one group of two enemies and one of none, the
            // second group fails the step.
            if (b.ENMEYGROUPs.empty()) return "ENMEYGROUPs";
            for (const auto& g : b.ENMEYGROUPs)
                if (g.ENEMYs.empty()) return "ENMEYGROUPs[].ENEMYs";
            return "";
        case EBHAVIORTYPE::GETITEM:
            return b.GETITEMs.empty() ? "GETITEMs" : "";
        case EBHAVIORTYPE::OPENING_8:
        case EBHAVIORTYPE::ENDIING_8:
            return b.SCRIPTS.empty() ? "SCRIPTS" : "";
        case EBHAVIORTYPE::MISSION:
        case EBHAVIORTYPE::ADD_PARTY:
        case EBHAVIORTYPE::DEL_PARTY:
        case EBHAVIORTYPE::SET_ALTANATE_RECASTSET:
            // 0 counts as unset, so these steps cannot name a character numbered 0.
            return b.CHARAID == 0 ? "CHARAID" : "";
        case EBHAVIORTYPE::DUNGEON:
            // The dungeon belongs to the cut scene and not to the step, which is why cs is passed
            // in.
            return cs.DID == DUN::EDUNGEONID::NOTHING ? "DID of its cut scene" : "";
        default:
            return "";
    }
}

}  // namespace

// The pointer leads into CSs, so it must not be used after that vector is reassigned or
// reallocated.
const CUT::CutScene* CutSceneObject::Find(CUT::ECUTID id) const {
    for (const auto& cs : CSs)
        if (cs.CID == id) return &cs;
    return nullptr;
}

std::vector<RecordError> ValidateCutSceneObject(const CutSceneObject& asset, const std::string& file) {
    std::vector<RecordError> errors;
    for (size_t c = 0; c < asset.CSs.size(); ++c) {
        const auto& cs = asset.CSs[c];
        std::string name(EnumName(cs.CID));
        // NAME is quoted because, without a CID, only it and the index tell the entry apart. Its
        // steps are still checked, so one run collects the errors of the whole asset.
        if (cs.CID == CUT::ECUTID::NONE) errors.push_back({file, At(c), "cut scene \"" + cs.NAME + "\" has no CID"});
        for (size_t s = 0; s < cs.BEHAVIORs.size(); ++s) {
            const auto& b = cs.BEHAVIORs[s];
            std::string missing = MissingField(b, cs);
            if (!missing.empty())
                errors.push_back(
                    {file, At(c, s),
                     "step " + std::string(EnumName(b.TYPE)) + " of cut scene " + name + " lacks " + missing});
        }
    }
    return errors;
}

std::vector<RecordError> ReadCutSceneObject(const OrderedJson& doc, const std::string& file, CutSceneObject& out) {
    static const char* const kRequired[] = {"CSs", "CSs[].CID", "CSs[].NAME", "CSs[].BEHAVIORs",
                                            "CSs[].BEHAVIORs[].TYPE"};
    CutSceneObject read;
    // Stops here on a read error, since the checks below need a fully read record.
    if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    auto errors = ValidateCutSceneObject(read, file);
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (errors.empty()) out = std::move(read);
    return errors;
}

std::vector<RecordError> LoadCutSceneObject(const std::filesystem::path& assetsDir, CutSceneObject& out) {
    std::string path = (assetsDir / kCutSceneObjectFile).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    return ReadCutSceneObject(doc, path, out);
}
