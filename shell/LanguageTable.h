#pragma once
// The eleven display languages as the language choice and the language dialog use them: the locale's
// position in the localisation facility and its name (what the language file stores), the code the dialog
// shows, the shell's LANG and the dialog's radio button. Positions and LANG values are different orders.
#include <array>
#include <string>
#include <string_view>

#include "dialogs/ConfirmManager.h"
#include "engine/device/SystemLanguage.h"
#include "shell/records/ELANG.h"

struct LanguageRow {
    int position;
    std::string_view name;
    std::string_view code;
    ELANG LANG;
    Ref<GameObject> ConfirmManager::*radio;
};

class LanguageTable {
public:
    static constexpr int kCount = 11;
    static const std::array<LanguageRow, kCount>& Rows();

    // The row of a locale name, compared exactly; a name in no row counts as English.
    static const LanguageRow& RowOfLocaleName(std::string_view name);
    static const LanguageRow& English() { return Rows()[1]; }
    // The locale a device language selects when no language is stored. Every language without a row of its
    // own selects English; Hindi is reached only through the dialog or the file.
    static int PositionFor(SystemLanguage device);
    // What the language file stores for a LANG: "" for RUSSIAN and for any value outside the languages.
    static std::string_view SaveName(ELANG lang);
};
