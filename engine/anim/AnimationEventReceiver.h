#pragma once
// Lets a behaviour receive animation events by name. Derive from it beside Behaviour and register the
// handlers once, in Awake:
//
//   class ActionManager : public Behaviour, public AnimationEventReceiver {
//       void Awake() override {
//           OnAnimationEvent("Event_Action", [this] { Event_Action(); });
//           OnAnimationEvent<float>("Event_TimeSlowTo", [this](float s) { ... });
//           OnAnimationEvent<EDASHTYPE>("Event_DashType", [this](EDASHTYPE t) { ... });
//       }
//   };
//
// An event reaches every handler of its name on the animated object's behaviours, each run as its own
// handler (an empty Ref inside aborts only that call). Argument forms: none, int, float (an int event
// argument also fits), bool (an int, non-zero is true), std::string, or a stored enumeration (its number
// or its name). An event whose argument doesn't fit the handler is logged and that handler skipped.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/io/EnumTraits.h"

struct AnimationEventArg {
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<std::string> stringValue;
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;

    template <class Arg = void, class F>
    void OnAnimationEvent(std::string name, F handler) {
        handlers_.push_back({std::move(name), Adapt<Arg>(std::move(handler))});
    }

    bool HandlesAnimationEvent(std::string_view name) const;
    // Calls the handlers of that name in registration order; returns how many there were. `where` names the
    // object for log lines.
    int ReceiveAnimationEvent(std::string_view name, const AnimationEventArg& arg, std::string_view where);

private:
    // Returns an empty text on success, else why the argument didn't fit.
    using Call = std::function<std::string(const AnimationEventArg&)>;
    struct Entry {
        std::string name;
        Call call;
    };

    template <class Arg, class F>
    static Call Adapt(F fn) {
        return [fn = std::move(fn)](const AnimationEventArg& a) mutable -> std::string {
            if constexpr (std::is_void_v<Arg>) {
                fn();
            } else if constexpr (std::is_same_v<Arg, bool>) {
                if (!a.intValue) return "expects an int argument";
                fn(*a.intValue != 0);
            } else if constexpr (std::is_enum_v<Arg>) {
                std::optional<Arg> v;
                if constexpr (StoredEnum<Arg>) {
                    if (a.intValue) v = EnumFromNumber<Arg>(*a.intValue);
                    if (a.stringValue) v = EnumFromName<Arg>(*a.stringValue);
                } else {
                    if (a.intValue) v = static_cast<Arg>(*a.intValue);
                }
                if (!v) return "expects a value of its enumeration";
                fn(*v);
            } else if constexpr (std::is_integral_v<Arg>) {
                if (!a.intValue) return "expects an int argument";
                fn(static_cast<Arg>(*a.intValue));
            } else if constexpr (std::is_floating_point_v<Arg>) {
                if (a.floatValue)
                    fn(static_cast<Arg>(*a.floatValue));
                else if (a.intValue)
                    fn(static_cast<Arg>(*a.intValue));
                else
                    return "expects a float argument";
            } else {
                static_assert(std::is_same_v<Arg, std::string>,
                              "animation event arguments: none, int, float, bool, string or an enum");
                if (!a.stringValue) return "expects a string argument";
                fn(*a.stringValue);
            }
            return {};
        };
    }

    std::vector<Entry> handlers_;
};
