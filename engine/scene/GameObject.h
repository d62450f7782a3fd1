#pragma once
// A scene object: name, tag, layer, active flag, a Transform and components.
//
//   Ref<GameObject> go = GameObject::Create("obj", parentTransform);      // plain Transform
//   Ref<GameObject> ui = GameObject::Create<RectTransform>("Panel", canvas);
//   Ref<Status> st = go->AddComponent<Status>();
//   Ref<GameObject> gm = GameObject::Find("GameManager");                 // first active match
//   Destroy(go);            // at the end of this frame, with its children
//   Destroy(go, 2.0f);      // after 2 s of game time
//
// Lookups return Refs, empty when nothing matches. Something destroyed this frame is still found
// until the frame ends. Raw pointers (transform(), GetChild) are valid until
// the end of the frame; keep Refs in fields.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/LayoutMark.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

// An object's components, the transform first; held in the scene objects' pool.
using ComponentList = std::vector<std::shared_ptr<Component>, PoolAllocator<std::shared_ptr<Component>>>;

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    ~GameObject() override;
    // From the pool, beside the objects made just before and after it.
    static void* operator new(size_t bytes) { return BlockPool::Allocate(bytes); }
    static void operator delete(void* p, size_t bytes) { BlockPool::Free(p, bytes); }

    // A new active object (under `parent` keeping the parent-relative zero placement), in the active scene.
    static Ref<GameObject> Create(std::string name = "New Game Object", Transform* parent = nullptr);
    // The same with a Transform subclass (RectTransform) as its transform.
    template <class TT>
    static Ref<GameObject> Create(std::string name, Transform* parent = nullptr);

    Transform* transform() const { return transform_; }
    Scene scene() const;

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; Awake/OnEnable run at once when the object is active (after the build for a
    // template). A Transform subclass replaces the object's transform. Arguments go to T's constructor.
    template <class T, class... A>
    Ref<T> AddComponent(A&&... args);
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    // This object first, then its parents. Only active objects unless includeInactive.
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    // This object first, then its descendants depth first in child order.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    const ComponentList& components() const { return components_; }
    // Whether any component is a T (a class or an interface). Remembered until the component list changes,
    // for the passes that ask it of every object each frame.
    template <class T>
    bool HasComponentOfKind() const;

    // First active object with the name, in creation order; a path "A/B/C" walks children from a root A.
    static Ref<GameObject> Find(std::string_view nameOrPath);
    // Whether an object has that name: an active one (as Find), or any with includeInactive.
    static bool Exists(std::string_view name, bool includeInactive = false);
    static Ref<GameObject> FindWithTag(std::string_view tag);                          // active only
    static std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);  // active only
    static int CountWithTag(std::string_view tag, bool includeInactive = false);
    // Every component of type T in the loaded scenes (creation order).
    template <class T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);
    template <class T>
    static Ref<T> FindObjectOfType(bool includeInactive = false);
    // Every live object in creation order (includes inactive ones and those pending destroy).
    static std::vector<GameObject*> AllObjects();

    bool destroyPending() const { return destroyPending_; }

    // The layout pass's marks on this object (LayoutMark).
    uint8_t& layoutMarks() { return layoutMarks_; }
    GameObject* sceneObject() const override { return const_cast<GameObject*>(this); }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    GameObject() = default;
    Component* Attach(std::shared_ptr<Component> c);
    Transform* ReplaceTransform(std::shared_ptr<Transform> t);
    static Ref<GameObject> CreateWith(std::string name, Transform* parent, std::shared_ptr<Transform> t);
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    ComponentList components_;
    int scene_ = 0;  // meaningful on roots; children belong to their root's scene
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    bool building_ = false;         // created inside a template build; lifecycle waits for the build's end
    bool inDestroyedTree_ = false;  // part of a tree being destroyed now; its place in it:
    uint32_t destroyedTreeIndex_ = 0;
    mutable uint32_t kindsKnown_ = 0;  // HasComponentOfKind: the kinds asked since the list last changed
    mutable uint32_t kindsFound_ = 0;  // ... and those present
    uint64_t made_ = 0;                // creation order, which the list of roots keeps
    bool rootListed_ = false;
    uint8_t layoutMarks_ = 0;
};

// Destroys an object (with its children) or a component at the end of this frame, or `delay` seconds
// of game time later. Destroying an empty Ref does nothing; a Transform can't be destroyed alone.
void Destroy(Ref<GameObject> obj, float delay = 0);
void Destroy(Ref<Component> component, float delay = 0);
template <class T>
requires(std::is_base_of_v<Component, T> && !std::is_same_v<T, Component>) void Destroy(Ref<T> component,
                                                                                        float delay = 0) {
    Destroy(Ref<Component>(component), delay);
}
inline void Destroy(GameObject* obj, float delay = 0) { Destroy(Ref<GameObject>(obj), delay); }
inline void Destroy(Component* c, float delay = 0) { Destroy(Ref<Component>(c), delay); }
// Keeps the object's whole tree (from its root) through scene loads.
void DontDestroyOnLoad(Ref<GameObject> obj);

// ---- templates ----

template <class TT>
Ref<GameObject> GameObject::Create(std::string name, Transform* parent) {
    static_assert(std::is_base_of_v<Transform, TT>);
    return CreateWith(std::move(name), parent, std::allocate_shared<TT>(PoolAllocator<TT>{}));
}

template <class T, class... A>
Ref<T> GameObject::AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component type");
    auto c = std::allocate_shared<T>(PoolAllocator<T>{}, std::forward<A>(args)...);
    T* raw = c.get();
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(c));
    } else {
        Attach(std::move(c));
    }
    return Ref<T>(raw);
}

template <class T>
Ref<T> GameObject::GetComponent() const {
    for (const auto& c : components_)
        if (auto* p = ComponentCast<T>(c.get())) return Ref<T>(p);
    return {};
}

namespace scene_detail {
int NewKindBit();  // 0..31; -1 once they are all taken
template <class T>
int KindBit() {
    static const int bit = NewKindBit();
    return bit;
}
}  // namespace scene_detail

template <class T>
bool GameObject::HasComponentOfKind() const {
    const int bit = scene_detail::KindBit<T>();
    const uint32_t mask = bit < 0 ? 0 : 1u << bit;
    if (mask && (kindsKnown_ & mask)) return (kindsFound_ & mask) != 0;
    bool any = false;
    for (const auto& c : components_)
        if (ComponentCast<T>(c.get())) {
            any = true;
            break;
        }
    kindsKnown_ |= mask;
    kindsFound_ = any ? kindsFound_ | mask : kindsFound_ & ~mask;
    return any;
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_)
        if (auto* p = ComponentCast<T>(c.get())) out.emplace_back(p);
    return out;
}

template <class T>
Ref<T> GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* g = t->owner_;
        if (!includeInactive && !g->activeInHierarchy_) continue;
        if (auto r = g->template GetComponent<T>()) return r;
    }
    return {};
}

template <class T>
void GameObject::CollectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
        if (auto* p = ComponentCast<T>(c.get())) {
            out.emplace_back(p);
            if (firstOnly) return;
        }
    }
    for (const Transform* ch : transform_->children()) {
        ch->owner_->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
std::vector<Ref<T>> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> out;
    for (GameObject* g : AllObjects()) {
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (const auto& c : g->components_)
            if (auto* p = ComponentCast<T>(c.get())) out.emplace_back(p);
    }
    return out;
}

template <class T>
Ref<T> GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* g : AllObjects()) {
        if (!includeInactive && !g->activeInHierarchy_) continue;
        for (const auto& c : g->components_)
            if (auto* p = ComponentCast<T>(c.get())) return Ref<T>(p);
    }
    return {};
}

template <class T>
Ref<T> Component::GetComponent() const {
    return gameObject()->template GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return gameObject()->template GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return gameObject()->template GetComponentInParent<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject()->template GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject()->template GetComponentsInChildren<T>(includeInactive);
}

// The T on an object held by a handle or pointer, or empty when the object is empty or gone:
//   if (auto status = ComponentOf<Status>(bm->BCHARs[i])) ...
template <class T, class Handle>
Ref<T> ComponentOf(const Handle& object) {
    return object ? object->template GetComponent<T>() : Ref<T>{};
}
