#pragma once
// The translation sub-commands of soulvessel-author: "import ..." fills the word tables and the per-language
// names of enemies, cards and items from the translation sheets under assets/sheets/ and writes the asset
// files back; "export ..." writes the comma-separated dumps beside the working folder. args are the words
// after the program name, e.g. {"import", "FRENCH"} or {"export", "words", "--assets", "dir"}. Returns 0 on
// success, 1 when a file can't be read or written (nothing is written then), 2 (after the usage) on bad
// arguments.
#include <iosfwd>
#include <string>
#include <vector>

int TranslationAuthorTool(const std::vector<std::string>& args);

// The sub-commands with a line each, for the authoring tool's own usage text.
void TranslationAuthorUsage(std::ostream& out);

// True for a word TranslationAuthorTool takes as its command ("import", "export").
bool IsTranslationAuthorCommand(const std::string& command);
