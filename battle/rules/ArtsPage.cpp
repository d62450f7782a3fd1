/*
 * Maps four character ids to their arts page and gives an empty result for any other id.
 */
#include "battle/rules/ArtsPage.h"

std::optional<ArtsPage> ArtsPageFor(int characterId) {
    switch (characterId) {
        case 8:
            // The caption is a view of a string literal, so it stays valid after the return.
            return ArtsPage{ECONFIRM::TR_ARTS_1, "-ヤクモのARTS(アーツ)-"};
        case 3:
            return ArtsPage{ECONFIRM::TR_ARTS_2, "-ゲンゾウのARTS(アーツ)-"};
        case 9:
            return ArtsPage{ECONFIRM::TR_ARTS_3, "-イズナのARTS(アーツ)-"};
        case 6:
            return ArtsPage{ECONFIRM::TR_ARTS_4, "-ヒヅメのARTS(アーツ)-"};
        default:
            return std::nullopt;
    }
}
