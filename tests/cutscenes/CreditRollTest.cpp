// The credit rolls over a playing cut, their captions, and the stand-alone typewriter.
#include "cutscenes/CreditManager.h"
#include "cutscenes/TypeWriter.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "tests/cutscenes/CutSceneTestStage.h"

namespace {

class CreditRoll : public CutStageTest {
protected:
    // The 0.5 s of DURATION_SUB plus a fixed second puts the first caption, or the end of an empty
    // roll, at 1.5 s. The z of 7 lets the tests see the depth being taken over and then drift to
    // 0.
    static CUT::Behavior Roll(std::vector<CUT::TextScript> scripts, Vector3 at = {100, 50, 7}) {
        CUT::Behavior b;
        b.TYPE = CUT::EBHAVIORTYPE::ENDIING_8;
        b.DIRECTPOS = at;
        b.DURATION_SUB = 0.5f;
        b.SCRIPTS = std::move(scripts);
        return b;
    }
    // The wait drives the whole caption: its typing speed, its drift and how long it stays.
    static CUT::TextScript Caption(std::string title, std::string text, float wait) {
        CUT::TextScript s;
        s.title = std::move(title);
        s.text = std::move(text);
        s.wait = wait;
        return s;
    }
    // Gives an empty Ref both when there is no caption and when there are several, so a found
    // caption is known to be the only one.
    static Ref<GameObject> OnlyCaption() {
        auto all = GameObject::FindGameObjectsWithTag("credit");
        return all.size() == 1 ? all[0] : Ref<GameObject>();
    }
};

// The checks at 1.4 s and 1.6 s bracket the end at 1.5 s. The stray caption was not made by the
// roll, yet the roll's clean-up removes it too.
TEST_F(CreditRoll, ARollWithoutCaptionsOnlyWaitsThenClearsEveryCaption) {
    Ref<GameObject> stray = Instantiate(bm->CreditPrefab, bm->transform());
    RoutineHandle h = bm->StartCoroutine(bm->ShowCredit(Roll({})));
    engine.RunSeconds(1.4f);
    EXPECT_TRUE(h.IsRunning());
    EXPECT_TRUE(stray);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(stray);
}

// Counted from the caption's creation, the checks fall at 0.7, 1.3, 1.6, 6.9 and 7.05 s. With a
// wait of 6 the title is complete at 1.2 s, the line at 1.5 s, and the caption is removed at 7 s.
TEST_F(CreditRoll, AnEndingCaptionTypesFadesAndDriftsThenTheRollEnds) {
    RoutineHandle h = bm->StartCoroutine(bm->ShowEndCredit(Roll({Caption("STAFF", "Director", 6)})));
    engine.RunSeconds(1.4f);
    EXPECT_FALSE(OnlyCaption()) << "the first caption comes after DURATION_SUB + 1 s";
    Ref<GameObject> caption;
    while (!(caption = OnlyCaption())) engine.Step();
    auto c = caption->GetComponent<CreditManager>();
    // The loop above steps until the caption appears, so it may already have drifted for a frame:
    // x and z get a tolerance, while y does not drift and is compared exactly.
    EXPECT_NEAR(caption->transform()->localPosition.x, 100, 1);
    EXPECT_FLOAT_EQ(caption->transform()->localPosition.y, 50);
    EXPECT_NEAR(caption->transform()->localPosition.z, 7, 0.1f);
    engine.RunSeconds(0.7f);  // the title types in 6 / 5 s, the line in 6 / 4 s
    EXPECT_NE(c->UiSCRIPT->text, "Director");
    engine.RunSeconds(0.6f);
    EXPECT_EQ(c->UiTITLE->text, "STAFF");
    EXPECT_FLOAT_EQ(caption->GetComponent<CanvasGroup>()->alpha, 1);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(c->UiSCRIPT->text, "Director");
    engine.RunSeconds(5.3f);  // 6.9 s after it was made: nearly faded out, drifted to its end
    ASSERT_TRUE(caption);
    EXPECT_LT(caption->GetComponent<CanvasGroup>()->alpha, 0.05f);
    EXPECT_EQ(caption->transform()->localPosition, Vector3(190, 50, 0));
    EXPECT_TRUE(h.IsRunning());
    engine.RunSeconds(0.15f);  // its wait + 1 s over: the roll removes it
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(caption);
}

// The caption takes its x from DIRECTPOS, but its y becomes -230 instead of the 50 given.
TEST_F(CreditRoll, InBattleTheCaptionSitsLowerAndTheRollHoldsWhileTheBattleRuns) {
    auto menu = GameObject::Create("MainManager")->AddComponent<MainManager>();
    menu->STATE = MENU::ESTATE::BATTLE;
    bm->CreditFLG = false;
    CUT::Behavior opening = Roll({Caption("SOUL VESSEL", "", 2)});
    opening.DURATION = 3;  // the pause after each caption, which the roll keeps it for
    // Without the hold the caption would appear at 1.5 s, so its absence after 3 s shows that
    // CreditFLG stops it.
    bm->StartCoroutine(bm->ShowCredit(opening));
    engine.RunSeconds(3);
    EXPECT_FALSE(OnlyCaption()) << "held while the opening battle runs";
    bm->CreditFLG = true;
    Ref<GameObject> caption;
    // Limited to 90 steps, so a roll that never resumes fails at the assertion below instead of
    // looping forever.
    for (int i = 0; i < 90 && !(caption = OnlyCaption()); ++i) engine.Step();
    ASSERT_TRUE(caption) << "checked again within a second";
    EXPECT_NEAR(caption->transform()->localPosition.x, 100, 1);
    EXPECT_FLOAT_EQ(caption->transform()->localPosition.y, -230);
    // Just past the caption's wait of 2 s, when the drift from x 100 to 140 is complete.
    engine.RunSeconds(2.1f);
    EXPECT_EQ(caption->transform()->localPosition, Vector3(140, -230, 0));
}

// The first argument is the delay before the first character and the second the gap between
// characters, so they appear at 0.1, 0.3 and 0.5 s. Each kana takes three bytes in UTF-8, so the
// expected texts also show that typing advances by whole characters.
TEST_F(CreditRoll, TheTypewriterTypesItsSentenceOnceWithATickPerCharacter) {
    Templates::Register("Typed", [] {
        ObjectBuilder b("Typed");
        auto text = b.Add<Text>();
        text->text = "あいう";
        auto tw = b.Add<TypeWriter>();
        // Typing waits for StartTyping, but the sentence is taken from the Text and cleared on
        // creation, as the empty text checked below shows.
        tw->startOnCreation = false;
        tw->text = text;
        return b.object();
    });
    Ref<GameObject> go = Instantiate(Template("Typed"));
    auto t = go->GetComponent<Text>();
    auto tw = go->GetComponent<TypeWriter>();
    EXPECT_EQ(t->text, "");
    tw->StartTyping(0.1f, 0.2f);
    // Had this call been accepted, its 0.01 s gap would have shown the whole sentence by the next
    // check.
    tw->StartTyping(0, 0.01f);  // already typing: ignored
    engine.RunSeconds(0.15f);
    EXPECT_EQ(t->text, "あ");
    engine.RunSeconds(0.2f);
    EXPECT_EQ(t->text, "あい");
    engine.RunSeconds(1);
    EXPECT_EQ(t->text, "あいう");
    tw->StartTyping();
    engine.RunSeconds(1);
    EXPECT_EQ(t->text, "あいう") << "a typewriter types once in its life";
}

}  // namespace
