/*
 * Builds a root object and adds a Status to it.
 */
#include "menu/MenuCharaTemplate.h"

#include "battle/Status.h"
#include "engine/scene/ObjectBuilder.h"

Ref<GameObject> MakeMenuChara() {
    ObjectBuilder root("MenuChara");
    root.Add<Status>();
    return root.object();
}
