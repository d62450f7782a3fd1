/*
 * Passes enabling and step routines on to the current Engine, with this component's id as the
 * routines' host, by which they are later stopped. Starting needs an engine; stopping without one
 * does nothing.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"

void Behaviour::SetEnabled(bool on) {
    if (enabled_ == on) return;
    Engine* e = Engine::CurrentOrNull();
    // With no engine or object only the flag changes; the engine reads it on attaching to decide
    // on OnEnable.
    if (!e || !gameObjectOrNull()) {
        enabled_ = on;
        return;
    }
    e->SetEnabled(this, on);
}

// Already true inside OnEnable and already false inside OnDisable, as the engine sets the flag
// before each call.
bool Behaviour::isActiveAndEnabled() const { return onEnableDelivered_; }

// The engine clears this mark before the call and compares it after. An override that called this
// base version would be skipped from then on.
void Behaviour::Update() { emptyCallbackRan_ = this; }

void Behaviour::LateUpdate() { emptyCallbackRan_ = this; }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    if (!routine.valid()) return {};
    Engine& e = Engine::Current();
    // An object waiting for its destruction at the frame's end is still active, hence the separate
    // test.
    if (!alive() || !gameObjectOrNull() || !gameObjectOrNull()->activeInHierarchy() ||
        gameObjectOrNull()->destroyPending()) {
        Debug::LogError("Step routine not started: " + TypeName() + " on '" +
                        (gameObjectOrNull() ? gameObjectOrNull()->name : "?") + "' is not active");
        return {};
    }
    return e.routines.Start(id(), std::move(routine), {}, TypeName() + " on '" + gameObjectOrNull()->name + "'");
}

RoutineHandle Behaviour::StartCoroutine(std::string_view name) {
    for (auto& [n, make] : namedRoutines_) {
        if (n != name) continue;
        Engine& e = Engine::Current();
        if (!alive() || !gameObjectOrNull() || !gameObjectOrNull()->activeInHierarchy() ||
            gameObjectOrNull()->destroyPending()) {
            Debug::LogError("Step routine \"" + n + "\" not started: '" +
                            (gameObjectOrNull() ? gameObjectOrNull()->name : "?") + "' is not active");
            return {};
        }
        // The maker runs only after the checks, giving each start a fresh routine.
        return e.routines.Start(id(), make(), n, n + " of " + TypeName() + " on '" + gameObjectOrNull()->name + "'");
    }
    Debug::LogError("Step routine \"" + std::string(name) + "\" is not defined on " + TypeName());
    return {};
}

void Behaviour::StopCoroutine(RoutineHandle handle) {
    if (Engine* e = Engine::CurrentOrNull()) e->routines.Stop(handle);
}

void Behaviour::StopCoroutine(std::string_view name) {
    if (Engine* e = Engine::CurrentOrNull()) e->routines.StopByName(id(), std::string(name));
}

void Behaviour::StopAllCoroutines() {
    if (Engine* e = Engine::CurrentOrNull()) e->routines.StopAllOn(id());
}

void Behaviour::DefineRoutine(std::string name, std::function<Routine()> make) {
    // Replacing in place keeps one entry per name, so the search by name finds the latest maker.
    for (auto& [n, m] : namedRoutines_)
        if (n == name) {
            m = std::move(make);
            return;
        }
    namedRoutines_.emplace_back(std::move(name), std::move(make));
}
