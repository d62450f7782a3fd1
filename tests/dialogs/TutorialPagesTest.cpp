// Tutorial pages: chains walked by CLOSE, pages remembered as read, the soul-bit viewer and the battle banner.
#include <string>

#include "dialogs/SBVirewMangaer.h"
#include "dialogs/TutorialInfoManager.h"
#include "dialogs/rules/SoulBitGuide.h"
#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "engine/ui/EventSystem.h"
#include "shell/GameTemplates.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

using E = ECONFIRM;

class TutorialPages : public DialogScene {
protected:
    // Input is static state shared by the tests in this program. It is reset before and after each
    // one, so a back key pressed in one test cannot close a page in the next.
    void SetUp() override {
        DialogScene::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        DialogScene::TearDown();
    }
    EventSystem events{&engine};  // reads the keys each frame
};

TEST_F(TutorialPages, CloseWalksAChainOfTwoFurtherPagesThenCloses) {
    // The first page carries both followers. Each CLOSE opens the next page with its own message
    // and passes on what is left, so the button reads NEXT while a page remains and CLOSE on the
    // last: TR_SB_2, then TR_SB_3, then TR_MAIN.
    ConfirmManager::Context c;
    c.msg = "first";
    c.enext1 = E::TR_SB_3;
    c.enext1_msg = "second";
    c.enext2 = E::TR_MAIN;
    c.enext2_msg = "third";
    c.missionwindowflg = true;  // does not travel along the chain
    c.mainTR = true;
    Ask(E::TR_SB_2, c);
    EXPECT_EQ(dialog->UiCLOSE_TEXT->text, "NEXT");
    EXPECT_TRUE(Shown(dialog->UiTR_SBTYPE));
    EXPECT_EQ(dialog->UiTutorialTitleSub->text, "first");

    dialog->PushClose();
    EXPECT_EQ(dialog->eCONFIRM, E::TR_SB_3);
    EXPECT_TRUE(Shown(dialog->UiTR_AP));
    EXPECT_FALSE(Shown(dialog->UiTR_SBTYPE));
    EXPECT_EQ(dialog->UiTutorialTitleSub->text, "second");
    EXPECT_EQ(dialog->UiCLOSE_TEXT->text, "NEXT");
    // Of the two flags set at the start, MainTR is handed to the next page and MissionWindowFLG is
    // not.
    EXPECT_FALSE(dialog->MissionWindowFLG);
    EXPECT_TRUE(dialog->MainTR);

    dialog->PushClose();
    EXPECT_EQ(dialog->eCONFIRM, E::TR_MAIN);
    EXPECT_TRUE(Shown(dialog->UiTR_MAP));
    EXPECT_EQ(dialog->UiCLOSE_TEXT->text, "CLOSE");
    ASSERT_EQ(back->eCLOSEs.size(), 1u) << "each page replaced the one before on the back-key stack";

    dialog->PushClose();
    EXPECT_FALSE(gm->UiCONFIRM->activeSelf());
    EXPECT_TRUE(back->eCLOSEs.empty());
}

TEST_F(TutorialPages, BackKeyClosesAPageAsItsCloseButtonDoes) {
    engine.Step();  // the back-key stack's first frame
    Ask(E::TR_BOSS);
    ASSERT_EQ(back->eCLOSEs.size(), 1u);
    EXPECT_EQ(back->eCLOSEs.back(), ECLOSE::CONFIRM_CLOSE);
    // The press is only recorded here; the page closes in the frame that follows, when the key is
    // read.
    Input::PressBack();
    engine.Step();
    EXPECT_FALSE(gm->UiCONFIRM->activeSelf());
    EXPECT_TRUE(back->eCLOSEs.empty());
}

TEST_F(TutorialPages, APageIsMarkedReadWhenShownAndStaysReadThroughASaveAndLoad) {
    // TR_MAIN stands twice in the list, with an entry of another page between, to show that
    // marking does not stop at the first match and leaves other pages alone.
    record->TutorialDatas = {{E::TR_MAIN, false}, {E::TR_SB_2, false}, {E::TR_MAIN, false}};
    Ask(E::TR_MAIN);
    EXPECT_TRUE(record->TutorialDatas[0].OPEN_FLG);
    EXPECT_FALSE(record->TutorialDatas[1].OPEN_FLG);
    EXPECT_TRUE(record->TutorialDatas[2].OPEN_FLG) << "every entry of the page";

    Ask(E::TR_GEAR);  // no entry: none is added
    EXPECT_EQ(record->TutorialDatas.size(), 3u);

    ASSERT_TRUE(gm->Save(2));
    // Emptying the list first proves that the entries come back from slot 2 and are not just left
    // over in memory.
    record->TutorialDatas.clear();
    gm->Load(2, false);
    ASSERT_EQ(record->TutorialDatas.size(), 3u);
    EXPECT_TRUE(record->TutorialDatas[0].OPEN_FLG);
    EXPECT_FALSE(record->TutorialDatas[1].OPEN_FLG);
}

TEST_F(TutorialPages, PagesShowTheirTitleAndPictureTextInTheCurrentLanguage) {
    gm->LANG = ELANG::ENGLISH;
    Ask(E::TR_MAIN);
    // This Text is fetched once and read after both calls: the page is reused, and its text is set
    // anew each time it is shown. That is why the second Ask follows the language change.
    Ref<Text> body = dialog->UiTR_MAP->transform()->Find("Text")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(body->text, "Tap an event on the map twice to head there.");
    gm->LANG = ELANG::JAPANESE;
    Ask(E::TR_MAIN);
    EXPECT_EQ(body->text, "マップのイベントを2かいタップするとそのばしょへむかいます");
}

TEST(SoulBitGuide, NamesAndDescriptionsOfTheKindsItKnows) {
    struct Case {
        ESPID kind;
        const char* name;
        bool same_as_punch;
    } cases[] = {
        {ESPID::PUNCH, "パンチ", true},    {ESPID::PUNCH_SUDE, "パンチ", true}, {ESPID::KICK_SUDE, "キック", true},
        {ESPID::DODGE, "アクセル", false}, {ESPID::SWIFT, "スイフト", false},
    };
    // PUNCH is also the first row of the table, so a missing entry stops the test at the ASSERT
    // before punch is dereferenced for the comparison.
    const auto punch = SoulBitGuide(ESPID::PUNCH);
    for (const Case& c : cases) {
        auto entry = SoulBitGuide(c.kind);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->name, c.name);
        EXPECT_EQ(entry->description == punch->description, c.same_as_punch);
    }
    // A kind the guide does not know gives an empty result, which the viewer turns into empty
    // texts.
    EXPECT_FALSE(SoulBitGuide(ESPID::POWERSLASH));
}

class Viewer : public DialogScene {
protected:
    Ref<SBVirewMangaer> Row() {
        // The templates must be registered before Template looks the viewer up by its key.
        RegisterGameTemplates();
        return Instantiate(Template(SBVirewMangaer::kTemplate))->GetComponent<SBVirewMangaer>();
    }
    static std::string TextOf(const Ref<GameObject>& go) { return go->GetComponent<Text>()->text; }
};

TEST_F(Viewer, SingleKindShowsItsBracketedNameAndOneCard) {
    Ref<SBVirewMangaer> v = Row();
    // PUNCH_SUDE borrows the name and description of PUNCH, but its card keeps the kind's own
    // name.
    v->OpenSINGLE(ESPID::PUNCH_SUDE);
    EXPECT_EQ(TextOf(v->UiNAME), "[パンチ]");
    EXPECT_EQ(TextOf(v->UiDESCRIPTION), std::string(SoulBitGuide(ESPID::PUNCH)->description));
    ASSERT_EQ(v->Cards().size(), 1u);
    EXPECT_EQ(v->Cards()[0]->name, "PUNCH_SUDE");

    // The same viewer is opened again, so a count of one also shows that the old card was replaced
    // and not added to.
    v->OpenSINGLE(ESPID::POWERSLASH);
    EXPECT_EQ(TextOf(v->UiNAME), "[]");
    EXPECT_EQ(TextOf(v->UiDESCRIPTION), "");
    EXPECT_EQ(v->Cards().size(), 1u) << "the card shows even without a description";

    gm->LANG = ELANG::ENGLISH;
    v->OpenSINGLE(ESPID::DODGE);
    EXPECT_EQ(TextOf(v->UiNAME), "[Accel]");
}

TEST_F(Viewer, ArtsShowTheirCardsInOrderAndTheUniqueMarkOnlyWhenAsked) {
    Ref<SBVirewMangaer> v = Row();
    // Each pair is a kind and how many cards of it to show: 2 + 1 gives three cards, with the
    // copies of a kind side by side.
    v->OpenArts("[名前]", "説明", {{ESPID::SLASH, 2}, {ESPID::HEAT, 1}}, false);
    EXPECT_EQ(TextOf(v->UiNAME), "[名前]") << "the caller's text unchanged";
    auto cards = v->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]->name, "SLASH");
    EXPECT_EQ(cards[1]->name, "SLASH");
    EXPECT_EQ(cards[2]->name, "HEAT");
    EXPECT_FALSE(v->UiUNIQUE->activeSelf());
    v->OpenArts("x", "y", {{ESPID::ICE, 1}}, true);
    EXPECT_TRUE(v->UiUNIQUE->activeSelf());
    // The three cards of the previous call are gone.
    EXPECT_EQ(v->Cards().size(), 1u);
}

// Adds nothing to the base; it gives the banner test a suite name of its own.
class Banner : public DialogScene {};

TEST_F(Banner, SetDataSlidesInFromTheRightAndHideSlidesOutOnce) {
    Ref<GameObject> go = MakeTutorialInfoManager(nullptr);
    go->SetActive(true);
    Ref<TutorialInfoManager> banner = go->GetComponent<TutorialInfoManager>();
    banner->SetData("カードをえらぼう", "STEP 1");
    EXPECT_EQ(banner->UiMESSAGE->text, "カードをえらぼう");
    // SetData puts the banner at the right edge at once, before any frame runs, so an exact
    // comparison holds. The slide to 0 is done within the 40 frames that follow.
    EXPECT_EQ(go->transform()->localPosition.x, TutorialInfoManager::kOffRight);
    for (int i = 0; i < 40; ++i) engine.Step();
    EXPECT_NEAR(go->transform()->localPosition.x, 0, 0.01f);

    banner->Hide();
    for (int i = 0; i < 30; ++i) engine.Step();
    // After 30 frames the banner is already left of centre, so the second Hide arrives in the
    // middle of the slide. The first slide must still end at the left edge.
    const float halfway = go->transform()->localPosition.x;
    banner->Hide();  // a second Hide starts nothing new
    for (int i = 0; i < 61; ++i) engine.Step();
    EXPECT_LT(halfway, 0);
    EXPECT_NEAR(go->transform()->localPosition.x, TutorialInfoManager::kOffLeft, 0.01f);
    // Sliding out does not deactivate the object, so SetData can bring it back without a
    // SetActive.
    EXPECT_TRUE(go->activeSelf());

    // New data clears the hide flag and starts from the right edge again, even though the banner
    // was resting at the left one.
    banner->SetData("つぎ", "STEP 2");
    EXPECT_FALSE(banner->hide);
    EXPECT_EQ(go->transform()->localPosition.x, TutorialInfoManager::kOffRight);
}

}  // namespace
