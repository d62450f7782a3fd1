#pragma once
// Named accelerators that a driver script (`hook NAME`) or a scenario asks for: each skips a stretch of play by
// calling the same code the screens call at its end, so a test reaches what it looks at without playing it all.
//   enter-play      what the slot screen does: a played record (a loaded slot) enters play; with nothing
//                   loaded, a new game in the first empty slot through the calls its taps make (start button,
//                   the slot's question, the default difficulty, the notice)
//   battle-win      what the turn loop does when the last wave falls: every enemy falls and the win starts
//   battle-lose     what the death handling does when the last member falls: the battle is lost
//   battle-end      the running director's event ends (Terminate) and hands back to the town
#include <string>

class ScriptHooks {
public:
    // False, with the reason, for an unknown hook or one that can't run now.
    static bool Run(const std::string& name, std::string& why);
};
