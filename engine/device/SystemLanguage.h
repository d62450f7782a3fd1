#pragma once
// The device's language, as the game's language choice tells them apart.
#include <string_view>

enum class SystemLanguage {
    Unknown,
    Japanese,
    English,
    Chinese,  // no script or region given
    ChineseSimplified,
    ChineseTraditional,
    French,
    German,
    Italian,
    Portuguese,
    Spanish,
    Korean,
    Russian,
    Hindi,
    Other,
};

// From a process locale such as "pt_BR.UTF-8", "zh_TW", "zh-Hant-HK" or "C".
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// From the environment: LC_ALL, then LC_MESSAGES, then LANG (the first that is set and not empty).
SystemLanguage SystemLanguageFromEnvironment();
