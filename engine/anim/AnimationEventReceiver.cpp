#include "engine/anim/AnimationEventReceiver.h"

#include "engine/core/Debug.h"
#include "engine/scene/Handler.h"

bool AnimationEventReceiver::HandlesAnimationEvent(std::string_view name) const {
    for (const auto& h : handlers_)
        if (h.name == name) return true;
    return false;
}

int AnimationEventReceiver::ReceiveAnimationEvent(std::string_view name, const AnimationEventArg& arg,
                                                  std::string_view where) {
    // A handler may register more handlers; walk by index over the ones present now.
    size_t count = handlers_.size();
    int calls = 0;
    for (size_t i = 0; i < count && i < handlers_.size(); ++i) {
        if (handlers_[i].name != name) continue;
        ++calls;
        Call call = handlers_[i].call;  // the handler may destroy this receiver
        std::string label = "AnimationEvent " + std::string(name) + " on '" + std::string(where) + "'";
        std::string misfit;
        RunHandler(label, [&] { misfit = call(arg); });
        if (!misfit.empty()) Debug::LogError(label + ": " + misfit);
    }
    return calls;
}
