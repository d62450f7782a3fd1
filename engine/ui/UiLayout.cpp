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
void Visit(GameObject* g) {
    if (!g->activeInHierarchy() || g->destroyPending()) return;
    if (auto* rt = ComponentCast<RectTransform>(g->transform())) rt->FollowParent();
    LayoutController* ctrls[8];
    int n = 0;
    for (const auto& c : g->components()) {
        auto* lc = ComponentCast<LayoutController>(c.get());
        if (!lc) continue;
        if (auto* b = ComponentCast<Behaviour>(c.get()); b && !b->enabled()) continue;
        if (n < 8) ctrls[n++] = lc;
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
