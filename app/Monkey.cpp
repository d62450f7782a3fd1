/*
 * Plays the headless game with seeded random input until its frames run out or a fault is found,
 * then returns a report. Run drives it: Act picks an input and advances frames through Step, which
 * checks on every tenth frame that input isn't stuck, and at intervals StartLeg restarts the game
 * at another point of the story. Faults go to Fail, which clears result_.ok, the flag the loops
 * test. The frame count, history and tap counts carry on over restarts within a run. The random
 * choices share one generator, so adding or reordering a draw changes what a given seed plays.
 */
#include "app/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/Driver.h"
#include "app/Game.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/TargetManager.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefEmptyError.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
#define SV_MONKEY_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
// The feature test sits in an #if of its own because a compiler without __has_feature can't parse
// the call form, even after a `defined` test on the same line.
#define SV_MONKEY_SANITIZED 1
#endif
#endif

namespace {
// The run a sanitizer's report interrupts: its seed and last actions go out before the process ends.
MonkeyResult* g_runningResult = nullptr;
// Both pointers refer into the running Monkey, from the start of Run to its end. There is one pair
// for the process, so two runs at once would overwrite each other's.
std::deque<MonkeyAction>* g_runningHistory = nullptr;

#ifdef SV_MONKEY_SANITIZED
// Works on a copy of the result and takes the actions from the live history, since Run copies them
// over only at its end. The frame number is current because Step stores it after each frame.
// Outside a run the pointers are null and nothing is printed.
void OnSanitizerDeath() {
    if (!g_runningResult || !g_runningHistory) return;
    MonkeyResult r = *g_runningResult;
    r.ok = false;
    r.failure = "a sanitizer ended the run (its report is above)";
    r.lastActions.assign(g_runningHistory->begin(), g_runningHistory->end());
    std::string text = r.Report();
    std::fputs(text.c_str(), stderr);
    std::fflush(stderr);
}
#endif

// Whether a component takes taps for its object now.
bool TakesTaps(const Component* c) {
    // A Selectable's answer is final, even when it is no; the tests below are for other kinds of
    // component.
    if (auto* s = dynamic_cast<const Selectable*>(c)) return s->IsInteractable();
    if (auto* t = dynamic_cast<const EventTrigger*>(c)) {
        if (!t->enabled()) return false;
        return std::any_of(t->triggers.begin(), t->triggers.end(), [](const EventTrigger::Entry& e) {
            return e.eventID == EventTriggerType::PointerClick || e.eventID == EventTriggerType::PointerDown ||
                   e.eventID == EventTriggerType::PointerUp;
        });
    }
    if (auto* m = dynamic_cast<const TargetManager*>(c)) return m->enabled() && !m->No;
    return false;
}

// Liveness ignores what lies in front: a button covered by a dialog is still live, and Reachable
// tells the difference. Unnamed objects are left out, as taps are recorded and counted by name.
bool IsLive(const GameObject& g) {
    if (g.name.empty() || g.destroyPending() || !g.activeInHierarchy()) return false;
    if (!CanvasGroup::AllowsRaycasts(&g)) return false;
    for (const auto& c : g.components())
        if (TakesTaps(c.get())) return true;
    return false;
}

// Whether a tap at the object's centre lands on it (or on one of its children).
bool Reachable(const GameObject& g) {
    // The topmost hit may be a label inside the button, so the walk climbs from the hit towards
    // the root looking for `g`. An overlay elsewhere in the tree climbs past without meeting it
    // and gives false, as does hitting nothing.
    GameObject* hit = EventSystem::RaycastTop(EventSystem::ScreenCenterOf(g));
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == &g) return true;
    return false;
}

// A missing or inactive canvas is not a lock. On an active one, an enabled group with either flag
// off is enough.
bool GroupLocks(const Ref<GameObject>& canvas) {
    if (!canvas || !canvas->activeInHierarchy()) return false;
    Ref<CanvasGroup> group = canvas->GetComponent<CanvasGroup>();
    return group && group->enabled() && (!group->interactable || !group->blocksRaycasts);
}

// The game's own input locks, each held or not now.
struct InputLock {
    // Also the key for the lock's running and longest times, so names must differ.
    const char* name;
    bool (*held)();
};
// The functions look their objects up at each call and keep nothing, as a restart replaces the
// objects.
const InputLock kInputLocks[] = {
    {"the event system is gone", [] { return EventSystem::current() == nullptr; }},
    {"the battle's input lock (BattleManager SceneCanvas)",
     [] {
         for (const Ref<BattleManager>& bm : GameObject::FindObjectsOfType<BattleManager>())
             if (bm->enabled() && GroupLocks(bm->SceneCanvas)) return true;
         return false;
     }},
    {"the main menu's input lock (MainManager SceneCanvas)",
     [] {
         Ref<MainManager> mm = LongLived::Menu();
         return mm && GroupLocks(mm->SceneCanvas);
     }},
    {"the touch wall (GameManager UiTOUCHWALL)",
     [] {
         Ref<GameManager> gm = LongLived::Shell();
         return gm && gm->UiTOUCHWALL && gm->UiTOUCHWALL->activeInHierarchy();
     }},
};

// The screens a player can reach, each told by the state the game shows it in.
bool Shown(const Ref<GameObject>& g) { return g && g->activeInHierarchy() && !g->destroyPending(); }
struct Screen {
    const char* name;
    bool (*on)();
};
// Tested independently, so several can be on at once, such as a dungeon with the item screen open.
// Report prints the reached ones in this order.
const Screen kScreens[] = {
    {"title",
     [] {
         Ref<GameManager> gm = LongLived::Shell();
         return gm && gm->TITLE_FLG;
     }},
    {"town",
     [] {
         Ref<GameManager> gm = LongLived::Shell();
         Ref<BattleManager> bm = LongLived::Director();
         // Town is what remains when the main flag is set and no battle, story, dungeon or cut
         // scene is on. A missing battle manager counts as no dungeon and no cut scene.
         return gm && gm->MAIN_FLG && !gm->BATTLE_FLG && !gm->STORY_FLG && !(bm && (bm->DUNGEONFLG || bm->CUTNOW));
     }},
    {"cut scene",
     [] {
         Ref<BattleManager> bm = LongLived::Director();
         return bm && bm->CUTNOW;
     }},
    {"battle",
     [] {
         Ref<GameManager> gm = LongLived::Shell();
         return gm && gm->BATTLE_FLG;
     }},
    {"dungeon",
     [] {
         Ref<BattleManager> bm = LongLived::Director();
         Ref<GameManager> gm = LongLived::Shell();
         // A battle fought inside a dungeon counts as the battle screen, not as the dungeon.
         return bm && bm->DUNGEONFLG && !(gm && gm->BATTLE_FLG);
     }},
    {"chase",
     [] {
         Ref<BattleManager> bm = LongLived::Director();
         return bm && bm->MobileShootingFLG;
     }},
    {"item screen",
     [] {
         Ref<MainManager> mm = LongLived::Menu();
         return mm && Shown(mm->ItemStroage);
     }},
    {"equipment",
     [] {
         Ref<MainManager> mm = LongLived::Menu();
         return mm && Shown(mm->StatusWideView);
     }},
    {"options", [] { return Shown(Ref<GameObject>(GameObject::Find("UiOPTIONUI"))); }},
};

// Where each leg of a run starts: a play-through that has cleared these cut scenes, in its town, and the town
// event it runs first (0: the title, and nothing run).
struct Leg {
    const char* name;
    std::vector<CUT::ECUTID> cleared;
    int event;
    // Null for a leg without an event; StartLeg returns before it would call it.
    bool (*arrived)();  // where the event's scene, read through, leads
};
bool InDungeon() {
    Ref<BattleManager> bm = LongLived::Director();
    return bm && bm->DUNGEONFLG;
}
bool InChase() {
    Ref<BattleManager> bm = LongLived::Director();
    return bm && bm->MobileShootingFLG;
}
// Run starts with a plain game from the title and then takes entries 1, 2, 0, 1 and so on. An
// event number is also the end of its map icon's name: 2 is tapped as "EventIcon2".
const Leg kLegs[] = {
    {"from the title", {}, 0, nullptr},
    {"into the dungeon", {CUT::ECUTID::OPENING}, 2, InDungeon},
    {"into the chase", {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA}, 9, InChase},
};

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 where there is none.
long StatusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    // The colon keeps a key from matching a longer one that starts alike. atol skips the blanks
    // and stops at the unit: "VmRSS:   20480 kB" gives 20480, which Report shows as 20 MB.
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::atol(line.c_str() + prefix.size());
    return 0;
}

// The screen's size in canvas units, from the first root canvas fixed to the screen.
Vector2 ScreenSize() {
    for (GameObject* g : GameObject::AllObjects()) {
        if (g->transform()->parent() || !g->activeInHierarchy()) continue;
        auto c = g->GetComponent<Canvas>();
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        if (c && c->enabled() && rt && rt->width() > 0 && rt->height() > 0) return rt->size();
    }
    // Used when no suitable canvas is up, so random taps still have an area to fall in.
    return {1100, 2000};
}
}  // namespace

std::string MonkeyResult::Report() const {
    std::ostringstream out;
    out << "monkey: seed " << seed << ", " << framesRun << " frames, " << restarts << " restarts, " << tapped.size()
        << " distinct objects tapped:";
    for (const std::string& name : tapped) out << " " << name;
    out << "\n";
    out << "monkey: the longest hold of each input lock:";
    for (const auto& [name, seconds] : longestLocks) {
        char secs[32];
        std::snprintf(secs, sizeof secs, " %.1f s", seconds);
        out << "\n  " << name << secs;
    }
    out << "\n";
    out << "monkey: screens reached:";
    // Goes through the table rather than the stored names, so the order printed is the table's.
    for (const Screen& screen : kScreens)
        if (screens.count(screen.name)) out << " " << screen.name;
    out << "\n";
    char memory[160];
    std::snprintf(
        memory, sizeof memory,
        "monkey: memory: peak %.0f MB; resident %.0f MB after the first tenth of the run, %.0f MB at its end\n",
        static_cast<double>(peakKb) / 1024, static_cast<double>(earlyKb) / 1024, static_cast<double>(lateKb) / 1024);
    out << memory;
    if (!errors.empty()) {
        out << "monkey: " << errors.size() << " distinct error or warning lines in the log:\n";
        for (const std::string& e : errors) out << "  " << e << "\n";
    }
    if (ok) {
        out << "monkey: no fault\n";
        return out.str();
    }
    out << "monkey: FAILED at frame " << framesRun << ": " << failure << "\n";
    out << "monkey: the last " << lastActions.size() << " actions (frame: action):\n";
    for (const MonkeyAction& a : lastActions) out << "  " << a.frame << ": " << a.what << "\n";
    // Gives the frames asked for, not those run, because leg lengths are derived from that number:
    // a shorter request could change legs at other frames and play differently.
    out << "monkey: replay with  soulvessel --headless --monkey " << framesAsked << " --seed " << seed << "\n";
    return out.str();
}

// The generator is seeded from the member, as the parameter has been moved from by then.
Monkey::Monkey(MonkeyOptions options) : options_(std::move(options)), rng_(options_.seed) {}

// The game goes first, so it is no longer using the folder when that is removed. A save folder
// named in the options is never deleted here.
Monkey::~Monkey() {
    StopGame();
    if (!ownSaveDir_.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(ownSaveDir_, ec);
    }
}

// The pointers are plain and may dangle once a frame has run, so use them before stepping. The
// order is that of AllObjects, and Pick's choice depends on it.
std::vector<GameObject*> Monkey::LiveButtons(bool reachableOnly) {
    std::vector<GameObject*> out;
    for (GameObject* g : GameObject::AllObjects())
        if (IsLive(*g) && (!reachableOnly || Reachable(*g))) out.push_back(g);
    return out;
}

// Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing, so such a call leaves the
// generator where it was.
int Monkey::Roll(int n) { return n <= 1 ? 0 : static_cast<int>(rng_() % static_cast<uint64_t>(n)); }

// `live` must not be empty; the callers test that first.
GameObject* Monkey::Pick(const std::vector<GameObject*>& live) {
    // Buttons tapped less often so far are likelier: the run spreads over the screens instead of
    // circling the first dialog's buttons.
    std::vector<int> weights;
    int total = 0;
    for (GameObject* g : live) {
        auto it = tapCount_.find(g->name);
        // An untapped name weighs 1 + 1000/1 = 1001, one tapped once 1 + 1000/2 = 501, one tapped
        // nine times 101. The leading 1 keeps a much-tapped button possible.
        int w = 1 + 1000 / (1 + (it == tapCount_.end() ? 0 : it->second));
        weights.push_back(w);
        total += w;
    }
    // With weights 1001 and 501 the roll is below 1502. A roll of 1200 passes the first button,
    // leaves 199, and picks the second.
    int r = Roll(total);
    for (size_t i = 0; i < live.size(); ++i) {
        if (r < weights[i]) return live[i];
        r -= weights[i];
    }
    return live.back();
}

void Monkey::Note(std::string what) {
    // Callers note an action before doing it, so one that brings the game down is the last in the
    // list. At least one entry is kept, even with a history setting of zero or less.
    history_.push_back({frame_, std::move(what)});
    while (static_cast<int>(history_.size()) > std::max(1, options_.history)) history_.pop_front();
}

void Monkey::Fail(const std::string& why) {
    // The first fault wins; later ones are often its consequences and would hide the cause.
    if (!result_.ok) return;
    result_.ok = false;
    result_.failure = why;
}

// Callers stop the old game first: assigning over it would build the new one while the old still
// lived. The save folder is the same for all starts, so slots written before a restart are there
// after it.
bool Monkey::StartGame() {
    appOptions_.headless = true;
    appOptions_.saveDir = options_.saveDir.empty() ? ownSaveDir_ : options_.saveDir;
    // Starts differ but stay repeatable: with seed 7 and two restarts the game gets seed 9.
    // Callers therefore raise the restart count before calling.
    appOptions_.seed = options_.seed + static_cast<uint64_t>(result_.restarts);
    appOptions_.seedGiven = true;
    game_ = std::make_unique<Game>(appOptions_);
    std::string error;
    if (!game_->Boot(error)) {
        Fail("the game did not boot: " + error);
        return false;
    }
    if (options_.onStart) options_.onStart(*game_);
    // The waiting time starts afresh, since frame_ runs on over restarts and the old game's
    // silence must not count against the new one.
    lastInputFrame_ = frame_;
    sawLiveButton_ = false;
    lockHeld_.clear();
    return true;
}

void Monkey::StopGame() { game_.reset(); }

MonkeyResult Monkey::Run() {
    result_ = MonkeyResult{};
    result_.seed = options_.seed;
    result_.framesAsked = options_.frames;
    history_.clear();
    tapCount_.clear();
    frame_ = 0;
    if (options_.saveDir.empty()) {
        // Process id and seed in the name keep parallel runs apart. Leftovers under the same name
        // are removed, as old saves would change how a seed plays out.
        ownSaveDir_ = (std::filesystem::temp_directory_path() /
                       ("sv-monkey-" + std::to_string(::getpid()) + "-" + std::to_string(options_.seed)))
                          .string();
        std::error_code ec;
        std::filesystem::remove_all(ownSaveDir_, ec);
    }
    // Set before the first start, so that a sanitizer report during boot is covered too.
    g_runningResult = &result_;
    g_runningHistory = &history_;
#ifdef SV_MONKEY_SANITIZED
    __sanitizer_set_death_callback(OnSanitizerDeath);
#endif
    SetHandlerFaultHook([this](const std::string& message) { Fail("a handler failed: " + message); });

    Debug::SetEcho(false);
    logCallback_ = Debug::AddLogCallback([this](const std::string& message, const std::string&, LogType type) {
        // Keeps at most 50 distinct lines that aren't plain logs, cut to 300 characters, so a
        // message repeated in a loop can't swell the report.
        if (type == LogType::Log || result_.errors.size() >= 50) return;
        result_.errors.insert(message.substr(0, 300));
    });
    // A third of the run within bounds: 6000 frames give legs of 2000, 60000 give 10000. A run of
    // 900 gets 1000 and so never leaves its first leg.
    const int legFrames = options_.legFrames > 0 ? options_.legFrames : std::clamp(options_.frames / 3, 1000, 10000);
    legs_ = 0;
    nextLegFrame_ = legFrames;
    if (StartGame()) {
        while (frame_ < options_.frames && result_.ok) {
            if (frame_ >= nextLegFrame_) {
                // Counted from the frame where the leg begins, so the walk to its starting point
                // uses up part of its length.
                nextLegFrame_ = frame_ + legFrames;
                StartLeg(++legs_ % static_cast<int>(std::size(kLegs)));
                // Back to the loop's test, as the leg's start may have spent the last frames or
                // failed.
                continue;
            }
            if (game_->quitRequested()) {
                Note("the game quit: start it again");
                StopGame();
                ++result_.restarts;
                if (!StartGame()) break;
            }
            Act();
        }
    }
    result_.framesRun = frame_;
    // Needs the game still running, so it comes before StopGame, as do the memory readings that
    // are meant to include it.
    if (!result_.ok) result_.failure += "\n" + DescribeScreen();
    result_.lateKb = StatusKb("VmRSS");
    result_.peakKb = StatusKb("VmHWM");
    StopGame();

    // The hook and the log callback capture this object, so they must be gone before it is. They
    // stay until after StopGame, so faults raised while the game is torn down still count.
    SetHandlerFaultHook(nullptr);
    Debug::RemoveLogCallback(logCallback_);
    Debug::SetEcho(true);
#ifdef SV_MONKEY_SANITIZED
    // Whatever is unreachable once the game is gone was lost during the run.
    if (result_.ok && options_.checkLeaks && __lsan_do_recoverable_leak_check() != 0)
        Fail("memory leaked (the leak sanitizer's report is above)");
    __sanitizer_set_death_callback(nullptr);
#endif
    g_runningResult = nullptr;
    g_runningHistory = nullptr;
    result_.lastActions.assign(history_.begin(), history_.end());
    return result_;
}

void Monkey::Step() {
    game_->Frame();
    ++frame_;
    result_.framesRun = frame_;
    // CheckLocks adds 10 frames per call, so this interval and that number must change together.
    if (frame_ % 10 == 0) {
        CheckInput();
        CheckLocks();
        NoteScreens();
    }
    // A run of fewer than ten frames takes its early reading at frame 1.
    if (frame_ == std::max(1, options_.frames / 10)) result_.earlyKb = StatusKb("VmRSS");
}

// May run fewer frames than asked: it stops at the end of the run, at a fault or when the game
// quits.
void Monkey::Settle(int frames) {
    for (int i = 0; i < frames && frame_ < options_.frames && result_.ok && !game_->quitRequested(); ++i) Step();
}

// False means the object is missing or not live. It doesn't test whether something covers the
// button, so true says a tap was sent, not that the button got it. It runs no frame itself.
bool Monkey::TapNamed(const std::string& name) {
    Ref<GameObject> g = GameObject::Find(name);
    if (!g || !IsLive(*g)) return false;
    Note("tap " + name);
    result_.tapped.insert(name);
    ++tapCount_[name];
    game_->events().TapObject(*g);
    return true;
}

void Monkey::StartLeg(int leg) {
    const Leg& l = kLegs[leg];
    Note(std::string("a new leg ") + l.name + ": start the game again");
    StopGame();
    // Raised before StartGame, which mixes the count into the game's seed.
    ++result_.restarts;
    if (!StartGame() || l.event == 0) return;
    // The title comes up, and the play-through that has got this far goes to its town.
    for (int i = 0;
         i < Driver::FramesFor(5) && frame_ < options_.frames && result_.ok && !GameObject::Find("UiStartButton"); ++i)
        Step();
    Ref<GameManager> gm = LongLived::Shell();
    SoulData* record = gm ? gm->Record() : nullptr;
    auto charas = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
    // Without a record to edit the leg is given up, and random play goes on from where the game
    // stands.
    if (!result_.ok || !record || !charas) return;
    // The record is edited before SetSoulDatas and WaitMain run, so whatever they read from it is
    // already the advanced play-through.
    record->ITEM_INIT = true;
    record->CLEAREVENTs = l.cleared;
    charas->SetSoulDatas();
    gm->StartCoroutine(gm->WaitMain());
    Settle(Driver::FramesFor(2.5f));
    // Closes up to five pages in a row and stops as soon as there is no live close button.
    for (int i = 0; i < 5 && TapNamed("UiCLOSE"); ++i) Settle(Driver::FramesFor(0.5f));
    // The event is chosen on the map and asked for, as a player does.
    const std::string icon = "EventIcon" + std::to_string(l.event);
    // The first tap chooses the event and the second asks for it. A missing icon is no fault: the
    // taps just return false.
    TapNamed(icon);
    Settle(Driver::FramesFor(0.5f));
    TapNamed(icon);
    Settle(Driver::FramesFor(0.3f));
    TapNamed("UiOK");
    // Its scene is read through, its pages closed, until it leads on (or for at most 40 s of game time).
    for (int i = 0; i < Driver::FramesFor(40) / 18 && frame_ < options_.frames && result_.ok && !l.arrived(); ++i) {
        if (!TapNamed("UiCLOSE")) TapNamed("UiNEXTCUT");
        Settle(18);
    }
}

void Monkey::NoteScreens() {
    if (game_->quitRequested()) return;
    for (const Screen& screen : kScreens)
        if (!result_.screens.count(screen.name) && screen.on()) result_.screens.insert(screen.name);
}

void Monkey::CheckLocks() {
    if (game_->quitRequested()) return;
    for (const InputLock& lock : kInputLocks) {
        int& held = lockHeld_[lock.name];
        // Time is counted in samples: a lock seen at six checks in a row counts as 60 frames, or
        // 1.0 s. One check that finds it free resets the count, and a release between two checks
        // goes unnoticed.
        held = lock.held() ? held + 10 : 0;
        float& longest = result_.longestLocks[lock.name];
        // Updated before the limit is tested, so the report includes the hold that failed the run.
        // It isn't reset on a restart, unlike the running count.
        longest = std::max(longest, static_cast<float>(held) / 60.0f);
        if (held >= Driver::FramesFor(options_.lockSeconds)) {
            char secs[32];
            std::snprintf(secs, sizeof secs, "%g", options_.lockSeconds);
            Fail(std::string("stuck input lock: ") + lock.name + " has been held for " + secs + " s of game time");
        }
    }
}

// Passes as soon as one live button can be reached, which also restarts the clock. Otherwise it
// fails once the limit has gone by since the last such moment.
void Monkey::CheckInput() {
    if (game_->quitRequested()) return;
    bool live = false;
    for (GameObject* g : GameObject::AllObjects()) {
        if (!IsLive(*g)) continue;
        live = true;
        if (Reachable(*g)) {
            lastInputFrame_ = frame_;
            sawLiveButton_ = false;
            return;
        }
    }
    // Remembers a live but covered button seen at any check since the last reachable one, so the
    // message can tell blocked input from a screen with nothing to tap.
    sawLiveButton_ = sawLiveButton_ || live;
    if (frame_ - lastInputFrame_ < Driver::FramesFor(options_.lockSeconds)) return;
    char secs[32];
    std::snprintf(secs, sizeof secs, "%g", options_.lockSeconds);
    if (live || sawLiveButton_)
        Fail(std::string("stuck input lock: named buttons are live but none has taken a tap for ") + secs +
             " s of game time");
    else
        Fail(std::string("soft-lock: no named button has been active and interactable for ") + secs +
             " s of game time");
}

void Monkey::Act() {
    auto settle = [&](int frames) {
        for (int i = 0; i < frames && frame_ < options_.frames && result_.ok && !game_->quitRequested(); ++i) Step();
    };
    EventSystem& events = game_->events();
    // Out of 100: 55 tap a button, 12 tap anywhere, 10 press long, 7 go back and 16 wait. Without
    // the back key its 7 fall to waiting.
    int roll = Roll(100);
    if (roll < 55) {
        // A tap on a live named button, at its centre (what is in front of it gets the tap).
        std::vector<GameObject*> live = LiveButtons(false);
        if (live.empty()) {
            Note("wait 10 frames (nothing live to tap)");
            settle(10);
            return;
        }
        // Covered buttons are among the candidates, so whatever lies in front gets tapped as well.
        GameObject* g = Pick(live);
        std::string name = g->name;
        Note("tap " + name);
        result_.tapped.insert(name);
        ++tapCount_[name];
        events.TapObject(*g);
        settle(1 + Roll(20));
    } else if (roll < 67) {
        Vector2 size = ScreenSize();
        // The roll runs from 0 to 1000, giving -0.5 to 0.5 of the width with both edges included;
        // the origin is the screen's centre. On a width of 1100 a roll of 250 lands at -275.
        float x = (static_cast<float>(Roll(1001)) / 1000.0f - 0.5f) * size.x;
        float y = (static_cast<float>(Roll(1001)) / 1000.0f - 0.5f) * size.y;
        char what[64];
        std::snprintf(what, sizeof what, "tap-at %.0f %.0f", x, y);
        Note(what);
        events.Tap({x, y});
        settle(1 + Roll(20));
    } else if (roll < 77) {
        // A long press: held for a while, lifted where it was (over whatever is there by then).
        std::vector<GameObject*> live = LiveButtons(false);
        if (live.empty()) {
            settle(10);
            return;
        }
        // Held as a Ref and not a plain pointer, because the press lasts 10 to 89 frames and the
        // object may be destroyed meanwhile.
        Ref<GameObject> g(Pick(live));
        int hold = 10 + Roll(80);
        Note("press " + g->name + " for " + std::to_string(hold) + " frames");
        result_.tapped.insert(g->name);
        ++tapCount_[g->name];
        events.PressObject(*g);
        settle(hold);
        if (!result_.ok || game_->quitRequested()) return;
        // If the object has gone or is hidden, the press still has to end, so it is released at
        // the pointer's last position.
        if (g && g->activeInHierarchy())
            events.ReleaseObject(*g);
        else
            events.Release(events.pointer().position);
        settle(1 + Roll(10));
    } else if (roll < 84 && options_.backKey) {
        Note("back");
        Input::PressBack();
        settle(1 + Roll(20));
    } else {
        // One wait in four may last up to 300 frames, the rest up to 60. The long ones give slow
        // sequences time to play out untouched.
        int frames = 1 + Roll(Roll(4) == 0 ? 300 : 60);
        Note("wait " + std::to_string(frames) + " frames");
        settle(frames);
    }
}

// Appended to the failure text, so it lists what decides a stuck screen: the live buttons and what
// covers them, the groups holding input back, the active roots and the latest log lines.
std::string Monkey::DescribeScreen() const {
    std::ostringstream out;
    if (!game_) return "(no game running)";
    out << "live named buttons:";
    int n = 0;
    for (GameObject* g : GameObject::AllObjects()) {
        if (!IsLive(*g)) continue;
        GameObject* hit = EventSystem::RaycastTop(EventSystem::ScreenCenterOf(*g));
        out << (n++ ? ", " : " ") << g->name;
        if (!Reachable(*g)) out << " (covered by " << (hit ? hit->name : std::string("nothing")) << ")";
    }
    if (n == 0) out << " none";
    out << "\ncanvas groups holding input:";
    n = 0;
    for (GameObject* g : GameObject::AllObjects()) {
        if (!g->activeInHierarchy() || g->destroyPending()) continue;
        auto group = g->GetComponent<CanvasGroup>();
        // Keeps just the enabled groups with at least one flag off, the same condition GroupLocks
        // uses.
        if (!group || !group->enabled() || (group->interactable && group->blocksRaycasts)) continue;
        out << (n++ ? ", " : " ") << g->name << (group->interactable ? "" : " not interactable")
            << (group->blocksRaycasts ? "" : " not blocking raycasts");
    }
    if (n == 0) out << " none";
    out << "\nactive roots:";
    for (GameObject* g : GameObject::AllObjects())
        if (!g->transform()->parent() && g->activeInHierarchy() && !g->destroyPending()) out << " " << g->name;
    out << "\nlast log lines:\n";
    const auto& log = Debug::Captured();
    // Shows the last 15 lines: a log of 40 starts at index 25. The size is tested first because
    // subtracting from a shorter log would wrap round, the type being unsigned.
    for (size_t i = log.size() > 15 ? log.size() - 15 : 0; i < log.size(); ++i) out << "  " << log[i].message << "\n";
    return out.str();
}
