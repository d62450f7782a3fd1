#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Behaviour.h"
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

void Visit(GameObject* g) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    if (RectTransform* rt = RectTransform::Of(g->transform())) rt->FollowParent();
    LayoutController* ctrls[8];
    int n = 0;
    for (const auto& c : g->components()) {
        const uint8_t role = LayoutRole(c.get());
        if (!(role & kController)) continue;
        if ((role & kBehaviour) && !static_cast<Behaviour*>(c.get())->enabled()) continue;
        if (n < 8) ctrls[n++] = dynamic_cast<LayoutController*>(c.get());
    }
    if (n > 1)
        std::stable_sort(ctrls, ctrls + n, [](LayoutController* a, LayoutController* b) {
            return a->layoutPriority() < b->layoutPriority();
        });
    for (int i = 0; i < n; ++i) ctrls[i]->ApplyLayout();
    for (Transform* ch : g->transform()->children()) Visit(ch->gameObject());
}
}  // namespace

void UiLayout::Run() {
    Engine* e = Engine::CurrentOrNull();
    if (!e) return;
    std::vector<GameObject*> roots;
    for (const auto& up : e->objects())
        if (up->transform()->parent() == nullptr) roots.push_back(up.get());
    for (GameObject* g : roots) Visit(g);
}
