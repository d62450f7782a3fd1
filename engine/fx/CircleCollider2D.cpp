/*
 * Finds circles that began to overlap since the last step and tells the receivers on both objects.
 * Enabling a circle adds it to a shared list and disabling removes it; a frame hook runs
 * StepContacts over that list. The set of touching pairs carries over between steps, which is how
 * a new contact is told from a lasting one.
 */
#include "engine/fx/CircleCollider2D.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/anim/SystemHook.h"
#include "engine/scene/Handler.h"

namespace {
std::vector<Ref<CircleCollider2D>>& List() {
    static std::vector<Ref<CircleCollider2D>> list;
    return list;
}
// Pairs touching at the last step, by packed ids (smaller first).
std::set<std::pair<uint64_t, uint64_t>>& Touching() {
    static std::set<std::pair<uint64_t, uint64_t>> pairs;
    return pairs;
}

void Tell(GameObject* go, const Ref<CircleCollider2D>& other) {
    std::vector<Ref<Component>> targets;
    // Collects the receivers before calling one, because a handler may change the component list
    // being walked.
    for (const auto& c : go->components())
        if (dynamic_cast<Collider2DReceiver*>(c.get())) targets.emplace_back(c.get());
    for (const auto& t : targets) {
        auto* r = dynamic_cast<Collider2DReceiver*>(t.get());
        if (!r) continue;
        RunHandler("OnTriggerEnter2D on '" + go->name + "'", [&] { r->OnTriggerEnter2D(other); });
    }
}
}  // namespace

Vector3 CircleCollider2D::worldCenter() const { return transform()->TransformPoint(Vector3(offset.x, offset.y, 0)); }

float CircleCollider2D::worldRadius() const {
    Vector3 s = transform()->lossyScale();
    // Uses the larger absolute scale, so the shape stays a circle: radius 0.5 at scale (2, -3)
    // gives 1.5.
    return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

bool CircleCollider2D::Overlaps(const CircleCollider2D& other) const {
    Vector3 a = worldCenter(), b = other.worldCenter();
    float dx = a.x - b.x, dy = a.y - b.y, r = worldRadius() + other.worldRadius();
    // Compares squares to avoid a root. Circles that just meet count as touching, and z is
    // ignored.
    return dx * dx + dy * dy <= r * r;
}

std::vector<Ref<CircleCollider2D>> CircleCollider2D::Enabled() {
    std::vector<Ref<CircleCollider2D>> out;
    for (const auto& r : List())
        if (r && r->isActiveAndEnabled()) out.push_back(r);
    return out;
}

void CircleCollider2D::OnEnable() {
    static SystemHook hook(FramePhase::AfterTweens, "Circle contacts", [] { CircleCollider2D::StepContacts(); });
    hook.Ensure();
    List().push_back(Ref<CircleCollider2D>(this));
}

void CircleCollider2D::OnDisable() {
    Ref<CircleCollider2D> self(this);
    std::erase_if(List(), [&](const Ref<CircleCollider2D>& r) { return !r || r == self; });
}

void CircleCollider2D::StepContacts() {
    std::erase_if(List(), [](const Ref<CircleCollider2D>& r) { return !r; });
    auto live = Enabled();
    std::set<std::pair<uint64_t, uint64_t>> now;
    std::vector<std::pair<Ref<CircleCollider2D>, Ref<CircleCollider2D>>> entered;
    for (size_t i = 0; i < live.size(); ++i)
        for (size_t j = i + 1; j < live.size(); ++j) {
            CircleCollider2D* a = live[i].get();
            CircleCollider2D* b = live[j].get();
            if (a->gameObject() == b->gameObject() || !a->Overlaps(*b)) continue;
            uint64_t ia = a->id().Packed(), ib = b->id().Packed();
            // Ordering the ids gives a pair one key whichever circle was enabled first: 7 and 3
            // give {3, 7}.
            std::pair<uint64_t, uint64_t> key{std::min(ia, ib), std::max(ia, ib)};
            now.insert(key);
            if (!Touching().count(key)) entered.emplace_back(live[i], live[j]);
        }
    // Replaced before any handler runs. Pairs that parted or were disabled at this step drop out,
    // so a later touch is reported again.
    Touching() = std::move(now);
    for (auto& [a, b] : entered) {
        // Both references are tested again before the second call, as the first handler may have
        // destroyed either circle.
        if (a && b) Tell(a->gameObject(), b);
        if (a && b) Tell(b->gameObject(), a);
    }
}
