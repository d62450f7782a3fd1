#pragma once
// One live object placed by the playing cut scene, addressed by the steps through OBJID.
#include <string>

#include "cutscenes/records/EOBJTYPE.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace CUT {

struct ObjList {
    int OBJID = 0;
    std::string NAME;
    Ref<GameObject> OBJ;
    EOBJTYPE OBJTYPE = EOBJTYPE::SPRITE;
    bool STAYFLG = false;  // stays visible when a battle starts
    bool RIDERFLG = false;
    Ref<GameObject> SHADOW;
    std::string TRIGGER;     // not set by play
    bool UTSUWA = false;     // the vessel
    bool ENVFXYFLG = false;  // not moved by camera pans
    Ref<Light> LIGHT;        // not set by play
};

}  // namespace CUT
