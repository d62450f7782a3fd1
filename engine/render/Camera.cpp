#include "engine/render/Camera.h"

#include "engine/scene/GameObject.h"

Camera* Camera::main() {
    Camera* any = nullptr;
    for (auto& c : GameObject::FindObjectsOfType<Camera>()) {
        if (!c->enabled()) continue;
        if (c->CompareTag("MainCamera")) return c.get();
        if (!any) any = c.get();
    }
    return any;
}
