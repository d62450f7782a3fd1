// The action-name banner on its template: what each kind shows, its tags, its moves and its lifetime.
#include "cutscenes/MessageManger.h"

#include "../engine/core_fixture.h"
#include "cards/SPManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"

namespace {

// Two variants of the window are registered under test names, the party's and the enemy's, and a
// test picks one by a flag.
class Banner : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        shell = GameObject::Create("GameManager")->AddComponent<GameManager>();
        Templates::Register("TestBanner", [] { return MakeMessageWindow("MessageWindow", true); });
        Templates::Register("TestBannerE", [] { return MakeMessageWindow("MessageWindowE", false); });
    }
    // Records where the banner and its name stood before SetMessage, because the tests check
    // offsets from there. Each call overwrites both, so they belong to the latest banner.
    Ref<MessageManger> Make(bool party = true) {
        Ref<GameObject> go = Instantiate(Template(party ? "TestBanner" : "TestBannerE"));
        placed = go->transform()->localPosition;
        textAt = go->GetComponent<MessageManger>()->text->transform()->localPosition;
        return go->GetComponent<MessageManger>();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Step();
    }
    static float Alpha(const Ref<GameObject>& obj) { return obj->GetComponent<CanvasGroup>()->alpha; }
    Ref<GameManager> shell;
    Vector3 placed, textAt;
};

TEST_F(Banner, APlainActionNameSlidesInRisesAndStaysItsTimeThenGoes) {
    auto b = Make();
    MessageManger::Message m;
    m.msg = "SLASH";
    m.wait = 1;
    b->SetMessage(m);
    // Held apart from the component, so the test can still ask about the object once the banner
    // has removed itself.
    Ref<GameObject> go(b->gameObject());
    Run(0.35f);
    EXPECT_EQ(b->text->text, "SLASH");
    EXPECT_EQ(b->texthitdata->text, "") << "no kind: no header";
    EXPECT_FLOAT_EQ(Alpha(Ref<GameObject>(b->opinfo->gameObject())), 0);
    EXPECT_FLOAT_EQ(Alpha(go), 1);
    EXPECT_EQ(go->transform()->localPosition, placed + Vector3(0, 100, 0));
    EXPECT_EQ(b->text->transform()->localPosition, textAt - Vector3(230, 0, 0));
    for (const auto& icon : {b->UiICON, b->UiICON_SUB, b->UiICON_R, b->UiICON_L})
        EXPECT_FALSE(icon->gameObject()->activeSelf());
    // Open for `wait`, 0.5 s more, then 0.5 s rising and fading: wait + 1 s in all.
    Run(1.1f);
    EXPECT_EQ(go->transform()->localPosition, placed + Vector3(0, 100, 0)) << "still open at 1.45 s";
    // At 1.75 s the banner is inside its closing half second, 1.5 to 2.0 s; the next run ends at
    // 2.05 s, past the end.
    Run(0.3f);
    ASSERT_TRUE(go);
    EXPECT_GT(go->transform()->localPosition.y, placed.y + 100);
    EXPECT_LT(Alpha(go), 1);
    Run(0.3f);
    EXPECT_FALSE(go);
}

TEST_F(Banner, AGainIsAnnouncedInDarkTextOnGoldUnderTheItemHeader) {
    shell->LANG = ELANG::JAPANESE;
    auto b = Make();
    MessageManger::Message m;
    // The message is the bare item name. GET makes the banner add the Japanese wording after it,
    // and the header and gold colours come with the same flag.
    m.msg = "ポーション";
    m.GET = true;
    m.icon = Sprite::Placeholder("potion");
    b->SetMessage(m);
    Run(0.35f);
    EXPECT_EQ(b->text->text, "ポーションをゲット！");
    EXPECT_EQ(b->texthitdata->text, "ITEM");
    EXPECT_EQ(b->opinfo->sprite, b->opinfo_veryshort);
    EXPECT_EQ(b->GetComponent<Image>()->color, Color(0.925f, 0.7f, 0, 1));
    EXPECT_EQ(b->text->color, Color(0.094f, 0.072f, 0, 1));
    EXPECT_FLOAT_EQ(Alpha(Ref<GameObject>(b->opinfo->gameObject())), 1);
    EXPECT_EQ(b->text->transform()->localPosition.x, textAt.x - 220);
    EXPECT_TRUE(b->UiICON->gameObject()->activeSelf());
    EXPECT_EQ(b->UiICON->sprite->name, "potion");
}

TEST_F(Banner, AnArtsAbilityShowsTheAbilityHeaderOnTheShortPlate) {
    auto b = Make();
    MessageManger::Message m;
    m.msg = "CROSS";
    // The two flags give a row each, arts first. The ability row then overwrites the header and
    // plate, while the effect started by the arts row keeps playing.
    m.union_ = m.abi = true;
    b->SetMessage(m);
    Run(0.35f);
    EXPECT_EQ(b->texthitdata->text, "ABILITY");
    EXPECT_EQ(b->opinfo->sprite, b->opinfo_short);
    EXPECT_EQ(b->opinfo->color, Color(0.2f, 0.1f, 0.2f, 0.5f));
    EXPECT_TRUE(b->UnionEffect->isPlaying());
    EXPECT_FLOAT_EQ(b->transform()->localPosition.x, placed.x - 50) << "an arts banner opens 50 to the left";
}

TEST_F(Banner, TheCardsTraitsAreTagged) {
    auto card = GameObject::Create("Card")->AddComponent<SPManager>();
    card->OWWise = true;
    card->Data.SPTYPE = ESPTYPE::QUICK;
    auto b = Make();
    MessageManger::Message m;
    m.msg = "THRUST";
    // The banner reads the traits from the card object handed over here: OWWise gives the first
    // tag and SPTYPE the second, whose label is expected in the form ConvT_WORD returns.
    m.sb = Ref<GameObject>(card->gameObject());
    b->SetMessage(m);
    Run(0.45f);
    EXPECT_EQ(b->textType1->text, "WISE");
    EXPECT_EQ(b->textType1->fontSize, 22);
    EXPECT_EQ(b->textType2->text, shell->ConvT_WORD("QUICK"));
    EXPECT_FLOAT_EQ(Alpha(b->type1), 1);
    EXPECT_FLOAT_EQ(Alpha(b->type2), 1);
    EXPECT_FLOAT_EQ(b->type1->transform()->localPosition.x, -210);
    EXPECT_FLOAT_EQ(b->type2->transform()->localPosition.x, -289);
    EXPECT_FLOAT_EQ(b->type2->transform()->localPosition.y, 9);
}

TEST_F(Banner, SoulFlowLinesStackWithoutAHeaderAfterTheFirst) {
    auto b = Make();
    MessageManger::Message m;
    m.msg = "HP+50";
    m.MEMORY = true;
    // A count above zero marks a later line, which has no header. Each further line sits 45 lower:
    // 200 - 45 = 155 for a count of 1, 110 for a count of 2.
    m.MEMORYCOUNT = 2;
    b->SetMessage(m);
    Run(0.35f);
    EXPECT_FLOAT_EQ(b->transform()->localPosition.y, placed.y + 110) << "raised 200 - 45 x 2, and it stays there";
    EXPECT_EQ(b->text->text, " HP+50");
    EXPECT_EQ(b->texthitdata->text, "");
    EXPECT_EQ(b->GetComponent<Image>()->color, Color(0.725f, 0.5f, 0, 1));
    EXPECT_TRUE(b->MemoryFX->isPlaying());
    EXPECT_EQ(b->text->transform()->localPosition.x, textAt.x - 230);
}

TEST_F(Banner, ALinkMovesTheNameToTheLinkLineOnARedBanner) {
    auto b = Make();
    MessageManger::Message m;
    m.msg = "LINK ATTACK";
    m.LINK = true;
    b->SetMessage(m);
    Run(0.35f);
    // A link empties the usual text and puts the name in linktext, whose place is measured from
    // where the usual text stood.
    EXPECT_EQ(b->text->text, "");
    EXPECT_EQ(b->linktext->text, "LINK ATTACK");
    EXPECT_EQ(b->linktext->transform()->localPosition, textAt + Vector3(-185, -6, 0));
    EXPECT_EQ(b->GetComponent<Image>()->color, Color(0.2f, 0, 0, 1));
    EXPECT_TRUE(b->LinkFX->isPlaying());
}

TEST_F(Banner, AnEnemyBannerInALongWordedLanguageSettlesItsTextAtFour) {
    for (ELANG lang : {ELANG::DEUTSCH, ELANG::ENGLISH}) {
        shell->LANG = lang;
        auto b = Make(false);
        MessageManger::Message m;
        m.msg = "BISS";
        m.FLG = false;
        b->SetMessage(m);
        Run(0.2f);
        // The German value is a fixed height, not an offset; English keeps the template's height.
        EXPECT_FLOAT_EQ(b->text->transform()->localPosition.y, lang == ELANG::DEUTSCH ? 4 : textAt.y);
    }
}

TEST_F(Banner, ADimmedBannerStaysDimmedWhileItWouldStillBeFadingIn) {
    auto b = Make();
    MessageManger::Message m;
    m.msg = "SLASH";
    m.wait = 1;
    b->SetMessage(m);
    Run(0.05f);
    // Dimmed at 0.05 s, while the fade-in is still running, and read at 0.45 s, when an undimmed
    // banner has reached 1. A fade-in left running would overwrite the 0.3. The wait of 1 s keeps
    // the closing fade, from 1.5 s on, out of the way.
    b->Dim(0.3f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Alpha(Ref<GameObject>(b->gameObject())), 0.3f);
}

}  // namespace
