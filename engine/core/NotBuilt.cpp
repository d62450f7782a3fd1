/*
 * Builds the message in one local string and passes it to Debug::Log, with no colon when `instead`
 * is empty.
 */
#include "engine/core/NotBuilt.h"

#include <string>

#include "engine/core/Debug.h"

void NotBuilt::Log(std::string_view operation, std::string_view instead) {
    std::string line(operation);
    line += " is not built yet";
    if (!instead.empty()) {
        line += ": ";
        line += instead;
    }
    Debug::Log(line);
}
