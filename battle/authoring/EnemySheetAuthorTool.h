#pragma once
// The enemy-sheet sub-commands of soulvessel-author: "enemy TOOL [ID]" runs one tool of the sheet on
// assets/enemy/EnemyObject.json and writes the sheet back (the dump only writes its file). args are the
// words after the program name, e.g. {"enemy", "setyen", "FlameWorm"}. Returns 0 on success, 1 when a file
// can't be read or written, 2 (after the usage) on bad arguments.
#include <iosfwd>
#include <string>
#include <vector>

int EnemySheetAuthorTool(const std::vector<std::string>& args);

// The sub-commands with a line each, for the authoring tool's own usage text.
void EnemySheetAuthorUsage(std::ostream& out);

// True for the word EnemySheetAuthorTool takes as its command ("enemy").
bool IsEnemySheetAuthorCommand(const std::string& command);
