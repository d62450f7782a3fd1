/*
 * Pure decisions for the action-name banners, with no state kept between calls.
 */
#include "battle/rules/BannerRules.h"

// An "up" banner gives false for both results, whether or not there is a previous one.
PartyBannerPlan PlanPartyBanner(bool hasPrevious, bool up) { return {hasPrevious && !up, !up}; }

// Alpha is passed through, so the banner gets darker but no more transparent.
Color DarkenedEnemyBanner(Color c) { return Color(c.r / 3, c.g / 3, c.b / 3, c.a); }

bool EnlargeBanner(bool union_, bool get, bool info, bool mission, ELANG lang) {
    // A union banner is enlarged in every language, so this comes before the flag and language
    // tests.
    if (union_) return true;
    if (!(get || info || mission)) return false;
    switch (lang) {
        case ELANG::ENGLISH:
        case ELANG::FRENCH:
        case ELANG::DEUTSCH:
        case ELANG::BRAZILIAN:
        case ELANG::SPAINISH:
        case ELANG::ITALIAN:
        case ELANG::HINDI:
            return true;
        default:
            return false;
    }
}

std::optional<ESE> BannerSoundFor(ESE requested) {
    switch (requested) {
        case ESE::GET:
            return ESE::GET;
        case ESE::INFO:
        case ESE::SUBM_START:
            return ESE::SUBM_START;
        default:
            return std::nullopt;
    }
}
