/*
 * Replaces a frame name's family through a lookup map and keeps its suffix.
 */
#include "battle/rules/SpriteFrameSwap.h"

std::optional<std::string> SwappedFrameName(const std::string& frame,
                                            const std::map<std::string, std::string>& families) {
    size_t cut = frame.rfind('_');
    if (cut == std::string::npos) return std::nullopt;
    auto it = families.find(frame.substr(0, cut));
    if (it == families.end()) return std::nullopt;
    // The kept part starts at the underscore itself, so none is added here.
    return it->second + frame.substr(cut);
}
