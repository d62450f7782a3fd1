/*
 * Copies a step and tests its two cut conditions; NONE switches a condition off, and a cleared
 * cancel cut decides first.
 */
#include "cutscenes/records/Behavior.h"

namespace CUT {

Behavior Behavior::Clone() const { return *this; }

bool Behavior::IsSkipped(const std::function<bool(ECUTID)>& isCleared) const {
    if (CANCEL_CLEAR_CUTID != ECUTID::NONE && isCleared(CANCEL_CLEAR_CUTID)) return true;
    if (EXECUTE_CLEAR_CUTID != ECUTID::NONE && !isCleared(EXECUTE_CLEAR_CUTID)) return true;
    return false;
}

}  // namespace CUT
