/*
 * Looks up, checks and loads controller assets. Load reads a controller through Resources, runs
 * Validate on it and hands out a shared const copy only if no fault was found. The index and clip
 * lookups serve both Validate and the Animator, which calls them while taking a controller.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

std::span<const EnumEntry<AnimatorParameterType>> EnumTraits<AnimatorParameterType>::Entries() {
    using E = AnimatorParameterType;
    // Static storage keeps the returned span valid after the call. The list macro also defines the
    // enum, so the two stay in step.
    static constexpr EnumEntry<E> e[] = {SV_ANIMATORPARAMETERTYPE_VALUES(SV_ENUM_ENTRY)};
    return e;
}

// Returns the first match, or -1. For states named A, B, A, looking up A gives 0, and Animator's
// nameOf_ likewise maps the third state to 0, so links from A serve both.
int AnimatorController::StateIndex(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state) return static_cast<int>(i);
    return -1;
}

int AnimatorController::ParameterIndex(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter) return static_cast<int>(i);
    return -1;
}

// The pointer leads into `clips`, so it holds only while this controller lives and its list is
// unchanged.
const AnimationClipDef* AnimatorController::ClipOf(const AnimatorStateDef& state) const {
    for (const auto& c : clips)
        if (c.name == state.clip) return &c;
    return nullptr;
}

// Gathers every fault instead of stopping at the first, so one load reports them all. An empty
// defaultState passes, since Animator then starts in state 0.
std::vector<std::string> AnimatorController::Validate() const {
    std::vector<std::string> faults;
    auto fault = [&](std::string s) { faults.push_back(std::move(s)); };
    if (states.empty()) fault("has no states");
    if (!defaultState.empty() && StateIndex(defaultState) < 0)
        fault("defaultState \"" + defaultState + "\" is not a state");
    for (size_t i = 0; i < parameters.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (parameters[i].name == parameters[j].name)
                fault("parameters[" + std::to_string(i) + "] repeats \"" + parameters[i].name + "\"");
    for (size_t i = 0; i < clips.size(); ++i) {
        const auto& c = clips[i];
        std::string where = "clips[" + std::to_string(i) + "] \"" + c.name + "\"";
        // Written as a negation so that NaN is refused along with zero and negative lengths.
        if (!(c.length > 0)) fault(where + " has no length");
        for (size_t k = 0; k < c.events.size(); ++k) {
            const auto& e = c.events[k];
            std::string ev = where + " events[" + std::to_string(k) + "]";
            if (e.function.empty()) fault(ev + " names no function");
            // An event exactly at the clip's length is allowed and fires as the clip ends.
            if (e.time < 0 || e.time > c.length) fault(ev + " lies outside the clip");
            int args = e.intParameter.has_value() + e.floatParameter.has_value() + e.stringParameter.has_value();
            if (args > 1) fault(ev + " has more than one argument");
        }
    }
    for (size_t i = 0; i < states.size(); ++i) {
        const auto& s = states[i];
        std::string where = "states[" + std::to_string(i) + "] \"" + s.name + "\"";
        if (!ClipOf(s)) fault(where + " plays unknown clip \"" + s.clip + "\"");
        if (!s.speedParameter.empty()) {
            int p = ParameterIndex(s.speedParameter);
            if (p < 0 || parameters[static_cast<size_t>(p)].type != AnimatorParameterType::Float)
                fault(where + " speedParameter \"" + s.speedParameter + "\" is not a float parameter");
        }
    }
    for (size_t i = 0; i < transitions.size(); ++i) {
        const auto& t = transitions[i];
        std::string where = "transitions[" + std::to_string(i) + "]";
        if (t.from != AnimatorTransitionDef::kAnyState && StateIndex(t.from) < 0)
            fault(where + " from unknown state \"" + t.from + "\"");
        if (StateIndex(t.to) < 0) fault(where + " to unknown state \"" + t.to + "\"");
        // Exactly one of the two must be given. With both, the test is false == false; with
        // neither, true == true; each is a fault.
        if (t.trigger.empty() == !t.atEnd) fault(where + " needs either a trigger or atEnd");
        if (!t.trigger.empty()) {
            int p = ParameterIndex(t.trigger);
            if (p < 0 || parameters[static_cast<size_t>(p)].type != AnimatorParameterType::Trigger)
                fault(where + " trigger \"" + t.trigger + "\" is not a trigger parameter");
        }
    }
    return faults;
}

// Failures are remembered as null too, so asking again neither reads nor logs anything, and a
// name's first result stands for the rest of the run.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    // Checked once per name; a broken controller is reported once and stays null.
    static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> checked;
    if (auto it = checked.find(name); it != checked.end()) return it->second;
    std::string path = "animations/" + std::string(name);
    std::shared_ptr<const AnimatorController> result;
    if (auto c = Resources::Load<AnimatorController>(path)) {
        auto faults = c->Validate();
        for (const auto& f : faults) Debug::LogError("Asset " + Resources::FileOf(path) + ": " + f);
        if (faults.empty()) {
            // Works on a copy, so filling in a missing name leaves the object held by Resources
            // untouched.
            auto copy = std::make_shared<AnimatorController>(*c);
            if (copy->name.empty()) copy->name = std::string(name);
            result = copy;
        }
    }
    checked.emplace(std::string(name), result);
    return result;
}
