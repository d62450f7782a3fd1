/*
 * Builds the readable names that log lines use for scene objects and components.
 */
#include "engine/scene/Object.h"

#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefEmptyError.h"

std::string Object::TypeName() const { return RefEmptyError::Demangle(typeid(*this).name()); }

// Names a handler's subject in log lines; the engine installs it.
std::string DescribeObject(const void* subject) {
    // The pointer must have been an Object* when it became void*, because this cast neither checks
    // nor adjusts the address.
    const auto* o = static_cast<const Object*>(subject);
    if (const auto* g = dynamic_cast<const GameObject*>(o)) return "'" + g->name + "'";
    if (const auto* c = dynamic_cast<const Component*>(o)) {
        std::string where;
        // An exception while reaching the owner is swallowed here, so the log line still gets
        // written.
        try {
            where = c->gameObject()->name;
        } catch (...) {
            where = "(destroyed)";
        }
        return c->TypeName() + " on '" + where + "'";
    }
    return o->TypeName();
}
