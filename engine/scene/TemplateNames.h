#pragma once
// The names of every registered template, in name order (checks that walk all of them).
#include <string>
#include <vector>

std::vector<std::string> RegisteredTemplateNames();
