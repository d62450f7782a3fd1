/*
 * Turns an exception caught at a handler boundary into one log line and passes that same line to
 * the fault hook.
 */
#include "engine/scene/Handler.h"

namespace handler_detail {

void LogFault(std::string_view what, const char* message, bool refEmpty) {
    std::string where = Debug::CurrentHandler();
    if (where.empty()) where = std::string(what);
    std::string line = std::string(refEmpty ? "" : "Exception: ") + message + " [in " + where + "]";
    if (refEmpty)
        Debug::LogError(line);
    else
        Debug::LogException(line);
    ReportHandlerFault(line);
}

}  // namespace handler_detail
