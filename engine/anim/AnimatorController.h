#pragma once
// An animation controller asset (assets/animations/<name>.json): parameters, states playing clips,
// transitions fired by triggers or at the end of a clip. Animators share one controller and keep their
// own parameter values and state.
//
//   {
//     "parameters": [{"name": "SPEED", "type": "Float", "defaultFloat": 1}, {"name": "GO", "type": "Trigger"}],
//     "clips": [{"name": "idle", "length": 1, "loop": true},
//               {"name": "attack", "length": 0.5,
//                "events": [{"time": 0.25, "function": "Event_Effect"}, {"time": 0.5, "function": "Return"}],
//                "frames": [{"time": 0, "sprite": "Animations/8A/attack_0"}]}],
//     "states": [{"name": "IDLE", "clip": "idle"}, {"name": "ATTACK", "clip": "attack", "speedParameter": "SPEED"}],
//     "defaultState": "IDLE",
//     "transitions": [{"from": "Any", "to": "ATTACK", "trigger": "GO"}, {"from": "ATTACK", "to": "IDLE", "atEnd":
//     true}]
//   }
//
// An event calls the handlers of that name on the animated object's behaviours, with at most one
// argument: "int", "float" or "string" (none of them: no argument).
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/EnumTraits.h"
#include "engine/io/Record.h"

// clang-format off
#define SV_ANIMATORPARAMETERTYPE_VALUES(X_) \
    X_(Float, 1) X_(Int, 3) X_(Bool, 4) X_(Trigger, 9)
// clang-format on
enum class AnimatorParameterType { SV_ANIMATORPARAMETERTYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<AnimatorParameterType> {
    static std::span<const EnumEntry<AnimatorParameterType>> Entries();
};

struct AnimatorParameterDef {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("type", type);
        v("defaultFloat", defaultFloat);
        v("defaultInt", defaultInt);
        v("defaultBool", defaultBool);
    }
};

struct AnimationEventDef {
    float time = 0;  // seconds into the clip
    std::string function;
    std::optional<int> intParameter;
    std::optional<float> floatParameter;
    std::optional<std::string> stringParameter;
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("function", function);
        v("int", intParameter);
        v("float", floatParameter);
        v("string", stringParameter);
    }
};

struct AnimationFrameDef {
    float time = 0;
    std::string sprite;  // resource path of the sprite shown from `time` on
    template <class V>
    void Fields(V& v) {
        v("time", time);
        v("sprite", sprite);
    }
};

struct AnimationClipDef {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimationEventDef> events;
    std::vector<AnimationFrameDef> frames;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("loop", loop);
        v("events", events);
        v("frames", frames);
    }
};

struct AnimatorStateDef {
    std::string name;
    std::string clip;
    float speed = 1;
    std::string speedParameter;  // a float parameter that multiplies the speed ("SPEED")
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("clip", clip);
        v("speed", speed);
        v("speedParameter", speedParameter);
    }
};

struct AnimatorTransitionDef {
    static constexpr const char* kAnyState = "Any";
    std::string from;  // a state, or "Any"
    std::string to;
    std::string trigger;  // fired by this trigger (consumed), or
    bool atEnd = false;   // when the state's clip has played through once
    template <class V>
    void Fields(V& v) {
        v("from", from);
        v("to", to);
        v("trigger", trigger);
        v("atEnd", atEnd);
    }
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorParameterDef> parameters;
    std::vector<AnimationClipDef> clips;
    std::vector<AnimatorStateDef> states;
    std::string defaultState;
    std::vector<AnimatorTransitionDef> transitions;

    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("parameters", parameters);
        v("clips", clips);
        v("states", states);
        v("defaultState", defaultState);
        v("transitions", transitions);
    }

    // "animations/<name>" under assets/, loaded once; null (logged) when missing or broken.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);
    // Every reference checked: states, clips, parameters, event times. Empty when sound; otherwise one
    // line per fault, naming the entry.
    std::vector<std::string> Validate() const;

    int StateIndex(std::string_view state) const;
    int ParameterIndex(std::string_view parameter) const;
    const AnimationClipDef* ClipOf(const AnimatorStateDef& state) const;
};
