#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"

namespace {
// A component's part in the layout, worked out once and kept on it (the pass meets every component of the
// scene every frame): bit 1 a layout controller, bit 2 a behaviour, bit 0 known.
constexpr uint8_t kKnown = 1, kController = 2, kBehaviour = 4;

uint8_t LayoutRole(Component* c) {
    uint8_t& kept = c->walkRole(Component::Walk::Layout);
    if (kept == 0)
        kept = uint8_t(kKnown | (dynamic_cast<LayoutController*>(c) ? kController : 0) |
                       (dynamic_cast<Behaviour*>(c) ? kBehaviour : 0));
    return kept;
}

// The controllers the last walk ran, in its order, and the engine state it started from: while nothing the walk
// depends on changed, every rectangle already follows its parent and only the controllers have work (they read
// what the stamp does not see: texts, values, scroll positions).
struct LastWalk {
    uint64_t engine = 0;
    uint64_t stamp = 0;
    bool valid = false;
    std::vector<Ref<Component>> controllers;
};
LastWalk g_last;
int g_depth = 0;  // a controller that asks for the layout is given a plain walk, the record left alone

void Visit(GameObject* g, std::vector<Ref<Component>>& ran) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    if (RectTransform* rt = RectTransform::Of(g->transform())) rt->FollowParent();
    struct Found {
        LayoutController* controller;
        Component* component;
    };
    Found ctrls[8];
    int n = 0;
    for (const auto& c : g->components()) {
        const uint8_t role = LayoutRole(c.get());
        if (!(role & kController)) continue;
        if ((role & kBehaviour) && !static_cast<Behaviour*>(c.get())->enabled()) continue;
        if (n < 8) ctrls[n++] = {ComponentCast<LayoutController>(c.get()), c.get()};
    }
    if (n > 1)
        std::stable_sort(ctrls, ctrls + n, [](const Found& a, const Found& b) {
            return a.controller->layoutPriority() < b.controller->layoutPriority();
        });
    for (int i = 0; i < n; ++i) {
        ran.emplace_back(ctrls[i].component);
        ctrls[i].controller->ApplyLayout();
    }
    for (Transform* ch : g->transform()->children()) Visit(ch->gameObject(), ran);
}

// The last walk's controllers again; false when one is gone or changed a rectangle (the walk must follow).
bool Replay(Engine& e) {
    const uint64_t stamp = e.layoutStamp();
    for (const Ref<Component>& r : g_last.controllers) {
        Component* c = r.get();
        if (!c) return false;
        ComponentCast<LayoutController>(c)->ApplyLayout();
        if (e.layoutStamp() != stamp) return false;
    }
    return true;
}
}  // namespace

void UiLayout::Run() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return;
    struct Depth {
        Depth() { ++g_depth; }
        ~Depth() { --g_depth; }
    } depth;
    const bool outer = g_depth == 1;
    if (outer && g_last.valid && g_last.engine == e->serial() && g_last.stamp == e->layoutStamp() && Replay(*e)) return;
    // A change made by a controller during the walk leaves the stamp moved on: the next pass walks again.
    const uint64_t stamp = e->layoutStamp();
    if (outer) g_last.valid = false;
    std::vector<Ref<Component>> ran;
    std::vector<GameObject*> roots;
    for (const auto& up : e->objects())
        if (up->transform()->parent() == nullptr) roots.push_back(up.get());
    for (GameObject* g : roots) Visit(g, ran);
    if (!outer) return;
    g_last.engine = e->serial();
    g_last.stamp = stamp;
    g_last.controllers = std::move(ran);
    g_last.valid = true;
}
