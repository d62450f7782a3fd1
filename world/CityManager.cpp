/*
 * Shows and hides the town screen, steps the game clock, and applies rest and the quick heal to
 * the party. The logged save record holds the time: UpdateTimeC changes it step by step and
 * UpdateDateTime then copies it to the captions, so a redraw has to follow a change. Hour changes
 * go through UpdateEnv, which sets the time category that GetColor reads for outdoor tints.
 * TouchBreak asks for the hours through a dialog, while HEAL runs a wipe, the clock and the
 * healing as overlapping routines. Record, menu and shell are looked up where they are used and
 * tested there.
 */
#include "world/CityManager.h"

#include <string>
#include <type_traits>

#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/FadeManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/EventManager.h"
#include "world/rules/GameClock.h"
#include "world/rules/RestHeal.h"
#include "world/rules/TimeOfDay.h"

using LongLived::LoggedRecord;
using LongLived::Menu;
using LongLived::Shell;

namespace {

// Pads on the left: 7 gives "07", 12 stays "12", and a longer value such as 100 passes through
// uncut.
std::string TwoDigits(int value) {
    std::string s = std::to_string(value);
    return s.size() < 2 ? "0" + s : s;
}

// The shell's authored palette colour of that stored name.
struct ColourByName {
    // A view, not a copy, so the string behind it must outlive the lookup; GetColor's local `name`
    // does.
    std::string_view name;
    // Stays white when no colour field carries the name.
    Color found = Color::white();
    template <class T>
    void operator()(std::string_view field, T& value) {
        // The test is made at compile time because the assignment would not compile for fields of
        // other types.
        if constexpr (std::is_same_v<T, Color>)
            if (field == name) found = value;
    }
    template <class T>
    void Effect(std::string_view, T&) {}
    template <class T>
    void Music(std::string_view, T&) {}
};

// The party members' cards show their new HP and SP.
void RefreshPartyCards(const SoulData& record) {
    Ref<::MainManager> menu = Menu();
    if (!menu) return;
    for (const auto& c : record.CDats)
        if (c && c->PARTYinFLG) menu->UpdateStatus(c);
}

// Empty without a shell, so a caller tests the result before stopping or playing it.
Ref<AudioSource> ShellMusic() {
    ::GameManager* shell = Shell().get();
    return shell ? shell->audioSource : Ref<AudioSource>();
}

}  // namespace

// `wait` goes to the fade alone; the routine itself ends after a fixed 0.2 s, whether or not a
// wipe could be made.
Routine CityManager::StartFade(EFADETYPE eFADETYPE, bool blackpanel, bool forceblack, float wait, bool blackandfade) {
    Ref<::MainManager> menu = LongLived::Menu();
    Transform* parent = menu && menu->SceneCanvas ? menu->SceneCanvas->transform() : nullptr;
    Ref<GameObject> wipe = Instantiate(FadePrefab, parent);
    if (wipe) {
        wipe->transform()->localPosition = {0, 0, 0};
        // Fade takes the wait before `forceblack`, the reverse of this routine's order. A bool and
        // a float convert to each other silently, so a swap would still compile.
        if (auto fade = wipe->GetComponent<FadeManager>())
            fade->Fade(eFADETYPE, blackpanel, wait, forceblack, blackandfade);
    }
    co_await Wait(0.2f);
}

Ref<GameObject> MakeCityManager() {
    Ref<GameObject> object = GameObject::Create(CityManager::kObjectName);
    object->AddComponent<CityManager>();
    return object;
}

// ---- showing and leaving ----

void CityManager::Awake() {
    CharaManager = GameObject::Find("CharaManager");
    GameManager = GameObject::Find("GameManager");
    ItemManager = GameObject::Find("ItemManager");
    // A menu assigned beforehand is kept, unlike the three hubs above.
    if (!MainManager) MainManager = GameObject::Find("MainManager");
    if (UiREST) UiREST->SetActive(false);
}

// With `makeflg` false the map, icons and selection stay as they were, and the call just brings
// the screen back.
void CityManager::Show(bool makeflg, bool selectseflg, bool directdungeon) {
    if (makeflg) MakeEvent(selectseflg);
    if (directdungeon) Debug::Log("CityManager.Show: straight into the dungeon, no rest button");
    if (CityPanel) CityPanel->transform()->localPosition = {0, 90, 0};
    // Undoes the three settings HideScreen clears; alpha alone would give a town that is seen but
    // takes no input.
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(CityCanvas)) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    SoulData* record = LoggedRecord("CityManager").get();
    if (UiREST) UiREST->SetActive(record && RestOffered(record->CLEAREVENTs, directdungeon));
    if (Ref<::MainManager> menu = Menu(); menu && menu->UiDATETIME) menu->UiDATETIME->SetActive(true);
    UpdateDateTime();
}

// With `storageflg` the town canvas keeps its alpha and input, and just the panel and the menu's
// clock go.
void CityManager::HideScreen(bool storageflg) {
    if (!storageflg)
        if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(CityCanvas)) {
            group->alpha = 0;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
    if (CityPanel) CityPanel->transform()->SetPosition({-2500, 90, 0});
    if (Ref<::MainManager> menu = Menu(); menu && menu->UiDATETIME) menu->UiDATETIME->SetActive(false);
}

// The wait argument is ignored: the screen goes one frame later, where LeftAwayD hides it at once.
Routine CityManager::LeftAway(float, bool storageflg) {
    co_await NextFrame();
    HideScreen(storageflg);
}

void CityManager::LeftAwayD(bool storageflg) { HideScreen(storageflg); }

void CityManager::HideLeft() {
    if (CityPanel) CityPanel->transform()->localPosition = {-2500, 90, 0};
    if (Ref<::MainManager> menu = Menu(); menu && menu->UiDATETIME) menu->UiDATETIME->SetActive(false);
}

void CityManager::ReleaseEvent() {
    if (Ref<EventManager> panel = ComponentOf<EventManager>(EventData)) panel->ReadyFlg = false;
}

void CityManager::InitInfo() {
    UpdateDateTime();
    if (!SELECTEVENTTEXT) return;
    // The tween's functions hold their own reference to the caption and test it on each call, as
    // it may be destroyed during the fade.
    Ref<Text> caption = SELECTEVENTTEXT;
    caption->text = ShownMapName();
    caption->color.a = 0;
    Tween::To<float>(
        Ref<Object>(caption), [caption] { return caption ? caption->color.a : 0.0f; },
        [caption](const float& a) {
            if (caption) caption->color.a = a;
        },
        1.0f, 0.2f, "alpha");
}

void CityManager::UpdateInfo(float) {
    if (txtADRRES) txtADRRES->text = ShownMapName();
}

// MapName stays the district's key (the move log and the saved address use it); players read it translated.
std::string CityManager::ShownMapName() const {
    ::GameManager* shell = Shell().get();
    return shell ? shell->ConvT_EVENT(MapName) : MapName;
}

// Starts the stepping without waiting for its end, so code after the call must not count on the
// final time.
void CityManager::UpdateTime(int hour, int min, float wait, int defaultmin, bool dungeonflg) {
    StartCoroutine(UpdateTimeC(hour, min, wait, defaultmin, dungeonflg));
}

// `hour` is a number of hours to add, not an hour of the day: 3 with a wait of 0.2 makes three
// steps in about 0.6 s.
Routine CityManager::UpdateTimeC(int hour, int min, float wait, int defaultmin, bool dungeonflg) {
    for (int i = ClockMinuteSteps(min, defaultmin); i > 0; --i) {
        // Fetched again on each pass, because the record may have changed or gone during the wait.
        SoulData* record = LoggedRecord("CityManager").get();
        if (!record) co_return;
        if (StepClockMinutes(*record, defaultmin)) UpdateEnv(record->HOUR, wait);
        co_await Wait(wait);
        UpdateDateTime();
    }
    for (int i = hour; i > 0; --i) {
        SoulData* record = LoggedRecord("CityManager").get();
        if (!record) co_return;
        StepClockHour(*record);
        UpdateEnv(record->HOUR, wait);
        co_await Wait(wait);
        UpdateDateTime();
    }
    // Sets the environment even when both loops had no step to make.
    if (dungeonflg)
        if (SoulData* record = LoggedRecord("CityManager").get()) UpdateEnv(record->HOUR, 0);
}

void CityManager::UpdateEnv(int H, float wait) {
    const TimeOfDay t = TimeOfDayAt(H);
    // An hour TimeOfDayAt does not know leaves the record's category as it was; EnvColor takes the
    // returned tint either way.
    if (t.known)
        if (SoulData* record = LoggedRecord("CityManager").get()) record->TIMECATEGORY = t.category;
    EnvColor = t.tint;
    StartCoroutine(FadeEnvColor(EnvColor, wait));
}

// Nothing is blended: EnvColor already holds the new tint when this starts.
Routine CityManager::FadeEnvColor(Color, float) { co_await NextFrame(); }

Color CityManager::GetColor(bool fieldflg, int BGnumber, Color defaultcolor, ETIMECATEGORY forcetimecategory) const {
    if (!fieldflg) return defaultcolor;
    ETIMECATEGORY category = forcetimecategory;
    // NO means that no time is forced, so the record's category is used.
    if (category == ETIMECATEGORY::NO)
        if (SoulData* record = LoggedRecord("CityManager").get()) category = record->TIMECATEGORY;
    const std::string name = TimeColorName(category, BGnumber);
    ::GameManager* shell = Shell().get();
    if (name.empty() || !shell) return Color::white();
    ColourByName lookup{name};
    shell->AuthoredFields(lookup);
    return lookup.found;
}

void CityManager::UpdateDateTime() {
    SoulData* record = LoggedRecord("CityManager").get();
    if (!record) return;
    // The day is not padded: day 3 at 7:05 shows "DAY 3", "07" and "05".
    if (txtDAY) txtDAY->text = "DAY " + std::to_string(record->DAY);
    if (txtTIME_H) txtTIME_H->text = TwoDigits(record->HOUR);
    if (txtTIME_M) txtTIME_M->text = TwoDigits(record->MIN);
}

void CityManager::TouchBreak() {
    SoulData* record = LoggedRecord("CityManager").get();
    if (!record) return;
    if (::GameManager* shell = Shell().get()) shell->PlaySE(ESE::SELECT);
    ::GameManager* gm = Shell().get();
    Ref<GameObject> dialog = gm ? gm->UiCONFIRM : Ref<GameObject>();
    Ref<ConfirmManager> confirm = ComponentOf<ConfirmManager>(dialog);
    if (!confirm) {
        Debug::LogError("CityManager.TouchBreak: no confirmation dialog");
        return;
    }
    dialog->SetActive(true);
    ConfirmManager::Context context;
    // The field carries hours here, not an amount of healing.
    context.defaulthealvalue = static_cast<float>(SuggestedRestHours(*record));
    confirm->Open(ECONFIRM::BREAKTIME, context);
}

void CityManager::PlayHealSound() {
    ::GameManager* shell = Shell().get();
    if (audioSource && healSE) audioSource->PlayOneShot(healSE, shell ? shell->GetVolume(1) : 1.0f);
}

// The clock runs on its own beside this routine: 8 hours at 0.2 s a step take about 1.6 s, so the
// party is healed after 1 s while the clock is still moving.
Routine CityManager::HEAL(int hour, float healrate) {
    StartCoroutine(StartFade(EFADETYPE::EVENTIN, false, false, 0.2f, false));
    UpdateTime(hour, 0, 0.2f, 5, false);
    UpdateInfo();
    Ref<AudioSource> music = ShellMusic();
    if (music) music->Stop();
    PlayHealSound();
    co_await Wait(1.0f);
    if (SoulData* record = LoggedRecord("CityManager").get()) {
        for (const auto& m : ClockPartyMembers(*record)) RestHeal(*m, healrate);
        RefreshPartyCards(*record);
    }
    // Outside the record test, so the music comes back even if there was nobody to heal.
    if (music) music->Play();
}

// Heals at once while the clock steps on in the background, with no wipe and no break in the
// music.
void CityManager::QuickHEAL() {
    StartCoroutine(UpdateTimeC(0, 3, 0.1f, 5, false));
    UpdateInfo();
    PlayHealSound();
    if (SoulData* record = LoggedRecord("CityManager").get()) {
        for (const auto& m : ClockPartyMembers(*record)) QuickHealFull(*m);
        RefreshPartyCards(*record);
    }
}
