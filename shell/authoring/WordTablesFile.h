#pragma once
// The authoring tool's reading and writing of the shell's word tables file (assets/shell/WordTables.json).
// The file is written compactly so that a word table stays readable and reviewable by hand: a short record on
// one line, a record whose last field is a long list opening that list on its own line.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/io/Record.h"
#include "shell/records/WordTables.h"

class WordTablesFile {
public:
    static constexpr const char* kFile = "shell/WordTables.json";

    static std::filesystem::path PathIn(const std::filesystem::path& assetsDir) { return assetsDir / kFile; }

    // On an error `out` is left as it was.
    static std::optional<RecordError> Read(const std::filesystem::path& file, WordTables& out);
    // Written beside the old file and renamed over it, so a failed write leaves the old tables whole.
    static std::optional<RecordError> Write(const std::filesystem::path& file, const WordTables& tables);

    // Any document in the compact layout, ending with a line break.
    static std::string CompactText(const OrderedJson& doc);
    // Replaces `file` with `text` through a temporary file in the same folder.
    static std::optional<RecordError> ReplaceFile(const std::filesystem::path& file, const std::string& text);
};
