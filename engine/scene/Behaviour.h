#pragma once
// A component with per-frame callbacks and step routines. Derive game components from it.
//
// Callback order (each call is its own handler: a failure aborts only that call):
//  - Awake: once, when the component first sits on an object that is active in the hierarchy (at once
//    for AddComponent on an active object; after the whole tree is built for a template).
//  - OnEnable: after Awake, and whenever the component becomes enabled on an active object, or its
//    object becomes active in the hierarchy again.
//  - Start: once, before the first Update, at the start of the next frame's update pass.
//  - Update each frame, then (after routines and tweens) LateUpdate, while enabled and active.
//  - OnDisable: when disabled or its object leaves the active hierarchy; also before OnDestroy.
//  - OnDestroy: at the end of the frame Destroy was called in (only if Awake ran).
// Deactivating the object (not merely disabling the component) or destroying it stops its routines.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The empty Update and LateUpdate say so when called, and the engine stops calling them on that
    // object (an override never calls them).
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Runs the routine's first step at once, then resumes it on later frames. On an object that is
    // not active in the hierarchy nothing starts (an error is logged) and an empty handle is returned.
    RoutineHandle StartCoroutine(Routine routine);
    // Starts a routine defined with DefineRoutine under that name (logs an error when unknown).
    RoutineHandle StartCoroutine(std::string_view name);
    void StopCoroutine(RoutineHandle handle);
    void StopCoroutine(std::string_view name);  // every routine this behaviour started by that name
    void StopAllCoroutines();
    // Names a routine so it can be started and stopped by name, e.g. in Awake:
    //   DefineRoutine("WaitForIt", [this] { return WaitForIt(); });
    void DefineRoutine(std::string name, std::function<Routine()> make);

private:
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableDelivered_ = false;  // OnEnable ran and OnDisable hasn't yet
    int updateIndex_ = -1;            // slot in the engine's update list
    bool emptyUpdate_ = false;        // its class keeps the empty Update: it is not called
    bool emptyLateUpdate_ = false;
    static inline const Behaviour* emptyCallbackRan_ = nullptr;
    std::vector<std::pair<std::string, std::function<Routine()>>> namedRoutines_;
};
