#pragma once
// Which ending the story's last cut plays: from the alternation count of characters 6, 8 and 9, two cleared
// quests and the game mode. Only C_END_03 is ever replaced.
#include <functional>
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "cutscenes/records/ECUTID.h"
#include "shell/records/EGAMEMODE.h"

CUT::ECUTID EndingCut(CUT::ECUTID cut, const std::vector<std::shared_ptr<CData>>& CDats, EGAMEMODE mode,
                      const std::function<bool(CUT::ECUTID)>& isCleared);
