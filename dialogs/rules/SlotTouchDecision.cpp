#include "dialogs/rules/SlotTouchDecision.h"

std::optional<SlotQuestion> SlotTouchDecision(const SlotTouch& t) {
    if (t.deleteMode && t.empty) return std::nullopt;
    if (t.deleteMode) return SlotQuestion{ECONFIRM::DELETE, t.slot};
    if (t.saveMode && t.soulSave) return SlotQuestion{ECONFIRM::SOULOVER_SAVE, t.slot};
    if (t.saveMode) return SlotQuestion{ECONFIRM::SAVE, t.slot};
    if (t.recovery) return SlotQuestion{ECONFIRM::LOAD, 7};
    if (t.empty) return SlotQuestion{ECONFIRM::NEW, t.slot};
    return SlotQuestion{ECONFIRM::LOAD, t.slot};
}
