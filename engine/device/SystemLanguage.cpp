/*
 * Maps a locale string to a SystemLanguage by normalising it, splitting off the language code and
 * looking that up. Chinese alone also depends on the script or region.
 */
#include "engine/device/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // The unsigned char cast matters because tolower is undefined for negative values other than
    // EOF.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // language[_territory][.codeset][@modifier], or a tag with '-' separators.
    std::string s = Lower(locale.substr(0, locale.find_first_of(".@")));
    if (s.empty() || s == "c" || s == "posix") return SystemLanguage::Unknown;
    size_t cut = s.find_first_of("_-");
    // "pt_BR.UTF-8" has become "pt_br" here, giving "pt" and "_br"; with no separator the whole
    // string is the language.
    std::string lang = s.substr(0, cut);
    std::string rest = cut == std::string::npos ? std::string() : s.substr(cut);

    if (lang == "zh") {
        // The script is tested before the region, so "zh-Hant-SG" is Traditional although "-sg"
        // alone means Simplified.
        if (rest.find("hant") != std::string::npos) return SystemLanguage::ChineseTraditional;
        if (rest.find("hans") != std::string::npos) return SystemLanguage::ChineseSimplified;
        for (const char* region : {"_tw", "-tw", "_hk", "-hk", "_mo", "-mo"})
            if (rest.find(region) != std::string::npos) return SystemLanguage::ChineseTraditional;
        for (const char* region : {"_cn", "-cn", "_sg", "-sg"})
            if (rest.find(region) != std::string::npos) return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    struct Row {
        const char* code;
        SystemLanguage language;
    };
    static const Row rows[] = {
        {"ja", SystemLanguage::Japanese}, {"en", SystemLanguage::English}, {"fr", SystemLanguage::French},
        {"de", SystemLanguage::German},   {"it", SystemLanguage::Italian}, {"pt", SystemLanguage::Portuguese},
        {"es", SystemLanguage::Spanish},  {"ko", SystemLanguage::Korean},  {"ru", SystemLanguage::Russian},
        {"hi", SystemLanguage::Hindi},
    };
    for (const auto& r : rows)
        if (lang == r.code) return r.language;
    return SystemLanguage::Other;
}

SystemLanguage SystemLanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // The first non-empty variable decides, even when it yields Unknown: LC_ALL=C hides a LANG
        // of "fr_FR".
        if (v && *v) return SystemLanguageFromLocale(v);
    }
    return SystemLanguage::Unknown;
}
