#pragma once
// The dialog's answers for exploration's questions: exits, room events, gates, switches, cut checks, resume
// points and talk questions, handed back to the running director.
#include "dialogs/ConfirmAnswers.h"

namespace DungeonAnswers {

ConfirmOutcome OkExit(ConfirmManager& d);            // ROOM_EXIT, FORCE_EXIT
ConfirmOutcome OkDiscoveredExit(ConfirmManager& d);  // ROOM_EXIT_DISCOVER
ConfirmOutcome OkRoomEvent(ConfirmManager& d);
ConfirmOutcome OkGate(ConfirmManager& d);  // GATE, BOSS
ConfirmOutcome OkSwitch(ConfirmManager& d);
ConfirmOutcome OkCheckCut(ConfirmManager& d);
ConfirmOutcome OkResume(ConfirmManager& d);
ConfirmOutcome OkTalk(ConfirmManager& d);  // a talk line's question
ConfirmOutcome CancelTalk(ConfirmManager& d);
ConfirmOutcome CancelRoomTouch(ConfirmManager& d);  // the tapped node takes taps again
ConfirmOutcome CancelCheck(ConfirmManager& d);      // talk icons back, input back
// The dialog's close for CHECK kinds and the time-up notice; false when the kind is not exploration's.
bool Close(ConfirmManager& d);

}  // namespace DungeonAnswers
