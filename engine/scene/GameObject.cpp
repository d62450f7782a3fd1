/*
 * Creates, equips, finds and destroys scene objects, leaving their lifecycle to the current
 * Engine. Creation runs from Create through CreateWith to Engine::NewObject, which receives a
 * ready transform. The searches walk the engine's object list in order and skip objects that are
 * no longer alive, so with duplicate names or tags the first match wins. Apart from
 * ReplaceTransform, anything here that needs the engine takes it from Engine::Current, which
 * aborts when there is none.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

GameObject::~GameObject() {
    // Components are shared, so one held elsewhere can outlive its object; it must not keep a
    // pointer to it.
    for (auto& c : components_) c->owner_ = nullptr;
}

Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    return CreateWith(std::move(name), parent, std::allocate_shared<Transform>(PoolAllocator<Transform>{}));
}

Ref<GameObject> GameObject::CreateWith(std::string name, Transform* parent, std::shared_ptr<Transform> t) {
    return Ref<GameObject>(Engine::Current().NewObject(std::move(name), parent, std::move(t)));
}

Scene GameObject::scene() const { return Engine::Current().SceneOf(this); }

void GameObject::SetActive(bool active) { Engine::Current().SetActive(this, active); }

// Owner and list are set before OnAttached, so lifecycle code run from there finds the component
// in place. kindsKnown_ is reset whenever components_ changes, as in ReplaceTransform.
Component* GameObject::Attach(std::shared_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    kindsKnown_ = 0;
    Engine::Current().OnAttached(raw);
    return raw;
}

// The new transform takes over the old one's placement, parent, children and position in
// components_. The change callbacks come last, when all links agree again.
Transform* GameObject::ReplaceTransform(std::shared_ptr<Transform> t) {
    Transform* old = transform_;
    Transform* raw = t.get();
    raw->owner_ = this;
    raw->CopyPlacementFrom(*old);
    raw->parent_ = old->parent_;
    if (old->parent_) {
        auto& sib = old->parent_->children_;
        // Replacing in place keeps the sibling order: [a, old, b] becomes [a, raw, b].
        std::replace(sib.begin(), sib.end(), old, raw);
    }
    raw->children_ = std::move(old->children_);
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    old->children_.clear();
    for (Transform* ch : raw->children_) ch->parent_ = raw;
    old->parent_ = nullptr;
    std::shared_ptr<Component> hold;  // freed once nothing points at it
    for (auto& c : components_)
        if (c.get() == old) {
            // Without this share, the assignment below could free old, which is still written to
            // after the loop.
            hold = c;
            c = t;
        }
    transform_ = raw;
    kindsKnown_ = 0;
    old->owner_ = nullptr;
    old->ReleaseSlot();
    // Unlike Attach, this also works with no current engine.
    if (Engine* e = Engine::CurrentOrNull()) {
        e->ComponentsChanged(this);
        e->LayoutChanged(this, LayoutMark::kFollow | LayoutMark::kComponents);
    }
    raw->OnParentChanged();
    raw->OnChildrenChanged();
    return raw;
}

Ref<GameObject> GameObject::Find(std::string_view path) {
    Engine& e = Engine::Current();
    if (path.find('/') == std::string_view::npos) {
        for (const auto& g : e.objects())
            if (g->alive() && g->activeInHierarchy_ && g->name == path) return Ref<GameObject>(g.get());
        return {};
    }
    bool fromRoot = !path.empty() && path.front() == '/';
    if (fromRoot) path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash == std::string_view::npos) {  // "/Name": a root of that name
        for (const auto& g : e.objects())
            if (g->alive() && g->activeInHierarchy_ && !g->transform_->parent() && g->name == path)
                return Ref<GameObject>(g.get());
        return {};
    }
    // "/A/B/C" arrives here as "A/B/C": first is "A", rest is "B/C". Only the target must be
    // active, and an "A" without a matching path doesn't end the search.
    std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
    for (const auto& g : e.objects()) {
        if (!g->alive() || g->name != first) continue;
        if (fromRoot && g->transform_->parent()) continue;
        if (Transform* t = g->transform_->Find(rest))
            if (t->gameObject()->activeInHierarchy_) return Ref<GameObject>(t->gameObject());
    }
    return {};
}

bool GameObject::Exists(std::string_view name, bool includeInactive) {
    for (const auto& g : Engine::Current().objects())
        if (g->alive() && (includeInactive || g->activeInHierarchy_) && g->name == name) return true;
    return false;
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    for (const auto& g : Engine::Current().objects())
        if (g->alive() && g->activeInHierarchy_ && g->tag == tag) return Ref<GameObject>(g.get());
    return {};
}

std::vector<Ref<GameObject>> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    for (const auto& g : Engine::Current().objects())
        if (g->alive() && g->activeInHierarchy_ && g->tag == tag) out.emplace_back(g.get());
    return out;
}

int GameObject::CountWithTag(std::string_view tag, bool includeInactive) {
    int n = 0;
    for (const auto& g : Engine::Current().objects())
        if (g->alive() && (includeInactive || g->activeInHierarchy_) && g->tag == tag) ++n;
    return n;
}

// Includes inactive objects. The engine keeps ownership, so the pointers are good only until it
// frees the objects.
std::vector<GameObject*> GameObject::AllObjects() {
    std::vector<GameObject*> out;
    const auto& all = Engine::Current().objects();
    out.reserve(all.size());
    for (const auto& g : all)
        if (g->alive()) out.push_back(g.get());
    return out;
}

void Destroy(Ref<GameObject> obj, float delay) {
    if (GameObject* g = obj.get()) Engine::Current().RequestDestroy(g, delay);
}

void Destroy(Ref<Component> component, float delay) {
    Component* c = component.get();
    if (!c) return;
    // Also catches types derived from Transform. Code here reads transform_ without a null check,
    // so an object must keep one.
    if (dynamic_cast<Transform*>(c)) {
        Debug::LogError("A Transform can't be destroyed on its own; destroy its object");
        return;
    }
    Engine::Current().RequestDestroy(c, delay);
}

// Hands out 0 to 31 once each per process, then -1 from the 33rd call on, which callers must
// handle.
int scene_detail::NewKindBit() {
    static int next = 0;
    return next < 32 ? next++ : -1;
}

void DontDestroyOnLoad(Ref<GameObject> obj) {
    if (GameObject* g = obj.get()) Engine::Current().KeepThroughLoads(g);
}
