// The balloon on its template: layout applied once, the line shown, the endings.
#include "cutscenes/FukidashiManager.h"

#include "../engine/core_fixture.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cutscenes/CutSceneStage.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

namespace {

using K = CUT::ETALKFUKIDASHITYPE;

// Base SetUp runs first, and the templates are registered before a test calls Make, which looks
// them up by name.
class Balloon : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell = GameObject::Create("GameManager")->AddComponent<GameManager>();
        RegisterCutSceneTemplates();
    }
    // The language is set on the one shared GameManager, not on the balloon, so a later call
    // changes it for balloons already made. Lay out the first balloon before making one in another
    // language. The position comes before SetSprite, which moves the balloon from where it stands.
    Ref<FukidashiManager> Make(ELANG lang, Vector3 at = {100, 200, 0}) {
        shell->LANG = lang;
        Ref<GameObject> go = Instantiate(Template("Fukidashi"));
        go->transform()->localPosition = at;
        return go->GetComponent<FukidashiManager>();
    }
    // Counts off frames of 1/60 s and rounds a part frame up: 0.5 s takes about 30 steps. Checks
    // on timing need a small margin.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Step();
    }
    Ref<GameManager> shell;
};

TEST_F(Balloon, MediumKindMovesAndWidensOutsideJapanese) {
    auto en = Make(ELANG::ENGLISH);
    const Vector3 msg = en->Message->transform()->localPosition;
    const Vector3 next = en->NEXT->transform()->localPosition;
    en->SetSprite(K::M, true);
    EXPECT_FLOAT_EQ(en->transform()->localPosition.x, 130);
    EXPECT_FLOAT_EQ(RectTransform::Of(en.get())->width(), 320);
    EXPECT_FLOAT_EQ(en->BASE->rectTransform()->width(), 320);
    EXPECT_FLOAT_EQ(en->Message->transform()->localPosition.y, msg.y - 15);
    EXPECT_FLOAT_EQ(en->NEXT->transform()->localPosition.x, next.x + 30);
    EXPECT_FLOAT_EQ(en->Message->lineSpacing, 0.8f);
    EXPECT_GT(en->Message->transform()->TransformDirection({1, 0, 0}).x, 0) << "the line reads forwards";

    auto jp = Make(ELANG::JAPANESE);
    const float width = RectTransform::Of(jp.get())->width();
    jp->SetSprite(K::M, true);
    EXPECT_FLOAT_EQ(jp->transform()->localPosition.x, 100);
    EXPECT_FLOAT_EQ(RectTransform::Of(jp.get())->width(), width);
    EXPECT_FLOAT_EQ(jp->Message->lineSpacing, 0.9f);
}

// A balloon keeps the facing of the speaker it was placed by; its line and name read forwards whichever way the
// speaker faces and whether the step flips the balloon.
TEST_F(Balloon, ALineNeverReadsBackwards) {
    for (bool speakerTurned : {false, true})
        for (bool flip : {false, true}) {
            auto b = Make(ELANG::ENGLISH);
            // A half turn about y makes local +x point to world -x. The texts have to cancel both
            // this turn and the step's flip, so all four pairs are tried and the x of the
            // direction must stay positive.
            if (speakerTurned) b->transform()->localRotation = Quaternion::Euler({0, 180, 0});
            b->SetSprite(K::L, flip);
            const std::string why = std::string(speakerTurned ? "turned" : "unturned") + " speaker, " +
                                    (flip ? "flipped" : "unflipped") + " step";
            EXPECT_GT(b->Message->transform()->TransformDirection({1, 0, 0}).x, 0) << why;
            EXPECT_GT(b->UiNAME->transform()->TransformDirection({1, 0, 0}).x, 0) << why;
        }
}

TEST_F(Balloon, TelepathyShowsItsLineInYellowAPlainOneInWhite) {
    auto psy = Make(ELANG::ENGLISH);
    // CheckSize turns PSY and five letters into M_TELCK, and SetSprite lays the balloon out for
    // it. The talk coroutine starts last, on a balloon that already has its look.
    psy->SetSprite(psy->CheckSize("hello", K::PSY), false);
    EXPECT_EQ(psy->curretType, K::M_TELCK);
    psy->StartCoroutine(psy->StartWaitTalk("", "hello", 0, false, true));
    auto plain = Make(ELANG::ENGLISH);
    plain->SetSprite(plain->CheckSize("hello", K::NORMAL), false);
    plain->StartCoroutine(plain->StartWaitTalk("", "hello", 0, false, true));
    Run(0.5f);
    EXPECT_EQ(psy->Message->text, "hello");
    EXPECT_EQ(psy->Message->color, shell->COLROR_Y);
    EXPECT_EQ(plain->Message->color, Color(1, 1, 1, 1));
    EXPECT_TRUE(plain->NEXT->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(plain->GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(Balloon, EmptyLineLeavesTheBalloonAsPlaced) {
    auto b = Make(ELANG::ENGLISH);
    b->GetComponent<CanvasGroup>()->alpha = 0;
    b->SetSprite(K::S, false);
    // Taken after SetSprite, since S itself moves the balloon by -20 outside Japanese; a move made
    // by the talk would show here.
    const float x = b->transform()->localPosition.x;
    b->StartCoroutine(b->StartWaitTalk("", "", 0, false, true));
    Run(0.5f);
    EXPECT_FLOAT_EQ(b->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FALSE(b->NEXT->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->transform()->localPosition.x, x);
}

TEST_F(Balloon, MarkerShowsItsIconAndTheBaseKindsKeepTheTemplate) {
    auto marker = Make(ELANG::ENGLISH);
    // A short text keeps the marker kind, while six letters would turn it into a plain M balloon.
    // The icon goes into LINE and BASE is switched off.
    marker->SetSprite(marker->CheckSize("!", K::OBJ_SHOP), false);
    EXPECT_EQ(marker->LINE->sprite, marker->SHOP);
    EXPECT_FALSE(marker->BASE->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(RectTransform::Of(marker.get())->width(), 100);
    EXPECT_EQ(marker->Message->transform()->localPosition, Vector3(0, 0, 0));

    auto toge = Make(ELANG::ENGLISH);
    const Vector3 msg = toge->Message->transform()->localPosition;
    // Passed straight in, since CheckSize gives M_TOGE even for a thirty-letter burst. Position
    // and texts stay as in the template, while the line spacing is still set for the language.
    toge->SetSprite(K::X_TOGE, false);
    EXPECT_FLOAT_EQ(toge->transform()->localPosition.x, 100);
    EXPECT_EQ(toge->Message->transform()->localPosition, msg);
    EXPECT_FLOAT_EQ(toge->Message->lineSpacing, 0.8f);
}

TEST_F(Balloon, EndingsAndTheTwoStageAnnouncement) {
    auto b = Make(ELANG::ENGLISH);
    b->Execute("too early");  // no Ready before: nothing happens
    EXPECT_EQ(b->Message->text, "");
    EXPECT_FALSE(b->ReadyFLG);
    // Ready arms the balloon and shows the first text; Execute then swaps in the second and leaves
    // ReadyFLG cleared.
    b->Ready("ready", {});
    Run(0.1f);
    EXPECT_EQ(b->Message->text, "ready");
    b->Execute("go");
    Run(0.1f);
    EXPECT_EQ(b->Message->text, "go");
    EXPECT_FALSE(b->ReadyFLG);

    auto faded = Make(ELANG::ENGLISH);
    faded->StartCoroutine(faded->FadeAndSelfDestruct(0.2f));
    Run(0.1f);
    ASSERT_TRUE(faded);
    EXPECT_LT(faded->GetComponent<CanvasGroup>()->alpha, 1);
    Run(0.3f);
    EXPECT_FALSE(faded);

    b->destructwait = 0.5f;
    b->StartCoroutine(b->SelfDestruct());
    Run(0.3f);
    EXPECT_TRUE(b);
    Run(0.4f);
    EXPECT_FALSE(b);
}

// ---------------------------------------------------------------- battle barks

class Bark : public Balloon {
protected:
    // Two rows share ID 8, one per language, and the speaker's charaData carries the same ID to
    // tie it to them. The English row is a copy, so it has the medic line too. The win pool stays
    // empty, which the tests below rely on.
    void SetUp() override {
        Balloon::SetUp();
        CTALKDATA jp;
        jp.ID = 8;
        jp.TALK_BATTLE_DAMAGEs = {"いたい！いたいぞ！"};  // nine units
        jp.TALK_ITEM_MEDIC = {"くすりだ"};
        CTALKDATA en = jp;
        en.LANG = ELANG::ENGLISH;
        en.TALK_BATTLE_DAMAGEs = {"Ouch!ouch"};  // nine units
        shell->CTALKS = {jp, en};
        speaker = GameObject::Create("Speaker");
        auto status = speaker->AddComponent<Status>();
        status->charaData = std::make_shared<CData>();
        status->charaData->ID = 8;
    }
    float Alpha(const Ref<FukidashiManager>& b) { return b->GetComponent<CanvasGroup>()->alpha; }
    Ref<GameObject> speaker;
};

TEST_F(Bark, ALineShowsAtOnceTypesInAndFadesOverItsSpanThenTheBalloonGoes) {
    // Both lines count nine units: 0.15 x (1 + 9) = 1.5 s in Japanese and half that, 0.75 s, in
    // English.
    struct Case {
        ELANG lang;
        std::string line;
        float fade;  // talkspan 0.15 x (1 + units), halved outside Japanese
    };
    for (const Case& c :
         {Case{ELANG::JAPANESE, "いたい！いたいぞ！", 1.5f}, Case{ELANG::ENGLISH, "Ouch!ouch", 0.75f}}) {
        auto b = Make(c.lang);
        const float x = b->transform()->localPosition.x;
        // BattleTalk picks the line and lays out the balloon itself, with no SetSprite call here;
        // nine units of a NORMAL line make an M.
        b->BattleTalk(speaker, CUT::ETALKTIMING::TALK_BATTLE_DAMAGEs, 1, K::NORMAL, false);
        engine.Step();
        EXPECT_FLOAT_EQ(Alpha(b), 1) << "shown on the next frame: no wait at a damage bark";
        EXPECT_EQ(b->curretType, K::M);
        Run(0.12f);
        EXPECT_EQ(b->Message->text, c.line) << "typed in within a tenth of a second";
        Run(c.fade * 0.5f - 0.12f);
        EXPECT_GT(Alpha(b), 0.05f);
        EXPECT_LT(Alpha(b), 1);
        Run(c.fade * 0.5f + 0.05f);
        ASSERT_TRUE(b);
        EXPECT_NEAR(Alpha(b), 0, 1e-4);
        // The bark drifts 20 to the left on top of the M layout: 100 - 20 = 80 in Japanese, 100 -
        // 20 - 30 = 50 in English.
        EXPECT_NEAR(b->transform()->localPosition.x, x - 20 + (c.lang == ELANG::JAPANESE ? 0 : -30), 0.01f);
        Run(3.0f - c.fade);
        EXPECT_FALSE(b) << "removed 3 s after its line";
    }
}

TEST_F(Bark, WithoutALineTheBalloonStaysInvisibleAndRemovesItself) {
    struct Case {
        const char* what;
        CUT::ETALKTIMING moment;
        float prob;
        bool unknownSpeaker;
    };
    // Each case is silent for a different reason. The medic pool does hold a line, so the first
    // case shows that the moment itself is refused.
    const Case cases[] = {
        {"an item moment never speaks", CUT::ETALKTIMING::TALK_ITEM_MEDIC, 1, false},
        {"an empty pool", CUT::ETALKTIMING::TALK_BATTLE_WINs, 1, false},
        {"a failed chance", CUT::ETALKTIMING::TALK_BATTLE_DAMAGEs, 0, false},
        {"a speaker without battle state", CUT::ETALKTIMING::TALK_BATTLE_DAMAGEs, 1, true},
    };
    for (const Case& c : cases) {
        // Fixes the chance draw, so the outcome does not hang on luck. The source is shared, so
        // the script is cleared before the next case.
        Random::Source().Script({0.5});
        auto b = Make(ELANG::JAPANESE);
        b->BattleTalk(c.unknownSpeaker ? GameObject::Create("Nobody") : speaker, c.moment, c.prob, K::NORMAL, false);
        // 2.9 s and then 3.1 s bracket the three-second life, which runs even when nothing is
        // said.
        Run(2.9f);
        ASSERT_TRUE(b) << c.what;
        EXPECT_FLOAT_EQ(Alpha(b), 0) << c.what;
        EXPECT_EQ(b->Message->text, "") << c.what;
        Run(0.2f);
        EXPECT_FALSE(b) << c.what;
        Random::Source().ClearScript();
    }
}

TEST_F(Bark, AWinBarkWaitsItsDrawnDelayAndLivesThreeSecondsAfterIt) {
    shell->CTALKS[0].TALK_BATTLE_WINs = {"かった"};
    Random::Source().Script({0.0, 0.0, 0.8});  // speaks, the first line, 0.8 s later
    auto b = Make(ELANG::JAPANESE);
    b->BattleTalk(speaker, CUT::ETALKTIMING::TALK_BATTLE_WINs, 1, K::NORMAL, false);
    Run(0.7f);
    EXPECT_FLOAT_EQ(Alpha(b), 0);
    // At 1.0 s the line is 0.2 s into its fade. Three units give 0.15 x 4 = 0.6 s, so more than
    // half the opacity is left.
    Run(0.3f);
    EXPECT_GT(Alpha(b), 0.5f);
    EXPECT_EQ(b->Message->text, "かった");
    // The life counts from the end of the delay, 0.8 + 3 = 3.8 s: present at 3.7 s, gone at 3.9 s.
    Run(2.7f);
    EXPECT_TRUE(b);
    Run(0.2f);
    EXPECT_FALSE(b);
}

}  // namespace
