/*
 * Converts between key names and codes. Letters and digits are computed as offsets, which relies
 * on A to Z and Alpha0 to Alpha9 staying contiguous in the enum; the other keys come from one
 * table searched from the top in both directions.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <string>

namespace {
struct Named {
    const char* name;
    KeyCode key;
};
// Names must be lower case, because the input is lowered before comparing. Where a key has several
// rows, the first is the one KeyCodeName returns: "escape", not "esc" or "back".
const Named kNames[] = {
    {"space", KeyCode::Space},
    {"return", KeyCode::Return},
    {"enter", KeyCode::Return},
    {"escape", KeyCode::Escape},
    {"esc", KeyCode::Escape},
    {"back", KeyCode::Escape},
    {"backspace", KeyCode::Backspace},
    {"tab", KeyCode::Tab},
    {"left", KeyCode::LeftArrow},
    {"right", KeyCode::RightArrow},
    {"up", KeyCode::UpArrow},
    {"down", KeyCode::DownArrow},
    {"leftshift", KeyCode::LeftShift},
    {"rightshift", KeyCode::RightShift},
    {"leftcontrol", KeyCode::LeftControl},
    {"rightcontrol", KeyCode::RightControl},
};
}  // namespace

std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    std::string n;
    // The cast matters: tolower is undefined for negative char values other than EOF.
    for (char c : name) n.push_back(char(std::tolower(static_cast<unsigned char>(c))));
    // "F" becomes 'f', offset 5, so A + 5 = F.
    if (n.size() == 1 && n[0] >= 'a' && n[0] <= 'z') return KeyCode(int(KeyCode::A) + (n[0] - 'a'));
    if (n.size() == 1 && n[0] >= '0' && n[0] <= '9') return KeyCode(int(KeyCode::Alpha0) + (n[0] - '0'));
    for (const Named& e : kNames)
        if (n == e.name) return e.key;
    return std::nullopt;
}

const char* KeyCodeName(KeyCode key) {
    static const char* const kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                           "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"};
    static const char* const kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    int k = int(key);
    if (k >= int(KeyCode::A) && k <= int(KeyCode::Z)) return kLetters[k - int(KeyCode::A)];
    if (k >= int(KeyCode::Alpha0) && k <= int(KeyCode::Alpha9)) return kDigits[k - int(KeyCode::Alpha0)];
    for (const Named& e : kNames)
        if (e.key == key) return e.name;
    // Reached for None and Count; KeyCodeFromName doesn't accept "none" back.
    return "none";
}
