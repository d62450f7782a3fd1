#pragma once
// Named set-ups that a driver script (`hook NAME`) or a scenario asks for: they stand in for the screens that
// start these things in play and are not built yet, so what they start can be driven and looked at.
//   town-event      the town starts its first enemy event: the director sets up the battle and deals the hands
//   battle-banners  the running director shows party and enemy banners, a hit counter and pop-up numbers
//   battle-end      the running director's event ends (Terminate) and hands back to the town
//   ability-soul-drive, ability-decoy, ability-alternate, ability-bailout, ability-overclock, ability-general,
//   battle-item     the first party member uses that soul ability (or a battle item) as the storage would
#include <string>

class ScriptHooks {
public:
    // False, with the reason, for an unknown hook or one that can't run now.
    static bool Run(const std::string& name, std::string& why);
};
