#pragma once
// The confirmation dialog opened on a member's arts reference page, for the members with arts; false when the
// member has none (or the dialog isn't there).
#include "engine/scene/Ref.h"

class GameManager;

bool OpenArtsPage(const Ref<GameManager>& gm, int characterId);
