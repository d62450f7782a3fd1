// The shell object on a small scene: "ItemManager" with the shipped new-game record and "GameManager" built
// by its template, a temporary save folder, and the null sound backend recording what played.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/device/DesktopDevice.h"
#include "engine/io/SaveFile.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/render/OldTVFilter.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefEmptyError.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoRef.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/GameManager.h"
#include "shell/records/SoulDataAssets.h"
#include "shell/VibrationMng.h"
#include "world/Background.h"

namespace fs = std::filesystem;

namespace {

// Exercises GameManager without booting the game: flag switches, display options, save slots,
// sound effects, vibrations and music. The shipped records are loaded once and shared, while the
// fixture builds a new scene, save folder and sound backend for each case. Calls go straight to
// the manager, and engine steps move the clock where a delay or fade is involved. Results are read
// from the manager's fields, the plays and vibrations noted by backend and device, and the JSON
// files on disk. Slot 0 is saved before a fallback to the template is checked.
struct ShippedData {
    ITEM::ItemObjects items;
    RecordAssets records;
    bool ok = false;
};

// Loads on the first call and returns the same object from then on, so a change to it would reach
// later cases. The items come first because the record loader takes them as input; an error in
// either leaves ok false. The object lives until the program ends, which lets SetUp pass on a
// shared_ptr that has an empty owner and merely points at items: it frees nothing.
ShippedData& Shipped() {
    static ShippedData data = [] {
        ShippedData d;
        auto errors = ITEM::LoadItemObjects(SV_SOURCE_DIR "/assets", d.items);
        if (errors.empty()) errors = LoadRecordAssets(SV_SOURCE_DIR "/assets", d.items, d.records);
        d.ok = errors.empty();
        return d;
    }();
    return data;
}

class ShellScene : public ::testing::Test {
protected:
    // Order counts here: the catalogue and the sound backend are in place before GameManager is
    // built, and the record's object exists before the ItemManager field refers to it. If an
    // ASSERT fails, GoogleTest skips the body but still runs TearDown.
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        // Turns a handler that the engine abandons into a failure of the running case, whatever
        // the body itself checks.
        SetHandlerFaultHook([](const std::string& m) { ADD_FAILURE() << "handler abandoned: " << m; });
        ASSERT_TRUE(Shipped().ok) << "the shipped records don't load";
        scope = std::make_unique<ITEM::ItemCatalogueScope>(Shipped().items);
        Audio::Install(&sound);
        desktop().ClearVibrations();

        // The process id and the case name keep the folders of parallel runs apart. Removing the
        // folder first clears what an aborted run with the same id may have left.
        saveDir = fs::temp_directory_path() /
                  ("sv_shell_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(saveDir);
        fs::create_directories(saveDir);
        store = std::make_shared<SaveFile>(saveDir.string());

        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        record->record() = Shipped().records.newGame;
        gm = MakeGameManager(store)->GetComponent<GameManager>();
        ASSERT_TRUE(gm);
        gm->ItemManager = record->gameObject();
        // The item factory's catalogue, as in the game: slot loads check item ids against it.
        record->gameObject()->AddComponent<ItemManager>()->IOBJ =
            std::shared_ptr<const ITEM::ItemObjects>(std::shared_ptr<ShippedData>(), &Shipped().items);
    }
    // The global audio pointer has to let go of `sound` before the fixture's members are
    // destroyed, as it would outlive the backend otherwise.
    void TearDown() override {
        Audio::Install(nullptr);
        SetHandlerFaultHook(nullptr);
        Debug::SetEcho(true);
        fs::remove_all(saveDir);
    }

    // The cast is unchecked and holds only while a DesktopDevice is the current device.
    static DesktopDevice& desktop() { return static_cast<DesktopDevice&>(Device::Current()); }
    // Filters the noted plays by the name of the object that owns the source: "GameManager" for
    // the main music, "BGMAUDIO" for sub tracks, "SEAUDIO" for effects. The order of playing is
    // kept, so index 0 is the earliest since the last Clear.
    std::vector<AudioEvent> PlaysOn(const std::string& source) const {
        std::vector<AudioEvent> out;
        for (const auto& e : sound.Plays())
            if (e.source == source) out.push_back(e);
        return out;
    }
    // Reads the file itself rather than going through Load, so a wrong write can't be hidden by a
    // matching read. Slot 1 gives SoulData1.json; a missing file makes parse throw.
    OrderedJson SlotFile(int slot) const {
        std::ifstream in(saveDir / (GameManager::SlotKey(slot) + SaveFile::kExtension));
        return OrderedJson::parse(in);
    }

    // Members are destroyed from the bottom up: references, store and catalogue scope go before
    // the engine, and the sound backend goes last. Moving a line changes that order.
    NullAudioBackend sound;
    Engine engine;
    std::unique_ptr<ITEM::ItemCatalogueScope> scope;
    fs::path saveDir;
    std::shared_ptr<SaveFile> store;
    Ref<SoulData> record;
    Ref<GameManager> gm;
};

// ---------------------------------------------------------------- the object

TEST_F(ShellScene, AuthoredValuesAreReadWholeOrNotAtAll) {
    // Both values are named in the broken input ahead of the bad switch, so a reader that stored
    // them as it went along would have changed them.
    const Color night = gm->NIGHT_COLOR_SKY;
    const AudioClipPtr select = gm->SelectSE;
    // The palettes come first in the list and the switches last: nothing may be kept from a broken file.
    auto err = gm->ReadAuthoredValues(OrderedJson::parse(
        R"({"NIGHT_COLOR_SKY": {"r": 0, "g": 0, "b": 0, "a": 1}, "SelectSE": "other", "DEBUG_MODE": 3})"));
    ASSERT_TRUE(err);
    EXPECT_EQ(err->field, "DEBUG_MODE");
    EXPECT_EQ(gm->NIGHT_COLOR_SKY, night);
    EXPECT_EQ(gm->SelectSE, select);
    EXPECT_FALSE(gm->DEBUG_MODE);

    // The return value is an error, so false means that the values were accepted.
    EXPECT_FALSE(gm->ReadAuthoredValues(OrderedJson::parse(R"({"SelectSE": "se_other", "BGM_WIN": "",
        "TitleBGM": "bgm_other", "AudioVolume": 0.25, "SELECTSLOT": 2})")));
    ASSERT_TRUE(gm->SelectSE && gm->TitleBGM);
    EXPECT_EQ(gm->SelectSE->name(), "se_other");
    EXPECT_FALSE(gm->SelectSE->music());
    EXPECT_TRUE(gm->TitleBGM->music());
    EXPECT_FALSE(gm->BGM_WIN);  // an empty name is no clip
    EXPECT_EQ(gm->NIGHT_COLOR_SKY, night);  // a value the file doesn't name stays
    EXPECT_TRUE(gm->decisionSE_A);
    EXPECT_FLOAT_EQ(gm->AudioVolume->value(), 0.25f);
    EXPECT_EQ(gm->SELECTSLOT, 2);
}

TEST_F(ShellScene, TemplateCarriesTheSourcesAndTheAuthoredValues) {
    EXPECT_EQ(gm->name(), "GameManager");
    EXPECT_EQ(gm->audioSource, gm->GetComponent<AudioSource>());
    ASSERT_TRUE(gm->SEAUDIO && gm->BGMAUDIO);
    // Main music, sub tracks and effects can sound together and have volumes of their own, so the
    // three sources must be different objects.
    EXPECT_NE(gm->SEAUDIO, gm->audioSource);
    EXPECT_NE(gm->BGMAUDIO, gm->audioSource);
    EXPECT_TRUE(gm->GetComponent<PostProcessVolume>());
    ASSERT_TRUE(gm->SelectSE && gm->TitleBGM && gm->BGM_LOSE && gm->SGATE_SE);
    EXPECT_TRUE(gm->TitleBGM->music());
    EXPECT_FALSE(gm->SelectSE->music());
    EXPECT_FALSE(gm->DEBUG_MODE);
    EXPECT_FALSE(gm->PRESSMODE);
    EXPECT_NE(gm->NIGHT_COLOR_SKY, Color::white());  // the palettes are authored
}

TEST_F(ShellScene, ShellSurvivesSceneLoads) {
    SceneManager::Register("ShellTestOther", [] { GameObject::Create("OtherRoot"); });
    SceneManager::LoadScene("ShellTestOther");
    // The new scene has replaced the old one after this step. A Ref turns false once its object is
    // destroyed, which tells the kept shell from the dropped record.
    engine.Step();
    EXPECT_TRUE(gm);
    EXPECT_EQ(GameObject::Find("GameManager"), gm->gameObject());
    EXPECT_TRUE(gm->SEAUDIO);
    EXPECT_FALSE(record);  // the record's object was not kept here
}

TEST_F(ShellScene, ArtsLimitRisesInDebugMode) {
    EXPECT_EQ(gm->GetArtsMax(), 99);
    // GetArtsMax looks at the flag on each call, so the limit changes with no step in between.
    gm->DEBUG_MODE = true;
    EXPECT_EQ(gm->GetArtsMax(), 300);
}

// ---------------------------------------------------------------- mode flags

enum class F { Set, Clear, Keep };
// Untouched: the earlier clip plays on. StoppedWithClip: the new clip is set but waits at 0 for a
// later start. PlayingTown: the town music is set and already playing from its beginning.
enum class Music { Untouched, StoppedWithClip, PlayingTown };

TEST_F(ShellScene, ModeFlagSwitchesFollowTheTable) {
    struct Row {
        const char* name;
        std::function<void(GameManager&)> op;
        // Has to stay in the order of the array that reads the flags back, since the two are
        // matched by index.
        std::array<F, 5> flags;  // TITLE, MAIN, BATTLE, STORY, EVENT
        Music music;
        std::function<AudioClipPtr(GameManager&)> clip;
    };
    // Fills the clip column of the Untouched rows, where the music check doesn't ask for one.
    const auto none = [](GameManager&) { return AudioClipPtr(); };
    const Row rows[] = {
        {"SwitchFLG_Title", [](GameManager& g) { g.SwitchFLG_Title(); },
         {F::Set, F::Clear, F::Clear, F::Clear, F::Keep}, Music::StoppedWithClip,
         [](GameManager& g) { return g.TitleBGM; }},
        {"SwitchFLG_Main(false)", [](GameManager& g) { g.SwitchFLG_Main(false); },
         {F::Clear, F::Set, F::Clear, F::Clear, F::Keep}, Music::StoppedWithClip,
         [](GameManager& g) { return g.MainBGM; }},
        {"SwitchFLG_Main(true)", [](GameManager& g) { g.SwitchFLG_Main(true); },
         {F::Clear, F::Set, F::Clear, F::Clear, F::Keep}, Music::Untouched, none},
        {"SwitchFLG_BattleToMain", [](GameManager& g) { g.SwitchFLG_BattleToMain(); },
         {F::Clear, F::Set, F::Clear, F::Clear, F::Keep}, Music::PlayingTown,
         [](GameManager& g) { return g.MainBGM; }},
        {"SwitchFLG_Battle", [](GameManager& g) { g.SwitchFLG_Battle(); },
         {F::Clear, F::Clear, F::Set, F::Clear, F::Keep}, Music::Untouched, none},
        {"SwitchFLG_Story", [](GameManager& g) { g.SwitchFLG_Story(); },
         {F::Clear, F::Clear, F::Clear, F::Set, F::Keep}, Music::Untouched, none},
        {"SwitchFLG_EVENT", [](GameManager& g) { g.SwitchFLG_EVENT(g.BGM_EVENT_A); },
         {F::Clear, F::Clear, F::Clear, F::Clear, F::Set}, Music::StoppedWithClip,
         [](GameManager& g) { return g.BGM_EVENT_A; }},
    };
    for (const Row& row : rows) {
        // Two starts are needed: from all clear, a flag left alone looks the same as a cleared
        // one, and from all set, the same as a set one. After SwitchFLG_Story, TITLE must be false
        // from both, while EVENT must equal the start.
        for (bool start : {false, true}) {
            SCOPED_TRACE(std::string(row.name) + (start ? " from all set" : " from all clear"));
            gm->TITLE_FLG = gm->MAIN_FLG = gm->BATTLE_FLG = gm->STORY_FLG = gm->EVENT_FLG = start;
            // No row expects EventBGM as its new clip. Thirty frames bring it to about 0.5 s, so a
            // time above 0.4 means it wasn't interrupted, while one below 0.1 means the source was
            // started afresh.
            gm->audioSource->clip = gm->EventBGM;
            gm->audioSource->SetTime(0);
            gm->audioSource->Play();
            engine.RunFrames(30);

            row.op(*gm);

            const bool flags[5] = {gm->TITLE_FLG, gm->MAIN_FLG, gm->BATTLE_FLG, gm->STORY_FLG, gm->EVENT_FLG};
            for (int i = 0; i < 5; ++i) {
                bool expected = row.flags[i] == F::Set ? true : row.flags[i] == F::Clear ? false : start;
                EXPECT_EQ(flags[i], expected) << "flag " << i;
            }
            switch (row.music) {
                case Music::Untouched:
                    EXPECT_EQ(gm->audioSource->clip, gm->EventBGM);
                    EXPECT_TRUE(gm->audioSource->isPlaying());
                    EXPECT_GT(gm->audioSource->time(), 0.4f);
                    break;
                case Music::StoppedWithClip:
                    EXPECT_EQ(gm->audioSource->clip, row.clip(*gm));
                    EXPECT_FALSE(gm->audioSource->isPlaying());
                    EXPECT_EQ(gm->audioSource->time(), 0.0f);
                    break;
                case Music::PlayingTown:
                    EXPECT_EQ(gm->audioSource->clip, row.clip(*gm));
                    EXPECT_TRUE(gm->audioSource->isPlaying());
                    EXPECT_LT(gm->audioSource->time(), 0.1f);
                    break;
            }
            gm->audioSource->Stop();
        }
    }
}

TEST_F(ShellScene, BattleToMainComparesClipsByName) {
    // Another clip object with the town music's name counts as the town music and keeps playing.
    gm->audioSource->clip = AudioClip::Tone(gm->MainBGM->name(), true);
    gm->audioSource->Play();
    // Sixty frames bring the position to about 1 s; a restart by the switch would put it back near
    // 0 and fail the 0.9 check.
    engine.RunFrames(60);
    gm->SwitchFLG_BattleToMain();
    EXPECT_NE(gm->audioSource->clip, gm->MainBGM);
    EXPECT_TRUE(gm->audioSource->isPlaying());
    EXPECT_GT(gm->audioSource->time(), 0.9f);
}

// ---------------------------------------------------------------- display options

TEST_F(ShellScene, ScreenSizeOptionAdjustsTheCanvasOnlyWhenOff) {
    auto canvas = GameObject::Create<RectTransform>("Canvas");
    auto scaler = canvas->AddComponent<CanvasScaler>();
    gm->CANVAS = canvas;
    gm->SCALE = {1100, 2060};
    // A marker: 1 by 1 is far from SCALE, so a write by the switch would show.
    scaler->referenceResolution = {1, 1};

    // GetScaleY works from the record's EXP and gives -160 for -6. SwitchLight(false) takes that
    // off the height of SCALE, 2060 - (-160) = 2220, and leaves the width at 1100.
    record->EXP = -6;
    EXPECT_EQ(gm->GetScaleY(), -160);
    gm->SwitchLight(true);
    EXPECT_EQ(scaler->referenceResolution, Vector2(1, 1));  // on: nothing changes, SCALE isn't restored
    gm->SwitchLight(false);
    EXPECT_EQ(scaler->referenceResolution, Vector2(1100, 2220));  // 160 units taller
}

TEST_F(ShellScene, PostProcessingOptionNeverReactivatesTheAberration) {
    auto volume = gm->GetComponent<PostProcessVolume>();
    // Switched on by hand, so the last check shows that SwitchPPSA turns it off instead of leaving
    // it alone. The method takes no argument and goes by OP_PPSA in the record, which is why the
    // option is written before each call.
    volume->chromaticAberration().active = true;
    record->OP_PPSA = false;
    gm->SwitchPPSA();
    EXPECT_FALSE(volume->enabled());
    record->OP_PPSA = true;
    gm->SwitchPPSA();
    EXPECT_TRUE(volume->enabled());
    EXPECT_FALSE(volume->chromaticAberration().active);
}

TEST_F(ShellScene, OldTvFilterScrollingBackdropAndTouchWallFollowTheirSwitches) {
    auto backdrop = GameObject::Create("BGSCROLL");
    auto scroll = backdrop->AddComponent<Background>();
    gm->BGSCROLL = backdrop;
    // Each switch goes off and then on, so both directions are covered. The backdrop and the
    // filter have just their component disabled, whereas the touch wall's whole object is
    // deactivated.
    gm->SwitchScroll(false);
    EXPECT_FALSE(scroll->enabled());
    gm->SwitchScroll(true);
    EXPECT_TRUE(scroll->enabled());

    auto camera = GameObject::Create("Main Camera");
    auto filter = camera->AddComponent<OldTVFilter>();
    gm->MAINCAMERA = camera;
    gm->SwitchCRT(false);
    EXPECT_FALSE(filter->enabled());
    gm->SwitchCRT(true);
    EXPECT_TRUE(filter->enabled());

    gm->UiTOUCHWALL = GameObject::Create("UiTOUCHWALL");
    gm->SwitchWall(false);
    EXPECT_FALSE(gm->UiTOUCHWALL->activeSelf());
    gm->SwitchWall(true);
    EXPECT_TRUE(gm->UiTOUCHWALL->activeSelf());
}

TEST_F(ShellScene, MuteSwitchSilencesMusicButNeverRaisesIt) {
    gm->audioSource->volume = 0.4f;
    gm->BGMAUDIO->volume = 0.3f;
    gm->MUTEFLG = false;
    // With the flag off both volumes stay as they are. SwitchMute sets zero or does nothing, so
    // getting the sound back after a mute needs another call that sets the volume.
    gm->SwitchMute();
    EXPECT_EQ(gm->audioSource->volume, 0.4f);
    EXPECT_EQ(gm->BGMAUDIO->volume, 0.3f);
    gm->MUTEFLG = true;
    gm->SwitchMute();
    EXPECT_EQ(gm->audioSource->volume, 0.0f);
    EXPECT_EQ(gm->BGMAUDIO->volume, 0.0f);
}

// ---------------------------------------------------------------- save slots

TEST_F(ShellScene, SlotIsOneKeyInAFileOfTheSameName) {
    ASSERT_TRUE(gm->Save(3));
    OrderedJson doc = SlotFile(3);
    ASSERT_EQ(doc.size(), 1u);
    ASSERT_TRUE(doc.contains("SoulData3"));
    // The ordered JSON type keeps the fields in the order of the file, so this pins SLOT as the
    // first one written.
    EXPECT_EQ(doc["SoulData3"].begin().key(), "SLOT");
    EXPECT_TRUE(doc["SoulData3"].contains("CDats"));
}

TEST_F(ShellScene, OnlyThePlayersSlotsStoreTheLanguage) {
    gm->LANG = ELANG::KOREAN;
    for (int slot : {0, 1, 2, 3, 7, 9}) {
        // Removed before each save, so finding the key afterwards proves that this save wrote it.
        // DeleteKey has to return true for a missing key too: nothing has been stored yet when
        // slot 0 is tried.
        ASSERT_TRUE(store->DeleteKey(GameManager::kLanguageKey, GameManager::kLanguageFile));
        ASSERT_TRUE(gm->Save(slot));
        EXPECT_EQ(store->KeyExists(GameManager::kLanguageKey, GameManager::kLanguageFile), slot >= 1 && slot <= 3)
            << "slot " << slot;
    }
    ASSERT_TRUE(gm->Save(2));
    std::string stored;
    // The language is stored as text, not as the enumeration's number.
    ASSERT_TRUE(store->Load(GameManager::kLanguageKey, stored, GameManager::kLanguageFile));
    EXPECT_EQ(stored, "Korean (ko)");
}

TEST_F(ShellScene, LoadFillsTheSameRecordAndEmptyLoadsTheTemplate) {
    const int templateYen = record->YEN;
    // Slot 0 is where Load finds the template, so it has to be written while the record is
    // unchanged. Slot 2 then differs from it by 500, and the two can be told apart.
    ASSERT_TRUE(gm->Save(0));
    record->YEN = templateYen + 500;
    ASSERT_TRUE(gm->Save(2));

    record->YEN = 1;
    // Callers may hold a plain pointer to the record, so Load has to fill the same object instead
    // of replacing it.
    SoulData* before = record.get();
    gm->Load(2, false);
    EXPECT_EQ(record.get(), before);
    EXPECT_EQ(record->YEN, templateYen + 500);

    gm->Load(2, true);  // the slot number is ignored
    EXPECT_EQ(record->YEN, templateYen);
}

TEST_F(ShellScene, DeletedSlotLoadsTheTemplate) {
    const int templateYen = record->YEN;
    ASSERT_TRUE(gm->Save(0));
    record->YEN = templateYen + 77;
    ASSERT_TRUE(gm->Save(2));
    // With the key gone, loading the slot takes the same route as an empty one and brings in slot
    // 0, so neither the deleted amount nor the 5 set below may remain.
    gm->Delete(2);
    EXPECT_FALSE(store->KeyExists("SoulData2", "SoulData2"));
    record->YEN = 5;
    gm->Load(2, false);
    EXPECT_EQ(record->YEN, templateYen);
}

TEST_F(ShellScene, ResumeEntryExistsOnlyAfterTheFirstAutomaticSave) {
    // Slot 9 is the resume entry. Writing the template to slot 0 must not create it.
    ASSERT_TRUE(gm->Save(0));
    EXPECT_FALSE(store->KeyExists("SoulData9", "SoulData9"));
    ASSERT_TRUE(gm->Save(9));
    EXPECT_TRUE(store->KeyExists("SoulData9", "SoulData9"));
}

TEST_F(ShellScene, UnreadableSlotIsLoggedAndLoadsTheTemplate) {
    const int templateYen = record->YEN;
    ASSERT_TRUE(gm->Save(0));
    // The failures lie at different depths: the text can't be parsed, a field has the wrong type,
    // a number is out of bounds, an enumeration number has no name. They all have to end in the
    // same log line and the same fallback.
    const struct {
        const char* what;
        std::string content;
    } broken[] = {
        {"not JSON", "{\"SoulData1\": {\"SLOT\": 0, \"itemDa"},
        {"a wrong type", "{\"SoulData1\": {\"YEN\": \"lots\"}}"},
        {"a value out of range", "{\"SoulData1\": {\"EXP\": 99}}"},
        {"an enumeration number that doesn't exist", "{\"SoulData1\": {\"SOUND\": 7}}"},
    };
    for (const auto& b : broken) {
        SCOPED_TRACE(b.what);
        std::ofstream(saveDir / "SoulData1.json") << b.content;
        record->YEN = 3;
        Debug::ClearCaptured();
        gm->Load(1, false);
        EXPECT_TRUE(Debug::CapturedContains("セーブデータ読み込みエラー"));
        EXPECT_EQ(record->YEN, templateYen);
        // The third row tries to bring in an EXP of 99; a slot applied in part would show here.
        EXPECT_EQ(record->EXP, Shipped().records.newGame.EXP);
    }
}

TEST_F(ShellScene, SlotValuesOutsideTheirBoundsAreRefusedNamingFileAndField) {
    const int templateYen = record->YEN;
    const size_t templateItems = record->itemDatas.size();
    ASSERT_TRUE(gm->Save(0));
    // A saved slot holding one owned item of the catalogue.
    ITEM::ItemData owned;
    owned.UID = 1;
    // Taken from the catalogue, so that the good slot passes the item check. An id the catalogue
    // lacks is what the first row below has refused.
    owned.ITEMID = Shipped().items.ALLITEMs.at(0)->item.ITEMID;
    owned.AMOUNT = 1;
    record->itemDatas = {owned};
    ASSERT_TRUE(gm->Save(1));
    // Each row copies this intact document and changes one place in it, so a refusal can be put
    // down to that change.
    const OrderedJson good = SlotFile(1);
    ASSERT_EQ(good["SoulData1"]["itemDatas"].size(), 1u);

    // The expected field spells out the path to the bad value, with list indexes.
    // 18446744073709551615 is the largest unsigned 64-bit number; narrowed to a signed integer
    // without a check it would become -1. 1e300 is a valid double but lies beyond the range of a
    // float.
    const struct {
        const char* pointer;  // JSON pointer below the slot's key
        OrderedJson value;
        const char* field;
    } cases[] = {
        {"/itemDatas/0/ITEMID", 987654, "itemDatas[0].ITEMID"},
        {"/itemDatas/0/ENHANCECOUNT", -1, "itemDatas[0].ENHANCECOUNT"},
        {"/itemDatas/0/AMOUNT", 18446744073709551615ull, "itemDatas[0].AMOUNT"},
        {"/itemDatas/0/TOTALMAG", -2.0, "itemDatas[0].TOTALMAG"},
        {"/CDats/0/ELEMF_ATK", -2147483648.0, "CDats[0].ELEMF_ATK"},
        {"/CDats/0/ATK", -1, "CDats[0].ATK"},
        {"/CDats/1/WEAPON_M/SOULUNION/FromSPIDs", OrderedJson::parse(R"([{"eSPID": 0, "Count": -3}])"),
         "CDats[1].WEAPON_M.SOULUNION.FromSPIDs[0].Count"},
        {"/YEN", 18446744073709551615ull, "YEN"},
        {"/FIRSTTOUCHWAIT", 1e300, "FIRSTTOUCHWAIT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        OrderedJson doc = good;
        doc["SoulData1"][OrderedJson::json_pointer(c.pointer)] = c.value;
        std::ofstream(saveDir / "SoulData1.json") << doc.dump(1, '\t');
        // Money and items are altered first, so that the template's values seen afterwards have to
        // come from the fallback.
        record->YEN = 3;
        record->itemDatas.clear();
        Debug::ClearCaptured();
        gm->Load(1, false);
        EXPECT_TRUE(Debug::CapturedContains(std::string("SoulData1.json: ") + c.field)) << "file and field named";
        EXPECT_EQ(record->YEN, templateYen) << "the slot is refused whole: the template is loaded";
        EXPECT_EQ(record->itemDatas.size(), templateItems);
    }
    // The counterpart: the unchanged document is accepted and yields its one item, so the refusals
    // above aren't caused by the rest of the file.
    std::ofstream(saveDir / "SoulData1.json") << good.dump(1, '\t');
    gm->Load(1, false);
    EXPECT_EQ(record->itemDatas.size(), 1u);
}

TEST_F(ShellScene, FailedSlotWriteIsLoggedAndKeepsThePreviousFile) {
    // 100 is the amount on disk that has to outlast each failed attempt to write 200.
    record->YEN = 100;
    ASSERT_TRUE(gm->Save(1));
    for (auto step : {SaveFile::WriteStep::Write, SaveFile::WriteStep::Flush, SaveFile::WriteStep::Rename}) {
        record->YEN = 200;
        // Makes just the chosen step fail. In the Rename pass the write and the flush aren't
        // disturbed, yet the file under the slot's name must still be the old one.
        store->failAt = [step](SaveFile::WriteStep s) { return s == step; };
        Debug::ClearCaptured();
        EXPECT_FALSE(gm->Save(1));
        EXPECT_TRUE(Debug::CapturedContains("セーブデータ書き込みエラー"));
        store->failAt = nullptr;
        EXPECT_EQ(SlotFile(1)["SoulData1"]["YEN"], 100);
    }
}

// ---------------------------------------------------------------- effects

TEST_F(ShellScene, EffectVolumeIsSilencedByMuteUnlessPressMode) {
    // Of the four combinations, only mute without press mode gives 0. GetVolume has to agree with
    // what PlaySE really plays.
    const struct {
        bool mute, press;
        float expected;
    } cases[] = {{false, false, 0.6f}, {true, false, 0.0f}, {true, true, 0.6f}, {false, true, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("mute ") + (c.mute ? "on" : "off") + ", press " + (c.press ? "on" : "off"));
        gm->MUTEFLG = c.mute;
        gm->PRESSMODE = c.press;
        sound.Clear();
        gm->PlaySE(ESE::OK, 0.6f, false);
        auto plays = PlaysOn("SEAUDIO");
        // A silenced effect still counts as one play, at volume 0; it isn't skipped.
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, gm->decisionSE_A->name());
        EXPECT_EQ(plays[0].kind, AudioEvent::Kind::OneShot);
        EXPECT_FLOAT_EQ(plays[0].volume, c.expected);
        EXPECT_FLOAT_EQ(gm->GetVolume(0.6f), c.expected);
    }
}

TEST_F(ShellScene, EffectsPlayTheirClipsAndVibrationsByTheTable) {
    // Each call asks for a vibration, so false in the last column means that the effect itself has
    // none. The number outside the table falls back to the select sound, without a vibration.
    const struct {
        ESE e;
        std::function<AudioClipPtr(GameManager&)> clip;
        bool vibrates;
    } cases[] = {
        {ESE::SELECT, [](GameManager& g) { return g.SelectSE; }, true},
        {ESE::ALERT, [](GameManager& g) { return g.cancelSE_A; }, true},
        {ESE::SUCCESS, [](GameManager& g) { return g.Enhance_Success; }, true},
        {ESE::LORD, [](GameManager& g) { return g.LordSE; }, false},
        {ESE::TALK_LOW, [](GameManager& g) { return g.TALK_L; }, false},
        {ESE::TALK_HIGH, [](GameManager& g) { return g.TALK_H; }, false},
        {ESE::SUBM_END, [](GameManager& g) { return g.SUBMISSION_END_SE; }, true},
        {static_cast<ESE>(40), [](GameManager& g) { return g.SelectSE; }, false},  // outside the table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.e));
        sound.Clear();
        desktop().ClearVibrations();
        gm->PlaySE(c.e, 1, true);
        auto plays = PlaysOn("SEAUDIO");
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_EQ(plays[0].clip, c.clip(*gm)->name());
        EXPECT_EQ(desktop().vibrations().size(), c.vibrates ? 1u : 0u);
        engine.RunSeconds(0.1f);  // past the vibration lock
    }
}

TEST_F(ShellScene, DirectEffectsPlayOnTheMusicSource) {
    // Both direct methods use the manager's own source, which is why their plays are looked up
    // under "GameManager". The mute flag counts at the moment of each call: volume 0 for the
    // first, 1 for the second.
    gm->MUTEFLG = true;
    gm->OK_SE();
    gm->MUTEFLG = false;
    gm->PlayEnhanceSuccess_SE();
    auto plays = PlaysOn("GameManager");
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, gm->decisionSE_A->name());
    EXPECT_FLOAT_EQ(plays[0].volume, 0.0f);
    EXPECT_EQ(plays[1].clip, gm->Enhance_Success->name());
    EXPECT_FLOAT_EQ(plays[1].volume, 1.0f);
}

TEST_F(ShellScene, VibrationsWithinFiftyMillisecondsGiveOne) {
    // One step is about 17 ms, inside the 50 ms lock, so the vibration of SAVE is dropped while
    // its sound isn't the concern here. After another 0.1 s the lock is over and CANCEL adds the
    // second entry.
    gm->PlaySE(ESE::OK, 1, true);
    engine.Step();
    gm->PlaySE(ESE::SAVE, 1, true);
    EXPECT_EQ(desktop().vibrations(), std::vector<int64_t>{2});
    engine.RunSeconds(0.1f);
    gm->PlaySE(ESE::CANCEL, 1, true);
    EXPECT_EQ(desktop().vibrations(), (std::vector<int64_t>{2, 2}));

    // The lock has to run out first, so that the missing third entry is due to the option and not
    // to the lock.
    engine.RunSeconds(0.1f);
    record->VIBE = false;  // the player's option
    gm->PlaySE(ESE::OK, 1, true);
    EXPECT_EQ(desktop().vibrations().size(), 2u);
}

TEST(ShellVibration, LongRequestsAlsoStartTheDefaultBuzz) {
    // Works without the fixture, as the device needs no scene. It is shared with the other cases,
    // hence the clearing before and after.
    auto& d = static_cast<DesktopDevice&>(Device::Current());
    d.ClearVibrations();
    VibrationMng::ShortVibration();
    VibrationMng::Vibrate(999);
    VibrationMng::Vibrate(1000);
    // The short vibration gives 2. A request of 999 stands alone, while 1000 is followed by -1,
    // the default buzz, so the limit lies at 1000.
    EXPECT_EQ(d.vibrations(), (std::vector<int64_t>{2, 999, 1000, -1}));
    d.ClearVibrations();
}

// ---------------------------------------------------------------- music

TEST_F(ShellScene, MusicVolumeFollowsTheSoundOption) {
    // The cast value 9 matches no level and gives silence, not the volume of a neighbouring level.
    const struct {
        ESOUND sound;
        float volume;
    } cases[] = {{ESOUND::MIN, 0.3f}, {ESOUND::MID, 0.7f}, {ESOUND::MAX, 1.0f}, {static_cast<ESOUND>(9), 0.0f}};
    for (const auto& c : cases) {
        record->SOUND = c.sound;
        EXPECT_FLOAT_EQ(gm->GetBgmVolume(), c.volume);
    }
}

TEST_F(ShellScene, TitleMusicStartsAfterTwoTenthsOfASecond) {
    // Puts TitleBGM into the stopped source. The checks at 0.15 s and 0.25 s then enclose the
    // delay, and 0.7 is the volume of the MID level.
    gm->SwitchFLG_Title();
    gm->PlayTitleBGM();
    engine.RunSeconds(0.15f);
    EXPECT_TRUE(PlaysOn("GameManager").empty());
    engine.RunSeconds(0.1f);
    auto plays = PlaysOn("GameManager");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, gm->TitleBGM->name());
    EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);
}

TEST_F(ShellScene, MutedMusicStartEndsWithBothSourcesSilent) {
    gm->MUTEFLG = true;
    gm->PRESSMODE = true;  // press mode is for effects only
    gm->audioSource->clip = gm->MainBGM;
    // Muted music is started all the same, at volume 0, so isPlaying is true while nothing is
    // heard. The sub track below follows the same rule.
    gm->PlayBGM(false);
    EXPECT_TRUE(gm->audioSource->isPlaying());
    EXPECT_EQ(gm->audioSource->volume, 0.0f);
    EXPECT_EQ(gm->BGMAUDIO->volume, 0.0f);

    gm->PlaySubBgm(EBGM::BATTLE_NORMAL, 1, true);
    EXPECT_TRUE(gm->BGMAUDIO->isPlaying());
    EXPECT_EQ(gm->BGMAUDIO->volume, 0.0f);
}

TEST_F(ShellScene, EndingLeavesTheMainSourceAloneButStillMutes) {
    gm->ENDINGFLG = true;
    gm->audioSource->clip = gm->MainBGM;
    gm->audioSource->volume = 0.5f;
    // Set beforehand, so that an untouched flag can be recognised. During the ending PlayBGM
    // leaves the source stopped and its volume at 0.5; with mute on, it still brings the volume to
    // 0.
    gm->AUDIOFLG = true;
    gm->PlayBGM(false);
    EXPECT_FALSE(gm->audioSource->isPlaying());
    EXPECT_TRUE(gm->AUDIOFLG);
    EXPECT_EQ(gm->audioSource->volume, 0.5f);
    gm->MUTEFLG = true;
    gm->PlayBGM(false);
    EXPECT_EQ(gm->audioSource->volume, 0.0f);
}

TEST_F(ShellScene, DungeonLoadRaisesTheMusicToThePlayersLevelAfterASecond) {
    record->SOUND = ESOUND::MIN;
    ASSERT_TRUE(gm->AudioVolume);
    EXPECT_FLOAT_EQ(gm->AudioVolume->value(), 1.0f);  // the slider's authored value
    gm->audioSource->clip = gm->MainBGM;
    // With true the music starts at once but silently, and the level follows a second later. The
    // checks at 0.95 s and 1.05 s enclose that moment; 0.3 is the volume of MIN.
    gm->PlayBGM(true);
    EXPECT_TRUE(gm->audioSource->isPlaying());
    EXPECT_EQ(gm->audioSource->volume, 0.0f);
    engine.RunSeconds(0.95f);
    EXPECT_EQ(gm->audioSource->volume, 0.0f);
    engine.RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(gm->audioSource->volume, 0.3f);
}

TEST_F(ShellScene, SubTracksRememberTheMainPositionExceptTheFollowUps) {
    gm->audioSource->clip = gm->MainBGM;
    gm->PlayBGM(false);
    engine.RunSeconds(2.0f);
    // The third argument stops the main source. Its position of about 2 s has to be stored before
    // that, because a stopped source is back at 0.
    gm->PlaySubBgm(EBGM::BATTLE_NORMAL, 1, true);
    EXPECT_NEAR(gm->MainAudioTime, 2.0f, 0.05f);
    EXPECT_FALSE(gm->audioSource->isPlaying());
    EXPECT_TRUE(gm->AUDIOFLG);
    EXPECT_EQ(gm->BGMAUDIO->clip, gm->BGM_BATTLE_NORMAL);
    EXPECT_FLOAT_EQ(gm->BGMAUDIO->volume, 0.7f);

    engine.RunSeconds(1.0f);
    gm->PlaySubBgm(EBGM::BATTLE_LASTWAVE, 1, true);  // the main source is stopped at 0 by now
    // Storing the position again would have replaced the 2 s with 0, and the main music would
    // later resume from its beginning.
    EXPECT_NEAR(gm->MainAudioTime, 2.0f, 0.05f);
    EXPECT_EQ(gm->BGMAUDIO->clip, gm->BGM_BATTLE_LASTWAVE);

    gm->PlaySubBgm(EBGM::BATTLE_GATE, 1, true, gm->BGM_EVENT_C);  // a step's own clip
    EXPECT_EQ(gm->BGMAUDIO->clip, gm->BGM_EVENT_C);
    EXPECT_TRUE(gm->BGMAUDIO->isPlaying());
}

TEST_F(ShellScene, OnlyTheFourFollowUpTracksKeepTheStoredMainPosition) {
    // The main music keeps playing under the first sub track, so a track that stores the position again
    // stores a later one.
    struct Case {
        EBGM track;
        bool keeps;
    };
    const Case cases[] = {
        {EBGM::BATTLE_LASTWAVE, true}, {EBGM::ENDING, true},       {EBGM::WIN, true},
        {EBGM::LOSE, true},            {EBGM::BATTLE_NORMAL, false}, {EBGM::BATTLE_BOSS, false},
        {EBGM::BATTLE_LAST, false},    {EBGM::EVENT, false},         {EBGM::YAKUMO, false},
        {EBGM::BATTLE_GATE, false},    {EBGM::BATTLE_SGATE, false},
    };
    gm->audioSource->clip = gm->MainBGM;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.track)));
        // Rewinds the main music, so each row starts at 0. With false as the third argument it
        // goes on under the sub track: the first call stores about 1 s, and the second call, a
        // second later, either keeps that or stores 2 s.
        gm->audioSource->Stop();
        gm->PlayBGM(false);
        engine.RunSeconds(1.0f);
        gm->PlaySubBgm(EBGM::BATTLE_NORMAL, 1, false);
        ASSERT_NEAR(gm->MainAudioTime, 1.0f, 0.05f);
        engine.RunSeconds(1.0f);
        gm->PlaySubBgm(c.track, 1, false);
        EXPECT_NEAR(gm->MainAudioTime, c.keeps ? 1.0f : 2.0f, 0.05f);
    }
}

TEST_F(ShellScene, WinAndLosePlayOnceOverTheStoppedSubTrack) {
    // A sub track is already playing, so that the stop can be seen. WIN then sounds as a one-shot
    // on the same source, which doesn't make isPlaying true.
    gm->BGMAUDIO->volume = 1;
    gm->BGMAUDIO->clip = gm->BGM_BATTLE_NORMAL;
    gm->BGMAUDIO->Play();
    sound.Clear();
    gm->PlaySubBgm(EBGM::WIN, 1, true);
    EXPECT_FALSE(gm->BGMAUDIO->isPlaying());  // only the one-shot sounds
    auto plays = PlaysOn("BGMAUDIO");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, gm->BGM_WIN->name());
    EXPECT_EQ(plays[0].kind, AudioEvent::Kind::OneShot);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.7f);

    gm->MUTEFLG = true;
    sound.Clear();
    // Back to 1, so that the expected volume of 0 has to come from the mute.
    gm->BGMAUDIO->volume = 1;
    gm->PlaySubBgm(EBGM::LOSE, 1, true);
    plays = PlaysOn("BGMAUDIO");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.0f);
}

// Follows both music sources frame by frame while ReplayMainBGM runs.
struct VolumeTrace {
    // Pairs of engine time and the volume reached, one for each frame in which the level moved the
    // watched way.
    std::vector<std::pair<double, float>> subDrops, mainRises;
    // Stays -1 until the main source is first seen playing.
    double mainStart = -1;
};

VolumeTrace TraceReplay(Engine& engine, GameManager& gm) {
    VolumeTrace t;
    // Read before the coroutine starts, so a change it makes at once shows up as a step in the
    // first frame.
    float sub = gm.BGMAUDIO->volume, main = gm.audioSource->volume;
    gm.StartCoroutine(gm.ReplayMainBGM());
    // 180 frames are 3 s, well beyond ten steps of 0.1 s down and seven of 0.025 s up.
    for (int i = 0; i < 180; ++i) {
        engine.Step();
        const double now = engine.time.time;
        // A drop counts only while the sub track plays. The tenth step also stops the source and
        // is therefore missing from the list, which leaves nine. The margin of 1e-4 keeps rounding
        // from counting as a change.
        if (gm.BGMAUDIO->volume < sub - 1e-4f && gm.BGMAUDIO->isPlaying()) t.subDrops.push_back({now, gm.BGMAUDIO->volume});
        if (t.mainStart < 0 && gm.audioSource->isPlaying()) t.mainStart = now;
        if (gm.audioSource->volume > main + 1e-4f) t.mainRises.push_back({now, gm.audioSource->volume});
        sub = gm.BGMAUDIO->volume;
        main = gm.audioSource->volume;
    }
    return t;
}

TEST_F(ShellScene, ReplayFadesTheSubTrackOutAndTheMainTrackBackInAtItsPosition) {
    gm->audioSource->clip = gm->MainBGM;
    gm->PlayBGM(false);
    engine.RunSeconds(3.0f);
    gm->PlaySubBgm(EBGM::BATTLE_NORMAL, 1, true);
    const float remembered = gm->MainAudioTime;
    // Raised from the 0.7 that PlaySubBgm sets, so the fade starts from full volume.
    gm->BGMAUDIO->volume = 1.0f;
    gm->AudioText = GameObject::Create<RectTransform>("AudioText")->AddComponent<Text>();

    VolumeTrace t = TraceReplay(engine, *gm);

    ASSERT_EQ(t.subDrops.size(), 9u) << "ten 0.1 s steps down; the tenth ends in the stop";
    // Changes are seen at frame ends, so a gap of 0.1 s can be measured slightly off; one and a
    // half frames are allowed.
    for (size_t i = 1; i < t.subDrops.size(); ++i)
        EXPECT_NEAR(t.subDrops[i].first - t.subDrops[i - 1].first, 0.1, 1.5 / 60) << "step " << i;
    EXPECT_FALSE(gm->BGMAUDIO->isPlaying());
    EXPECT_EQ(gm->BGMAUDIO->volume, 0.0f);

    // Nine gaps of 0.1 s lie between the first and the tenth step, so the main source has to start
    // where the sub track stops.
    EXPECT_NEAR(t.mainStart, t.subDrops.front().first + 0.9, 1.5 / 60);
    ASSERT_EQ(t.mainRises.size(), 7u);  // MID: seven 0.025 s steps up
    // 0.025 s is one and a half frames, so a measured gap is one or two frames, about 0.017 or
    // 0.033 s. Both lie within one frame of the target.
    for (size_t i = 1; i < t.mainRises.size(); ++i)
        EXPECT_NEAR(t.mainRises[i].first - t.mainRises[i - 1].first, 0.025, 1.0 / 60) << "step " << i;
    EXPECT_FLOAT_EQ(gm->audioSource->volume, 0.7f);
    EXPECT_FALSE(gm->AUDIOFLG);
    EXPECT_EQ(gm->AudioText->text, gm->MainBGM->name());

    // The last play on this source is the resumption, and it has to begin at the stored 3 s, not
    // at 0.
    auto mainPlays = PlaysOn("GameManager");
    ASSERT_FALSE(mainPlays.empty());
    EXPECT_NEAR(mainPlays.back().position, remembered, 0.02f);
}

TEST_F(ShellScene, ReplayAtTheLowestLevelTakesThreeSteps) {
    record->SOUND = ESOUND::MIN;
    gm->audioSource->clip = gm->MainBGM;
    gm->PlaySubBgm(EBGM::EVENT, 1, true);
    VolumeTrace t = TraceReplay(engine, *gm);
    // Each step raises the volume by 0.1, so the count follows the target level: three steps to
    // 0.3 here, against seven to 0.7 for MID.
    EXPECT_EQ(t.mainRises.size(), 3u);
    EXPECT_FLOAT_EQ(gm->audioSource->volume, 0.3f);
}

TEST_F(ShellScene, MutedReplayResumesSilently) {
    gm->MUTEFLG = true;
    gm->audioSource->clip = gm->MainBGM;
    gm->PlaySubBgm(EBGM::EVENT, 1, true);
    VolumeTrace t = TraceReplay(engine, *gm);
    // Mute takes away the rise, not the resumption: the main source has to be playing at the end,
    // at volume 0 and without a single step up on the way.
    EXPECT_TRUE(t.mainRises.empty());
    EXPECT_TRUE(gm->audioSource->isPlaying());
    EXPECT_EQ(gm->audioSource->volume, 0.0f);
}

}  // namespace
