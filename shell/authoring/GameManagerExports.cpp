#include "shell/authoring/GameManagerExports.h"

#include <map>

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/io/TextFile.h"

namespace {
struct TalkMoment {
    std::vector<std::string> CTALKDATA::*list;
    const char* label;
};
// The lists the battle-talk dump writes, in its order, with the sheet's moment labels.
constexpr TalkMoment kDumpedMoments[] = {
    {&CTALKDATA::TALK_ALTANATEs, "オルタネイション発動時"},
    {&CTALKDATA::TALK_ALTANATE_RETURNs, "オルタネイション終了時"},
    {&CTALKDATA::TALK_BATTLE_ATTACKs, "攻撃時"},
    {&CTALKDATA::TALK_BATTLE_COOLs, "回避、防御時"},
    {&CTALKDATA::TALK_BATTLE_DAMAGEs, "被ダメージ時"},
    {&CTALKDATA::TALK_BATTLE_DEATHs, "戦闘不能時"},
    {&CTALKDATA::TALK_BATTLE_LINKDs, "連携時"},
    {&CTALKDATA::TALK_BATTLE_LINKs, "連携時"},
    {&CTALKDATA::TALK_BATTLE_LVUPs, "特殊アビリティ発動時"},
    {&CTALKDATA::TALK_BATTLE_READYBOSSs, "強敵戦闘開始前"},
    {&CTALKDATA::TALK_BATTLE_READYs, "通常戦闘開始前"},
    {&CTALKDATA::TALK_BATTLE_SUPPORTHXs, "サポート行動への感謝"},
    {&CTALKDATA::TALK_BATTLE_SUPPORTs, "サポート行動"},
    {&CTALKDATA::TALK_BATTLE_UNIONSTARTs, "アーツ発動前"},
};

std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}
}  // namespace

std::string GameManagerExports::Escaped(std::string_view text) { return Replaced(std::string(text), "\n", "\\n"); }

std::string GameManagerExports::Stamp() { return DateTime::Now().ToString("yyyyMMddHHmmss"); }

bool GameManagerExports::AppendDump(const std::filesystem::path& file, const std::string& text) {
    TextFile f = TextFile::Append(file.string());
    if (!f.IsOpen() || !f.WriteLine(text) || !f.Flush() || !f.Close()) {
        Debug::LogError("書き出しエラー:" + file.string() + " " + f.error());
        return false;
    }
    return true;
}

bool GameManagerExports::textSave(const std::string& text, const std::string& title) {
    const std::filesystem::path file = workDir / ".." / ("GameManager_" + title + "_" + Stamp() + ".csv");
    if (!AppendDump(file, text)) return false;
    if (written.empty() || written.back() != file) written.push_back(file);
    return true;
}

std::string GameManagerExports::TutorialText(const std::vector<SoulDataRecord::Tutorial>& list) {
    std::string out;
    for (const auto& t : list) {
        out += t.Title + ",";
        for (const auto& row : t.Titles) out += Escaped(row.Title) + "\n";
    }
    return out;
}

std::string GameManagerExports::MissionText(const std::vector<SoulDataRecord::Mission>& list) {
    std::string out;
    for (const auto& m : list) {
        out += m.TITLE + "," + Escaped(m.STORY);
        for (const auto& row : m.STORIEs) out += "," + Escaped(row.STORY) + "\n";
    }
    return out;
}

std::string GameManagerExports::DictionaryText(const std::vector<SoulDataRecord::Mission>& list) {
    std::string out;
    for (const auto& m : list) {
        out += m.TITLE + ",";
        for (const auto& row : m.TITLEs) out += Escaped(row.TITLE) + ",";
        out += Escaped(m.STORY);
        for (const auto& row : m.STORIEs) out += "," + Replaced(Escaped(row.STORY), ",", "、") + "\n";
    }
    return out;
}

std::string GameManagerExports::CTALKDATAText(const std::vector<CTALKDATA>& list) {
    std::string out = "ID,LANG,PART,WORD\n";
    for (const auto& t : list) {
        const std::string lang(EnumName(t.LANG));
        for (const auto& m : kDumpedMoments)
            for (const auto& line : t.*(m.list))
                out += std::to_string(t.ID) + "," + lang + "," + m.label + "," + Escaped(line) + "\n";
    }
    return out;
}

std::string GameManagerExports::CCHANGEText(const std::vector<CCHANGE>& list) {
    std::string out = "BASE,LANG,ENGLISH\n";
    for (const auto& row : list) {
        out += Escaped(row.BASEWORD) + ",";
        // Each further translation follows the previous word directly, as the sheets were once laid out.
        for (const auto& w : row.WORDs) out += std::string(EnumName(w.LANG)) + "," + Escaped(w.WORD);
        out += "\n";
    }
    return out;
}

namespace {
bool NoTables(const WordTables* tables, const char* operation) {
    if (tables) return false;
    Debug::LogError(std::string(operation) + ": tables が設定されていません");
    return true;
}
}  // namespace

bool GameManagerExports::ALL_Tutorial() {
    return !NoTables(tables, "ALL_Tutorial") && textSave(TutorialText(tables->Tutorial), "TR");
}

bool GameManagerExports::ALL_Mission() {
    return !NoTables(tables, "ALL_Mission") && textSave(MissionText(tables->Mission), "MS");
}

bool GameManagerExports::ALL_Dictionary() {
    return !NoTables(tables, "ALL_Dictionary") && textSave(DictionaryText(tables->Dictionary), "DS");
}

bool GameManagerExports::ALL_CTALKDATA() {
    return !NoTables(tables, "ALL_CTALKDATA") && Out_CTALKDATA(tables->CTALKS, "CTALKDATA");
}

bool GameManagerExports::Out_CTALKDATA(const std::vector<CTALKDATA>& list, const std::string&) {
    return textSave(CTALKDATAText(list), "CTALKDATA");
}

bool GameManagerExports::ALL_CCHANGE() {
    if (NoTables(tables, "ALL_CCHANGE")) return false;
    return Out_CCHANGE(tables->CCUTTALKs, "CCUTTALKs") && Out_CCHANGE(tables->COBJTALKs, "COBJTALKs") &&
           Out_CCHANGE(tables->CCHANGEs, "CCHANGEs") && Out_CCHANGE(tables->CMATEIRALs, "CMATEIRALs") &&
           Out_CCHANGE(tables->CEVENTSs, "CEVENTSs");
}

bool GameManagerExports::Out_CCHANGE(const std::vector<CCHANGE>& list, const std::string& title) {
    return textSave(CCHANGEText(list), title);
}

std::vector<CCHANGE> GameManagerExports::ReseedTalkTable(const std::vector<CCHANGE>& old,
                                                         const std::vector<std::string>& lines) {
    std::map<std::string, std::vector<const CCHANGE*>> byText;
    for (const auto& row : old) byText[row.BASEWORD].push_back(&row);
    std::map<std::string, size_t> seen;
    std::vector<CCHANGE> out;
    out.reserve(lines.size());
    for (const auto& line : lines) {
        const size_t n = seen[line]++;
        auto it = byText.find(line);
        if (it != byText.end()) {
            out.push_back(*it->second[n < it->second.size() ? n : 0]);
            continue;
        }
        CCHANGE row;
        row.BASEWORD = line;
        CWORD english;
        english.LANG = ELANG::ENGLISH;
        row.WORDs.push_back(english);
        out.push_back(std::move(row));
    }
    return out;
}
