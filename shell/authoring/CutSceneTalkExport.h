#pragma once
// The cut-scene asset's talk export (OutTALK): every talk line of every cut scene, listed in
// "../CUTSCENE_TALK_<yyyyMMddHHmmss>.csv" beside the working folder and put into the shell's cut-talk table,
// whose rows the cut-talk import then translates. A line already in the table keeps its translations; a field
// holding a comma is quoted.
#include <filesystem>
#include <string>
#include <vector>

#include "cutscenes/records/CutSceneObject.h"
#include "shell/records/WordTables.h"

class CutSceneTalkExport {
public:
    const CutSceneObject* cuts = nullptr;
    WordTables* _gameManager = nullptr;  // the shell's tables; OutTALK rebuilds CCUTTALKs
    std::filesystem::path workDir = std::filesystem::current_path();
    std::vector<std::filesystem::path> written;

    // False (logged) when the listing can't be written or a reference is unset; the table is rebuilt first.
    bool OutTALK();
    bool textSave(const std::string& text, const std::string& filename);

    // The listing: id name, NAME, CHARAID and the escaped line of every talk step with a line; and the lines.
    static std::string TalkText(const CutSceneObject& cuts, std::vector<std::string>* lines);
};
