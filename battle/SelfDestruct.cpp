/*
 * The delay is read once, in Awake, when the destruction is scheduled.
 */
#include "battle/SelfDestruct.h"

void SelfDestruct::Awake() { Destroy(Ref<GameObject>(gameObject()), selfdestruct_in); }
