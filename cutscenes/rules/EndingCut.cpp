/*
 * Chooses the final ending by testing the rarest conditions first and then sorting the alternation
 * sum into bands: up to 11, 12 to 24, and above.
 */
#include "cutscenes/rules/EndingCut.h"

using CUT::ECUTID;

ECUTID EndingCut(ECUTID cut, const std::vector<std::shared_ptr<CData>>& CDats, EGAMEMODE mode,
                 const std::function<bool(ECUTID)>& isCleared) {
    if (cut != ECUTID::C_END_03) return cut;
    int alt = 0;
    for (const auto& c : CDats)
        if (c && (c->ID == 6 || c->ID == 8 || c->ID == 9)) alt += c->ALT_COUNT;
    bool h = isCleared(ECUTID::C_QUEST_UNKNOWN04);
    // Normal mode needs a sum of exactly 1, so 0 falls through to C_END_01; hard mode accepts
    // anything up to 3.
    if ((isCleared(ECUTID::C_QUEST_NN_BEARER10) && mode == EGAMEMODE::HARD) ||
        (h && alt == 1 && mode == EGAMEMODE::NORMAL) || (h && alt <= 3 && mode == EGAMEMODE::HARD))
        return ECUTID::C_END_00;
    if (alt <= 11) return ECUTID::C_END_01;
    if (alt <= 24) return ECUTID::C_END_02;
    return ECUTID::C_END_03;
}
