#pragma once
// Plays an animation controller on its object: the current state's clip advances with scaled time
// (times the state's speed and its speed parameter, e.g. "SPEED"), triggers fire transitions, clip
// events call handlers by name on the object's behaviours, and sprite frames are shown by the object's
// SpriteRenderer. Animators run after the tweens of each frame (FramePhase::AfterTweens), in the order they were
// enabled; a disabled animator holds its pose.
//
//   auto anim = go->AddComponent<Animator>();
//   anim->SetController(AnimatorController::Load("Animator"));
//   anim->SetTrigger("GO");
//   anim->SetFloat("SPEED", 1.3f);
//   other->SetController(anim->runtimeAnimatorController());   // copy a controller at run time
//   for (auto& p : anim->parameters()) if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Behaviour.h"

class Animator : public Behaviour {
public:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float floatValue = 0;
        int intValue = 0;
        bool boolValue = false;  // also a trigger's "set"
    };

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Takes a controller: parameters start at its defaults and the default state plays from its start.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    const std::vector<Parameter>& parameters() const { return parameters_; }
    int parameterCount() const { return static_cast<int>(parameters_.size()); }

    // Unknown names (or a name of another type) are logged once and ignored; getters then give 0/false.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Where playback stands (tests, debug views).
    std::string_view currentState() const;
    bool IsInState(std::string_view state) const { return currentState() == state; }
    double stateTime() const { return time_; }
    // Resource path of the sprite frame shown now, or empty.
    const std::string& currentSprite() const { return sprite_; }

    // One step of `dt` seconds (the frame system calls it with Time::deltaTime()).
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

private:
    Parameter* Find(std::string_view name, AnimatorParameterType type, const char* what);
    const Parameter* Find(std::string_view name, AnimatorParameterType type, const char* what) const;
    void Enter(int state);
    bool TriggerTransition();
    bool EndTransition();
    void FireEvents(const AnimationClipDef& clip, double from, double to, bool includeStart);
    void Fire(const AnimationEventDef& e);
    void ShowFrame(const AnimationClipDef& clip);
    const AnimatorStateDef* State() const;
    const AnimationClipDef* ClipOfState() const;
    static void UpdateAll();

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Parameter> parameters_;
    std::vector<const AnimationClipDef*> clipOf_;  // by state index
    // The controller's names turned into indices once, for the steps of every frame.
    struct Link {
        int from = -1;     // the state's index as StateIndex gives it; kAny from any state
        int to = -1;       // the state entered
        int trigger = -1;  // the trigger parameter that fires it, or -1
        bool atEnd = false;
    };
    static constexpr int kAny = -2;
    std::vector<Link> links_;
    std::vector<int> nameOf_;     // by state index: the index StateIndex gives its name (the first of that name)
    std::vector<int> speedOf_;    // by state index: its float speed parameter, -1 for none, kAny to look it up by name
    std::vector<int> endLinkOf_;  // by state index: the link its clip's end takes, -1 for none
    int armed_ = 0;               // triggers set and not used up: most frames none, and no link needs a look
    int state_ = -1;
    double time_ = 0;
    bool entered_ = false;  // the state's first step is still to come
    std::string sprite_;
    mutable std::set<std::string, std::less<>> reported_;  // unknown names and receivers, logged once
};
