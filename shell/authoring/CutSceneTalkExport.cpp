#include "shell/authoring/CutSceneTalkExport.h"

#include "cutscenes/authoring/CutSceneExports.h"
#include "engine/core/Debug.h"
#include "shell/authoring/GameManagerExports.h"

std::string CutSceneTalkExport::TalkText(const CutSceneObject& cuts, std::vector<std::string>* lines) {
    std::string out;
    for (const auto& cs : cuts.CSs) {
        const std::string prefix = std::string(EnumName(cs.CID)) + "," + CutSceneExports::Field(cs.NAME) + ",";
        for (const auto& step : cs.BEHAVIORs) {
            if (step.TYPE != CUT::EBHAVIORTYPE::TALK && step.TYPE != CUT::EBHAVIORTYPE::TALKSCRIPTS) continue;
            if (step.TALKSCRIPT.empty()) continue;
            out += prefix + std::to_string(step.CHARAID) + "," +
                   CutSceneExports::Field(GameManagerExports::Escaped(step.TALKSCRIPT)) + "\n";
            if (lines) lines->push_back(step.TALKSCRIPT);
        }
    }
    return out;
}

bool CutSceneTalkExport::textSave(const std::string& text, const std::string& filename) {
    const std::filesystem::path file =
        workDir / ".." / ("CUTSCENE_" + filename + "_" + GameManagerExports::Stamp() + ".csv");
    if (!GameManagerExports::AppendDump(file, text)) return false;
    if (written.empty() || written.back() != file) written.push_back(file);
    return true;
}

bool CutSceneTalkExport::OutTALK() {
    if (!cuts || !_gameManager) {
        Debug::LogError("OutTALK: cuts / _gameManager が設定されていません");
        return false;
    }
    std::vector<std::string> lines;
    const std::string text = TalkText(*cuts, &lines);
    // Rebuilt from the cut scenes, but a line that is still spoken keeps the words it was given.
    _gameManager->CCUTTALKs = GameManagerExports::ReseedTalkTable(_gameManager->CCUTTALKs, lines);
    return textSave(text, "TALK");
}
