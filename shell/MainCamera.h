#pragma once
// The stage camera "Main Camera" with its two screen filters (chromatic aberration through the post-process
// layer, the old-TV filter), both off until the shell switches them.
#include "engine/scene/GameObject.h"

Ref<GameObject> MakeMainCamera();
