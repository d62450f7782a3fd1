// The main menu on the real game scene: entering play from the template and from saved records, the
// automatic save of slot 9, the state changes with what each does, the tutorial prompts, the mission lamp,
// the navi window and the fade panel.
#include "menu/MainManager.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/TutorialManager.h"
#include "engine/io/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/ButtonManager.h"
#include "menu/McUiManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
using S = MENU::ESTATE;

// Base for the menu tests. gm, mm and record are empty until EnterPlay has run, so each test calls
// it before it touches them. The helpers below read live objects, files and the captured log, and
// they keep no state between calls.
class Menu : public Scenario {
protected:
    // Boots to the title; `prepare` may change the loaded record before play starts.
    void EnterPlay(const std::function<void(SoulData&)>& prepare = {}) {
        // A fatal assertion in this helper returns from the helper alone, because Google Test
        // implements it as a plain return; the calling test goes on with its own next line.
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        record = gm->Record();
        ASSERT_TRUE(gm && mm && record);
        ASSERT_TRUE(play().Tap("UiStartButton"));  // the slot screen opens; what it does with a record follows
        // The edits have to land between the tap that opens the slot screen and the start of
        // WaitMain, which is the step that takes the record into play. Changed later, ITEM_INIT or
        // DUNGEON_FLG would no longer decide how the game is entered.
        if (prepare) prepare(*record);
        // Emptied here so that a later LogContains, LogIndex or error count sees what entering
        // play wrote and nothing from the boot or the title.
        Debug::ClearCaptured();
        // Runs the shell's own entry coroutine directly instead of picking a slot by touch, so a
        // test needs no save file on disk to enter with a changed record.
        gm->StartCoroutine(gm->WaitMain());
        // Half a second leaves the map still coming in: the fade panel is up and the prompt that
        // waits 0.8 s has not appeared. Tests that need a settled map run at least another second
        // themselves.
        play().RunSeconds(0.5f);
    }
    // Looks at the file on disk, not at any state in memory, so it turns true when the write has
    // really happened and not when the save is merely requested.
    bool Slot9Exists() const {
        return std::filesystem::exists(saveDir() / (GameManager::SlotKey(9) + SaveFile::kExtension));
    }
    // Gives the index of the first captured line containing the text. A miss gives the number of
    // lines, one past the last valid index, so a caller must compare the result with
    // Captured().size() before it trusts the order of two results.
    static size_t LogIndex(const std::string& text) {
        const auto& lines = Debug::Captured();
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].message.find(text) != std::string::npos) return i;
        return lines.size();
    }
    std::string Word(const char* key) const { return gm->ConvT_WORD(key); }
    bool Interactable(const Ref<GameObject>& b) const { return b->GetComponent<Button>()->interactable; }
    // Reads the heights in the order of McUiPrefabs. An empty entry counts as 0 instead of being
    // skipped, so index i here is card i in the list and two snapshots can be compared element by
    // element.
    std::vector<float> CardYs() const {
        std::vector<float> ys;
        for (const auto& c : mm->McUiPrefabs) ys.push_back(c ? c->transform()->localPosition.y : 0);
        return ys;
    }
    // The last entry is the one the back key would close next. An empty stack reads as
    // CONFIRM_CLOSE; the tests compare the result with STORAGE and NAVI, so an empty stack simply
    // counts as neither of them.
    BackManager::ECLOSE TopOfBack() const {
        auto back = ComponentOf<BackManager>(GameObject::Find(BackManager::kObjectName));
        return back->eCLOSEs.empty() ? BackManager::ECLOSE::CONFIRM_CLOSE : back->eCLOSEs.back();
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    // A plain pointer to the record that gm hands out; the fixture does not own it and must not
    // delete it.
    SoulData* record = nullptr;
};

TEST_F(Menu, ANewGameMakesItsStartingItemsShowsTheMapWithTheOpeningAndSavesNothing) {
    // Here the callback changes nothing. It checks the starting condition at the last moment
    // before play: ITEM_INIT still false is what sends StartMain down its new-game branch.
    EnterPlay([](SoulData& r) { ASSERT_FALSE(r.ITEM_INIT) << "the template is a new game"; });
    play().RunSeconds(1.0f);
    EXPECT_EQ(record->GAMEMODE, gm->GAMEMODE) << "the chosen difficulty goes into the record";

    EXPECT_TRUE(record->ITEM_INIT);
    auto factory = LongLived::Factory();
    EXPECT_EQ(record->SOULBIT5.ITEMID, factory->SOULABI->item.ITEMID) << "the soul-flow ability in SB5";
    EXPECT_FALSE(record->itemDatas.empty()) << "the starting items";
    EXPECT_TRUE(play().LogContains("MainManager.StartMain: a new game"));
    EXPECT_TRUE(play().LogContains("CityManager.ForceEV(OPENING)")) << "the opening";
    EXPECT_EQ(record->eCUTID, CUT::ECUTID::OPENING) << "the opening's cut scene is handed to the director";
    EXPECT_TRUE(LongLived::Town()->BPrefab) << "the opening plays in its director";
    // The state is CUT and not STORY because the opening holds the screen; compare the next test,
    // where a saved play-through settles in STORY after the same time.
    EXPECT_EQ(mm->STATE, S::CUT);
    // Both signs are checked because they cover different moments: the log line would betray a
    // save that has started but not reached the disk, the file one that has finished.
    EXPECT_FALSE(play().LogContains("マップ上オートセーブ開始!"));
    EXPECT_FALSE(Slot9Exists());

    auto charas = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
    ASSERT_EQ(charas->charaDatas.size(), 1u);
    ASSERT_EQ(mm->McUiPrefabs.size(), 3u) << "the member's card and two dummies";
    // At x 1200 the cards are well to the right of their places on the map, which are -133, 129
    // and 391.
    for (const auto& card : mm->McUiPrefabs)
        EXPECT_FLOAT_EQ(card->transform()->localPosition.x, 1200) << "the cards step aside for the opening";
}

// Setting ITEM_INIT alone turns the template into a saved play-through, so no opening takes the
// screen and the map's resting layout can be measured.
TEST_F(Menu, ASavedPlayThroughShowsTheMapWithTheCardsInPlace) {
    EnterPlay([](SoulData& r) { r.ITEM_INIT = true; });
    play().RunSeconds(1.0f);
    EXPECT_EQ(mm->STATE, S::STORY);
    ASSERT_EQ(mm->McUiPrefabs.size(), 3u) << "the member's card and two dummies";
    // The cards stand 262 apart starting from -133, which gives -133, 129 and 391 for indices 0, 1
    // and 2. The vessel card at -395 continues the same row one step to the left, since -133 - 262
    // = -395.
    for (size_t i = 0; i < mm->McUiPrefabs.size(); ++i)
        EXPECT_FLOAT_EQ(mm->McUiPrefabs[i]->transform()->localPosition.x, static_cast<float>(i) * 262 - 133);
    EXPECT_FLOAT_EQ(mm->UcUi->transform()->localPosition.x, -395);
    EXPECT_EQ(mm->BSTORAGEtext->text, Word("ITEM"));
    // By now 1.5 s have passed since WaitMain started, 0.5 in EnterPlay and 1.0 above.
    EXPECT_TRUE(Interactable(mm->BSTORAGE)) << "the map's one-second lock is over";
}

TEST_F(Menu, ReturningToTheMapWritesSlotNineBetweenItsTwoLogLines) {
    EnterPlay();
    play().RunSeconds(1.0f);
    ASSERT_FALSE(Slot9Exists());
    // The new game has already logged its ForceEV(OPENING). Without this reset the last check of
    // the test would find that old line.
    Debug::ClearCaptured();
    mm->MainShow(false, false, false);  // a won town battle hands back
    // Checked before any frame runs: MainShow may announce the save but must return without having
    // finished it. The single frame that follows is enough for the closing line and the file.
    EXPECT_FALSE(play().LogContains("マップ上オートセーブ完了!")) << "the slot goes to disk off the frame";
    play().RunFrames(1);

    const size_t start = LogIndex("マップ上オートセーブ開始!");
    const size_t done = LogIndex("マップ上オートセーブ完了!");
    // These two assertions must come before the comparison. If the closing line were absent, its
    // index would be the line count, and start < done would hold although the save never finished.
    ASSERT_LT(start, Debug::Captured().size());
    ASSERT_LT(done, Debug::Captured().size());
    EXPECT_LT(start, done);
    EXPECT_TRUE(Slot9Exists());
    EXPECT_FALSE(play().LogContains("ForceEV")) << "no opening outside a new game";
}

TEST_F(Menu, ASlotSavedInADungeonReentersItsEventAndSavesNothing) {
    EnterPlay([](SoulData& r) {
        r.ITEM_INIT = true;
        r.DUNGEON_FLG = true;
        // The number is chosen so that it can be recognised again: the same 4321 must come out in
        // the LoadDungeonEV line, which shows that the event id was taken from the record.
        r.CURRENT_EVENTID = 4321;
    });
    play().RunSeconds(1.0f);
    EXPECT_TRUE(play().LogContains("MainManager.StartMain: a saved play-through"));
    EXPECT_TRUE(play().LogContains("CityManager.LoadDungeonEV(4321, resumed)"));
    EXPECT_TRUE(play().LogContains("straight into the dungeon"));
    EXPECT_FALSE(play().LogContains("マップ上オートセーブ開始!"));
    EXPECT_FALSE(Slot9Exists());
}

// The difficulty travels the other way round from a new game. There the shell's GAMEMODE is
// written into the record; here the record's HARD must replace the one the shell held.
TEST_F(Menu, ALoadedRecordBringsItsDifficultyAndItsMuteSwitch) {
    EnterPlay([](SoulData& r) {
        r.ITEM_INIT = true;
        r.GAMEMODE = EGAMEMODE::HARD;
        r.TOTALEXP = 1;
    });
    EXPECT_EQ(gm->GAMEMODE, EGAMEMODE::HARD);
    EXPECT_TRUE(gm->MUTEFLG);
    EXPECT_FALSE(play().LogContains("ForceEV"));
    EXPECT_FALSE(Slot9Exists()) << "never right after a slot was loaded";
}

// One scene serves the whole table, so the order of the rows matters: a row that closes a storage
// or a shop needs the one opened by the row before it. A new row has to leave the scene as the
// next one expects it.
TEST_F(Menu, EachMenuChangeMovesFromTheStateItFindsWithItsSideEffects) {
    EnterPlay();
    play().RunSeconds(1.0f);
    // Taken on the settled map before the first row runs. The checks below measure against it, so
    // it shows both how far the cards moved and whether they came back exactly.
    const std::vector<float> mapYs = CardYs();
    ASSERT_FALSE(mapYs.empty());
    // For each row the state is forced to `from`, `op` is called on the manager, the state is
    // compared with `to`, and `check` looks at the side effects. `what` names the row in a failure
    // message.
    struct Case {
        const char* what;
        S from;
        std::function<void(MainManager&)> op;
        S to;
        std::function<void()> check;
    } cases[] = {
        {"the item storage over the town", S::STORY, [](MainManager& m) { m.ShowStorage(); }, S::STORY_ITEM,
         [&] {
             ASSERT_TRUE(mm->ItemStroage);
             EXPECT_EQ(mm->ItemStroage->transform()->localPosition, Vector3(0, -270, 0));
             // No frame has run since ShowStorage, so the drop of 343 must be applied within the
             // call itself and not by an animation. A card that stood at y 0 is expected at -343.
             for (size_t i = 0; i < mapYs.size(); ++i) EXPECT_FLOAT_EQ(CardYs()[i], mapYs[i] - 343);
             EXPECT_EQ(mm->MenuTitle->text, Word("ITEM"));
             EXPECT_EQ(mm->BSTORAGEtext->text, Word("CLOSE"));
             EXPECT_EQ(TopOfBack(), BackManager::ECLOSE::STORAGE);
             EXPECT_FALSE(Interactable(mm->BACTION));
             EXPECT_FALSE(mm->UiDATETIME->activeSelf());
         }},
        {"closing it", S::STORY_ITEM, [](MainManager& m) { m.CloseStorage(); }, S::STORY,
         [&] {
             EXPECT_FALSE(mm->ItemStroage);
             // Compared without tolerance: closing must put the cards back on the very heights
             // they had, or a small drift would add up over repeated openings.
             EXPECT_EQ(CardYs(), mapYs);
             EXPECT_EQ(mm->MenuTitle->text, Word("STORY"));
             EXPECT_EQ(mm->BSTORAGEtext->text, Word("ITEM"));
             EXPECT_NE(TopOfBack(), BackManager::ECLOSE::STORAGE);
             EXPECT_TRUE(mm->UiDATETIME->activeSelf());
         }},
        {"the equipment view", S::STORY, [](MainManager& m) { m.Equip(); }, S::STORY_EQUIP,
         [&] {
             EXPECT_EQ(mm->MenuTitle->text, Word("EQUIP"));
             EXPECT_EQ(mm->BEQUIPMENTSTORYtext->text, Word("CLOSE"));
             EXPECT_EQ(mm->UiTITLE_TEXT->text, Word("EQUIP"));
             EXPECT_FALSE(Interactable(mm->BACTION));
             EXPECT_FALSE(Interactable(mm->BSTORAGE));
         }},
        {"back to the story", S::STORY_EQUIP, [](MainManager& m) { m.Story(); }, S::STORY,
         [&] {
             EXPECT_EQ(mm->MenuTitle->text, Word("STORY"));
             EXPECT_EQ(mm->BEQUIPMENTSTORYtext->text, Word("EQUIP"));
             EXPECT_TRUE(Interactable(mm->BACTION));
             EXPECT_TRUE(mm->UiDATETIME->activeSelf());
         }},
        {"the equipment button over an open storage does its common part only", S::STORY_ITEM,
         [](MainManager& m) { m.Equip(); }, S::STORY_ITEM,
         [&] {
             // No storage is really open here; the forced STORY_ITEM state alone makes Equip stop
             // after the part common to its callers. The title bar text changes and the date
             // disappears, while the state and MenuTitle are left alone.
             EXPECT_EQ(mm->UiTITLE_TEXT->text, Word("EQUIP"));
             EXPECT_FALSE(mm->UiDATETIME->activeSelf());
             EXPECT_NE(mm->MenuTitle->text, Word("EQUIP"));
         }},
        {"a shop during a cut scene builds its list and moves nothing", S::CUT,
         [](MainManager& m) { m.ShowShop({6001}, false); }, S::CUT,
         [&] {
             // During a cut scene the shop's list sits at y -320, where the storage in the first
             // row sits at -270. The cards neither move down nor hide, since CUT has to come
             // through unchanged.
             ASSERT_TRUE(mm->ItemStroage);
             EXPECT_EQ(mm->ItemStroage->transform()->localPosition, Vector3(0, -320, 0));
             EXPECT_EQ(CardYs(), mapYs);
             EXPECT_TRUE(mm->McUiPrefabs[0]->activeSelf());
         }},
        {"closing that shop keeps the cut scene's state", S::CUT, [](MainManager& m) { m.CloseStorage(); }, S::CUT,
         [&] { EXPECT_FALSE(mm->ItemStroage); }},
        {"a town shop hides the cards and the bottom bar", S::STORY, [](MainManager& m) { m.ShowShop({6001}, true); },
         S::STORY_SHOP,
         [&] {
             // The same ShowShop call as two rows earlier, but from STORY and with `true`: now the
             // state changes to STORY_SHOP, and the cards, the vessel card and the button canvas
             // are switched off instead of being lowered.
             EXPECT_FALSE(mm->McUiPrefabs[0]->activeSelf());
             EXPECT_FALSE(mm->UcUi->activeSelf());
             EXPECT_FALSE(mm->CanvasButton->gameObject()->activeSelf());
             EXPECT_FALSE(Interactable(mm->BSTORAGE));
         }},
        {"closing the town shop shows them again", S::STORY_SHOP, [](MainManager& m) { m.CloseStorage(); }, S::STORY,
         [&] {
             EXPECT_TRUE(mm->McUiPrefabs[0]->activeSelf());
             EXPECT_TRUE(mm->CanvasButton->gameObject()->activeSelf());
             EXPECT_EQ(CardYs(), mapYs);
         }},
        {"closing a slot list", S::STORY_EQUIP,
         [](MainManager& m) {
             // The flag is set by hand in place of touching a slot, so the row tests that
             // TouchDefaultEquip clears it without leaving the equipment view.
             m.EquipOpen = true;
             m.TouchDefaultEquip();
         },
         S::STORY_EQUIP, [&] { EXPECT_FALSE(mm->EquipOpen); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Assigned directly instead of being reached through the menu, which lets a row start from
        // a state the previous one did not end in.
        mm->STATE = c.from;
        c.op(*mm);
        EXPECT_EQ(mm->STATE, c.to);
        // Runs before any frame, so what it looks at has to be done by the time the call returns.
        c.check();
        // Without this pause the next row would start while the scene's canvas is still locked.
        // The line after it confirms that the lock has been released.
        play().RunSeconds(0.6f);  // the timed locks end
        EXPECT_TRUE(mm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
    }
    // The log was last emptied in EnterPlay, so this covers the entry into play and the whole
    // table together.
    EXPECT_EQ(Debug::CapturedCount(LogType::Error), 0u);
}

// With no storage object CloseStorage takes a shorter path: it puts the two button flags back but
// leaves STATE at STORY_ITEM, where a real close, as in the table above, would have gone to STORY.
TEST_F(Menu, ClosingTheStorageWithNoneOpenOnlyResetsTheBottomBar) {
    EnterPlay();
    play().RunSeconds(1.0f);
    auto buttons = ComponentOf<ButtonManager>(GameObject::Find("ButtonManager"));
    buttons->Storyflg = false;
    buttons->StorageFlg = true;  // left so by the storage's own close control
    mm->STATE = S::STORY_ITEM;
    // From here the error count belongs to CloseStorage alone.
    Debug::ClearCaptured();
    mm->CloseStorage();
    EXPECT_TRUE(buttons->Storyflg);
    EXPECT_FALSE(buttons->StorageFlg);
    EXPECT_EQ(mm->STATE, S::STORY_ITEM);
    EXPECT_EQ(Debug::CapturedCount(LogType::Error), 0u) << "nothing popped from the back-key stack";
}

TEST_F(Menu, TheMapTutorialRecordsItsPageAndTheOptionsPageThatFollows) {
    EnterPlay([](SoulData& r) {
        r.ITEM_INIT = true;
        r.CLEAREVENTs.push_back(CUT::ECUTID::RAMP_EXIT);
    });
    EXPECT_FALSE(mm->IsTutorial(ECONFIRM::TR_MAIN)) << "the prompt waits 0.8 s";
    play().RunSeconds(0.5f);
    EXPECT_TRUE(mm->IsTutorial(ECONFIRM::TR_MAIN));
    // Both pages are marked as soon as the first is shown, not when the player turns to the
    // second, so closing the dialog early does not bring the options page back later.
    EXPECT_TRUE(mm->IsTutorial(ECONFIRM::TR_OPTION));
    EXPECT_FALSE(mm->IsTutorial(ECONFIRM::TR_MAIN_1)) << "the rest tutorial waits for its own cut";
    ASSERT_TRUE(gm->UiCONFIRM->activeSelf());
    auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::TR_MAIN);
    EXPECT_EQ(dialog->eCONFIRM_NEXT_1, ECONFIRM::TR_OPTION) << "the options page follows";
    EXPECT_EQ(dialog->eCONFIRM_NEXTMSG_1, Word("-オプション-"));
    EXPECT_TRUE(dialog->MainTR);
    // The count is compared before and after a repeated AddTutorial. IsTutorial alone could not
    // show a duplicate, because it would answer true either way.
    const size_t pages = record->TutorialDatas.size();
    mm->AddTutorial(ECONFIRM::TR_MAIN);
    EXPECT_EQ(record->TutorialDatas.size(), pages) << "a page is recorded once";

    // Recorded pages are not prompted again.
    gm->UiCONFIRM->SetActive(false);
    // Q_NO serves as a marker: a new prompt would overwrite it. The second that follows MainShow
    // is longer than the prompt's 0.8 s delay, so a marker still in place means none was shown.
    dialog->eCONFIRM = ECONFIRM::Q_NO;
    mm->MainShow(false, false, true);
    play().RunSeconds(1.0f);
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::Q_NO);
}

TEST_F(Menu, TheMissionLampBlinksUntilTheButtonIsTouchedAndTheBackKeyClosesTheNavi) {
    EnterPlay([](SoulData& r) {
        r.ITEM_INIT = true;
        r.LV = 3;
    });
    play().RunSeconds(1.0f);
    auto blink = mm->MissionInfoLamp->GetComponent<Blinker>();
    EXPECT_FALSE(blink->enabled());
    // Recording the TR_MAIN_2 page is what switches the lamp on; nothing else is done between the
    // two checks of the blinker.
    mm->AddTutorial(ECONFIRM::TR_MAIN_2);
    EXPECT_TRUE(blink->enabled());
    play().RunSeconds(1.0f);
    EXPECT_TRUE(blink->enabled()) << "nothing but the button turns it off";

    // The fade panel that brought the map in lets the tap through.
    ASSERT_TRUE(play().Tap("UiMISSION_BUTTON"));
    EXPECT_FALSE(blink->enabled());
    // Blinking changes the lamp's look over time, so after the touch it must settle on a definite
    // colour. Its red channel is compared with the shell's alert colour.
    Color lamp = mm->MissionInfoLamp->GetComponent<Image>()->color;
    EXPECT_FLOAT_EQ(lamp.r, gm->COLROR_ALERT.r);
    EXPECT_TRUE(mm->UiMISSION_WINDOW->activeSelf());
    EXPECT_TRUE(mm->UiTUTORIAL->activeSelf());
    EXPECT_EQ(mm->UiTUTORIAL->GetComponent<TutorialManager>()->UiTITLE->text, "LIBRARY") << "the tab last chosen";
    // The button is disabled while the window is open, and the NAVI entry on the back-key stack
    // gives the way out. Back must undo the three together: window, button and stack entry.
    EXPECT_FALSE(Interactable(mm->UiMISSION_BUTTON));
    EXPECT_EQ(TopOfBack(), BackManager::ECLOSE::NAVI);

    play().Back();
    play().RunSeconds(0.1f);
    EXPECT_FALSE(mm->UiMISSION_WINDOW->activeSelf());
    EXPECT_TRUE(Interactable(mm->UiMISSION_BUTTON));
    EXPECT_NE(TopOfBack(), BackManager::ECLOSE::NAVI);
}

// Two separate switches decide whether the panel takes touches, the group's blocksRaycasts and the
// image's raycastTarget. Both are checked in both phases, because an alpha of 0 by itself does not
// let a touch through.
TEST_F(Menu, TheFadePanelCatchesTouchesOnlyWhileItIsUp) {
    EnterPlay([](SoulData& r) { r.ITEM_INIT = true; });
    Ref<CanvasGroup> fade = mm->UiFADE;
    Ref<Image> panel = fade->gameObject()->GetComponent<Image>();
    EXPECT_TRUE(fade->blocksRaycasts) << "up while the map comes in";
    EXPECT_TRUE(panel->raycastTarget);
    play().RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(fade->alpha, 0);
    EXPECT_FALSE(fade->blocksRaycasts);
    EXPECT_FALSE(panel->raycastTarget);
}

// In a window frames come unevenly: a short frame where the fade began and a long one where its wait ends
// leave the fade a hair short of its end on the frame the wait ends. The panel lets touches through all the same.
TEST_F(Menu, TheFadePanelLetsTouchesThroughAfterUnevenFrames) {
    // Frames of about 4 ms and 50 ms alternate. Both orders are tried, since which kind of frame
    // falls on the fade's start and which on the end of its wait depends on the one that comes
    // first.
    for (const auto& [first, last] : {std::pair{1.0f / 240, 1.0f / 20}, std::pair{1.0f / 20, 1.0f / 240}}) {
        SCOPED_TRACE(std::to_string(first) + " then " + std::to_string(last));
        EnterPlay([](SoulData& r) { r.ITEM_INIT = true; });
        Ref<CanvasGroup> fade = mm->UiFADE;
        // Stops at the first frame on which the panel lets go. The limit of 600 frames, about 16 s
        // of game time at 54 ms a pair, keeps a panel that never lets go from hanging the test.
        for (int i = 0; i < 600 && fade->blocksRaycasts; ++i) game().engine().Frame(i % 2 ? last : first);
        EXPECT_FALSE(fade->blocksRaycasts);
        EXPECT_FALSE(fade->gameObject()->GetComponent<Image>()->raycastTarget);
        // Ends this run so that EnterPlay can boot again in the second pass; the fixture would
        // otherwise do it just once, after the test.
        ShutDown();
    }
}

// The return to the title takes the menu bar's screen flags and the fade's hold on touches with it.
TEST_F(Menu, TheReturnToTheTitleLeavesNoScreenFlagNorFadeBehind) {
    EnterPlay([](SoulData& r) { r.ITEM_INIT = true; });
    play().RunSeconds(2.0f);
    auto buttons = ComponentOf<ButtonManager>(GameObject::Find("ButtonManager"));
    buttons->TouchEquip_Story();  // the equipment screen
    play().RunSeconds(0.5f);
    ASSERT_TRUE(buttons->Equipflg);
    // GoTitle is started 0.3 s into this fade, so the title is reached while the fade coroutine
    // still has a hold on the panel. The checks follow 0.2 s later and want it invisible and open
    // to touches.
    mm->StartCoroutine(mm->ForceFade(0.2f, 0.5f));  // a fade caught half way
    play().RunSeconds(0.3f);
    mm->StartCoroutine(mm->GoTitle());
    play().RunSeconds(0.2f);
    EXPECT_FALSE(buttons->Equipflg);
    EXPECT_TRUE(buttons->Storyflg);
    EXPECT_FALSE(mm->UiFADE->blocksRaycasts);
    EXPECT_FLOAT_EQ(mm->UiFADE->alpha, 0);
}

TEST_F(Menu, TheReturnToTheTitleTakesTheCardsAwayAndTheNextEntryBuildsThemAgain) {
    EnterPlay();
    play().RunSeconds(1.0f);
    ASSERT_FALSE(mm->McUiPrefabs.empty());
    // Holding the object as well as the list tells two things apart: an emptied McUiPrefabs says
    // the manager let the cards go, and this Ref turning false says the card itself was destroyed.
    Ref<GameObject> firstCard = mm->McUiPrefabs[0];
    mm->StartCoroutine(mm->GoTitle());
    play().RunSeconds(0.2f);
    EXPECT_TRUE(mm->McUiPrefabs.empty());
    EXPECT_FALSE(mm->UcUi);
    EXPECT_FALSE(mm->StatusWideView);
    EXPECT_FALSE(firstCard);
    // Called directly and checked with no frame in between, so StartMain has to rebuild the cards,
    // the vessel card and the wide view before it returns.
    mm->StartMain();
    EXPECT_FALSE(mm->McUiPrefabs.empty());
    EXPECT_TRUE(mm->UcUi);
    EXPECT_TRUE(mm->StatusWideView);
}
}  // namespace

namespace {
TEST_F(Menu, AStorageOrAGearBoxOverADungeonSetsTheDungeonAsideAndBringsItBack) {
    // A saved play-through past the opening with the station's map open walks into the first dungeon.
    EnterPlay([](SoulData& r) {
        r.ITEM_INIT = true;
        r.CLEAREVENTs.push_back(CUT::ECUTID::OPENING);
        r.CLEAREVENTs.push_back(CUT::ECUTID::RAMP_EXIT);
    });
    play().RunSeconds(2.0f);
    ASSERT_TRUE(EnterFirstDungeon(play()));
    // The dungeon is reached through the town: its current director prefab carries the BcManager,
    // whose BM object carries the BattleManager with the dungeon's own UI.
    auto city = LongLived::Town();
    auto bc = city->BPrefab->GetComponent<BcManager>();
    auto bm = bc->BM->GetComponent<BattleManager>();
    ASSERT_TRUE(bm && bm->UiDUNGEON);
    ASSERT_TRUE(bm->UiDUNGEON->activeSelf());
    ASSERT_EQ(mm->STATE, S::DUNGEON);
    // Taken inside the dungeon, before anything opens, as the base for both the 343 drop and the
    // return after the close.
    const std::vector<float> mapYs = CardYs();

    mm->ShowStorage();
    EXPECT_EQ(mm->STATE, S::DUNGEON_ITEM);
    EXPECT_EQ(bc->BM->transform()->localPosition, Vector3(-1200, 0, 0)) << "the dungeon's scene steps aside";
    EXPECT_FALSE(bm->UiDUNGEON->activeSelf());
    for (size_t i = 0; i < mapYs.size(); ++i) EXPECT_FLOAT_EQ(CardYs()[i], mapYs[i] - 343);
    play().RunSeconds(0.6f);

    // A room object's talk stands behind both: only the shop's close moves it on.
    bm->DUNGEONTALK = true;
    // The talk index is remembered once and compared after both closes: the storage's must leave
    // it as it is, the gear box's must raise it by exactly one.
    const int talk = bm->TALKINDEX;
    mm->CloseStorage();
    EXPECT_EQ(mm->STATE, S::DUNGEON);
    EXPECT_EQ(bc->BM->transform()->localPosition, Vector3(0, 0, 0));
    EXPECT_TRUE(bm->UiDUNGEON->activeSelf());
    EXPECT_EQ(mm->MenuTitle->text, "");
    EXPECT_FLOAT_EQ(mm->McUiPrefabs[0]->transform()->localPosition.x, 1200) << "the cards leave with the dungeon";
    EXPECT_EQ(bm->TALKINDEX, talk) << "the item storage does not move the room's talk on";
    // The close moves the cards sideways at once, but their height is checked after this wait and
    // not before it.
    play().RunSeconds(0.3f);
    EXPECT_EQ(CardYs(), mapYs) << "and are raised back for the next time";

    // The gear box opens over the dungeon from any state and hides the cards; its close moves the room
    // object's talk on to its next line.
    bm->DUNGEONTALK = true;
    // CUT is forced to show that ShowBox does not depend on where it is called. ShowShop in the
    // table above keeps CUT, while the box goes to DUNGEON_SHOP.
    mm->STATE = S::CUT;
    mm->ShowBox();
    EXPECT_EQ(mm->STATE, S::DUNGEON_SHOP);
    EXPECT_FALSE(mm->McUiPrefabs[0]->activeSelf());
    EXPECT_EQ(bc->BM->transform()->localPosition, Vector3(0, 0, 0)) << "the box leaves the scene where it is";
    play().RunSeconds(0.6f);
    mm->CloseStorage();
    EXPECT_EQ(mm->STATE, S::DUNGEON);
    EXPECT_TRUE(mm->McUiPrefabs[0]->activeSelf());
    EXPECT_EQ(bm->TALKINDEX, talk + 1) << "the box's close moves the room's talk on";
    bm->DUNGEONTALK = false;
}
}  // namespace
