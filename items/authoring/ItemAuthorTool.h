#pragma once
// The item-catalogue sub-commands of soulvessel-author: "items TOOL" runs one tool on
// assets/items/ItemObjects.json (the card table beside it read for names and kinds). args are the words after
// the program name, e.g. {"items", "rebuild"}. Returns 0 on success, 1 when a file can't be read or written,
// 2 (after the usage) on bad arguments.
#include <iosfwd>
#include <string>
#include <vector>

int ItemAuthorTool(const std::vector<std::string>& args);

// The sub-commands with a line each, for the authoring tool's own usage text.
void ItemAuthorUsage(std::ostream& out);

// True for the word ItemAuthorTool takes as its command ("items").
bool IsItemAuthorCommand(const std::string& command);
