#pragma once
// The card-table sub-commands of soulvessel-author. args are the words after the program name, e.g.
// {"magset"} or {"outcsv", "--assets", "path/to/assets"}. Returns 0 on success, 1 when the table can't be
// read or written, 2 (after the usage) on bad arguments.
#include <iosfwd>
#include <string>
#include <vector>

int CardAuthorTool(const std::vector<std::string>& args);

// The sub-commands with a line each, for the authoring tool's own usage text.
void CardAuthorUsage(std::ostream& out);

// True for a word CardAuthorTool takes as its command.
bool IsCardAuthorCommand(const std::string& command);
