// The language choice on the shell: the language file, the device language, the language dialog's marks,
// and the shell's lookups reading the shipped word tables in the language chosen.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/device/DesktopDevice.h"
#include "engine/io/SaveFile.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/loc/Localizer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LanguageTable.h"
#include "shell/TextReflesh.h"
#include "tests/ProcessLocale.h"

namespace fs = std::filesystem;

namespace {

// Sets up a shell with a real save folder, a device whose language the test picks, and a language
// dialog built by hand. SetLanguage is the step under test: it reads the language file or the
// device, selects a locale, sets LANG and marks the dialog. The helpers read those results back.
class LanguageChoice : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        Audio::Install(&sound);
        // The selected locale lives in a singleton and would carry over from the test before, so
        // it is cleared here and again in TearDown.
        LocalizationSettings::Instance().ClearSelectedLocale();
        device.SetSystemLanguage(SystemLanguage::English);
        Device::Install(&device);

        saveDir =
            fs::temp_directory_path() / ("sv_lang_" + std::to_string(::getpid()) + "_" +
                                         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(saveDir);
        fs::create_directories(saveDir);
        store = std::make_shared<SaveFile>(saveDir.string());

        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        gm = MakeGameManager(store)->GetComponent<GameManager>();
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a missing shell.
        ASSERT_TRUE(gm);

        // The language dialog with its code label and one radio per language.
        Ref<GameObject> dialogObject = GameObject::Create<RectTransform>("UiCONFIRM");
        dialog = dialogObject->AddComponent<ConfirmManager>();
        // Two separate sprite objects, because Marked tells a chosen radio from the others by
        // comparing sprite pointers.
        dialog->RadioImage = std::make_shared<Sprite>();
        dialog->RadioCheckImage = std::make_shared<Sprite>();
        dialog->UiLANGUAGE_TEXT =
            GameObject::Create<RectTransform>("UiLANGUAGE_TEXT", dialogObject->transform())->AddComponent<Text>();
        // Each row of the language table holds a pointer to the dialog member for its radio.
        // Filling the dialog through the table gives every row a radio with an Image, which Marked
        // relies on.
        for (const auto& row : LanguageTable::Rows()) {
            Ref<GameObject> radio = GameObject::Create<RectTransform>(std::string(row.code), dialogObject->transform());
            radio->AddComponent<Image>();
            (*dialog).*row.radio = radio;
        }
        gm->UiCONFIRM = dialogObject;
    }
    void TearDown() override {
        LocalizationSettings::Instance().ClearSelectedLocale();
        // Device and audio are unhooked while the members they point to still exist.
        Device::Install(nullptr);
        Audio::Install(nullptr);
        Debug::SetEcho(true);
        fs::remove_all(saveDir);
    }

    // Takes any JSON value, not just a text, so that a test can store a number where a name
    // belongs. The assertion leaves this helper alone; the calling test carries on and then fails.
    void StoreLanguage(const OrderedJson& value) {
        ASSERT_TRUE(store->SaveJson(GameManager::kLanguageKey, value, GameManager::kLanguageFile));
    }
    // Nothing means that no text could be loaded. An empty text is a different answer, and the
    // save test depends on telling them apart.
    std::optional<std::string> StoredLanguage() const {
        std::string name;
        if (!store->Load(GameManager::kLanguageKey, name, GameManager::kLanguageFile)) return std::nullopt;
        return name;
    }
    // The codes of the radios that show the chosen mark.
    std::vector<std::string> Marked() const {
        std::vector<std::string> out;
        for (const auto& row : LanguageTable::Rows())
            if (((*dialog).*row.radio)->GetComponent<Image>()->sprite == dialog->RadioCheckImage)
                out.emplace_back(row.code);
        return out;
    }
    // The position in the locale list, or -1 when none is selected. It isn't the ELANG value:
    // Italian sits at position 6 but is saved from LANG 11.
    int Selected() const { return LocalizationSettings::Instance().SelectedIndex(); }

    NullAudioBackend sound;
    DesktopDevice device;
    Engine engine;
    fs::path saveDir;
    std::shared_ptr<SaveFile> store;
    Ref<SoulData> record;
    Ref<GameManager> gm;
    Ref<ConfirmManager> dialog;
};

TEST_F(LanguageChoice, FirstStartFollowsAPortugueseProcessLocale) {
    ProcessLocale locale("pt_BR.UTF-8");
    DesktopDevice fromEnvironment;  // reads the process locale as the game's device does
    // Replaces the fixture's device, whose language is set by hand, so the language really comes
    // from the process locale.
    Device::Install(&fromEnvironment);
    gm->SetLanguage();
    EXPECT_EQ(Selected(), 7);
    EXPECT_EQ(dialog->UiLANGUAGE_TEXT->text, "P.BR");
    EXPECT_EQ(gm->LANG, ELANG::BRAZILIAN);
    EXPECT_EQ(Marked(), std::vector<std::string>{"P.BR"});
    EXPECT_FALSE(store->FileExists(GameManager::kLanguageFile)) << "choosing writes nothing";
    // The local device ends with this test body, before TearDown runs, so the fixture's own device
    // is put back first.
    Device::Install(&device);
}

TEST_F(LanguageChoice, StoredLanguageOrDeviceDecides) {
    using S = SystemLanguage;
    // A usable name in the file wins over the device. An empty name or a value of another type
    // counts as no choice. Hindi shows that the two paths differ: as a device language it falls
    // back to English, but as a stored name it is accepted.
    const struct {
        const char* why;
        std::optional<OrderedJson> stored;  // nothing: no language file
        S device;
        int position;
        ELANG LANG;
        const char* code;
    } cases[] = {
        {"no file, Russian device", std::nullopt, S::Russian, 1, ELANG::ENGLISH, "EN"},
        {"no file, Hindi device", std::nullopt, S::Hindi, 1, ELANG::ENGLISH, "EN"},
        {"no file, Korean device", std::nullopt, S::Korean, 9, ELANG::KOREAN, "KR"},
        {"the file beats the device", OrderedJson("Japanese (ja)"), S::German, 0, ELANG::JAPANESE, "JA"},
        {"Hindi from the file", OrderedJson("Hindi (hi)"), S::German, 10, ELANG::HINDI, "HI"},
        {"an empty name lets the device decide", OrderedJson(""), S::French, 4, ELANG::FRENCH, "FR"},
        {"a value that isn't a text counts as none", OrderedJson(5), S::Italian, 6, ELANG::ITALIAN, "IT"},
    };
    for (const auto& c : cases) {
        // Undoes the previous case, both the selection and the stored key. In the first round
        // there is no file yet, and deleting the key must still succeed.
        LocalizationSettings::Instance().ClearSelectedLocale();
        ASSERT_TRUE(store->DeleteKey(GameManager::kLanguageKey, GameManager::kLanguageFile));
        if (c.stored) StoreLanguage(*c.stored);
        device.SetSystemLanguage(c.device);
        gm->SetLanguage();
        EXPECT_EQ(Selected(), c.position) << c.why;
        EXPECT_EQ(gm->LANG, c.LANG) << c.why;
        EXPECT_EQ(dialog->UiLANGUAGE_TEXT->text, c.code) << c.why;
        // Compares the whole list, so a mark left over from the previous language would fail as
        // well as a missing one.
        EXPECT_EQ(Marked(), std::vector<std::string>{c.code}) << c.why;
    }
}

TEST_F(LanguageChoice, ALanguageFileThatCantBeUsedIsLoggedAndTheDeviceDecides) {
    // Every case must end with the device's language and a log entry naming the file. The deeply
    // nested text is valid JSON with a good language name and is refused for its depth of 71
    // alone.
    const struct {
        const char* what;
        std::string content;  // empty: a FIFO in its place
    } cases[] = {
        {"not JSON", "{\"Lang\": \"Korean (ko)\""},
        {"not an object", "[\"Korean (ko)\"]"},
        {"not a text", "{\"Lang\": 4}"},
        {"no language key", "{\"Other\": \"Korean (ko)\"}"},
        {"nested too deep", "{\"Lang\": \"Korean (ko)\", \"x\": " + std::string(70, '[') + std::string(70, ']') + "}"},
        {"a FIFO", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = saveDir / "Language.json";
        // Must come first: mkfifo fails on an existing path, and writing to a leftover FIFO would
        // wait for a reader.
        fs::remove(file);
        if (!c.content.empty())
            std::ofstream(file) << c.content;
        else
            ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
        LocalizationSettings::Instance().ClearSelectedLocale();
        device.SetSystemLanguage(SystemLanguage::French);
        // Each case needs its own message; without this an entry from the case before would
        // satisfy the checks.
        Debug::ClearCaptured();
        gm->SetLanguage();
        EXPECT_EQ(gm->LANG, ELANG::FRENCH);
        EXPECT_TRUE(Debug::CapturedContains("言語ファイル読み込みエラー"));
        EXPECT_TRUE(Debug::CapturedContains("Language.json"));
    }
    // No file at all is a first start, not a fault.
    fs::remove(saveDir / "Language.json");
    // The same call with no file falls through to the device as well, but must leave the log free
    // of language file messages.
    Debug::ClearCaptured();
    gm->SetLanguage();
    EXPECT_FALSE(Debug::CapturedContains("言語ファイル"));
}

TEST_F(LanguageChoice, UnknownStoredNameKeepsTheSelectionAndNoSelectionMeansEnglish) {
    // The name is a text but matches no language. That still counts as a stored choice, so the
    // German device isn't asked and the locale selected beforehand, 9, stays and sets LANG to
    // Korean.
    StoreLanguage("Klingon (tlh)");
    LocalizationSettings::Instance().SelectLocale(9);
    device.SetSystemLanguage(SystemLanguage::German);
    gm->SetLanguage();
    EXPECT_EQ(Selected(), 9);
    EXPECT_EQ(gm->LANG, ELANG::KOREAN);

    // With the same unknown name and nothing selected, no locale gets chosen at all. LANG and the
    // code label then fall back to English while the index stays at -1.
    LocalizationSettings::Instance().ClearSelectedLocale();
    gm->SetLanguage();
    EXPECT_EQ(Selected(), -1);
    EXPECT_EQ(gm->LANG, ELANG::ENGLISH);
    EXPECT_EQ(dialog->UiLANGUAGE_TEXT->text, "EN");
}

TEST_F(LanguageChoice, SaveLanguageWritesTheNameOfTheLanguage) {
    // The numbers 10 and 12 have no language name and are saved as an empty text. On the next
    // start such a file lets the device decide.
    const struct {
        int LANG;
        const char* name;
    } cases[] = {{11, "Italian (it)"},
                 {10, ""},
                 {12, ""},
                 {7, "Portuguese (Brazil) (pt-BR)"},
                 {3, "Chinese (Simplified) (zh-Hans)"}};
    for (const auto& c : cases) {
        gm->LANG = static_cast<ELANG>(c.LANG);
        gm->SaveLanguage();
        EXPECT_EQ(StoredLanguage(), std::optional<std::string>(c.name)) << c.LANG;
    }
    // What was saved is chosen again at the next start.
    gm->LANG = ELANG::DEUTSCH;
    gm->SaveLanguage();
    // Moves LANG away from the saved language, so the German result can come from the file alone;
    // the device is set to English.
    gm->LANG = ELANG::JAPANESE;
    gm->SetLanguage();
    EXPECT_EQ(gm->LANG, ELANG::DEUTSCH);
    EXPECT_EQ(Selected(), 5);
}

TEST_F(LanguageChoice, ChoosingAttachesRefreshersToLocalisedTexts) {
    Ref<GameObject> label = GameObject::Create<RectTransform>("UiLabel");
    label->AddComponent<Text>();
    label->AddComponent<Localizer>();
    // An inactive label must be reached too, so that its text is right when it is shown later.
    label->SetActive(false);
    gm->SetLanguage();
    // A second choice must not attach a second refresher; the count below stays at one.
    gm->SetLanguage();
    EXPECT_EQ(label->GetComponents<TextReflesh>().size(), 1u);
}

// ---------------------------------------------------------------- the shell's lookups

TEST_F(LanguageChoice, LookupsReadTheShippedTablesInTheChosenLanguage) {
    device.SetSystemLanguage(SystemLanguage::Korean);
    gm->SetLanguage();
    // No table is filled here, so the words come from the ones the shell was created with.
    EXPECT_EQ(gm->ConvT_WORD("<TAP TO START>"), "<터치하여 시작>");
    EXPECT_EQ(gm->ConvT_WORD("NEW GAME"), "새 게임");
    // Changing LANG is enough for the lookups to follow. In Japanese the key itself comes back, as
    // it is the base word.
    gm->LANG = ELANG::JAPANESE;
    EXPECT_EQ(gm->ConvT_WORD("<TAP TO START>"), "<TAP TO START>");
}

TEST_F(LanguageChoice, EachWordLookupSearchesItsOwnTable) {
    gm->LANG = ELANG::ENGLISH;
    // Pairs each table with the lookup that should read it, as member pointers, so that every
    // lookup can be tried against every table.
    const struct {
        std::vector<CCHANGE> GameManager::*table;
        std::string (GameManager::*lookup)(std::string_view, std::string_view, std::string_view,
                                           std::string_view) const;
    } cases[] = {
        {&GameManager::CCHANGEs, &GameManager::ConvT_WORD},
        {&GameManager::CEVENTSs, &GameManager::ConvT_EVENT},
        {&GameManager::CMATEIRALs, &GameManager::ConvT_MATERIAL},
        {&GameManager::CCUTTALKs, &GameManager::ConvT_CUTTALK},
        {&GameManager::COBJTALKs, &GameManager::ConvT_OBJTALK},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Empties all five tables and then fills one, so a lookup that finds the English text must
        // have read exactly that table.
        for (const auto& c : cases) ((*gm).*c.table).clear();
        ((*gm).*cases[i].table).push_back({"@Aのへや", {{ELANG::ENGLISH, "@A's room"}}});
        // The name replaces @A whether or not a translation is found. With the matching table the
        // lookup gives Izuna's room; with another it falls back to the base word, Izunaのへや.
        for (size_t j = 0; j < std::size(cases); ++j)
            EXPECT_EQ(((*gm).*cases[j].lookup)("@Aのへや", "Izuna", "", ""), i == j ? "Izuna's room" : "Izunaのへや")
                << "table " << i << ", lookup " << j;
    }
}

TEST_F(LanguageChoice, ItemNamesComeFromTheItemFactorysCatalogue) {
    auto catalogue = std::make_shared<ITEM::ItemObjects>();
    auto entry = std::make_shared<ITEM::ItemMonoObject>();
    entry->item.ITEMID = 3002;
    entry->item.NAME = "ソード";
    entry->item.NAMEs = {{ELANG::FRENCH, "Épée"}};
    catalogue->ALLITEMs.push_back(entry);
    // The catalogue hangs on an item manager that shares its object with the player record.
    record->gameObject()->AddComponent<ItemManager>()->IOBJ = catalogue;

    EXPECT_EQ(gm->ConvT_ItemName(3002), "ソード");
    gm->LANG = ELANG::FRENCH;
    EXPECT_EQ(gm->ConvT_ItemName(3002), "Épée");
    gm->LANG = ELANG::ENGLISH;
    // A language missing from the item's list gives an empty text, unlike the word lookups, which
    // fall back to the base word.
    EXPECT_EQ(gm->ConvT_ItemName(3002), "");
}

TEST_F(LanguageChoice, DictionaryStoryAsksTheMainMenuWhichEpisodesAreCleared) {
    // The lookup needs a main menu object in the scene to ask which scenes are cleared.
    GameObject::Create("MainManager")->AddComponent<MainManager>();
    auto entry = [](int sub, const char* story, CUT::ECUTID show) {
        SoulDataRecord::Mission m;
        m.ID = 2;
        m.SUB_ID = sub;
        m.STORY = story;
        m.SHOW_CUTID = show;
        return m;
    };
    // Three parts of mission 2. The first has no condition, the others each wait for a scene of
    // their own.
    gm->Dictionary = {entry(0, "本編", CUT::ECUTID::NONE), entry(1, "その1", CUT::ECUTID::IZUNA),
                      entry(2, "その2", CUT::ECUTID::KAGARI)};
    record->CLEAREVENTs = {CUT::ECUTID::KAGARI};
    // The second part's scene isn't cleared, so a coloured locked notice takes its place, while
    // the third part still shows. A locked part doesn't end the text.
    EXPECT_EQ(gm->ConvT_DicStory(2, 0), "本編<color=\"#660000\">\n\n▼\n<EPISODE LOCKED></color>\n\nその2");
    // Clearing the missing scene swaps the notice for the story. The parts stay in the order of
    // their sub numbers, although the scenes were cleared the other way round.
    record->CLEAREVENTs.push_back(CUT::ECUTID::IZUNA);
    EXPECT_EQ(gm->ConvT_DicStory(2, 0), "本編\n\nその1\n\nその2");
}

}  // namespace
