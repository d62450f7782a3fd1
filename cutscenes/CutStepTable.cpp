/*
 * Maps each step kind of a cut scene to the handler that plays it. Default builds the shared table
 * once from the step families, the director looks handlers up with Find, and CheckCutStepKinds
 * uses the same lookup to report steps that would find none.
 */
#include "cutscenes/CutStepTable.h"

#include <utility>

#include "cutscenes/records/CutSceneObject.h"

const CutStepTable& CutStepTable::Default() {
    // Built on the first call and const from then on; a caller that wants other handlers changes a
    // copy.
    static const CutStepTable table = [] {
        CutStepTable t;
        AddObjectSteps(t);
        AddStagingSteps(t);
        AddFlowSteps(t);
        AddHandOverSteps(t);
        return t;
    }();
    return table;
}

// A kind outside the array is dropped silently, and an empty handler clears the entry, so Find
// returns null for it.
void CutStepTable::Set(CUT::EBHAVIORTYPE kind, CutStepHandler handler) {
    int k = static_cast<int>(kind);
    if (k >= 0 && k < kKinds) handlers_[k] = std::move(handler);
}

// The pointer leads into this table, so it must not outlive the table or a later Set of the same
// kind.
const CutStepHandler* CutStepTable::Find(CUT::EBHAVIORTYPE kind) const {
    int k = static_cast<int>(kind);
    if (k < 0 || k >= kKinds || !handlers_[k]) return nullptr;
    return &handlers_[k];
}

std::vector<RecordError> CheckCutStepKinds(const CutSceneObject& asset, const CutStepTable& table,
                                           const std::string& file) {
    std::vector<RecordError> errors;
    for (size_t c = 0; c < asset.CSs.size(); ++c) {
        const auto& cs = asset.CSs[c];
        for (size_t s = 0; s < cs.BEHAVIORs.size(); ++s) {
            const auto& b = cs.BEHAVIORs[s];
            if (table.Find(b.TYPE)) continue;
            errors.push_back({file, "CSs[" + std::to_string(c) + "].BEHAVIORs[" + std::to_string(s) + "]",
                              "step kind " + std::to_string(static_cast<int>(b.TYPE)) + " of cut scene " +
                                  std::string(EnumName(cs.CID)) + " has nothing that plays it"});
        }
    }
    return errors;
}
