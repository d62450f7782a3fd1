#pragma once
// Reading JSON that comes from outside (save slots, the language file, shipped data edited by hand) so that
// no file can crash or hang the game: only regular files are read (a FIFO or a device is refused without
// blocking), up to a size cap, and a document nested deeper than a limit is refused before it is parsed
// (copying or printing a deeply nested value recurses once per level).
//
//   std::string text;
//   if (auto read = BoundedJson::ReadFile(path, text, BoundedJson::kMaxSaveBytes); !read) ...
//   OrderedJson doc;
//   if (auto parsed = BoundedJson::Parse(text, doc, path); !parsed) ...
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/io/IoResult.h"
#include "engine/io/Record.h"

class BoundedJson {
public:
    // A slot with a full inventory of every item is well under 1 MB; 8 MB is beyond any real save.
    static constexpr std::size_t kMaxSaveBytes = 8u << 20;
    // The largest shipped file is about 200 KB.
    static constexpr std::size_t kMaxAssetBytes = 32u << 20;
    // Records nest about ten levels deep (slot, character, gear, driver, ...).
    static constexpr int kMaxDepth = 64;

    // The whole content of a regular file of at most `maxBytes`; anything else is an error naming the file.
    static IoResult ReadFile(const std::string& path, std::string& out, std::size_t maxBytes);

    // Whether no array or object in the text nests deeper than `maxDepth` (strings are skipped).
    static bool WithinDepth(std::string_view text, int maxDepth = kMaxDepth);

    // Parses a document within the depth limit; every parse failure (syntax, a number too large) is an error
    // naming `file`.
    static IoResult Parse(std::string_view text, OrderedJson& out, const std::string& file, int maxDepth = kMaxDepth);

    // The same parse into a flat document, the cheaper one to read records from.
    static IoResult Parse(std::string_view text, FlatJson& out, const std::string& file, int maxDepth = kMaxDepth);

    // ReadFile, then Parse.
    static IoResult Load(const std::string& path, OrderedJson& out, std::size_t maxBytes);

    // Checks a document the way Parse does, without building it.
    static IoResult Check(std::string_view text, const std::string& file, int maxDepth = kMaxDepth);

    // The members of a top-level object as (key, text of the value), in file order, without building the
    // values. A key given twice keeps its first place and its last value. The text must have passed Check.
    using Members = std::vector<std::pair<std::string, std::string_view>>;
    static IoResult SplitObject(std::string_view text, Members& out, const std::string& file);
};
