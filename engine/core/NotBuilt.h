#pragma once
// The one voice of an operation a screen calls before its owner is built: "<operation> is not built yet",
// then, after a colon, what happens instead. Name the missing operation as "Class.Op" where it has one:
// tests/layering holds every such name to having no definition yet (a stub the builder forgot is a fault).
#include <string_view>

class NotBuilt {
public:
    static void Log(std::string_view operation, std::string_view instead = {});
};
