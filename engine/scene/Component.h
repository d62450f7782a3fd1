#pragma once
// Something attached to a scene object. Components are created by GameObject::AddComponent<T>() (or a
// template's factory) and destroyed with Destroy(component) or with their object.
// A component's constructor runs before it is attached: use Awake for set-up that needs gameObject().
// The Get* templates are defined in GameObject.h; include that (or Behaviour.h) to use them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

class GameObject;
class Transform;

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    ~Component() override;

    // The object carrying this component. Throws RefEmptyError once the component was destroyed
    // (a routine of a destroyed component may still run on another host).
    GameObject* gameObject() const;
    GameObject* gameObjectOrNull() const { return owner_; }  // nullptr once destroyed, never throws
    GameObject* sceneObject() const override { return owner_; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;

    // What a walk over the whole scene every frame (drawing, layout) found this component's type to be,
    // kept here so that it is worked out once rather than by type tests on every frame; 0 until then.
    enum class Walk { Draw, Layout };
    uint8_t& walkRole(Walk w) const { return walkRoles_[static_cast<int>(w)]; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;
    GameObject* owner_ = nullptr;
    bool destroyPending_ = false;
    mutable uint8_t walkRoles_[2] = {0, 0};
};

// Keeps a component's memory alive while a routine of it runs (see Routine.h).
std::shared_ptr<Component> KeepComponentAlive(Component& c);
