/*
 * Ties each display language to its locale position, locale name, dialog code, LANG value and
 * radio button, and converts between them. Rows() holds the table; a stored name is matched
 * against it, while a device language gives a position that is also the row's index. SaveName goes
 * the other way, from LANG to the stored name, through a list in a different order. A language
 * added or moved therefore has to be changed in the rows, the switch and that list together.
 */
#include "shell/LanguageTable.h"

const std::array<LanguageRow, LanguageTable::kCount>& LanguageTable::Rows() {
    using C = ConfirmManager;
    // Built on the first call and kept for the whole run, so references to its rows stay valid.
    // English() takes index 1, which ties that row to its place.
    static const std::array<LanguageRow, kCount> rows{{
        {0, "Japanese (ja)", "JA", ELANG::JAPANESE, &C::UiOPT_LANGUAGE_JAPAN},
        {1, "English (en)", "EN", ELANG::ENGLISH, &C::UiOPT_LANGUAGE_ENGLISH},
        {2, "Chinese (Simplified) (zh-Hans)", "S.CH", ELANG::CHINES_S, &C::UiOPT_LANGUAGE_S_CHINESE},
        {3, "Chinese (Traditional) (zh-Hant)", "T.CH", ELANG::CHINES_T, &C::UiOPT_LANGUAGE_T_CHINESE},
        {4, "French (fr)", "FR", ELANG::FRENCH, &C::UiOPT_LANGUAGE_FRENCH},
        {5, "German (de)", "DE", ELANG::DEUTSCH, &C::UiOPT_LANGUAGE_DEUTSCH},
        {6, "Italian (it)", "IT", ELANG::ITALIAN, &C::UiOPT_LANGUAGE_ITALIAN},
        {7, "Portuguese (Brazil) (pt-BR)", "P.BR", ELANG::BRAZILIAN, &C::UiOPT_LANGUAGE_BRAZILIAN},
        {8, "Spanish (es)", "ES", ELANG::SPAINISH, &C::UiOPT_LANGUAGE_SPAINISH},
        {9, "Korean (ko)", "KR", ELANG::KOREAN, &C::UiOPT_LANGUAGE_KOREAN},
        {10, "Hindi (hi)", "HI", ELANG::HINDI, &C::UiOPT_LANGUAGE_HINDI},
    }};
    return rows;
}

const LanguageRow& LanguageTable::RowOfLocaleName(std::string_view name) {
    for (const auto& row : Rows())
        if (row.name == name) return row;
    return English();
}

int LanguageTable::PositionFor(SystemLanguage device) {
    switch (device) {
        case SystemLanguage::Japanese:
            return 0;
        // Chinese without a stated script counts as Simplified.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseSimplified:
            return 2;
        case SystemLanguage::ChineseTraditional:
            return 3;
        case SystemLanguage::French:
            return 4;
        case SystemLanguage::German:
            return 5;
        case SystemLanguage::Italian:
            return 6;
        case SystemLanguage::Portuguese:
            return 7;
        case SystemLanguage::Spanish:
            return 8;
        case SystemLanguage::Korean:
            return 9;
        default:
            return 1;
    }
}

// French shows the two orders: it is position 4 in Rows() but entry 2 here. The empty entry at 10
// keeps Italian at 11.
std::string_view LanguageTable::SaveName(ELANG lang) {
    // Indexed by LANG, not by locale position.
    static constexpr std::string_view names[] = {
        "Japanese (ja)",
        "English (en)",
        "French (fr)",
        "Chinese (Simplified) (zh-Hans)",
        "Chinese (Traditional) (zh-Hant)",
        "Korean (ko)",
        "German (de)",
        "Portuguese (Brazil) (pt-BR)",
        "Spanish (es)",
        "Hindi (hi)",
        "",
        "Italian (it)",
    };
    const auto i = static_cast<long long>(lang);
    // The signed conversion lets a negative value be caught here, before it is used as an index.
    if (i < 0 || i >= static_cast<long long>(std::size(names))) return {};
    return names[i];
}
