#pragma once
// What each step kind of a cut scene does: one handler per kind, filled by the five step families (objects,
// staging, flow, hand-over, progress). The director plays a step through this table; a kind without an entry is
// refused when the cut-scene asset loads.
//
//   CutStepTable table = CutStepTable::Default();
//   table.Set(CUT::EBHAVIORTYPE::BATTLE, [](BattleManager& bm, CUT::Behavior& b) { ... });  // a stand-in
//   if (const CutStepHandler* h = table.Find(b.TYPE)) (*h)(bm, b);
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cutscenes/records/Behavior.h"
#include "cutscenes/records/EBHAVIORTYPE.h"
#include "engine/io/Record.h"

class BattleManager;
class CutSceneObject;

using CutStepHandler = std::function<void(BattleManager&, CUT::Behavior&)>;

class CutStepTable {
public:
    static constexpr int kKinds = static_cast<int>(CUT::EBHAVIORTYPE::ADD_GENZO) + 1;

    // Every kind the game plays, from the five families.
    static const CutStepTable& Default();

    void Set(CUT::EBHAVIORTYPE kind, CutStepHandler handler);
    // The kind's handler, or null when the kind has no entry.
    const CutStepHandler* Find(CUT::EBHAVIORTYPE kind) const;

private:
    std::array<CutStepHandler, kKinds> handlers_;
};

// The step families, each in its own file.
void AddObjectSteps(CutStepTable& table);
void AddStagingSteps(CutStepTable& table);
void AddFlowSteps(CutStepTable& table);
void AddHandOverSteps(CutStepTable& table);
void AddProgressSteps(CutStepTable& table);

// Every step of the asset whose kind has no entry in the table, one error each.
std::vector<RecordError> CheckCutStepKinds(const CutSceneObject& asset, const CutStepTable& table,
                                           const std::string& file);
