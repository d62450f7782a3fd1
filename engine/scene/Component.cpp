/*
 * Reaches the owning object through owner_, which is null once the component is destroyed; the
 * shortcuts go through gameObject(), so they raise the error instead of reading through null.
 */
#include "engine/scene/Component.h"

#include <typeinfo>

#include "engine/scene/GameObject.h"

Component::~Component() = default;

GameObject* Component::gameObject() const {
    if (!owner_) RefEmptyError::Raise(typeid(*this).name());
    return owner_;
}

Transform* Component::transform() const { return gameObject()->transform(); }
const std::string& Component::name() const { return gameObject()->name; }
const std::string& Component::tag() const { return gameObject()->tag; }
bool Component::CompareTag(std::string_view t) const { return gameObject()->tag == t; }

// Gives an empty pointer, without throwing, when no shared_ptr owns the component.
std::shared_ptr<Component> KeepComponentAlive(Component& c) { return c.weak_from_this().lock(); }
