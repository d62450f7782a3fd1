/*
 * Turns named requests into input on the running game and then advances it, so that a caller can
 * play, wait, measure and inspect from one object. Taps, presses, releases and the back key each
 * run one frame after their input, while a key change runs none and waits for the caller's next
 * frame. Every frame run here stops once a quit is requested, so fewer frames may pass than were
 * asked for. The remaining methods read state: text, captured log, a screenshot, or the object
 * tree as JSON.
 */
#include "app/Driver.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// Rounds up to whole frames: 0.51 s is 30.6 frames and gives 31. Zero or negative time gives 0.
int Driver::FramesFor(float seconds) {
    // A whisker below a whole frame still counts as that frame (0.5 s is 30 frames, not 31).
    return std::max(0, static_cast<int>(std::ceil(seconds * 60.0f - 1e-3f)));
}

void Driver::RunFrames(int frames) {
    for (int i = 0; i < frames && !QuitRequested(); ++i) game_.Frame();
}

void Driver::RunSeconds(float seconds) { RunFrames(FramesFor(seconds)); }

namespace {
double ProcessCpuSeconds() {
    rusage use{};
    ::getrusage(RUSAGE_SELF, &use);
    // User and system time are added, each split into whole seconds and microseconds.
    return double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
           double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
}
}  // namespace

FrameTimes Driver::TimeFrames(float seconds) {
    using Clock = std::chrono::steady_clock;
    FrameTimes t;
    const double cpuStart = ProcessCpuSeconds();
    const auto start = Clock::now();
    auto last = start;
    // The game's wait counter is a running total, so each frame's wait is the difference between
    // two readings.
    double waited = game_.frameWaitSeconds(), workMs = 0;
    // The time is checked only between frames, so the last frame may run past the limit.
    while (!QuitRequested() && t.seconds < seconds) {
        game_.Frame();
        const auto now = Clock::now();
        const double ms = std::chrono::duration<double, std::milli>(now - last).count();
        const double waitedNow = game_.frameWaitSeconds();
        // A frame of 16.7 ms that waited 12 ms did 4.7 ms of work. The floor at zero covers a
        // measured wait slightly longer than the frame.
        const double work = std::max(0.0, ms - (waitedNow - waited) * 1000.0);
        waited = waitedNow;
        last = now;
        ++t.frames;
        t.worstMs = std::max(t.worstMs, ms);
        t.worstWorkMs = std::max(t.worstWorkMs, work);
        workMs += work;
        // The limit is 25 ms, one and a half frames of 16.67 ms.
        if (ms >= 1.5 * 1000.0 / 60.0) ++t.missed;
        t.seconds = std::chrono::duration<double>(now - start).count();
    }
    // No frame runs when a quit is already pending or the time is not positive; the averages then
    // stay 0 instead of dividing by zero.
    if (t.frames > 0) {
        t.cpuMsPerFrame = (ProcessCpuSeconds() - cpuStart) * 1000.0 / t.frames;
        t.workMsPerFrame = workMs / t.frames;
    }
    return t;
}

bool Driver::RunUntilActive(const std::string& name, float seconds) {
    return RunUntil([&] { return IsActive(name); }, seconds);
}

namespace {
// The press lands at once; the frame that follows lets routines and tweens react, as a real tap would.
GameObject* Target(const std::string& name) {
    Ref<GameObject> g = GameObject::Find(name);
    return g.get();
}
}  // namespace

bool Driver::Tap(const std::string& name) {
    GameObject* g = Target(name);
    if (!g) return false;
    game_.events().TapObject(*g);
    RunFrames(1);
    return true;
}

// The object stays pressed until Release, which looks the name up again and returns false, sending
// nothing, if it is no longer found.
bool Driver::Press(const std::string& name) {
    GameObject* g = Target(name);
    if (!g) return false;
    game_.events().PressObject(*g);
    RunFrames(1);
    return true;
}

bool Driver::Release(const std::string& name) {
    GameObject* g = Target(name);
    if (!g) return false;
    game_.events().ReleaseObject(*g);
    RunFrames(1);
    return true;
}

void Driver::TapAt(float x, float y) {
    game_.events().Tap({x, y});
    RunFrames(1);
}

void Driver::Back() {
    Input::PressBack();
    RunFrames(1);
}

// Returns false for an unknown key name. Since no frame runs, one key can be let go and another
// pressed within the same frame.
bool Driver::Key(const std::string& key, bool down) {
    auto code = KeyCodeFromName(key);
    if (!code) return false;
    if (down) {
        Input::KeyDown(*code);
    } else {
        Input::KeyUp(*code);
    }
    return true;
}

bool Driver::IsActive(const std::string& name) const { return static_cast<bool>(GameObject::Find(name)); }

std::optional<std::string> Driver::TextOf(const std::string& name) const {
    Ref<GameObject> g = GameObject::Find(name);
    if (!g) return std::nullopt;
    Ref<Text> t = g->GetComponent<Text>();
    // The object's own text wins over a child's. No text component gives nullopt, which differs
    // from an empty string.
    if (!t) t = g->GetComponentInChildren<Text>();
    if (!t) return std::nullopt;
    return t->text;
}

bool Driver::LogContains(const std::string& text) const { return Debug::CapturedContains(text); }

bool Driver::QuitRequested() const { return game_.quitRequested(); }

bool Driver::Screenshot(const std::string& file, std::string& why) {
    return SdlRenderBackend::SaveScreenshot(file, game_.options().width, game_.options().height, &why);
}

namespace {
nlohmann::ordered_json DumpObject(const GameObject& g) {
    nlohmann::ordered_json j;
    j["name"] = g.name;
    j["tag"] = g.tag;
    j["active"] = g.activeInHierarchy();
    const Vector3& p = g.transform()->localPosition;
    j["position"] = {p.x, p.y, p.z};
    if (auto* rt = dynamic_cast<RectTransform*>(g.transform())) {
        Vector2 s = rt->size();
        j["size"] = {s.x, s.y};
    }
    if (auto group = g.GetComponent<CanvasGroup>()) j["alpha"] = group->alpha;
    if (auto text = g.GetComponent<Text>()) j["text"] = text->text;
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    for (const Transform* c : g.transform()->children()) children.push_back(DumpObject(*c->gameObject()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}
}  // namespace

bool Driver::Dump(const std::string& file, std::string& why) {
    nlohmann::ordered_json roots = nlohmann::ordered_json::array();
    // Starts from parentless objects only, since the recursion reaches the rest.
    for (GameObject* g : GameObject::AllObjects())
        if (!g->transform()->parent() && !g->destroyPending()) roots.push_back(DumpObject(*g));
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << roots.dump(1) << "\n";
    // Flushing first brings out buffered write errors, so the one check below covers opening and
    // writing alike.
    out.flush();
    if (!out) {
        why = "cannot write " + file;
        return false;
    }
    return true;
}
