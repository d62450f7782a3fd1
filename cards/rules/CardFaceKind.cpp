/*
 * Chooses a card's kind word: a special speed type wins, so QUICK with ATK gives "QUICK", and
 * NORMAL falls through to the status. The views point at string literals and never expire.
 */
#include "cards/rules/CardFaceKind.h"

std::string_view CardFaceKind(ESPTYPE type, ESPSTATUS status) {
    switch (type) {
        case ESPTYPE::QUICK:
            return "QUICK";
        case ESPTYPE::HEAVY:
            return "HEAVY";
        case ESPTYPE::DIRTY:
            return "DIRTY";
        case ESPTYPE::NORMAL:
            break;
    }
    switch (status) {
        case ESPSTATUS::ATK:
            return "ATK";
        case ESPSTATUS::DEF:
            return "DEF";
        case ESPSTATUS::PSY:
            return "PSY";
        case ESPSTATUS::TEC:
            return "TEC";
        case ESPSTATUS::SPD:
            return "SPD";
        default:
            return "";
    }
}
