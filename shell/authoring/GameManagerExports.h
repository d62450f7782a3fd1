#pragma once
// The shell's authoring dumps: the tutorial, mission and dictionary lists, the battle talk and the word
// tables as comma-separated text, appended to "../GameManager_<title>_<yyyyMMddHHmmss>.csv" beside the working
// folder, for the authors to check and translate. Fields are not quoted; a line break inside an escaped text
// is written as backslash + "n", the form the translation sheets use. Only the authoring tool runs these.
//
//   GameManagerExports out;
//   out.tables = &tables;
//   if (out.ALL_CCHANGE()) for (auto& f : out.written) std::cout << f << "\n";
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/records/WordTables.h"

class GameManagerExports {
public:
    const WordTables* tables = nullptr;                               // the shell's tables
    std::filesystem::path workDir = std::filesystem::current_path();  // the dumps land in its parent
    std::vector<std::filesystem::path> written;                       // every file written to, in order

    // Each returns false (with the reason in the log) when a file can't be written; nothing is dumped then
    // from that point on.
    bool ALL_Tutorial();
    bool ALL_Mission();
    bool ALL_Dictionary();
    bool ALL_CTALKDATA();
    bool Out_CTALKDATA(const std::vector<CTALKDATA>& list, const std::string& title);  // always titled "CTALKDATA"
    bool ALL_CCHANGE();  // the five word tables, each titled with its own name
    bool Out_CCHANGE(const std::vector<CCHANGE>& list, const std::string& title);
    // Appends text and a line break to the file of this title and the current second.
    bool textSave(const std::string& text, const std::string& title);

    // ---- the texts the dumps write ----
    static std::string TutorialText(const std::vector<SoulDataRecord::Tutorial>& list);
    static std::string MissionText(const std::vector<SoulDataRecord::Mission>& list);
    static std::string DictionaryText(const std::vector<SoulDataRecord::Mission>& list);
    static std::string CTALKDATAText(const std::vector<CTALKDATA>& list);
    static std::string CCHANGEText(const std::vector<CCHANGE>& list);

    // Line breaks as backslash + "n".
    static std::string Escaped(std::string_view text);
    // The local time as "yyyyMMddHHmmss", from the engine's clock.
    static std::string Stamp();
    // Appends text and a line break to `file` as UTF-8 (created when missing); false with the reason logged.
    static bool AppendDump(const std::filesystem::path& file, const std::string& text);

    // The talk tables are rebuilt from the talk lines found in the data, one row per line in order. A line
    // already in the table keeps its row (the n-th occurrence the n-th row of that text, or a copy of the
    // first), so the words it was given survive; a new line gets one English row with no word.
    static std::vector<CCHANGE> ReseedTalkTable(const std::vector<CCHANGE>& old, const std::vector<std::string>& lines);
};
