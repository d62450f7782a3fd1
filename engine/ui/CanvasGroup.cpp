#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"

namespace {
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        // Looked at every frame for every button: no list is built.
        const GameObject* o = t->gameObject();
        if (!o->HasComponentOfKind<CanvasGroup>()) continue;
        for (const auto& c : o->components()) {
            const CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForEachGroup(go, [&](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* go) {
    bool ok = true;
    ForEachGroup(go, [&](const CanvasGroup& g) { ok = ok && g.blocksRaycasts; });
    return ok;
}
