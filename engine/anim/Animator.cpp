/*
 * Steps each enabled animator once per frame and turns elapsed time into state changes, event
 * calls and sprite changes. SetController resolves the controller's names into index tables, which
 * the per-frame steps then read by state index. UpdateAll drives Advance, which takes at most one
 * trigger transition, moves the clock, fires the events the step crossed, shows the frame and, at
 * the clip's end, follows an end transition. Event handlers run in the middle of a step and may
 * change the animator, so the code after them compares state_ and controller_ with saved values
 * before going on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/SystemHook.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Handler.h"
#include "engine/time/Time.h"

namespace {
// Times meet when they are this close: frame steps summed in floating point rarely land exactly.
constexpr double kEps = 1e-6;

// Kept in enabling order, which is also the update order. Entries are Refs, so one whose animator
// is gone tests as null.
std::vector<Ref<Animator>>& Enabled() {
    static std::vector<Ref<Animator>> list;
    return list;
}

const char* ParameterTypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}
}  // namespace

// Walks a copy, because event handlers may enable or disable animators and so change the list
// itself. An animator enabled during the pass gets its first step from the next one, and one
// switched off earlier in the pass is skipped.
void Animator::UpdateAll() {
    std::vector<Ref<Animator>> list = Enabled();
    float dt = Time::deltaTime();
    for (const auto& r : list) {
        Animator* a = r.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(dt);
    }
    std::erase_if(Enabled(), [](const Ref<Animator>& r) { return !r; });
}

void Animator::OnEnable() {
    // One hook serves all animators. Ensure runs at each enabling because it registers UpdateAll
    // only if the current engine has no live entry, so a later engine gets its own.
    static SystemHook hook(FramePhase::AfterTweens, "Animators", [] { Animator::UpdateAll(); });
    hook.Ensure();
    Enabled().push_back(Ref<Animator>(this));
}

void Animator::OnDisable() {
    Ref<Animator> self(this);
    std::erase_if(Enabled(), [&](const Ref<Animator>& r) { return !r || r == self; });
}

// Clears everything tied to the old controller before building the new tables, since indices and
// clip pointers mean nothing across controllers. With a null controller state_ stays -1, State()
// gives null and Advance does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    parameters_.clear();
    state_ = -1;
    time_ = 0;
    sprite_.clear();
    clipOf_.clear();
    links_.clear();
    nameOf_.clear();
    speedOf_.clear();
    endLinkOf_.clear();
    armed_ = 0;
    if (!controller_) return;
    // Each state's clip, found once: the controller is shared and never changes.
    for (const auto& st : controller_->states) clipOf_.push_back(controller_->ClipOf(st));
    // Only Bool parameters take defaultBool: triggers start unset, which agrees with armed_ = 0.
    for (const auto& p : controller_->parameters)
        parameters_.push_back(
            {p.name, p.type, p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool});
    auto parameterOf = [&](const std::string& name, AnimatorParameterType type) {
        const int p = controller_->ParameterIndex(name);
        return p >= 0 && parameters_[static_cast<size_t>(p)].type == type ? p : -1;
    };
    for (const auto& st : controller_->states) {
        nameOf_.push_back(controller_->StateIndex(st.name));
        const int speed = st.speedParameter.empty() ? -1 : parameterOf(st.speedParameter, AnimatorParameterType::Float);
        // Three outcomes: no speed parameter gives -1, a valid one its index, and a bad name or
        // type kAny. The last sends Advance through GetFloat, which logs the name and returns 0,
        // so the state stands still.
        speedOf_.push_back(st.speedParameter.empty() ? -1 : speed >= 0 ? speed : kAny);
    }
    for (const auto& t : controller_->transitions) {
        Link link;
        link.from = t.from == AnimatorTransitionDef::kAnyState ? kAny : controller_->StateIndex(t.from);
        link.to = controller_->StateIndex(t.to);
        link.trigger = t.trigger.empty() ? -1 : parameterOf(t.trigger, AnimatorParameterType::Trigger);
        link.atEnd = t.atEnd;
        links_.push_back(link);
    }
    for (const int here : nameOf_) {
        // The first end link in authored order wins. Links from any state hold kAny and never
        // equal a state index, so they are not taken at a clip's end.
        auto end =
            std::find_if(links_.begin(), links_.end(), [here](const Link& t) { return t.atEnd && t.from == here; });
        endLinkOf_.push_back(end == links_.end() ? -1 : static_cast<int>(end - links_.begin()));
    }
    // An empty default means state 0; an unknown one leaves the animator without a state.
    int start = controller_->defaultState.empty() ? 0 : controller_->StateIndex(controller_->defaultState);
    if (start < 0 || controller_->states.empty()) return;
    Enter(start);
}

// A name found with the wrong type is treated like a missing one. The warning key joins `what` and
// the name, so a failed "set" and a failed "get" of one parameter are logged separately, once
// each.
const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type, const char* what) const {
    for (const auto& p : parameters_)
        if (p.name == name) {
            if (p.type == type) return &p;
            break;
        }
    std::string key = std::string(what) + ":" + std::string(name);
    if (reported_.insert(key).second) {
        std::string obj = alive() ? gameObject()->name : std::string("?");
        Debug::LogWarning("Animator on '" + obj + "': no " + ParameterTypeName(type) + " parameter \"" +
                          std::string(name) + "\"");
    }
    return nullptr;
}

Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type, const char* what) {
    return const_cast<Parameter*>(std::as_const(*this).Find(name, type, what));
}

void Animator::SetTrigger(std::string_view name) {
    // armed_ counts only changes from unset to set. Setting "GO" twice adds 1, and must, because
    // one transition takes off just 1.
    if (auto* p = Find(name, AnimatorParameterType::Trigger, "set"); p && !p->boolValue) {
        p->boolValue = true;
        ++armed_;
    }
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger, "reset"); p && p->boolValue) {
        p->boolValue = false;
        --armed_;
    }
}
void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Find(name, AnimatorParameterType::Float, "set")) p->floatValue = value;
}
float Animator::GetFloat(std::string_view name) const {
    auto* p = Find(name, AnimatorParameterType::Float, "get");
    return p ? p->floatValue : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Find(name, AnimatorParameterType::Int, "set")) p->intValue = value;
}
int Animator::GetInteger(std::string_view name) const {
    auto* p = Find(name, AnimatorParameterType::Int, "get");
    return p ? p->intValue : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Find(name, AnimatorParameterType::Bool, "set")) p->boolValue = value;
}
bool Animator::GetBool(std::string_view name) const {
    auto* p = Find(name, AnimatorParameterType::Bool, "get");
    return p && p->boolValue;
}

const AnimatorStateDef* Animator::State() const {
    if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
    return &controller_->states[static_cast<size_t>(state_)];
}

std::string_view Animator::currentState() const {
    const AnimatorStateDef* s = State();
    return s ? std::string_view(s->name) : std::string_view();
}

// Shows the new state's first frame at once but fires no events. entered_ tells the next Advance
// to include events at time 0.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    entered_ = true;
    if (State())
        if (const AnimationClipDef* clip = ClipOfState()) ShowFrame(*clip);
}

const AnimationClipDef* Animator::ClipOfState() const {
    return state_ >= 0 && static_cast<size_t>(state_) < clipOf_.size() ? clipOf_[static_cast<size_t>(state_)] : nullptr;
}

bool Animator::TriggerTransition() {
    const AnimatorStateDef* cur = State();
    if (!cur) return false;
    if (armed_ == 0) return false;  // most frames: no transition can be taken
    // Transitions from any state come first, then the current state's, each in authored order.
    const int here = nameOf_[static_cast<size_t>(state_)];
    // At most one transition is taken per step, so a second armed trigger waits for a later one. A
    // trigger that no eligible link uses stays set until a link takes it or ResetTrigger clears
    // it.
    for (int pass = 0; pass < 2; ++pass)
        for (const Link& t : links_) {
            bool from = pass == 0 ? t.from == kAny : t.from == here;
            if (!from || t.trigger < 0) continue;
            bool& set = parameters_[static_cast<size_t>(t.trigger)].boolValue;
            if (set) {
                set = false;  // a trigger is used up by the transition it fires
                --armed_;
                Enter(t.to);
                return true;
            }
        }
    return false;
}

bool Animator::EndTransition() {
    if (!State()) return false;
    const int link = endLinkOf_[static_cast<size_t>(state_)];
    if (link < 0) return false;
    Enter(links_[static_cast<size_t>(link)].to);
    return true;
}

void Animator::Advance(float dt) {
    if (!State()) return;
    TriggerTransition();
    // Read after TriggerTransition, which may have changed the state; the new state then receives
    // the whole of `dt`.
    const AnimatorStateDef* s = State();
    const AnimationClipDef* clip = ClipOfState();
    if (!clip) return;

    float rate = s->speed;
    const int speed = speedOf_[static_cast<size_t>(state_)];
    if (speed >= 0)
        rate *= parameters_[static_cast<size_t>(speed)].floatValue;
    else if (speed == kAny)
        rate *= GetFloat(s->speedParameter);  // not a float parameter: logged once, and no speed
    // A negative speed holds the clip still rather than playing it backwards.
    rate = std::max(rate, 0.0f);
    double from = time_;
    double to = from + static_cast<double>(dt) * rate;
    double length = clip->length;
    // Looping time is left unwrapped: at 2.3 in a 1-second clip, FireEvents sees cycle 2 and
    // ShowFrame uses 0.3.
    if (!clip->loop) to = std::min(to, length);
    bool first = entered_;
    // Cleared before the handlers run, so that a state entered by one of them keeps its own
    // entered_ mark.
    entered_ = false;
    time_ = to;
    int state = state_;
    std::shared_ptr<const AnimatorController> keep = controller_;  // holds `clip` while handlers run
    FireEvents(*clip, from, to, first);
    if (state_ != state || controller_ != keep || !State()) return;  // a handler moved the animator on
    ShowFrame(*clip);
    if (time_ + kEps >= length) {
        if (EndTransition()) return;
        // A clip that doesn't loop holds its last pose.
    }
}

// Fires events later than `from` and up to `to`, so adjoining steps don't repeat one. An event at
// 0.25 fires in the step 0.24 to 0.26 but not in 0.25 to 0.27. With includeStart, `from` itself
// counts too. Within a cycle, events fire in listed order.
void Animator::FireEvents(const AnimationClipDef& clip, double from, double to, bool includeStart) {
    if (clip.events.empty() || !(clip.length > 0)) return;
    double length = clip.length;
    long first = clip.loop ? static_cast<long>(std::floor(from / length)) : 0;
    // The tolerance matters at a loop's seam. If a 1-second clip stops at 0.9999995, an event at
    // time 0 of cycle 1 is due now; the next step would treat it as already passed and lose it.
    long last = clip.loop ? static_cast<long>(std::floor((to + kEps) / length)) : 0;
    std::shared_ptr<const AnimatorController> keep = controller_;  // a handler may swap the controller
    int state = state_;
    for (long cycle = first; cycle <= last; ++cycle)
        for (const auto& e : clip.events) {
            double at = cycle * length + e.time;
            bool after = includeStart ? at + kEps >= from : at > from + kEps;
            if (after && at <= to + kEps) {
                Fire(e);
                // A handler may have moved the animator on, or switched it or its object off.
                if (state_ != state || controller_ != keep || !isActiveAndEnabled()) return;
            }
        }
}

// Receivers are gathered as Refs before the first call, because a handler may add or remove
// components and upset a walk over the live list. The returned counts are summed, and a zero total
// is logged once per function name.
void Animator::Fire(const AnimationEventDef& e) {
    GameObject* go = gameObject();
    AnimationEventArg arg{e.intParameter, e.floatParameter, e.stringParameter};
    // The receivers present now; each call re-checks that its component is still there.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (dynamic_cast<AnimationEventReceiver*>(c.get())) targets.emplace_back(c.get());
    int calls = 0;
    for (const auto& t : targets) {
        Component* c = t.get();
        if (!c) continue;
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c))
            calls += r->ReceiveAnimationEvent(e.function, arg, go->name);
    }
    if (calls == 0 && reported_.insert("event:" + e.function).second)
        Debug::LogWarning("AnimationEvent '" + e.function + "' on '" + go->name + "' has no receiver");
}

void Animator::ShowFrame(const AnimationClipDef& clip) {
    if (clip.frames.empty()) return;
    double t = time_;
    if (clip.loop && clip.length > 0) t = std::fmod(t, static_cast<double>(clip.length));
    const std::string* pick = &clip.frames.front().sprite;
    // The last listed frame that has started wins, so frames must be listed by rising time. With
    // frames at 0, 0.1 and 0.2, time 0.15 picks the one at 0.1. Before the first frame's time, the
    // first is shown anyway.
    for (const auto& f : clip.frames)
        if (f.time <= t + kEps) pick = &f.sprite;
    // Compares with the path last chosen here, not with the renderer, so the sprite is loaded and
    // assigned only when the frame changes.
    if (*pick == sprite_) return;
    sprite_ = *pick;
    if (auto sr = GetComponent<SpriteRenderer>()) sr->sprite = Resources::LoadSprite(sprite_);
}
