#pragma once
// The cut-scene asset's authoring tools besides the talk export: renumbering every step (SetBSEQandSORT)
// and the overview of battle drops and gifts (OutCSV), appended to "../CUTSCENE_A_<yyyyMMddHHmmss>.csv"
// beside the working folder. A field holding a comma or a quote is quoted, so names with commas stay one
// field. Only the authoring tool runs these.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cutscenes/records/CutSceneObject.h"
#include "engine/io/Record.h"

class CutSceneExports {
public:
    const CutSceneObject* cuts = nullptr;
    std::filesystem::path workDir = std::filesystem::current_path();
    std::vector<std::filesystem::path> written;

    // False (logged) when the overview can't be written or the asset is unset.
    bool OutCSV();
    bool textSave(const std::string& txt, const std::string& filename);

    // The overview: a header line, then per cut scene its id name and NAME, the forced drops of each of its
    // battles' groups and the items of its gifts.
    static std::string DropText(const CutSceneObject& cuts);
    // Steps get BSEQ 10, 20, 30, ... in their order; sorting by BSEQ then keeps that order.
    static void SetBSEQandSORT(CutSceneObject& cuts);
    // The same on the asset's file, leaving every other field as authored.
    static std::optional<RecordError> SetBSEQandSORT(const std::filesystem::path& assetsDir);
    // A CSV field: as it is, or quoted (quotes doubled) when it holds a comma, a quote or a line break.
    static std::string Field(std::string_view text);
};
