#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/scene/ComponentCast.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace {
template <class F>
void ForEachGroup(const GameObject* go, F&& f) {
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        // Looked at every frame for every button: no list is built.
        const GameObject* o = t->gameObject();
        if (!o->HasComponentOfKind<CanvasGroup>()) continue;
        for (const auto& c : o->components()) {
            if (c.get() == o->transform()) continue;  // never a group: its type is not asked
            const CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            f(*g);
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

// Every button asks every frame, and the buttons of a panel share all their groups above them: each object's
// answer is kept for the frame in a table by its handle's slot, which needs no clearing between frames.
struct FrameAnswer {
    uint64_t round = 0;  // the frame it was worked out in
    uint32_t generation = 0;
    bool allows = false;
};
struct FrameAnswers {
    uint64_t engine = 0;
    int64_t frame = -1;
    uint64_t round = 0;
    std::vector<FrameAnswer> bySlot;
};

bool AllowsFrom(const GameObject* o, FrameAnswers& known) {
    if (!o) return true;
    const ObjectId id = o->id();
    if (id.index >= known.bySlot.size()) known.bySlot.resize(size_t(id.index) + 1 + id.index / 2);
    if (const FrameAnswer& a = known.bySlot[id.index]; a.round == known.round && a.generation == id.generation)
        return a.allows;
    bool ok = true, stop = false;
    if (o->HasComponentOfKind<CanvasGroup>())
        for (const auto& c : o->components()) {
            if (c.get() == o->transform()) continue;  // never a group: its type is not asked
            const CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            ok = ok && g->interactable;
            stop = stop || g->ignoreParentGroups;
        }
    if (ok && !stop)
        if (const Transform* p = o->transform()->parent()) ok = AllowsFrom(p->gameObject(), known);
    known.bySlot[id.index] = FrameAnswer{known.round, id.generation, ok};
    return ok;
}
}  // namespace

bool CanvasGroup::AllowsInteractionThisFrame(const GameObject* go) {
    static FrameAnswers answers;
    Engine* e = Engine::CurrentOrNull();
    const uint64_t engine = e ? e->serial() : 0;
    const int64_t frame = Time::frameCount();
    if (answers.engine != engine || answers.frame != frame) {
        answers.engine = engine;
        answers.frame = frame;
        ++answers.round;
    }
    return AllowsFrom(go, answers);
}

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
