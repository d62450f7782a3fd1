#include "dialogs/rules/TutorialSoulBits.h"

const std::vector<ESPID>& TutorialSoulBitKinds(bool opening) {
    using E = ESPID;
    static const std::vector<ESPID> kOpening = {E::SLASH, E::GURD, E::CHARGE};
    static const std::vector<ESPID> kAll = {
        E::PUNCH, E::KICK,    E::SLASH, E::THRUST, E::STRIKE, E::SHOT,   E::HEAT, E::ICE,  E::VOLT, E::GALE,  E::ROCK,
        E::HEAL,  E::PPOISON, E::GURD,  E::DODGE,  E::CHARGE, E::TARGET, E::RAGE, E::WAKE, E::AIM,  E::SWIFT, E::SAVE};
    return opening ? kOpening : kAll;
}

bool IsUniqueArts(ESPID toSPID) {
    const int v = static_cast<int>(toSPID);
    return (v >= static_cast<int>(ESPID::XROSEDGE) && v <= static_cast<int>(ESPID::SKYHARIKEN)) ||
           toSPID == ESPID::COCUTOS || toSPID == ESPID::SHIDENISSEN || toSPID == ESPID::BGAIASHELD;
}
