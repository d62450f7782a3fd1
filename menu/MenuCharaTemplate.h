#pragma once
// The menu character template "MenuChara": the figure standing over a party card, carrying the member's
// battle state (Status) bound to its record and its card.
#include "engine/scene/Ref.h"

class GameObject;

Ref<GameObject> MakeMenuChara();
