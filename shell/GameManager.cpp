#include "shell/GameManager.h"

#include <algorithm>
#include <cmath>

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
#include "items/ItemManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/FlickeringLight.h"
#include "shell/records/GameManagerAsset.h"
#include "shell/LanguageTable.h"
#include "shell/TextReflesh.h"
#include "shell/VibrationMng.h"
#include "shell/WordLookup.h"
#include "shell/records/WordTables.h"
#include "world/Background.h"
#include "world/CityManager.h"
#include "world/EventManager.h"

void GameManager::Awake() { DontDestroyOnLoad(Ref<GameObject>(gameObject())); }

namespace {
AudioClipPtr ClipNamed(const std::string& name, bool music) {
    if (name.empty()) return nullptr;
    return AudioClip::Load(name, music);
}
}  // namespace

void GameManager::ApplyAsset(const GameManagerAsset& a) {
    DAY_COLOR_FRONT = a.DAY_COLOR_FRONT;
    DAY_COLOR_MID = a.DAY_COLOR_MID;
    DAY_COLOR_BACK = a.DAY_COLOR_BACK;
    DAY_COLOR_FAR = a.DAY_COLOR_FAR;
    DAY_COLOR_SKY = a.DAY_COLOR_SKY;
    EVNING_COLOR_FRONT = a.EVNING_COLOR_FRONT;
    EVNING_COLOR_MID = a.EVNING_COLOR_MID;
    EVNING_COLOR_BACK = a.EVNING_COLOR_BACK;
    EVNING_COLOR_FAR = a.EVNING_COLOR_FAR;
    EVNING_COLOR_SKY = a.EVNING_COLOR_SKY;
    NIGHT_COLOR_FRONT = a.NIGHT_COLOR_FRONT;
    NIGHT_COLOR_MID = a.NIGHT_COLOR_MID;
    NIGHT_COLOR_BACK = a.NIGHT_COLOR_BACK;
    NIGHT_COLOR_FAR = a.NIGHT_COLOR_FAR;
    NIGHT_COLOR_SKY = a.NIGHT_COLOR_SKY;
    MIDNIGHT_COLOR_FRONT = a.MIDNIGHT_COLOR_FRONT;
    MIDNIGHT_COLOR_MID = a.MIDNIGHT_COLOR_MID;
    MIDNIGHT_COLOR_BACK = a.MIDNIGHT_COLOR_BACK;
    MIDNIGHT_COLOR_FAR = a.MIDNIGHT_COLOR_FAR;
    MIDNIGHT_COLOR_SKY = a.MIDNIGHT_COLOR_SKY;
    EMORNING_COLOR_FRONT = a.EMORNING_COLOR_FRONT;
    EMORNING_COLOR_MID = a.EMORNING_COLOR_MID;
    EMORNING_COLOR_BACK = a.EMORNING_COLOR_BACK;
    EMORNING_COLOR_FAR = a.EMORNING_COLOR_FAR;
    EMORNING_COLOR_SKY = a.EMORNING_COLOR_SKY;

    SelectSE = ClipNamed(a.SelectSE, false);
    decisionSE_A = ClipNamed(a.decisionSE_A, false);
    Enhance_Success = ClipNamed(a.Enhance_Success, false);
    cancelSE_A = ClipNamed(a.cancelSE_A, false);
    SaveSE = ClipNamed(a.SaveSE, false);
    LordSE = ClipNamed(a.LordSE, false);
    GetRewardSE = ClipNamed(a.GetRewardSE, false);
    CountUpSE = ClipNamed(a.CountUpSE, false);
    SkillLvUpSE = ClipNamed(a.SkillLvUpSE, false);
    TALK_H = ClipNamed(a.TALK_H, false);
    TALK_L = ClipNamed(a.TALK_L, false);
    DATA = ClipNamed(a.DATA, false);
    VENDING = ClipNamed(a.VENDING, false);
    PURCHASE = ClipNamed(a.PURCHASE, false);
    SoulPanelselect = ClipNamed(a.SoulPanelselect, false);
    EscapeSE = ClipNamed(a.EscapeSE, false);
    NEWBONUS = ClipNamed(a.NEWBONUS, false);
    DUSTSE = ClipNamed(a.DUSTSE, false);
    SWITCH_ANALOGSE = ClipNamed(a.SWITCH_ANALOGSE, false);
    SWITCH_DEGITALSE = ClipNamed(a.SWITCH_DEGITALSE, false);
    INFO_SE = ClipNamed(a.INFO_SE, false);
    GET_SE = ClipNamed(a.GET_SE, false);
    SUBMISSION_START_SE = ClipNamed(a.SUBMISSION_START_SE, false);
    SUBMISSION_END_SE = ClipNamed(a.SUBMISSION_END_SE, false);
    SGATE_SE = ClipNamed(a.SGATE_SE, false);

    TitleBGM = ClipNamed(a.TitleBGM, true);
    MainBGM = ClipNamed(a.MainBGM, true);
    EventBGM = ClipNamed(a.EventBGM, true);
    BGM_BATTLE_NORMAL = ClipNamed(a.BGM_BATTLE_NORMAL, true);
    BGM_BATTLE_LASTWAVE = ClipNamed(a.BGM_BATTLE_LASTWAVE, true);
    BGM_BATTLE_GATE = ClipNamed(a.BGM_BATTLE_GATE, true);
    BGM_BATTLE_SGATE = ClipNamed(a.BGM_BATTLE_SGATE, true);
    BGM_BATTLE_BOSS = ClipNamed(a.BGM_BATTLE_BOSS, true);
    BGM_BATTLE_LAST = ClipNamed(a.BGM_BATTLE_LAST, true);
    BGM_EVENT = ClipNamed(a.BGM_EVENT, true);
    BGM_EVENT_A = ClipNamed(a.BGM_EVENT_A, true);
    BGM_EVENT_B = ClipNamed(a.BGM_EVENT_B, true);
    BGM_EVENT_C = ClipNamed(a.BGM_EVENT_C, true);
    BGM_EVENT_D = ClipNamed(a.BGM_EVENT_D, true);
    BGM_YAKUMO = ClipNamed(a.BGM_YAKUMO, true);
    BGM_ENDING = ClipNamed(a.BGM_ENDING, true);
    BGM_WIN = ClipNamed(a.BGM_WIN, true);
    BGM_LOSE = ClipNamed(a.BGM_LOSE, true);

    SELECTSLOT = a.SELECTSLOT;
    DEBUG_MODE = a.DEBUG_MODE;
    PRESSMODE = a.PRESSMODE;
    if (AudioVolume) AudioVolume->SetValueWithoutNotify(a.AudioVolume);
}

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
    TITLE_FLG = true;
    MAIN_FLG = false;
    BATTLE_FLG = false;
    STORY_FLG = false;
    audioSource->Stop();
    audioSource->clip = TitleBGM;
}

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
    if (current != town) {
        audioSource->Stop();
        audioSource->clip = MainBGM;
        PlayBGM(false);
    }
}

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
    if (!record->OP_PPSA) {
        volume->SetEnabled(false);
    } else {
        volume->SetEnabled(true);
        // The aberration belongs to the title intro only.
        volume->chromaticAberration().active = false;
    }
}

void GameManager::SwitchScroll(bool flg) {
    Ref<Background> scroll = BGSCROLL ? BGSCROLL->GetComponent<Background>() : Ref<Background>();
    if (!scroll) {
        Debug::LogWarning("GameManager: no scrolling backdrop on BGSCROLL");
        return;
    }
    scroll->SetEnabled(flg);
}

void GameManager::SwitchCRT(bool flg) {
    Ref<OldTVFilter> filter = MAINCAMERA ? MAINCAMERA->GetComponent<OldTVFilter>() : Ref<OldTVFilter>();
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
    scaler->referenceResolution = Vector2(SCALE.x, SCALE.y - GetScaleY());
}

float GameManager::ScaleYFor(int EXP) {
    switch (EXP) {
        case -6: return -160;
        case -5: return -100;
        case -4: return -60;
        case -3: return -20;
        case -2: return 0;
        case -1: return 20;
        case 0: return 40;
        case 1: return 60;
        case 2: return 80;
        case 3: return 100;
        case 4: return 120;
        default: return 80;
    }
}

float GameManager::GetScaleY() {
    SoulData* record = Record();
    return ScaleYFor(record ? record->EXP : 2);
}

void GameManager::SwitchMute() {
    if (!MUTEFLG) return;
    audioSource->volume = 0;
    BGMAUDIO->volume = 0;
}

void GameManager::SwitchWall(bool flg) { UiTOUCHWALL->SetActive(flg); }

// ---------------------------------------------------------------- save slots

void GameManager::SetSnapshotPath(int slot) {
    if (autoSaveMgr) autoSaveMgr->path = "sc" + std::to_string(slot);
}

bool GameManager::Save(int slot) {
    SoulData* record = Record();
    if (!record || !saveFile) {
        Debug::LogError("セーブデータ書き込みエラー: slot " + std::to_string(slot) + " has no record or save folder");
        return false;
    }
    SetSnapshotPath(slot);
    const std::string key = SlotKey(slot);
    if (auto err = saveFile->Save(key, record->record(), key)) {
        Debug::LogError("セーブデータ書き込みエラー: " + err->Describe());
        return false;
    }
    if (slot >= 1 && slot <= 3) SaveLanguage();
    return true;
}

bool GameManager::LoadSlotFile(int slot, SoulData& record) {
    const std::string key = SlotKey(slot);
    if (!saveFile->FileExists(key)) return false;
    OrderedJson doc;
    if (auto err = saveFile->ReadDocument(key, doc)) {
        Debug::LogError("セーブデータ読み込みエラー: " + err->Describe());
        return false;
    }
    auto it = doc.find(key);
    if (it == doc.end()) return false;  // deleted or never saved
    auto errors = ReadSoulData(*it, record.record(), saveFile->PathOf(key));
    if (!errors.empty()) {
        for (const auto& e : errors) Debug::LogError("セーブデータ読み込みエラー: " + e.Describe());
        return false;
    }
    return true;
}

void GameManager::Load(int slot, bool empty) {
    SoulData* record = Record();
    if (!record || !saveFile) {
        Debug::LogError("セーブデータ読み込みエラー: slot " + std::to_string(slot) + " has no record or save folder");
        return;
    }
    if (!empty && LoadSlotFile(slot, *record)) return;
    if (!LoadSlotFile(0, *record)) Debug::LogError("セーブデータ読み込みエラー: the new-game slot 0 can't be loaded");
}

void GameManager::Delete(int slot) {
    if (!saveFile) return;
    const std::string key = SlotKey(slot);
    if (auto err = saveFile->DeleteKey(key, key)) Debug::LogError("セーブデータ削除エラー: " + err->Describe());
    // The slot screen comes later; its panel is emptied there.
    Debug::Log("GameManager.Delete: no slot screen to clear slot " + std::to_string(slot) + " yet");
}

Routine GameManager::CoSave(int slot) {
    co_await NextFrame();
    SetSnapshotPath(slot);
    SoulData* record = Record();
    if (!record || !saveFile) co_return;
    if (auto err = saveFile->Save(SlotKey(slot), record->record(), SaveFile::kDefaultFile))
        Debug::LogError("セーブデータ書き込みエラー: " + err->Describe());
}

void GameManager::SaveMono() {
    PlaySE(ESE::SAVE, 1, true);
    SetSnapshotPath(0);
    if (!autoSaveMgr) return;
    if (auto err = autoSaveMgr->Save()) Debug::LogError(err->Describe());
}

void GameManager::LordMono() {
    SetSnapshotPath(0);
    if (autoSaveMgr && autoSaveMgr->FileExists()) {
        if (auto err = autoSaveMgr->Restore()) Debug::LogError(err->Describe());
        const int items = GameObject::CountWithTag("ITEM");
        Debug::Log("ItemManager:" + std::to_string(items));
        if (items > 1) {
            if (UiLORDERROR) UiLORDERROR->text = "LORD ERROR";
            Debug::Log("LORD ERRPOR");
        } else {
            if (UiLORDERROR) UiLORDERROR->text = "";
            Debug::Log("LORD SUCCESS");
        }
    } else if (autoSaveMgr) {
        if (auto err = autoSaveMgr->Save()) Debug::LogError(err->Describe());
        Debug::Log("FIRST SAVE");
    }
    StartCoroutine(WaitMain());
}

// ---------------------------------------------------------------- start-up, title and main

namespace {
template <class T>
Ref<T> On(const Ref<GameObject>& go) {
    return go ? go->GetComponent<T>() : Ref<T>();
}

template <class T>
Ref<T> Named(const char* name) {
    return On<T>(GameObject::Find(name));
}
}  // namespace

void GameManager::StartUp() {
    // The engine takes one touch at a time, and Awake keeps this object through scene loads.
    CANVAS_LOG->SetActive(false);
    UiStartButton->SetActive(false);
    txtBno = GetComponent<Text>();
    buildno = Device::Current().ApplicationVersion();
    audioSource = GetComponent<AudioSource>();
    SwitchFLG_Title();
    StartCoroutine(CoPlayBGM(0.2f));
    if (Ref<PostProcessLayer> layer = Named<PostProcessLayer>("Main Camera"))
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
    // Slot 0 always matches the template of the build that runs.
    Save(0);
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

void GameManager::GoToMain() {
    SetLanguage();
    if (Ref<::CharaManager> hub = Named<::CharaManager>(::CharaManager::kObjectName))
        hub->SetSoulDatas();
    else
        Debug::LogError("GameManager.GoToMain: no \"CharaManager\" to collect the save record");
    OpenSAVESLOTMAIN();
}

void GameManager::OpenSAVESLOTMAIN() {
    Ref<SaveSlotManager> screen = On<SaveSlotManager>(UiSAVESLOT);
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
    Ref<SaveSlotManager> screen = On<SaveSlotManager>(UiSAVESLOT);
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

void GameManager::OpenSOULSAVESLOT(bool flg) {
    Ref<SaveSlotManager> screen = On<SaveSlotManager>(UiSAVESLOT);
    if (!screen) {
        Debug::LogError("GameManager: UiSAVESLOT carries no slot screen");
        return;
    }
    screen->SLFLG = flg;
    UiSAVESLOT->SetActive(true);
    screen->TouchLockSwitch(true);
    screen->Open(false, true, false);
}

Routine GameManager::WaitMain() {
    RECOVERY_MODE = false;
    if (Ref<ButtonManager> hub = Named<ButtonManager>("ButtonManager")) hub->DebugChangeCount = 0;
    CharaManager = GameObject::Find(::CharaManager::kObjectName);
    if (Ref<CanvasGroup> group = On<CanvasGroup>(TitleCanvas)) group->interactable = false;
    UiTOUCHTEXT->SetActive(false);
    if (Ref<FlickeringLight> flicker = On<FlickeringLight>(Light)) flicker->SetEnabled(false);

    Ref<::CharaManager> hub = On<::CharaManager>(CharaManager);
    Ref<SoulData> current = hub ? hub->GetSoulData() : Ref<SoulData>();
    Ref<MainManager> menu = Named<MainManager>("MainManager");
    if (!current || !menu) {
        Debug::LogError("GameManager.WaitMain: no save record or main menu to enter play with");
        co_return;
    }
    if (!current->ITEM_INIT) {
        menu->StartCoroutine(menu->ForceFade(0.2f, 1.5f));
        SwitchFLG_Main(true);  // a new game keeps the title music into the town
        co_await Wait(0.2f);
    } else {
        menu->StartCoroutine(menu->ForceFade(0.2f, current->DUNGEON_FLG ? 1.5f : 0.5f));
        SwitchFLG_Main(false);
    }

    for (int i = 10; i >= 1; --i) {
        if (Ref<CanvasGroup> group = On<CanvasGroup>(TitleCanvas)) group->alpha = static_cast<float>(i) / 10;
        if (Ref<::Light> glow = On<::Light>(Light)) glow->intensity = static_cast<float>(i);
        co_await Wait(0.0001f);
    }
    if (Ref<CanvasGroup> group = On<CanvasGroup>(TitleCanvas)) group->alpha = 1;
    if (Ref<::Light> glow = On<::Light>(Light)) glow->SetEnabled(false);
    if (Ref<FlickeringLight> flicker = On<FlickeringLight>(Light)) flicker->SetEnabled(false);

    if (menu) menu->StartMain();
    if (Ref<CanvasGroup> group = On<CanvasGroup>(MainCanvas)) group->interactable = true;
    UiSAVESLOT->SetActive(false);
    UiTitle->SetActive(false);

    if (SoulData* record = Record()) {
        SwitchPPSA();
        SwitchScroll(record->OP_SCROLL);
        SwitchCRT(record->OP_CRT);
        SwitchLight(record->OP_LIGHT);
        SwitchMute();
    }
    if (Ref<Canvas> canvas = On<Canvas>(MainCanvas)) canvas->sortingOrder = 0;
    if (Ref<Canvas> canvas = On<Canvas>(TitleCanvas)) canvas->sortingOrder = -5;
    TitleCanvas->SetActive(false);
}

void GameManager::GoToTitle(bool end) {
    Ref<MainManager> menu = Named<MainManager>("MainManager");
    if (menu) {
        menu->UiTUTORIAL_STEPINFO->SetActive(false);
        menu->DUNGEON_RESUME_FLG = false;
        menu->DUNGEON_CHECK_RESUME_FLG = false;
    }
    if (Ref<CanvasScaler> scaler = On<CanvasScaler>(CANVAS)) scaler->referenceResolution = SCALE;

    BGMAUDIO->Stop();
    MainAudioTime = 0;
    audioSource->SetTime(0);
    audioSource->clip = TitleBGM;

    UiDATETIME->SetActive(false);
    UiStartButton->SetActive(false);
    if (menu) menu->UiMISSION_BUTTON->SetActive(false);

    if (Ref<CityManager> city = Named<CityManager>("CityManager"))
        if (Ref<EventManager> panel = On<EventManager>(city->EventData)) panel->ReadyFlg = false;
    if (Ref<::CharaManager> hub = Named<::CharaManager>(::CharaManager::kObjectName)) {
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
    Load(0, true);

    TitleCanvas->SetActive(true);
    if (Ref<::Light> glow = On<::Light>(Light)) {
        glow->SetEnabled(true);
        glow->intensity = 100;
    }
    if (Ref<FlickeringLight> flicker = On<FlickeringLight>(Light)) flicker->SetEnabled(true);

    if (Ref<Canvas> canvas = On<Canvas>(TitleCanvas)) canvas->sortingOrder = 30;
    if (Ref<Canvas> canvas = On<Canvas>(MainCanvas)) canvas->sortingOrder = -5;
    if (Ref<CanvasGroup> group = On<CanvasGroup>(MainCanvas)) group->interactable = false;
    if (menu && menu->CanvasButton) menu->CanvasButton->overrideSorting = false;
    UiTitle->SetActive(true);

    if (Ref<PostProcessLayer> layer = On<PostProcessLayer>(MAINCAMERA)) layer->SetEnabled(true);
    if (Ref<PostProcessVolume> volume = GetComponent<PostProcessVolume>()) volume->SetEnabled(true);
    StartCoroutine(CoChromatic());

    if (end) Review();
    // The back key on the title quits at once.
    if (Ref<::BackManager> stack = On<::BackManager>(BackManager)) stack->SetClear();
}

Routine GameManager::WaitTitle() {
    if (Ref<FlickeringLight> flicker = On<FlickeringLight>(Light)) flicker->SetEnabled(false);
    for (int i = 0; i < 20; ++i) {
        if (Ref<CanvasGroup> group = On<CanvasGroup>(TitleCanvas))
            group->alpha = std::min(static_cast<float>(i) / 10, 1.0f);
        if (Ref<::Light> glow = On<::Light>(Light)) glow->intensity = static_cast<float>(i);
        co_await Wait(0.00005f);
    }
    UiTOUCHTEXT->SetActive(true);
    if (Ref<CanvasGroup> group = On<CanvasGroup>(TitleCanvas)) group->interactable = true;
}

void GameManager::Review() {
    switch (Device::Current().platform()) {
        case PlatformKind::IPhone: break;
        case PlatformKind::Android: StartCoroutine(CoReview()); break;
        case PlatformKind::Desktop: Debug::Log("Review Call"); break;
    }
}

Routine GameManager::CoReview() {
    // The device's flow answers each step before it returns.
    if (!Device::Current().RequestReviewFlow().ok) co_return;
    if (!Device::Current().LaunchReviewFlow().ok) co_return;
    co_await NextFrame();
}

// ---------------------------------------------------------------- effects

float GameManager::GetVolume(float vol) const { return Silenced() ? 0 : vol; }

AudioClipPtr GameManager::ClipOf(ESE eSE) const {
    switch (eSE) {
        case ESE::SELECT: return SelectSE;
        case ESE::OK: return decisionSE_A;
        case ESE::CANCEL: return cancelSE_A;
        case ESE::SUCCESS: return Enhance_Success;
        case ESE::SAVE: return SaveSE;
        case ESE::LORD: return LordSE;
        case ESE::ALERT: return cancelSE_A;
        case ESE::REWARD: return GetRewardSE;
        case ESE::COUNTUP: return CountUpSE;
        case ESE::SKILLLVUP: return SkillLvUpSE;
        case ESE::TALK_LOW: return TALK_L;
        case ESE::TALK_HIGH: return TALK_H;
        case ESE::DATA: return DATA;
        case ESE::VENDING: return VENDING;
        case ESE::PURCHASE: return PURCHASE;
        case ESE::ESCAPE: return EscapeSE;
        case ESE::NEWBONUS: return NEWBONUS;
        case ESE::DUST: return DUSTSE;
        case ESE::SWITCH_A: return SWITCH_ANALOGSE;
        case ESE::SWITCH_D: return SWITCH_DEGITALSE;
        case ESE::GET: return GET_SE;
        case ESE::INFO: return INFO_SE;
        case ESE::SUBM_START: return SUBMISSION_START_SE;
        case ESE::SUBM_END: return SUBMISSION_END_SE;
        case ESE::SGATE: return SGATE_SE;
    }
    return SelectSE;
}

void GameManager::PlaySE(ESE eSE, float vol, bool vibe) {
    if (vibe) {
        switch (eSE) {
            case ESE::SELECT: VibeSelect(); break;
            case ESE::CANCEL:
            case ESE::ALERT: VibeCancel(); break;
            case ESE::LORD:
            case ESE::COUNTUP:
            case ESE::SKILLLVUP:
            case ESE::TALK_LOW:
            case ESE::TALK_HIGH:
            case ESE::DATA:
            case ESE::ESCAPE:
            case ESE::NEWBONUS: break;
            default:
                if (EnumIsValid(eSE)) VibeSuccess();
                break;
        }
    }
    SEAUDIO->PlayOneShot(ClipOf(eSE), GetVolume(vol));
}

void GameManager::OK_SE() {
    VibeSuccess();
    audioSource->PlayOneShot(decisionSE_A, GetVolume(1));
}

void GameManager::CANCEL_SE() {
    VibeCancel();
    audioSource->PlayOneShot(cancelSE_A, GetVolume(1));
}

void GameManager::PlaySELECT_SE() {
    VibeSelect();
    audioSource->PlayOneShot(SelectSE, GetVolume(1));
}

void GameManager::PlayEnhanceSuccess_SE() { audioSource->PlayOneShot(Enhance_Success, GetVolume(1)); }

// ---------------------------------------------------------------- vibration

void GameManager::VibeSelect() {
    SoulData* record = Record();
    if (record && record->VIBE && Device::Current().SupportsVibration()) StartCoroutine(CoVibe());
}

void GameManager::VibeSuccess() { VibeSelect(); }

void GameManager::VibeCancel() { VibeSelect(); }

Routine GameManager::CoVibe() {
    if (vibeflg) co_return;  // one buzz at a time: the request is dropped
    vibeflg = true;
    VibrationMng::ShortVibration();
    co_await Wait(0.05f);
    vibeflg = false;
}

// ---------------------------------------------------------------- music

float GameManager::BgmVolumeFor(ESOUND sound) {
    switch (sound) {
        case ESOUND::MIN: return 0.3f;
        case ESOUND::MID: return 0.7f;
        case ESOUND::MAX: return 1.0f;
    }
    return 0;
}

float GameManager::GetBgmVolume() {
    SoulData* record = Record();
    return record ? BgmVolumeFor(record->SOUND) : 0;
}

void GameManager::SetVolume() {
    if (AUDIOFLG)
        BGMAUDIO->volume = GetBgmVolume();
    else
        audioSource->volume = GetBgmVolume();
}

void GameManager::PlayBGM(bool dungeonload_flg) {
    if (!ENDINGFLG) {
        AUDIOFLG = false;
        if (dungeonload_flg)
            StartCoroutine(CoSetVolume(1));
        else
            SetVolume();
        audioSource->Play();
    }
    SwitchMute();
}

Routine GameManager::CoPlayBGM(float wait) {
    co_await Wait(wait);
    PlayBGM(false);
}

void GameManager::PlayTitleBGM() { StartCoroutine(CoPlayBGM(0.2f)); }

Routine GameManager::CoSetVolume(float wait) {
    audioSource->volume = 0;
    co_await Wait(wait);
    // The player's music level, not the slider's authored value: a dungeon load must not ignore the option.
    audioSource->volume = GetBgmVolume();
    SwitchMute();
}

void GameManager::SetMute() {
    AudioVolume->SetValue(0);
    audioSource->volume = AudioVolume->value();
}

void GameManager::StopBGM() { audioSource->Stop(); }

AudioClipPtr GameManager::ClipOf(EBGM eBGM) const {
    switch (eBGM) {
        case EBGM::BATTLE_NORMAL: return BGM_BATTLE_NORMAL;
        case EBGM::BATTLE_LASTWAVE: return BGM_BATTLE_LASTWAVE;
        case EBGM::BATTLE_BOSS: return BGM_BATTLE_BOSS;
        case EBGM::BATTLE_LAST: return BGM_BATTLE_LAST;
        case EBGM::EVENT: return BGM_EVENT;
        case EBGM::EVENT_A: return BGM_EVENT_A;
        case EBGM::EVENT_B: return BGM_EVENT_B;
        case EBGM::EVENT_C: return BGM_EVENT_C;
        case EBGM::EVENT_D: return BGM_EVENT_D;
        case EBGM::YAKUMO: return BGM_YAKUMO;
        case EBGM::ENDING: return BGM_ENDING;
        case EBGM::WIN: return BGM_WIN;
        case EBGM::LOSE: return BGM_LOSE;
        case EBGM::BATTLE_GATE: return BGM_BATTLE_GATE;
        case EBGM::BATTLE_SGATE: return BGM_BATTLE_SGATE;
    }
    return nullptr;
}

void GameManager::PlaySubBgm(EBGM eBGM, float /*volume*/, bool mainstop, AudioClipPtr AC) {
    AudioClipPtr clip;
    if (AC) {
        clip = std::move(AC);
        MainAudioTime = audioSource->time();
    } else {
        clip = ClipOf(eBGM);
        // These follow a track that already stored the main position (or never return to it).
        if (eBGM != EBGM::BATTLE_LASTWAVE && eBGM != EBGM::ENDING && eBGM != EBGM::WIN && eBGM != EBGM::LOSE)
            MainAudioTime = audioSource->time();
    }
    if (mainstop) audioSource->Stop();
    BGMAUDIO->Stop();

    const int n = static_cast<int>(eBGM);
    if (eBGM == EBGM::WIN || eBGM == EBGM::LOSE) {
        BGMAUDIO->PlayOneShot(clip, Silenced() ? 0 : 0.7f);
    } else if ((n >= 0 && n <= 10) || n == 13 || n == 14) {
        BGMAUDIO->clip = clip;
        BGMAUDIO->volume = GetBgmVolume();
        BGMAUDIO->Play();
    }
    AUDIOFLG = true;
    SwitchMute();
}

Routine GameManager::ReplayMainBGM() {
    for (int i = 0; i < 10; ++i) {
        co_await Wait(0.1f);
        BGMAUDIO->volume -= 0.1f;
    }
    BGMAUDIO->volume = 0;
    BGMAUDIO->Stop();
    audioSource->volume = 0;
    audioSource->SetTime(MainAudioTime);
    if (AudioText) AudioText->text = audioSource->clip ? audioSource->clip->name() : std::string();
    AUDIOFLG = false;
    audioSource->Play();

    const float v = GetBgmVolume();
    if (MUTEFLG) {
        audioSource->volume = v;
        SwitchMute();
        co_return;
    }
    const int steps = static_cast<int>(std::lround(v * 10));
    for (int i = 0; i < steps; ++i) {
        co_await Wait(0.025f);
        audioSource->volume += 0.1f;
    }
    audioSource->volume = v;
    SwitchMute();
}

void GameManager::PlayEnding() {
    audioSource->clip = BGM_ENDING;
    audioSource->Play();
}

// ---------------------------------------------------------------- language

std::string GameManager::StoredLanguage() const {
    if (!saveFile || !saveFile->KeyExists(kLanguageKey, kLanguageFile)) return {};
    std::string name;
    // The file is outside input: anything but a text is logged and counts as no language stored.
    if (auto err = saveFile->Load(kLanguageKey, name, kLanguageFile)) {
        Debug::LogError("言語ファイル読み込みエラー: " + err->Describe());
        return {};
    }
    return name;
}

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
    Ref<ConfirmManager> dialog = UiCONFIRM ? UiCONFIRM->GetComponent<ConfirmManager>() : Ref<ConfirmManager>();
    if (dialog) {
        if (dialog->UiLANGUAGE_TEXT) dialog->UiLANGUAGE_TEXT->text = std::string(row.code);
        dialog->LanguageSwitchOff();
        if (const Ref<GameObject>& radio = (*dialog).*row.radio)
            if (auto image = radio->GetComponent<Image>()) image->sprite = dialog->RadioCheckImage;
    } else {
        Debug::LogWarning("GameManager.SetLanguage: no language dialog on UiCONFIRM to mark");
    }
    AddRefleshText();
}

void GameManager::SaveLanguage() {
    if (!saveFile) {
        Debug::LogError("言語ファイル書き込みエラー: no save folder");
        return;
    }
    const std::string name(LanguageTable::SaveName(LANG));
    if (auto err = saveFile->Save(kLanguageKey, name, kLanguageFile))
        Debug::LogError("言語ファイル書き込みエラー: " + err->Describe());
}

void GameManager::SetRefleshText() { AddRefleshText(); }

void GameManager::SetRefleshText(Ref<GameObject> obj) { AddRefleshText(std::move(obj)); }

void GameManager::AddRefleshText() { TextReflesh::AttachAll(); }

void GameManager::AddRefleshText(Ref<GameObject> obj) {
    if (obj) TextReflesh::AttachUnder(*obj);
}

void GameManager::DeleteRefleshText() { TextReflesh::DeleteAll(); }

// ---------------------------------------------------------------- word tables and lookups

void GameManager::ApplyWordTables(const WordTables& t) {
    CCHANGEs = t.CCHANGEs;
    CEVENTSs = t.CEVENTSs;
    CMATEIRALs = t.CMATEIRALs;
    CCUTTALKs = t.CCUTTALKs;
    COBJTALKs = t.COBJTALKs;
    CTALKS = t.CTALKS;
    Tutorial = t.Tutorial;
    Mission = t.Mission;
    Dictionary = t.Dictionary;
}

std::string GameManager::ConvT_WORD(std::string_view text, std::string_view A, std::string_view B,
                                    std::string_view C) const {
    return WordLookup::Word(CCHANGEs, LANG, text, A, B, C);
}

std::string GameManager::ConvT_EVENT(std::string_view text, std::string_view A, std::string_view B,
                                     std::string_view C) const {
    return WordLookup::Word(CEVENTSs, LANG, text, A, B, C);
}

std::string GameManager::ConvT_MATERIAL(std::string_view text, std::string_view A, std::string_view B,
                                        std::string_view C) const {
    return WordLookup::Word(CMATEIRALs, LANG, text, A, B, C);
}

std::string GameManager::ConvT_CUTTALK(std::string_view text, std::string_view A, std::string_view B,
                                       std::string_view C) const {
    return WordLookup::Word(CCUTTALKs, LANG, text, A, B, C);
}

std::string GameManager::ConvT_OBJTALK(std::string_view text, std::string_view A, std::string_view B,
                                       std::string_view C) const {
    return WordLookup::Word(COBJTALKs, LANG, text, A, B, C);
}

std::string GameManager::ConvT_SBName(ESPID kind) const { return WordLookup::CardName(SBOBJ.get(), LANG, kind); }

const ITEM::ItemObjects* GameManager::Catalogue() {
    if (!ItemManager) ItemManager = GameObject::Find("ItemManager");
    Ref<::ItemManager> factory = ItemManager ? ItemManager->GetComponent<::ItemManager>() : Ref<::ItemManager>();
    if (!factory || !factory->IOBJ) {
        Debug::LogError("GameManager: no item catalogue on \"ItemManager\"");
        return nullptr;
    }
    return factory->IOBJ.get();
}

std::string GameManager::ConvT_ItemName(int ITEMID) { return WordLookup::ItemName(Catalogue(), LANG, ITEMID); }

std::string GameManager::ConvT_ItemDescA(int ITEMID) { return WordLookup::ItemDescA(Catalogue(), LANG, ITEMID); }

std::string GameManager::ConvT_ItemDescB(int ITEMID) { return WordLookup::ItemDescB(Catalogue(), LANG, ITEMID); }

std::string GameManager::ConvT_ItemDescB(ESPID kind) { return WordLookup::ItemDescB(Catalogue(), LANG, kind); }

std::string GameManager::ConvT_TrTitle(ECONFIRM id) const { return WordLookup::TrTitle(Tutorial, LANG, id); }

std::string GameManager::ConvT_MisTitle(int ID, int SUB_ID) const {
    return WordLookup::MisTitle(Mission, LANG, ID, SUB_ID);
}

std::string GameManager::ConvT_MisStory(int ID, int SUB_ID) const {
    return WordLookup::MisStory(Mission, LANG, ID, SUB_ID);
}

std::string GameManager::ConvT_DicTitle(int ID, int SUB_ID) const {
    return WordLookup::DicTitle(Dictionary, LANG, ID, SUB_ID);
}

std::string GameManager::ConvT_DicStory(int ID, int SUB_ID) {
    Ref<GameObject> menu = GameObject::Find("MainManager");
    Ref<MainManager> main = menu ? menu->GetComponent<MainManager>() : Ref<MainManager>();
    if (!main) Debug::LogError("GameManager.ConvT_DicStory: no MainManager to ask which episodes are cleared");
    auto cleared = [main](CUT::ECUTID cut) { return main && main->IsCLEARCUT(cut); };
    return WordLookup::DicStory(Dictionary, LANG, ID, SUB_ID, cleared, CCHANGEs);
}

std::string GameManager::ConvT_EnemyName(const Enemy* enemy) const { return WordLookup::EnemyName(enemy, LANG); }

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
    gm->AudioVolume = root.Child<RectTransform>("AudioVolume").Add<Slider>();
    (void)volume;

    if (auto asset = Resources::Load<GameManagerAsset>(GameManagerAsset::kPath))
        gm->ApplyAsset(*asset);
    else
        Debug::LogError("GameManager: the authored values (assets/shell/GameManager.json) can't be loaded");

    if (auto words = Resources::Load<WordTables>(WordTables::kPath))
        gm->ApplyWordTables(*words);
    else
        Debug::LogError("GameManager: the word tables (assets/shell/WordTables.json) can't be loaded");

    gm->saveFile = std::move(store);
    if (gm->saveFile) gm->autoSaveMgr = std::make_shared<SceneSnapshot>(*gm->saveFile);
    return root.object();
}
