#pragma once
// Boot loading of the shell's shipped data: its authored values (assets/shell/GameManager.json) and the word
// tables (assets/shell/WordTables.json). They are shipped data like the rest: a broken file stops the game
// before it shows anything (exit 3), naming the file and the entry.
//
// Keys that may not be left out: every key of GameManager.json (the shell reads each one); in the word tables each
// list, each entry's BASEWORD, each word's LANG and each talk's ID and LANG (they say which text an entry replaces
// and for whom).
#include <filesystem>
#include <vector>

#include "engine/io/Record.h"
#include "shell/records/WordTables.h"

struct ShellAssets {
    static constexpr const char* kValuesFile = "shell/GameManager.json";
    static constexpr const char* kWordsFile = "shell/WordTables.json";

    OrderedJson values;  // checked against GameManager's own field list; the shell reads them when it is built
    WordTables words;
};

// On an error `out` is left as it was.
std::vector<RecordError> LoadShellAssets(const std::filesystem::path& assetsDir, ShellAssets& out);

// LoadShellAssets in two halves. Reading (the files, the word tables' check) touches nothing shared, so it may
// run on a thread of its own; checking the values goes through the shell's own field list, whose sound clips
// come from the shared clip cache, so it belongs to the game's thread.
std::vector<RecordError> ReadShellAssets(const std::filesystem::path& assetsDir, ShellAssets& out);
std::vector<RecordError> CheckShellValues(const std::filesystem::path& assetsDir, const ShellAssets& read);
