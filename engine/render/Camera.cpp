#include "engine/render/Camera.h"

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

Camera* Camera::main() {
    // Asked several times a frame: the objects are walked in place, and only those that hold a camera opened.
    Engine* e = Engine::CurrentOrNull();
    if (!e) return nullptr;
    Camera* any = nullptr;
    for (const auto& up : e->objects()) {
        const GameObject* g = up.get();
        if (!g->alive() || !g->activeInHierarchy() || !g->HasComponentOfKind<Camera>()) continue;
        for (const auto& c : g->components()) {
            Camera* cam = ComponentCast<Camera>(c.get());
            if (!cam || !cam->enabled()) continue;
            if (cam->CompareTag("MainCamera")) return cam;
            if (!any) any = cam;
        }
    }
    return any;
}
