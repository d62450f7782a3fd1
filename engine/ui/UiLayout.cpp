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
size_t g_followed = 0;  // rectangles the last outer pass made follow their parents
int g_depth = 0;        // a controller that asks for the layout is given a plain walk, the record left alone

// The object's enabled layout controllers, lowest priority first; how many (at most 8).
struct Found {
    LayoutController* controller;
    Component* component;
};
int ControllersOf(GameObject* g, Found (&ctrls)[8]) {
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
    return n;
}

int RunControllers(GameObject* g, std::vector<Ref<Component>>* ran) {
    Found ctrls[8];
    const int n = ControllersOf(g, ctrls);
    for (int i = 0; i < n; ++i) {
        if (ran) ran->emplace_back(ctrls[i].component);
        ctrls[i].controller->ApplyLayout();
    }
    return n;
}

// Every rectangle follows its parent, every controller runs: what a nested pass gets.
void VisitAll(GameObject* g) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    if (RectTransform* rt = RectTransform::Of(g->transform())) rt->FollowParent();
    RunControllers(g, nullptr);
    for (Transform* ch : g->transform()->children()) VisitAll(ch->gameObject());
}

using namespace LayoutMark;

// Whether the pass must go into an object: it or something under it is marked, a controller ran there.
bool Wanted(GameObject* g) { return (g->layoutMarks() & (kFollow | kComponents | kBelow | kRanBelow)) != 0; }

// The walk down the marks. Under a change that can move rectangles (`follow`) every rectangle follows its parent
// and every object's controllers are looked for again; elsewhere the walk only goes where controllers ran, to run
// them in tree order. Marks made on the way (a controller resizing its object) move what comes after them at once
// and stay for the next pass, which walks there again. Returns whether a controller ran here or below.
bool Visit(GameObject* g, bool follow, std::vector<Ref<Component>>& ran) {
    uint8_t& marks = g->layoutMarks();
    const uint8_t had = marks;
    marks = 0;
    if (!g->activeInHierarchy() || g->destroyPending()) return false;  // shown again, it is marked to follow
    follow = follow || (had & kFollow);
    if (follow)
        if (RectTransform* rt = RectTransform::Of(g->transform())) {
            rt->FollowParent();
            ++g_followed;
        }
    bool here = false;
    if (follow || (had & (kComponents | kRanHere))) here = RunControllers(g, &ran) > 0;
    follow = follow || (marks & kFollow);
    bool below = false;
    for (Transform* ch : g->transform()->children()) {
        GameObject* c = ch->gameObject();
        if (follow || Wanted(c)) below = Visit(c, follow, ran) || below;
    }
    marks = uint8_t(marks | (here ? kRanHere : 0) | (here || below ? kRanBelow : 0));
    return here || below;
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
    if (outer) g_followed = 0;
    if (outer && g_last.valid && g_last.engine == e->serial() && g_last.stamp == e->layoutStamp() && Replay(*e)) return;
    // A change made by a controller during the walk leaves the stamp moved on: the next pass walks again.
    const uint64_t stamp = e->layoutStamp();
    if (outer) g_last.valid = false;
    // The roots are copied: a controller may make or move one.
    std::vector<GameObject*> roots = e->roots();
    if (!outer) {
        for (GameObject* g : roots) VisitAll(g);
        return;
    }
    const bool whole = e->TakeWholeLayout();
    std::vector<Ref<Component>> ran;
    for (GameObject* g : roots)
        if (whole || Wanted(g)) Visit(g, whole, ran);
    g_last.engine = e->serial();
    g_last.stamp = stamp;
    g_last.controllers = std::move(ran);
    g_last.valid = true;
}

size_t UiLayout::lastPassFollowed() { return g_followed; }
