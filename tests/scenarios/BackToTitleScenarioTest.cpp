// Every road from a battle back to the title leaves nothing behind: a new game saved in slot 1, a town battle
// lost (GAME OVER or SOUL OVER), won or escaped (then the options' way to the title), and slot 1 loaded from the
// title: the town then answers every tap a player makes, each by a real tap through the event system, and the
// back key closes what the tap opened.
#include <functional>
#include <string>

#include "app/BattlePlayer.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/ui/EventSystem.h"
#include "shell/BackManager.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

class BackToTitle : public TownBattle {
protected:
    ConfirmManager& Dialog() { return *gm->UiCONFIRM->GetComponent<ConfirmManager>(); }
    BackManager& Stack() { return *gm->BackManager->GetComponent<BackManager>(); }
    Ref<MainManager> Menu() { return LongLived::Menu(); }

    void Answer(ECONFIRM kind, const char* button) {
        ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "no dialog for " << button;
        ASSERT_EQ(Dialog().eCONFIRM, kind);
        ASSERT_TRUE(play().Tap(button)) << button;
        play().RunSeconds(0.3f);
    }

    bool InTown() {
        auto mm = Menu();
        return city && !city->BPrefab && Icon(kTownBattleEvent) && mm && mm->STATE == MENU::ESTATE::STORY;
    }

    // The lose panel, tapped once it takes taps (it ignores them at first), until its question is up.
    void TapLosePanel() {
        ASSERT_TRUE(play().RunUntil(
            [this] {
                play().Tap("LosePanel(Clone)");
                play().RunSeconds(0.3f);
                return play().IsActive("UiCONFIRM");
            },
            10))
            << "the lose panel never asked";
    }

    // The town's SAVE button into slot 1.
    void SaveSlot1() {
        ASSERT_TRUE(play().Tap("BACTION"));
        play().RunSeconds(0.8f);
        ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
        ASSERT_TRUE(play().Tap("SLOT1"));
        play().RunSeconds(0.3f);
        Answer(ECONFIRM::SAVE, "UiOK");
        ASSERT_TRUE(play().RunUntil([this] { return Dialog().eCONFIRM == ECONFIRM::SAVEDE; }, 3));
        Answer(ECONFIRM::SAVEDE, "UiCLOSE");
        ASSERT_TRUE(play().Tap("UiSAVECLOSE"));
        play().RunSeconds(0.5f);
        ASSERT_FALSE(play().IsActive("UiSAVESLOT"));
    }

    // From the title: the start button, slot 1 and LOAD, until the town's map takes over.
    void LoadSlot1() {
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 10)) << "the title never came";
        play().RunSeconds(0.5f);
        ASSERT_TRUE(gm->TITLE_FLG);
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.8f);
        ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
        ASSERT_TRUE(play().Tap("SLOT1"));
        play().RunSeconds(0.3f);
        Answer(ECONFIRM::LOAD, "UiOK");
        ASSERT_TRUE(play().RunUntil([this] { return !gm->TITLE_FLG && InTown(); }, 15)) << "slot 1 never entered play";
        play().RunSeconds(1.5f);
    }

    // Back in the town: it answers, the options' way leads to the title, and slot 1 loads into a town that answers.
    void ThroughTheOptionsToTheTitleAndBack() {
        play().RunSeconds(1.5f);
        ExpectTownAnswersEveryTap();
        ASSERT_TRUE(play().Tap("BOPTION"));
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().Tap("UiOPT_TITLE"));
        play().RunSeconds(0.3f);
        Answer(ECONFIRM::TILTE, "UiOK");
        ASSERT_NO_FATAL_FAILURE(LoadSlot1());
        ExpectTownAnswersEveryTap();
    }

    // The object a real tap on `name` reaches: itself or one of its parts, not something lying over it.
    ::testing::AssertionResult Reaches(const std::string& name) { return Reaches(GameObject::Find(name), name); }
    ::testing::AssertionResult Reaches(const Ref<GameObject>& target, const std::string& name) {
        if (!target || !target->activeInHierarchy()) return ::testing::AssertionFailure() << name << " is not shown";
        GameObject* got = game().events().TapObject(*target);
        play().RunFrames(1);
        for (Transform* t = got ? got->transform() : nullptr; t; t = t->parent())
            if (t->gameObject() == target.get()) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << "a tap on " << name << " reached " << (got ? got->name : std::string("nothing"));
    }

    // Every tap of the town's map and its menu bar answers, and the back key closes what it opened.
    void ExpectTownAnswersEveryTap() {
        SCOPED_TRACE("the town after the road back");
        EXPECT_TRUE(Stack().eCLOSEs.empty()) << "back-key entries left over: " << Stack().eCLOSEs.size();
        auto mm = Menu();
        ASSERT_TRUE(mm);

        // The map's icons: a tap selects, the next one asks, CANCEL leaves the map as it was.
        int other = 0;
        for (int id : {2, 3, 5, 6, 7})
            if (Icon(id) && !Icon(id)->READY_FLG) {
                other = id;
                break;
            }
        ASSERT_NE(other, 0);
        const std::string icon = "EventIcon" + std::to_string(other);
        EXPECT_TRUE(Reaches(icon));
        play().RunSeconds(0.5f);
        EXPECT_TRUE(Icon(other) && Icon(other)->READY_FLG) << "the icon's tap selects it";
        EXPECT_TRUE(Reaches(icon));
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "the second tap asks";
        ASSERT_TRUE(play().Tap("UiCANCEL"));
        play().RunSeconds(0.5f);
        EXPECT_FALSE(play().IsActive("UiCONFIRM"));

        // The menu bar: each button opens its screen and the back key closes it.
        struct Case {
            const char* button;
            std::function<bool()> open;
        };
        const Case cases[] = {
            {"BSTORAGE", [mm] { return bool(mm->ItemStroage) && mm->STATE == MENU::ESTATE::STORY_ITEM; }},
            {"BEQUIPMENTSTORY", [mm] { return mm->STATE == MENU::ESTATE::STORY_EQUIP; }},
            {"BOPTION", [this] { return play().IsActive("UiCONFIRM") && Dialog().eCONFIRM == ECONFIRM::OPTION; }},
            {"UiMISSION_BUTTON", [this] { return play().IsActive("UiMISSION_WINDOW"); }},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.button);
            EXPECT_TRUE(Reaches(c.button));
            EXPECT_TRUE(play().RunUntil(c.open, 2)) << "its screen never opened";
            play().RunSeconds(1.0f);
            // A first visit's page over the screen is read and closed first.
            if (std::string(c.button) != "BOPTION" && play().IsActive("UiCONFIRM")) {
                play().Tap("UiCLOSE");
                play().RunSeconds(0.5f);
            }
            play().Back();
            play().RunSeconds(1.0f);
            EXPECT_TRUE(play().RunUntil([&] { return !c.open() && InTown(); }, 3)) << "the back key left it open";
            EXPECT_TRUE(Stack().eCLOSEs.empty());
            play().RunSeconds(0.5f);
        }
    }
};

TEST_F(BackToTitle, AfterALostBattleTheLoadedTownAnswersEveryTap) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(SaveSlot1());
    StartTownBattle();
    if (HasFatalFailure()) return;
    BattlePlayer::Options passive;
    passive.cards = BattlePlayer::Cards::NeverDamaging;
    BattlePlayer player(play(), passive);
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Lost) << player.why();
    ASSERT_NO_FATAL_FAILURE(TapLosePanel());
    Answer(ECONFIRM::GAMEOVER, "UiCLOSE");
    ASSERT_NO_FATAL_FAILURE(LoadSlot1());
    ExpectTownAnswersEveryTap();
}

TEST_F(BackToTitle, AfterAWonBattleAndTheOptionsWayToTheTitleTheLoadedTownAnswersEveryTap) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(SaveSlot1());
    StartTownBattle();
    if (HasFatalFailure()) return;
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    BattlePlayer player(play(), careful);
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why();
    play().RunSeconds(2);
    ASSERT_TRUE(play().Tap("ResulButton"));
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10)) << "the result tap never reached the town";
    ASSERT_NO_FATAL_FAILURE(ThroughTheOptionsToTheTitleAndBack());
}

TEST_F(BackToTitle, AfterAnEscapeAndTheOptionsWayToTheTitleTheLoadedTownAnswersEveryTap) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(SaveSlot1());
    StartTownBattle();
    if (HasFatalFailure()) return;
    BattlePlayer player(play());
    bool left = false;
    for (int tries = 0; tries < 8 && !left; ++tries) left = player.Escape();
    ASSERT_TRUE(left) << player.why();
    ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 10)) << "the escape never reached the town";
    ASSERT_NO_FATAL_FAILURE(ThroughTheOptionsToTheTitleAndBack());
}

TEST_F(BackToTitle, AfterASoulOverTheLoadedTownAnswersEveryTap) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    ASSERT_NO_FATAL_FAILURE(SaveSlot1());
    StartTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    // The lead's drive, then nothing chosen until the soul limit has run out.
    ASSERT_TRUE(UseAbility(4600));
    ASSERT_TRUE(play().RunUntil([this] { return bm->SOULDRIVEflg; }, 2));
    ASSERT_TRUE(play().RunUntil([this] { return bm && bm->LoseFLG; }, 60)) << "the soul limit never ran out";
    EXPECT_TRUE(bm->SOULOVERFLG);
    ASSERT_NO_FATAL_FAILURE(TapLosePanel());
    Answer(ECONFIRM::SOULOVER, "UiCANCEL");  // no soul save
    Answer(ECONFIRM::SOULOVER_FIN, "UiOK");
    ASSERT_NO_FATAL_FAILURE(LoadSlot1());
    ExpectTownAnswersEveryTap();
}

}  // namespace
