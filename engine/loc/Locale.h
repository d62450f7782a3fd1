#pragma once
#include <string>

// One language the texts can be shown in: its code ("pt-BR") and its display name ("Portuguese (Brazil)
// (pt-BR)"), which is also what the language file stores.
struct Locale {
    std::string code;
    std::string name;
};
