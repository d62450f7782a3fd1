/*
 * Runs the game's shell: mode flags and music, display options, save slots, the way between title
 * and play, and the language. StartUp shows the title and writes slot 0; GoToMain opens the slot
 * screen, LordMono starts WaitMain, which fades the title out and starts the menu, and GoToTitle
 * reverses that. Saves and loads go through the one record that Record finds on the "ItemManager"
 * object. MakeGameManager builds the object and connects its audio, authored values, pictures and
 * save store.
 */
#include "shell/GameManager.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/core/Debug.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/post/PostProcessLayer.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/render/Light.h"
#include "engine/render/OldTVFilter.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/FlickeringLight.h"
#include "shell/LanguageTable.h"
#include "shell/LongLivedObjects.h"
#include "shell/TextReflesh.h"
#include "shell/records/WordTables.h"
#include "world/Background.h"
#include "world/CityManager.h"
#include "world/EventManager.h"

void GameManager::Awake() { DontDestroyOnLoad(Ref<GameObject>(gameObject())); }

namespace {
// Reads every authored field into a copy first and writes them all only when the whole document fits.
class AuthoredValuesReader {
public:
    AuthoredValuesReader(const OrderedJson& doc, std::string file) : reader_(doc, EnumForm::Name, std::move(file)) {}

    template <class T>
    void operator()(const char* name, T& field) {
        // The read goes into a copy that starts with the field's present value. The queued write
        // holds the field by reference, so Finish has to run while the object that owns the fields
        // is alive.
        T value = field;
        reader_(name, value);
        writes_.push_back([&field, value] { field = value; });
    }
    // The slider keeps the authored value, not the field.
    void operator()(const char* name, Ref<Slider>& slider) {
        float value = 1;  // full volume when the file names none
        reader_(name, value);
        writes_.push_back([&slider, value] {
            if (slider) slider->SetValueWithoutNotify(value);
        });
    }
    void Effect(const char* name, AudioClipPtr& clip) { Clip(name, clip, false); }
    void Music(const char* name, AudioClipPtr& clip) { Clip(name, clip, true); }

    // After an error no queued write runs, so the fields keep their values. Clips are loaded
    // inside those writes, so a broken document loads none either.
    std::optional<RecordError> Finish() {
        if (reader_.error()) return reader_.error();
        for (auto& write : writes_) write();
        return std::nullopt;
    }

private:
    void Clip(const char* name, AudioClipPtr& clip, bool music) {
        std::string clipName = clip ? clip->name() : std::string();
        reader_(name, clipName);
        // An empty name clears the clip. Otherwise the clip is loaded by name, with the music flag
        // that Effect or Music passed.
        writes_.push_back(
            [&clip, clipName, music] { clip = clipName.empty() ? nullptr : AudioClip::Load(clipName, music); });
    }

    RecordReader reader_;
    std::vector<std::function<void()>> writes_;
};
}  // namespace

std::optional<RecordError> GameManager::ReadAuthoredValues(const OrderedJson& doc, const std::string& file) {
    AuthoredValuesReader reader(doc, file);
    AuthoredFields(reader);
    return reader.Finish();
}

// Looks the object up by name when no reference is held and keeps it for later calls. The returned
// pointer is raw and owns nothing, so a coroutine should fetch it again after a wait, as CoSave
// and WaitMain do. Null means that the reason has been logged.
SoulData* GameManager::Record() {
    if (!ItemManager) ItemManager = GameObject::Find("ItemManager");
    if (!ItemManager) {
        Debug::LogError("GameManager: no object \"ItemManager\" carries the save record");
        return nullptr;
    }
    SoulData* record = ItemManager->GetComponent<SoulData>().get();
    if (!record) Debug::LogError("GameManager: \"ItemManager\" has no SoulData");
    return record;
}

// ---------------------------------------------------------------- mode flags

void GameManager::SwitchFLG_Title() {
    // Sets the clip but doesn't start it: StartUp follows with CoPlayBGM and GoToTitle with
    // PlayBGM.
    TITLE_FLG = true;
    MAIN_FLG = false;
    BATTLE_FLG = false;
    STORY_FLG = false;
    audioSource->Stop();
    audioSource->clip = TitleBGM;
}

// With first set the audio source isn't touched, so what is playing goes on. Otherwise the music
// stops and the town clip is put in place, not yet playing.
void GameManager::SwitchFLG_Main(bool first) {
    TITLE_FLG = false;
    MAIN_FLG = true;
    BATTLE_FLG = false;
    STORY_FLG = false;
    if (!first) {
        audioSource->Stop();
        audioSource->clip = MainBGM;
    }
}

void GameManager::SwitchFLG_BattleToMain() {
    TITLE_FLG = false;
    MAIN_FLG = true;
    BATTLE_FLG = false;
    STORY_FLG = false;
    // By name: another clip object of the town music counts as the town music and keeps playing.
    const std::string current = audioSource->clip ? audioSource->clip->name() : std::string();
    const std::string town = MainBGM ? MainBGM->name() : std::string();
    // Equal names leave the music running at its present position. With no clip set, current is
    // empty and differs from a named town clip, so the town music starts. Unlike SwitchFLG_Main,
    // this switch starts the music itself.
    if (current != town) {
        audioSource->Stop();
        audioSource->clip = MainBGM;
        PlayBGM(false);
    }
}

// Changes just the flags, as SwitchFLG_Story does; the music that is playing carries on.
void GameManager::SwitchFLG_Battle() {
    TITLE_FLG = false;
    MAIN_FLG = false;
    BATTLE_FLG = true;
    STORY_FLG = false;
}

void GameManager::SwitchFLG_Story() {
    TITLE_FLG = false;
    MAIN_FLG = false;
    BATTLE_FLG = false;
    STORY_FLG = true;
}

// Turns on EVENT_FLG, which none of the switches above touches. The event clip is put in place
// from the beginning but not started.
void GameManager::SwitchFLG_EVENT(AudioClipPtr eventclip) {
    TITLE_FLG = false;
    MAIN_FLG = false;
    BATTLE_FLG = false;
    STORY_FLG = false;
    EVENT_FLG = true;
    audioSource->Stop();
    audioSource->SetTime(0);
    audioSource->clip = std::move(eventclip);
}

// ---------------------------------------------------------------- display options

void GameManager::SwitchPPSA() {
    SoulData* record = Record();
    if (!record) return;
    Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>();
    if (!volume) {
        Debug::LogWarning("GameManager: no post-process volume");
        return;
    }
    // Off disables the whole volume. On enables it without the aberration, and that setting stays,
    // because CoChromatic moves the intensity and not the active flag.
    if (!record->OP_PPSA) {
        volume->SetEnabled(false);
    } else {
        volume->SetEnabled(true);
        // The aberration belongs to the title intro only.
        volume->chromaticAberration().active = false;
    }
}

void GameManager::SwitchScroll(bool flg) {
    Ref<Background> scroll = ComponentOf<Background>(BGSCROLL);
    if (!scroll) {
        Debug::LogWarning("GameManager: no scrolling backdrop on BGSCROLL");
        return;
    }
    scroll->SetEnabled(flg);
}

void GameManager::SwitchCRT(bool flg) {
    Ref<OldTVFilter> filter = ComponentOf<OldTVFilter>(MAINCAMERA);
    if (!filter) {
        Debug::LogWarning("GameManager: no old-TV filter on MAINCAMERA");
        return;
    }
    filter->SetEnabled(flg);
}

void GameManager::SwitchLight(bool flg) {
    if (flg) return;
    Ref<CanvasScaler> scaler = CANVAS->GetComponent<CanvasScaler>();
    if (!scaler) {
        Debug::LogWarning("GameManager: CANVAS has no canvas scaler");
        return;
    }
    // SCALE already has the canvas's fixed trim taken off, and this takes off more. With SCALE at
    // 1100x2060 and EXP 2, the reference becomes 1100x1980; with EXP -6 the value is -160 and the
    // reference grows to 1100x2220. It starts from SCALE each time, so repeated calls don't add
    // up.
    scaler->referenceResolution = Vector2(SCALE.x, SCALE.y - GetScaleY());
}

// A table and not a formula: the steps are 20 from -3 to 4, except that they widen to 40 and then
// 60 below -3. A value outside -6 to 4 gives 80, the same as EXP 2.
float GameManager::ScaleYFor(int EXP) {
    switch (EXP) {
        case -6:
            return -160;
        case -5:
            return -100;
        case -4:
            return -60;
        case -3:
            return -20;
        case -2:
            return 0;
        case -1:
            return 20;
        case 0:
            return 40;
        case 1:
            return 60;
        case 2:
            return 80;
        case 3:
            return 100;
        case 4:
            return 120;
        default:
            return 80;
    }
}

// Without a record it uses EXP 2, so the result is 80.
float GameManager::GetScaleY() {
    SoulData* record = Record();
    return ScaleYFor(record ? record->EXP : 2);
}

// Works in one direction: it silences both music sources when the flag is set and leaves their
// volumes alone when it isn't.
void GameManager::SwitchMute() {
    if (!MUTEFLG) return;
    audioSource->volume = 0;
    BGMAUDIO->volume = 0;
}

void GameManager::SwitchWall(bool flg) { UiTOUCHWALL->SetActive(flg); }

// ---------------------------------------------------------------- save slots

void GameManager::SetSnapshotPath(int slot) {
    // Slot 2 gives the path "sc2". The path stays until the next call, so each save or load that
    // uses the snapshot sets it first.
    if (autoSaveMgr) autoSaveMgr->path = "sc" + std::to_string(slot);
}

// Writes at once and returns whether the slot itself was written. The slot's key serves as the
// file name too, which is where LoadSlotFile looks. Slots 1 to 3 also store the language; a
// failure there is logged by SaveLanguage and doesn't change the result.
bool GameManager::Save(int slot) {
    SoulData* record = Record();
    if (!record || !saveFile) {
        Debug::LogError("セーブデータ書き込みエラー: slot " + std::to_string(slot) + " has no record or save folder");
        return false;
    }
    SetSnapshotPath(slot);
    const std::string key = SlotKey(slot);
    if (auto saved = saveFile->Save(key, record->record(), key); !saved) {
        Debug::LogError("セーブデータ書き込みエラー: " + saved.Describe());
        return false;
    }
    if (slot >= 1 && slot <= 3) SaveLanguage();
    return true;
}

// Queues the writes and returns before the outcome is known. The callback may be empty. With no
// record or store it gets false before this method returns; otherwise WhenWritten calls it, a
// frame later at the earliest.
void GameManager::SaveInBackground(int slot, std::function<void(bool)> then) {
    SoulData* record = Record();
    if (!record || !saveFile) {
        Debug::LogError("セーブデータ書き込みエラー: slot " + std::to_string(slot) + " has no record or save folder");
        if (then) then(false);
        return;
    }
    SetSnapshotPath(slot);
    const std::string key = SlotKey(slot);
    // Tickets and file names are parallel lists with the slot first. WhenWritten pairs them by
    // index and treats index 0 as the slot, so the order must stay.
    std::vector<std::shared_ptr<const SaveFile::WriteTicket>> tickets{
        saveFile->SaveInBackground(key, record->record(), key)};
    std::vector<std::string> files{key};
    if (slot >= 1 && slot <= 3) {
        tickets.push_back(
            saveFile->SaveInBackground(kLanguageKey, std::string(LanguageTable::SaveName(LANG)), kLanguageFile));
        files.emplace_back(kLanguageFile);
    }
    StartCoroutine(WhenWritten(std::move(tickets), std::move(files), std::move(then)));
}

// The lists and the callback are taken by value because the coroutine outlives the call that
// started it; references to the caller's locals would dangle after the first wait.
Routine GameManager::WhenWritten(std::vector<std::shared_ptr<const SaveFile::WriteTicket>> tickets,
                                 std::vector<std::string> files, std::function<void(bool)> then) {
    // A whole frame is usually enough for the flush; a fixed-step run waits here and stays a replay.
    co_await NextFrame();
    bool ok = true;
    for (size_t i = 0; i < tickets.size(); ++i) {
        // Waits for the file's writes before the result is read, since a frame may not have been
        // enough. The store is checked because it could be gone after the wait.
        if (saveFile && i < files.size()) saveFile->WaitForWrites(files[i]);
        const auto& written = tickets[i]->result;
        if (!written.ok()) {
            const bool slotFile = i == 0;
            Debug::LogError(std::string(slotFile ? "セーブデータ書き込みエラー: " : "言語ファイル書き込みエラー: ") +
                            tickets[i]->path + " " + written.error);
            // A language file that didn't make it costs only the language; the slot itself decides.
            if (slotFile && !written.replaced) ok = false;
        }
    }
    if (then) then(ok);
}

// Needs a save store; Load checks for one before it calls. A slot never saved or since deleted
// returns false without a log line, while an unreadable file or bad values are logged.
bool GameManager::LoadSlotFile(int slot, SoulData& record) {
    const std::string key = SlotKey(slot);
    if (!saveFile->Occupied(key)) return false;  // never saved
    std::shared_ptr<const FlatJson> doc;
    if (auto read = saveFile->ReadDocument(key, doc); !read) {
        Debug::LogError("セーブデータ読み込みエラー: " + read.Describe());
        return false;
    }
    const FlatJson::Value slotValue = doc->root().find(key);
    if (!slotValue) return false;  // deleted
    // Item ids are checked against the catalogue on every path that loads a slot.
    auto errors = ReadSoulData(slotValue, record.record(), saveFile->PathOf(key), Catalogue());
    // One bad value rejects the whole slot. Every error is logged, not just the first, and Load
    // then falls back to slot 0.
    if (!errors.empty()) {
        for (const auto& e : errors) Debug::LogError("セーブデータ読み込みエラー: " + e.Describe());
        return false;
    }
    return true;
}

// True means that the record holds what was asked for. Load(2, false) with slot 2 never saved
// fills the record from slot 0 and returns false, so the caller can tell that a new game took its
// place. Load(0, true) goes straight to slot 0 and returns true when that loads.
bool GameManager::Load(int slot, bool empty) {
    SoulData* record = Record();
    if (!record || !saveFile) {
        Debug::LogError("セーブデータ読み込みエラー: slot " + std::to_string(slot) + " has no record or save folder");
        return false;
    }
    if (!empty && LoadSlotFile(slot, *record)) return true;
    if (!LoadSlotFile(0, *record)) {
        Debug::LogError("セーブデータ読み込みエラー: the new-game slot 0 can't be loaded");
        return false;
    }
    return empty;
}

void GameManager::ReadSlotsAhead() {
    if (!saveFile) return;
    for (int slot : {0, 1, 2, 3, SaveSlotManager::kContinueSlot, SaveSlotManager::kRecoverySlot})
        saveFile->ReadAhead(SlotKey(slot));
}

// Removes the key from the slot's file. The file can remain without it, which is why LoadSlotFile
// looks for the key even when the file is occupied.
void GameManager::Delete(int slot) {
    if (!saveFile) return;
    const std::string key = SlotKey(slot);
    if (auto deleted = saveFile->DeleteKey(key, key); !deleted)
        Debug::LogError("セーブデータ削除エラー: " + deleted.Describe());
    if (Ref<SaveSlotManager> screen = ComponentOf<SaveSlotManager>(UiSAVESLOT)) screen->Clear(slot);
}

// Differs from Save in three ways: it waits a frame first, it writes the slot's key into the
// store's default file instead of the slot's own, and it doesn't store the language. The record is
// looked up after the wait, so it is the one present at the moment of writing.
Routine GameManager::CoSave(int slot) {
    co_await NextFrame();
    SetSnapshotPath(slot);
    SoulData* record = Record();
    if (!record || !saveFile) co_return;
    if (auto saved = saveFile->Save(SlotKey(slot), record->record(), SaveFile::kDefaultFile); !saved)
        Debug::LogError("セーブデータ書き込みエラー: " + saved.Describe());
}

void GameManager::SaveMono() {
    PlaySE(ESE::SAVE, 1, true);
    SetSnapshotPath(0);
    if (!autoSaveMgr) return;
    if (auto saved = autoSaveMgr->Save(); !saved) Debug::LogError(saved.Describe());
}

// Restores the snapshot of slot 0 if there is one and otherwise takes a first snapshot. Either way
// WaitMain then leads into play.
void GameManager::LordMono() {
    SetSnapshotPath(0);
    if (autoSaveMgr && autoSaveMgr->FileExists()) {
        if (auto restored = autoSaveMgr->Restore(); !restored) Debug::LogError(restored.Describe());
        const int items = GameObject::CountWithTag("ITEM");
        Debug::Log("ItemManager:" + std::to_string(items));
        // More than one object tagged ITEM after the restore is reported as a load error on the
        // label; one or none counts as success.
        if (items > 1) {
            if (UiLORDERROR) UiLORDERROR->text = "LORD ERROR";
            Debug::Log("LORD ERRPOR");
        } else {
            if (UiLORDERROR) UiLORDERROR->text = "";
            Debug::Log("LORD SUCCESS");
        }
    } else if (autoSaveMgr) {
        if (auto saved = autoSaveMgr->Save(); !saved) Debug::LogError(saved.Describe());
        Debug::Log("FIRST SAVE");
    }
    StartCoroutine(WaitMain());
}

// ---------------------------------------------------------------- start-up, title and main

void GameManager::StartUp() {
    // The engine takes one touch at a time, and Awake keeps this object through scene loads.
    CANVAS_LOG->SetActive(false);
    // The start button stays hidden through the intro; CoChromatic shows it at its end.
    UiStartButton->SetActive(false);
    txtBno = GetComponent<Text>();
    buildno = Device::Current().ApplicationVersion();
    audioSource = GetComponent<AudioSource>();
    // Must come after audioSource is set, because the switch stops that source and gives it the
    // title clip.
    SwitchFLG_Title();
    StartCoroutine(CoPlayBGM(0.2f));
    if (Ref<PostProcessLayer> layer = ComponentOf<PostProcessLayer>(GameObject::Find("Main Camera")))
        layer->SetEnabled(true);
    else
        Debug::LogWarning("GameManager: no post-process layer on \"Main Camera\"");
    if (Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>()) volume->SetEnabled(true);
    StartCoroutine(CoChromatic());
    UiCONFIRM->SetActive(false);
    UiSAVESLOT->SetActive(false);
    UiDATETIME->SetActive(false);
    BUIDNO->text = buildno + Device::Current().BuildId();
    ItemManager = GameObject::Find("ItemManager");
    // Slot 0 always matches the template of the build that runs; a failed write is logged and the title
    // still shows (the new game then starts from the template in memory). The disk's flush goes on behind
    // the title's first frame; the game has it on disk before the next frame can take a tap.
    SaveInBackground(0);
    ReadSlotsAhead();
}

Routine GameManager::CoChromatic() {
    Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>();
    if (!volume) {
        Debug::LogError("GameManager.CoChromatic: no post-process volume for the title intro");
        co_return;
    }
    // Only the intensity moves: options that switched the aberration off keep it off.
    volume->chromaticAberration().intensity = 0.1f;
    while (volume && volume->chromaticAberration().intensity < 1.0f) {
        volume->chromaticAberration().intensity += 0.1f;
        co_await Wait(0.03f);
    }
    while (volume && volume->chromaticAberration().intensity > 0.18f) {
        volume->chromaticAberration().intensity -= 0.05f;
        co_await Wait(0.05f);
    }
    UiStartButton->SetActive(true);
}

// The language is settled first, so the slot screen opens with it already chosen. The hub then
// collects the save record before a slot can be picked. A missing hub is logged and the slot
// screen opens all the same.
void GameManager::GoToMain() {
    SetLanguage();
    if (Ref<::CharaManager> hub = ComponentOf<::CharaManager>(GameObject::Find(::CharaManager::kObjectName)))
        hub->SetSoulDatas();
    else
        Debug::LogError("GameManager.GoToMain: no \"CharaManager\" to collect the save record");
    OpenSAVESLOTMAIN();
}

// The way in from the title, and the one that shows the language button. The screen's object is
// made active before Open is called on its component; the two variants below keep the same order
// and differ in SLFLG and in the arguments to Open.
void GameManager::OpenSAVESLOTMAIN() {
    Ref<SaveSlotManager> screen = ComponentOf<SaveSlotManager>(UiSAVESLOT);
    if (!screen) {
        Debug::LogError("GameManager: UiSAVESLOT carries no slot screen");
        return;
    }
    screen->SLFLG = false;
    UiSAVESLOT->SetActive(true);
    screen->UiLANGUAGE_BUTTON->SetActive(true);
    screen->TouchLockSwitch(true);
    screen->Open(true, false, false);
}

void GameManager::OpenSAVESLOT(bool flg, bool ending) {
    Ref<SaveSlotManager> screen = ComponentOf<SaveSlotManager>(UiSAVESLOT);
    if (!screen) {
        Debug::LogError("GameManager: UiSAVESLOT carries no slot screen");
        return;
    }
    screen->SLFLG = flg;
    UiSAVESLOT->SetActive(true);
    screen->UiLANGUAGE_BUTTON->SetActive(false);
    screen->TouchLockSwitch(true);
    screen->Open(false, false, ending);
}

// Leaves the language button as the last opening set it.
void GameManager::OpenSOULSAVESLOT(bool flg) {
    Ref<SaveSlotManager> screen = ComponentOf<SaveSlotManager>(UiSAVESLOT);
    if (!screen) {
        Debug::LogError("GameManager: UiSAVESLOT carries no slot screen");
        return;
    }
    screen->SLFLG = flg;
    UiSAVESLOT->SetActive(true);
    screen->TouchLockSwitch(true);
    screen->Open(false, true, false);
}

// Goes from title to play: input on the title is cut first, then the fade starts, the title dims,
// the menu starts, and the options from the save are applied. The title canvas is switched off
// last, after its light and its content.
Routine GameManager::WaitMain() {
    RECOVERY_MODE = false;
    if (Ref<ButtonManager> hub = ComponentOf<ButtonManager>(GameObject::Find("ButtonManager")))
        hub->DebugChangeCount = 0;
    CharaManager = GameObject::Find(::CharaManager::kObjectName);
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(TitleCanvas)) group->interactable = false;
    UiTOUCHTEXT->SetActive(false);
    if (Ref<FlickeringLight> flicker = ComponentOf<FlickeringLight>(Light)) flicker->SetEnabled(false);

    Ref<::CharaManager> hub = ComponentOf<::CharaManager>(CharaManager);
    Ref<SoulData> current = hub ? hub->GetSoulData() : Ref<SoulData>();
    Ref<MainManager> menu = LongLived::Menu();
    if (!current || !menu) {
        Debug::LogError("GameManager.WaitMain: no save record or main menu to enter play with");
        co_return;
    }
    // A record without ITEM_INIT is treated as a new game. Otherwise the second fade value depends
    // on where the save was made: 1.5 in a dungeon, 0.5 elsewhere.
    if (!current->ITEM_INIT) {
        menu->StartCoroutine(menu->ForceFade(0.2f, 1.5f));
        SwitchFLG_Main(true);  // a new game keeps the title music into the town
        co_await Wait(0.2f);
    } else {
        menu->StartCoroutine(menu->ForceFade(0.2f, current->DUNGEON_FLG ? 1.5f : 0.5f));
        SwitchFLG_Main(false);
    }

    // Ten steps take the alpha from 1.0 to 0.1 and the light's intensity from 10 to 1. The
    // components are looked up again on each pass because they may disappear between waits.
    for (int i = 10; i >= 1; --i) {
        if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(TitleCanvas)) group->alpha = static_cast<float>(i) / 10;
        if (Ref<::Light> glow = ComponentOf<::Light>(Light)) glow->intensity = static_cast<float>(i);
        co_await Wait(0.0001f);
    }
    // Puts the alpha back to full, so the canvas isn't left at the 0.1 of the last step.
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(TitleCanvas)) group->alpha = 1;
    if (Ref<::Light> glow = ComponentOf<::Light>(Light)) glow->SetEnabled(false);
    if (Ref<FlickeringLight> flicker = ComponentOf<FlickeringLight>(Light)) flicker->SetEnabled(false);

    // Checked again because the loop above waited and the menu may have gone since.
    if (menu) menu->StartMain();
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(MainCanvas)) group->interactable = true;
    UiSAVESLOT->SetActive(false);
    UiTitle->SetActive(false);

    // Fetched afresh after the waits, so the options come from the record now in use. Without one,
    // the display and mute settings stay as they are.
    if (SoulData* record = Record()) {
        SwitchPPSA();
        SwitchScroll(record->OP_SCROLL);
        SwitchCRT(record->OP_CRT);
        SwitchLight(record->OP_LIGHT);
        SwitchMute();
    }
    // Places the main canvas above the title; GoToTitle swaps them with 30 for the title and -5
    // for the main canvas.
    if (Ref<Canvas> canvas = ComponentOf<Canvas>(MainCanvas)) canvas->sortingOrder = 0;
    if (Ref<Canvas> canvas = ComponentOf<Canvas>(TitleCanvas)) canvas->sortingOrder = -5;
    TitleCanvas->SetActive(false);
}

// Takes play down and brings the title up in one call; WaitTitle and CoChromatic finish the
// visible part over the next frames. Menu, town and hub are each optional, and a missing one just
// skips its own reset. With end set, the review request follows.
void GameManager::GoToTitle(bool end) {
    Ref<MainManager> menu = LongLived::Menu();
    if (menu) {
        menu->UiTUTORIAL_STEPINFO->SetActive(false);
        menu->DUNGEON_RESUME_FLG = false;
        menu->DUNGEON_CHECK_RESUME_FLG = false;
    }
    // Undoes the extra height that SwitchLight may have taken off the canvas.
    if (Ref<CanvasScaler> scaler = ComponentOf<CanvasScaler>(CANVAS)) scaler->referenceResolution = SCALE;

    BGMAUDIO->Stop();
    MainAudioTime = 0;
    audioSource->SetTime(0);
    audioSource->clip = TitleBGM;

    UiDATETIME->SetActive(false);
    UiStartButton->SetActive(false);
    if (menu) menu->UiMISSION_BUTTON->SetActive(false);

    if (Ref<CityManager> city = LongLived::Town())
        if (Ref<EventManager> panel = ComponentOf<EventManager>(city->EventData)) panel->ReadyFlg = false;
    if (Ref<::CharaManager> hub = ComponentOf<::CharaManager>(GameObject::Find(::CharaManager::kObjectName))) {
        hub->charaDatas.clear();
        hub->Wave = 0;
        hub->WaveALL = 0;
    }
    PlaySE(ESE::SELECT, 1, true);
    if (menu) menu->StartCoroutine(menu->GoTitle());

    SwitchFLG_Title();
    PlayBGM(false);
    // Its first step runs now; the light and flicker set below come after it.
    StartCoroutine(WaitTitle());
    // Puts the new-game values of slot 0 back into the record, so nothing from the finished
    // session carries over into the next one.
    Load(0, true);
    ReadSlotsAhead();

    TitleCanvas->SetActive(true);
    // The light starts at 100 for the rest of this call; the later steps of WaitTitle then set it
    // to between 1 and 19.
    if (Ref<::Light> glow = ComponentOf<::Light>(Light)) {
        glow->SetEnabled(true);
        glow->intensity = 100;
    }
    if (Ref<FlickeringLight> flicker = ComponentOf<FlickeringLight>(Light)) flicker->SetEnabled(true);

    if (Ref<Canvas> canvas = ComponentOf<Canvas>(TitleCanvas)) canvas->sortingOrder = 30;
    if (Ref<Canvas> canvas = ComponentOf<Canvas>(MainCanvas)) canvas->sortingOrder = -5;
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(MainCanvas)) group->interactable = false;
    if (menu && menu->CanvasButton) menu->CanvasButton->overrideSorting = false;
    UiTitle->SetActive(true);

    if (Ref<PostProcessLayer> layer = ComponentOf<PostProcessLayer>(MAINCAMERA)) layer->SetEnabled(true);
    if (Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>()) volume->SetEnabled(true);
    StartCoroutine(CoChromatic());

    if (end) Review();
    // The back key on the title quits at once.
    if (Ref<::BackManager> stack = ComponentOf<::BackManager>(BackManager)) stack->SetClear();
}

// Twenty steps. The alpha reaches 1 at step 10 and is capped there, while the light keeps rising
// to 19: step 5 gives alpha 0.5 and intensity 5, step 15 gives 1 and 15. The canvas takes input
// only after the loop, so the title can't be used while it fades in.
Routine GameManager::WaitTitle() {
    if (Ref<FlickeringLight> flicker = ComponentOf<FlickeringLight>(Light)) flicker->SetEnabled(false);
    for (int i = 0; i < 20; ++i) {
        if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(TitleCanvas))
            group->alpha = std::min(static_cast<float>(i) / 10, 1.0f);
        if (Ref<::Light> glow = ComponentOf<::Light>(Light)) glow->intensity = static_cast<float>(i);
        co_await Wait(0.00005f);
    }
    UiTOUCHTEXT->SetActive(true);
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(TitleCanvas)) group->interactable = true;
}

void GameManager::Review() {
    switch (Device::Current().platform()) {
        case PlatformKind::IPhone:
            break;
        case PlatformKind::Android:
            StartCoroutine(CoReview());
            break;
        case PlatformKind::Desktop:
            Debug::Log("Review Call");
            break;
    }
}

// A failed step ends the flow without a message, as nothing in the game depends on its outcome.
Routine GameManager::CoReview() {
    // The device's flow answers each step before it returns.
    if (!Device::Current().RequestReviewFlow().ok) co_return;
    if (!Device::Current().LaunchReviewFlow().ok) co_return;
    co_await NextFrame();
}

// ---------------------------------------------------------------- language

std::string GameManager::StoredLanguage() const {
    if (!saveFile || !saveFile->Occupied(kLanguageFile)) return {};
    std::string name;
    // The file is outside input: anything but a text under the key is logged and counts as no language stored.
    if (auto loaded = saveFile->Load(kLanguageKey, name, kLanguageFile); !loaded) {
        Debug::LogError("言語ファイル読み込みエラー: " + loaded.Describe());
        return {};
    }
    return name;
}

// Chooses the locale in this order: the stored name, or the device's language when nothing is
// stored. LANG is then taken from the locale really selected, not from the stored name, so the
// value that SaveLanguage writes later matches what is shown.
void GameManager::SetLanguage() {
    LocalizationSettings& loc = LocalizationSettings::Instance();
    const std::string stored = StoredLanguage();
    if (stored.empty()) {
        loc.SelectLocale(LanguageTable::PositionFor(Device::Current().systemLanguage()));
    } else if (int at = loc.IndexOfName(stored); at >= 0) {
        loc.SelectLocale(at);
    }  // a name none of the locales has leaves the selection as it was

    const Locale* selected = loc.SelectedLocale();
    const LanguageRow& row = LanguageTable::RowOfLocaleName(selected ? std::string_view(selected->name) : "");
    LANG = row.LANG;
    Ref<ConfirmManager> dialog = ComponentOf<ConfirmManager>(UiCONFIRM);
    if (dialog) {
        if (dialog->UiLANGUAGE_TEXT) dialog->UiLANGUAGE_TEXT->text = std::string(row.code);
        // Called before the one radio is marked, so the mark set next isn't undone. The row holds
        // a pointer to the dialog's member, which picks the radio without a switch over the
        // languages.
        dialog->LanguageSwitchOff();
        if (const Ref<GameObject>& radio = (*dialog).*row.radio)
            if (auto image = radio->GetComponent<Image>()) image->sprite = dialog->RadioCheckImage;
    } else {
        Debug::LogWarning("GameManager.SetLanguage: no language dialog on UiCONFIRM to mark");
    }
    AddRefleshText();
}

// The immediate write that goes with Save; SaveInBackground queues the same name under the same
// key and file instead.
void GameManager::SaveLanguage() {
    if (!saveFile) {
        Debug::LogError("言語ファイル書き込みエラー: no save folder");
        return;
    }
    const std::string name(LanguageTable::SaveName(LANG));
    if (auto saved = saveFile->Save(kLanguageKey, name, kLanguageFile); !saved)
        Debug::LogError("言語ファイル書き込みエラー: " + saved.Describe());
}

void GameManager::SetRefleshText() { AddRefleshText(); }

void GameManager::SetRefleshText(Ref<GameObject> obj) { AddRefleshText(std::move(obj)); }

void GameManager::AddRefleshText() { TextReflesh::AttachAll(); }

// An empty reference does nothing here; the overload without an argument covers all texts.
void GameManager::AddRefleshText(Ref<GameObject> obj) {
    if (obj) TextReflesh::AttachUnder(*obj);
}

void GameManager::DeleteRefleshText() { TextReflesh::DeleteAll(); }

// ---------------------------------------------------------------- the object

Ref<GameObject> MakeGameManager(std::shared_ptr<SaveFile> store) {
    // A rectangle at the root, so the build label can sit on the shell's own object.
    ObjectBuilder root = ObjectBuilder::With<RectTransform>(GameManager::kObjectName);
    auto main = root.Add<AudioSource>();
    main->loop = true;
    auto volume = root.Add<PostProcessVolume>();
    auto label = root.Add<Text>();
    auto gm = root.Add<GameManager>();

    gm->audioSource = main;
    gm->txtBno = label;
    gm->SEAUDIO = root.Child("SEAUDIO").Add<AudioSource>();
    auto sub = root.Child("BGMAUDIO").Add<AudioSource>();
    sub->loop = true;
    gm->BGMAUDIO = sub;
    // The slider has to exist before the authored values are read: its queued write skips a
    // missing slider, and the authored volume would be lost.
    gm->AudioVolume = root.Child<RectTransform>("AudioVolume").Add<Slider>();
    (void)volume;

    constexpr const char* kAuthoredValues = "shell/GameManager";
    // A missing document and a broken one both end in the error below, and the broken one also
    // logs its details. Either way the object is still built, with the field values it already
    // had.
    auto doc = Resources::LoadJson(kAuthoredValues);
    auto broken = doc ? gm->ReadAuthoredValues(*doc, Resources::FileOf(kAuthoredValues)) : std::nullopt;
    if (broken) Debug::LogError("Asset " + broken->Describe());
    if (!doc || broken)
        Debug::LogError("GameManager: the authored values (assets/shell/GameManager.json) can't be loaded");

    if (auto words = Resources::Load<WordTables>(WordTables::kPath))
        gm->ApplyWordTables(*words);
    else
        Debug::LogError("GameManager: the word tables (assets/shell/WordTables.json) can't be loaded");

    // The item screens' shared pictures: the arts book, the union pictures by element, the money mark.
    const std::pair<std::shared_ptr<Sprite>*, const char*> pictures[] = {
        {&gm->IMG_BOOK, "ui/IMG_BOOK"},
        {&gm->IMG_YEN, "ui/IMG_YEN"},
        {&gm->UNIONICON_NO, "ui/UNIONICON_NO"},
        {&gm->UNIONICON_HEAT, "ui/UNIONICON_HEAT"},
        {&gm->UNIONICON_ICE, "ui/UNIONICON_ICE"},
        {&gm->UNIONICON_VOLT, "ui/UNIONICON_VOLT"},
        {&gm->UNIONICON_GALE, "ui/UNIONICON_GALE"},
        {&gm->UNIONICON_ROCK, "ui/UNIONICON_ROCK"},
        {&gm->UNIONICON_HEAL, "ui/UNIONICON_HEAL"},
        {&gm->UNIONICON_ALTANATE, "ui/UNIONICON_ALTANATE"},
    };
    // Fills just the empty fields; a picture that is already set is kept.
    for (const auto& [field, path] : pictures)
        if (!*field) *field = Sprite::Load(path);

    // The store must be in place first, as the snapshot manager is built on it. With no store both
    // stay empty: SetSnapshotPath then does nothing, and Save and Load log an error and return
    // false.
    gm->saveFile = std::move(store);
    if (gm->saveFile) gm->autoSaveMgr = std::make_shared<SceneSnapshot>(*gm->saveFile);
    return root.object();
}
