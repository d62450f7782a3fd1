// The road from the start button through the save-slot screen and its dialogs: a new game, a save in play and
// its load, delete, continue, the recovery point and broken slot files, played by taps and the back key.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/ScriptHooks.h"
#include "battle/Blinker.h"
#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "dialogs/SlotManager.h"
#include "engine/io/SaveFile.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/records/SoulDataAssets.h"
#include "tests/ProcessLocale.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {

// Screenshots land in the test's save folder; SV_SCENARIO_SHOTS names a folder that keeps a copy to look at.
void Shoot(Driver& play, const std::filesystem::path& png) {
    std::string why;
    ASSERT_TRUE(play.Screenshot(png.string(), why)) << why;
    if (const char* dir = std::getenv("SV_SCENARIO_SHOTS"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

class SlotRoad : public Scenario {
protected:
    void BootToTitle() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
        screen = gm->UiSAVESLOT->GetComponent<SaveSlotManager>();
        dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
        stack = gm->BackManager->GetComponent<BackManager>();
    }
    // The start button, then the entries' entrance.
    void OpenSlots() {
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.6f);
        ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    }
    // A tap on a slot entry, then the moment it waits before it asks.
    void TouchSlot(int n) {
        ASSERT_TRUE(play().Tap("SLOT" + std::to_string(n)));
        play().RunSeconds(0.2f);
    }
    void Press(const char* button) {
        ASSERT_TRUE(play().Tap(button)) << button << " is not on screen";
        play().RunFrames(1);
    }
    Ref<SlotManager> Entry(int n) { return screen->Slot(n); }
    OrderedJson SlotDocument(int slot) const {
        std::ifstream in(saveDir() / (GameManager::SlotKey(slot) + SaveFile::kExtension));
        if (!in) return {};
        OrderedJson doc = OrderedJson::parse(in, nullptr, false);
        return doc.is_discarded() ? OrderedJson() : doc.value(GameManager::SlotKey(slot), OrderedJson());
    }
    // The live record as a slot file holds it, written to a scratch slot.
    OrderedJson LiveRecord() {
        EXPECT_TRUE(gm->Save(5));
        OrderedJson doc = SlotDocument(5);
        std::filesystem::remove(saveDir() / (GameManager::SlotKey(5) + SaveFile::kExtension));
        return doc;
    }
    OrderedJson TemplateRecord() { return SlotDocument(0); }
    // A new game from an empty slot: NEW, difficulty, the notice.
    void NewGame(int slot) {
        TouchSlot(slot);
        ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::NEW);
        Press("UiOK");
        ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::GAMEMODE);
        Press("UiOK");
        ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::NOAUTOSAVE);
        Press("UiCLOSE");
        play().RunSeconds(1.0f);
    }
    void WriteSlotFile(int slot, const std::string& text) {
        std::ofstream(saveDir() / (GameManager::SlotKey(slot) + SaveFile::kExtension)) << text;
    }

    Ref<GameManager> gm;
    Ref<SaveSlotManager> screen;
    Ref<ConfirmManager> dialog;
    Ref<BackManager> stack;
};

TEST_F(SlotRoad, TheTitleOpensThreeEmptySlotsWithoutAContinueEntry) {
    BootToTitle();
    OpenSlots();
    EXPECT_EQ(screen->UiSAVE_TEXT->text, "SELECT DATA");
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Entry(n)->UiEMPTY->text, "NEW GAME");
        EXPECT_EQ(Entry(n)->UiSLOT->text, "SLOT " + std::to_string(n));
        EXPECT_TRUE(Entry(n)->EMPTY);
    }
    EXPECT_FALSE(play().IsActive("UiAUTOSAVE"));
    Shoot(play(), saveDir() / "slots-empty.png");

    // The back key closes the screen and the title's prompt comes back.
    play().Back();
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiSAVESLOT"));
    EXPECT_FALSE(play().QuitRequested());
    EXPECT_EQ(gm->TitleCanvasButton->text, "<TAP TO START>");
}

TEST_F(SlotRoad, ANewGameEntersPlayWithTheTemplateAndWritesNoSlot) {
    BootToTitle();
    OpenSlots();
    const OrderedJson templ = TemplateRecord();
    TouchSlot(1);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::NEW);
    Press("UiOK");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::GAMEMODE);
    Press("UiOPT_GAMEMODE_HARD");
    EXPECT_EQ(gm->GAMEMODE, EGAMEMODE::HARD);
    Press("UiOK");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::NOAUTOSAVE);
    EXPECT_EQ(gm->GAMEMODE, EGAMEMODE::HARD) << "the notice keeps the chosen difficulty for the new game";
    EXPECT_EQ(dialog->UiCLOSE_TEXT->text, "OK");
    Debug::ClearCaptured();
    Press("UiCLOSE");
    EXPECT_TRUE(stack->eCLOSEs.empty());
    play().RunSeconds(1.0f);

    EXPECT_TRUE(play().LogContains("MainManager.StartMain"));
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    EXPECT_FALSE(play().IsActive("UiSAVESLOT"));
    EXPECT_FALSE(gm->TITLE_FLG) << "in play, where the opening's scene has the music";
    // A new game plays the template, with what entering play gives a new game (its starting items).
    const OrderedJson live = LiveRecord();
    for (const char* field : {"SLOT", "YEN", "DAY", "HOUR", "CLEAREVENTs", "TutorialDatas", "aDRESS"})
        EXPECT_EQ(live[field], templ[field]) << field;
    EXPECT_TRUE(gm->Record()->ITEM_INIT);
    for (int slot : {1, 2, 3, 9})
        EXPECT_FALSE(std::filesystem::exists(saveDir() / (GameManager::SlotKey(slot) + SaveFile::kExtension)));
}

// The driver script's `enter-play` from the title starts the game the slot screen's new game starts: the same
// record (an English device: its names in English) in the same difficulty, and the opening.
TEST_F(SlotRoad, TheEnterPlayHookStartsTheNewGameTheSlotScreenStarts) {
    ProcessLocale english("en_US.UTF-8");
    BootToTitle();
    OpenSlots();
    NewGame(1);
    const OrderedJson tapped = LiveRecord();
    const EGAMEMODE mode = gm->GAMEMODE;
    const ELANG lang = gm->LANG;
    ShutDown();

    BootToTitle();
    std::string why;
    ASSERT_TRUE(ScriptHooks::Run("enter-play", why)) << why;
    Debug::ClearCaptured();
    play().RunSeconds(1.0f);
    EXPECT_EQ(gm->GAMEMODE, mode);
    EXPECT_EQ(gm->LANG, lang);
    const OrderedJson hooked = LiveRecord();
    for (const auto& [field, value] : tapped.items()) EXPECT_EQ(hooked[field], value) << field;
    EXPECT_TRUE(play().LogContains("CityManager.ForceEV(OPENING)")) << "the opening";
    EXPECT_FALSE(ScriptHooks::Run("enter-play", why));
    EXPECT_EQ(why, "play has already started");
}

TEST_F(SlotRoad, ASaveInPlayLoadsBackFieldByField) {
    BootToTitle();
    OpenSlots();
    NewGame(1);
    ASSERT_FALSE(gm->TITLE_FLG);

    // Play changes the record; the main menu's save button opens the slot screen in save mode.
    SoulData* record = gm->Record();
    record->YEN = 4321;
    record->DAY = 3;
    record->HOUR = 7;
    record->MIN = 5;
    record->PLAYTIME = 3 * 3600 + 30;  // the play-time counter runs on in play; the minute shown stays
    record->CLEAREVENTs.push_back(CUT::ECUTID::C_CLEARFLG);
    record->TutorialDatas.push_back({ECONFIRM::TR_MAIN, true});
    const OrderedJson played = LiveRecord();
    gm->OpenSAVESLOT(true, false);
    play().RunSeconds(0.6f);
    EXPECT_EQ(screen->UiSAVE_TEXT->text, "SAVE DATA");
    TouchSlot(2);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SAVE);
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, gm->ConvT_WORD("スロット@Aにセーブしますか？", "2"));
    Press("UiOK");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SAVEDE);
    EXPECT_EQ(Entry(2)->UiYEN->text, "4321");
    EXPECT_EQ(Entry(2)->UiPLAYTIME->text, "PLAY TIME\n03:00");
    EXPECT_EQ(Entry(2)->UiDATE->text, "DAY 3");
    EXPECT_EQ(Entry(2)->UiTIME->text, "07:05");
    EXPECT_EQ(screen->CURRENT_SLOT, 2);
    size_t party = 0;
    for (const auto& c : record->CDats) party += c && c->PARTYinFLG;
    ASSERT_GT(party, 0u);
    const auto& faces = Entry(2)->UiCHARAPANEL->transform()->children();
    ASSERT_EQ(faces.size(), party) << "one face card per party member";
    EXPECT_NE(faces[0]->Find("UiTOTALSYNCRATE")->gameObject()->GetComponent<Text>()->text.find("%"), std::string::npos);
    play().Back();  // closes "saved"
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    play().Back();  // closes the slot screen
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiSAVESLOT"));
    EXPECT_TRUE(stack->eCLOSEs.empty());

    // Back to the title, then load slot 2.
    gm->GoToTitle(false);
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    OpenSlots();
    EXPECT_FALSE(Entry(2)->EMPTY);
    EXPECT_EQ(Entry(2)->UiEMPTY->text, "");
    EXPECT_EQ(Entry(2)->UiYEN->text, "4321");
    Shoot(play(), saveDir() / "slots-saved.png");
    EXPECT_EQ(LiveRecord(), TemplateRecord()) << "the summaries leave the template in the live record";
    TouchSlot(2);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::LOAD);
    Debug::ClearCaptured();
    Press("UiOK");
    play().RunSeconds(1.0f);
    EXPECT_TRUE(play().LogContains("MainManager.StartMain"));
    const OrderedJson loaded = LiveRecord();
    for (auto it = played.begin(); it != played.end(); ++it) {
        SCOPED_TRACE(it.key());
        ASSERT_TRUE(loaded.contains(it.key()));
        if (it.key() == "STOP_PLAYTIME_FLG") continue;  // the play-time counter's own switch
        if (it.key() == "PLAYTIME") {                   // counted on since the save and since entering play again
            EXPECT_GE(loaded[it.key()].get<int>(), it.value().get<int>());
            EXPECT_LE(loaded[it.key()].get<int>(), it.value().get<int>() + 3);
            continue;
        }
        EXPECT_EQ(loaded[it.key()], it.value());
    }
}

TEST_F(SlotRoad, DeleteAsksTwiceAndTheBackKeyOnTheSecondQuestionKeepsTheSlot) {
    BootToTitle();
    OpenSlots();
    NewGame(1);
    gm->OpenSAVESLOT(true, false);
    play().RunSeconds(0.6f);
    TouchSlot(3);
    Press("UiOK");  // save
    play().Back();
    play().RunFrames(1);

    Press("UiDELETE");
    EXPECT_TRUE(screen->DELETE_FLG);
    EXPECT_EQ(screen->UiDELETE_TEXT->text, "CANCEL");
    TouchSlot(1);  // empty: nothing asked
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    TouchSlot(3);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::DELETE);
    Press("UiOK");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::DELETE2);
    EXPECT_EQ(dialog->UiOK_TEXT->text, "CANCEL");
    EXPECT_EQ(dialog->UiCANCEL_TEXT->text, "OK");
    play().Back();
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    EXPECT_FALSE(Entry(3)->EMPTY) << "the back key kept the slot";
    EXPECT_FALSE(SlotDocument(3).is_null());
    ASSERT_EQ(stack->eCLOSEs.size(), 1u);
    EXPECT_EQ(stack->eCLOSEs.back(), ECLOSE::SAVEDATA);

    TouchSlot(3);
    Press("UiOK");
    Press("UiCANCEL");  // labelled OK: deletes
    EXPECT_TRUE(Entry(3)->EMPTY);
    EXPECT_EQ(Entry(3)->UiEMPTY->text, "NEW GAME");
    EXPECT_TRUE(SlotDocument(3).is_null());
    EXPECT_FALSE(screen->DELETE_FLG) << "a deletion leaves delete mode";
    EXPECT_EQ(screen->UiDELETE_TEXT->text, "DELETE");
}

TEST_F(SlotRoad, TheContinueEntryAppearsOnceTheAutomaticSaveExistsAndLoadsIt) {
    BootToTitle();
    SoulData* record = gm->Record();
    const int templateYen = record->YEN;
    record->YEN = 777;
    ASSERT_TRUE(gm->Save(9));
    record->YEN = templateYen;
    OpenSlots();
    ASSERT_TRUE(play().IsActive("UiAUTOSAVE"));
    Press("UiDELETE");
    Press("UiAUTOSAVE");  // delete mode: only the alert sound
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    Press("UiDELETE");
    Press("UiAUTOSAVE");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::CONTINUE);
    Debug::ClearCaptured();
    Press("UiOK");
    play().RunSeconds(1.0f);
    EXPECT_TRUE(play().LogContains("ロードスロット:9"));
    EXPECT_TRUE(play().LogContains("MainManager.StartMain"));
    EXPECT_EQ(gm->Record()->YEN, 777);
}

TEST_F(SlotRoad, RecoveryModeLoadsTheRecoveryPointFromAnySlot) {
    BootToTitle();
    SoulData* record = gm->Record();
    const int templateYen = record->YEN;
    record->YEN = 707;
    ASSERT_TRUE(gm->Save(7));
    record->YEN = templateYen;
    OpenSlots();
    gm->RECOVERY_MODE = true;
    TouchSlot(2);  // empty, yet it asks for the recovery point
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::LOAD);
    EXPECT_EQ(dialog->SELECTSLOT, 7);
    Press("UiOK");
    play().RunSeconds(1.0f);
    EXPECT_EQ(gm->Record()->YEN, 707);
    EXPECT_FALSE(gm->RECOVERY_MODE) << "entering play clears it";
}

TEST_F(SlotRoad, ABrokenSlotShowsNewGameAndABrokenAutomaticSaveReportsAndGivesTheButtonsBack) {
    BootToTitle();
    WriteSlotFile(1, "{ not json");
    WriteSlotFile(9, R"({"SoulData9": {"YEN": "a lot"}})");
    OpenSlots();
    EXPECT_TRUE(Entry(1)->EMPTY);
    EXPECT_EQ(Entry(1)->UiEMPTY->text, "NEW GAME");
    ASSERT_TRUE(play().IsActive("UiAUTOSAVE"));
    const OrderedJson templ = TemplateRecord();

    Press("UiAUTOSAVE");
    Debug::ClearCaptured();
    Press("UiOK");
    play().RunSeconds(0.5f);
    EXPECT_TRUE(play().LogContains("セーブデータ読み込みエラー"));
    EXPECT_FALSE(play().LogContains("MainManager.StartMain"));
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::ALERT_CLOSE);
    EXPECT_TRUE(play().IsActive("UiSAVESLOT"));
    EXPECT_TRUE(gm->TITLE_FLG);
    EXPECT_EQ(LiveRecord(), templ);
    play().Back();  // the alert
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    TouchSlot(2);  // the buttons answer again
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::NEW);
    play().Back();
    play().RunFrames(1);
    play().Back();  // the slot screen
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiSAVESLOT"));
    EXPECT_FALSE(play().QuitRequested());
}

TEST_F(SlotRoad, ASlotThatFailsToSaveIsReportedAndKeepsItsFile) {
    BootToTitle();
    OpenSlots();
    NewGame(1);
    gm->OpenSAVESLOT(true, false);
    play().RunSeconds(0.6f);
    TouchSlot(2);
    Press("UiOK");
    play().Back();
    play().RunFrames(1);
    const OrderedJson first = SlotDocument(2);
    ASSERT_FALSE(first.is_null());

    // The write can't even begin: the temporary file's place is taken.
    std::filesystem::create_directory(saveDir() / (GameManager::SlotKey(2) + SaveFile::kExtension + ".tmp"));
    gm->Record()->YEN = 99;
    TouchSlot(2);
    Press("UiOK");
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::ALERT_CLOSE);
    EXPECT_NE(dialog->UiCONFIRM_TEXT->text, "セーブしました");
    EXPECT_EQ(SlotDocument(2), first);
    EXPECT_NE(Entry(2)->UiYEN->text, "99");
}

TEST_F(SlotRoad, TheBackKeyNeverReachesTheScreenBelowAnOpenDialog) {
    BootToTitle();
    OpenSlots();
    // A kind with no OK action stays open; its back-key entry stays with it.
    gm->UiCONFIRM->SetActive(true);
    dialog->Open(ECONFIRM::GACHA);
    Press("UiOK");
    EXPECT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(stack->eCLOSEs.back(), ECLOSE::CONFIRM_CANCEL);
    play().Back();
    play().RunFrames(1);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    EXPECT_TRUE(play().IsActive("UiSAVESLOT")) << "the slot screen stays under the dialog's answer";
}

TEST_F(SlotRoad, AfterASoulLimitLossEveryQuestionLeadsOnToTheTitle) {
    BootToTitle();
    OpenSlots();
    NewGame(1);
    gm->UiCONFIRM->SetActive(true);
    dialog->Open(ECONFIRM::SOULOVER);
    EXPECT_NE(dialog->UiCONFIRM_TEXT->text, "");
    Press("UiCANCEL");
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SOULOVER_FIN);
    Press("UiCANCEL");  // not yet: back to the soul-save question
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SOULOVER);
    Press("UiOK");
    play().RunSeconds(0.6f);
    ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
    EXPECT_EQ(screen->UiSAVE_TEXT->text, "SOUL SAVE");
    TouchSlot(1);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SOULOVER_SAVE);
    Press("UiOK");
    play().RunSeconds(0.5f);
    EXPECT_FALSE(SlotDocument(1).is_null()) << "the soul was saved";
    EXPECT_TRUE(gm->TITLE_FLG) << "and the road ends at the title";
    EXPECT_FALSE(play().IsActive("UiSAVESLOT"));
}

}  // namespace

TEST_F(SlotRoad, TheSummaryShowsTheCurrentEventAndTheSavedSlotsFrameBlinks) {
    BootToTitle();
    OpenSlots();
    NewGame(1);
    SoulData* record = gm->Record();
    record->CURRENT_EVENTID = 2;  // the station's event, the last the party set out on
    gm->OpenSAVESLOT(true, false);
    play().RunSeconds(0.6f);
    TouchSlot(2);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SAVE);
    Press("UiOK");
    play().RunSeconds(0.5f);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::SAVEDE);
    const auto blinks = [this](int n) { return Entry(n)->UiSELECTED->GetComponent<Blinker>()->enabled(); };
    const auto shows = [this](int n) {
        Ref<SlotManager> s = Entry(n);
        SCOPED_TRACE("slot " + std::to_string(n));
        EXPECT_EQ(s->UiEVENT_NAME->text, gm->ConvT_EVENT("廃駅へ"));
        EXPECT_TRUE(s->UiEVENT_NAME->gameObject()->activeSelf());
        ASSERT_TRUE(s->UiEVENT_IMAGEA->activeSelf());
        EXPECT_EQ(s->UiEVENT_IMAGEA->GetComponent<Image>()->sprite->path, "Event/station_a");
        for (const Ref<GameObject>* other : {&s->UiEVENT_IMAGEB, &s->UiEVENT_IMAGEC, &s->UiEVENT_IMAGED})
            EXPECT_FALSE((*other)->activeSelf()) << "the station's event has one picture";
    };
    shows(2);
    EXPECT_TRUE(blinks(2));
    EXPECT_FALSE(blinks(1));
    EXPECT_FALSE(blinks(3));
    EXPECT_FLOAT_EQ(Entry(3)->UiSELECTED->color.a, 1) << "a steady frame";
    play().RunSeconds(0.5f);
    EXPECT_LT(Entry(2)->UiSELECTED->color.a, 1) << "the saved slot's frame blinks";
    play().Back();
    play().RunFrames(1);
    play().Back();
    play().RunFrames(1);

    // On the title, with no district shown yet, the summary is read from the saved district's map.
    gm->GoToTitle(false);
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    OpenSlots();
    shows(2);
    EXPECT_EQ(Entry(1)->UiEVENT_NAME->text, "") << "an empty slot names no event";
    EXPECT_TRUE(blinks(2)) << "the slot saved last";

    // A touch bursts on the entry it touched.
    ASSERT_TRUE(play().Tap("SLOT3"));
    EXPECT_TRUE(Entry(3)->TOUCHFX->isPlaying());
}
