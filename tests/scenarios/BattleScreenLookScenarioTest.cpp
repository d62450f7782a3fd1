// A new game's town battle at the phone's size (540 x 1000), held to the rectangles the screen lays out: every
// hand card carries its name and kind, a six-card hand leaves the action points, ITEM, ABI, the deck strip and
// its reload price clear, those read at 14 px or more, the party member, the vessel and each enemy stand on the
// stage as different shapes and colours under their own names, the backdrop lies over the stage and not over
// the enemy panel, the held INFO's buff panel lies over the hand, and the member's face opens its arts page.
#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "battle/EncounterManager.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainManager.h"
#include "shell/LongLivedObjects.h"
#include "tests/ProcessLocale.h"
#include "tests/scenarios/ScreenTexts.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/BcManager.h"

namespace {

constexpr float kMinPixels = 14;  // the smallest text a player reads on a phone

// An axis-aligned rectangle in world units, shared by UI rects, sprites and the screen so that
// they can be compared directly. Both checks expect x0 <= x1 and y0 <= y1, which the helpers below
// ensure, with y growing upwards.
struct Box {
    float x0, y0, x1, y1;
    // Strict comparisons, so boxes that only share an edge do not meet: one ending at x = 100 and
    // one starting at x = 100 count as clear of each other.
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    // Inclusive, unlike Meets: a box lying exactly on the other's edge, or equal to it, is still
    // inside.
    bool Inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

// Builds the box from two opposite corners, 0 and 2. Taking min and max keeps it ordered when a
// negative scale swaps them, but two corners bound the rect only if it is not rotated.
Box WorldBox(const GameObject& go) {
    Vector3 c[4];
    RectTransform::Of(&go)->GetWorldCorners(c);
    return {std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x), std::max(c[0].y, c[2].y)};
}

// The sprite counterpart of WorldBox, for actors and backdrop layers. It starts as a point at the
// first corner and grows over all four, so a rotated sprite is bounded too.
Box DrawnBox(const SpriteRenderer& sr) {
    Vector2 w[4];
    sr.WorldCorners(w);
    Box b{w[0].x, w[0].y, w[0].x, w[0].y};
    for (const Vector2& p : w) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b;
}

// Pixel rows count down from the top while units grow upwards, so the lower left corner comes from
// pixel (0, height) and the upper right from (width, 0): (0, 1000) and (540, 0) on a 540 x 1000
// screen.
Box Screen() {
    const Viewport& vp = SceneRenderer::viewport();
    const Vector2 lo = vp.ToUnits({0, float(vp.pixelHeight)}), hi = vp.ToUnits({float(vp.pixelWidth), 0});
    return {lo.x, lo.y, hi.x, hi.y};
}

// The height of a text's letters on the screen, in pixels.
float Pixels(Text& t) {
    // Starts from the size the layout really used and follows the scale of every parent. A size of
    // 20 under a world scale of 1 and a viewport scale of 0.7 comes to 14 pixels, which just
    // passes.
    const float units = float(t.layout().fontSizeUsed) * t.gameObject()->transform()->lossyScale().y;
    return units * SceneRenderer::viewport().scale();
}

// Walks up to the root, putting each parent's name in front, so a failure message reads like
// "Root/Panel/Label" and tells apart objects that share a name.
std::string Path(const GameObject& go) {
    std::string path = go.name;
    for (Transform* p = go.transform()->parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
    return path;
}

// A text a player must read: shown, whole, on the screen and at least 14 px tall.
void ExpectReadable(Text& t) {
    // The checks below are EXPECTs, so one bad text reports all its failures at once, each
    // carrying this path and wording.
    SCOPED_TRACE(Path(*t.gameObject()) + " \"" + t.text + "\"");
    EXPECT_TRUE(t.isActiveAndEnabled());
    EXPECT_FALSE(t.text.empty());
    EXPECT_FALSE(t.isTruncated());
    EXPECT_GE(Pixels(t), kMinPixels);
    EXPECT_TRUE(WorldBox(*t.gameObject()).Inside(Screen()));
}

// Collects the cards that are really in play: shown in the hierarchy and with a kind other than
// END. The component is tested first, so an entry without one is skipped before the card itself is
// dereferenced.
std::vector<Ref<GameObject>> Hand(Status& s) {
    std::vector<Ref<GameObject>> hand;
    for (const auto& card : s.SPPREFABs)
        if (auto sp = ComponentOf<SPManager>(card); sp && card->activeInHierarchy() && sp->eSPID != ESPID::END)
            hand.push_back(card);
    return hand;
}

class BattleScreenLook : public TownBattle {
protected:
    // Dereferences member and its BCUI unchecked, so call it only once the battle has been entered
    // without a fatal failure.
    BcUiManager& Card() { return *member->BCUI->GetComponent<BcUiManager>(); }
};

TEST_F(BattleScreenLook, SixCardsLeaveTheRightColumnClearAndEveryFaceNamesItsCard) {
    // Word widths and line breaks depend on the language, so the locale is chosen before the
    // battle is entered and its texts are laid out.
    ProcessLocale english("en_US.UTF-8");
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    BattlePlayer player(play());
    // One whole turn is played first, because the hand to be measured is the one refilled after a
    // turn, not the opening one.
    ASSERT_TRUE(player.ChooseAndCommit()) << player.why();
    ASSERT_TRUE(player.WaitForChoice(60 * 60)) << player.why();
    play().RunSeconds(1.0f);  // the refill flies into its slots
    Shot("battle-six-cards.png");

    const std::vector<Ref<GameObject>> hand = Hand(*member);
    // Fatal on purpose: with fewer cards the overlap loops below would have less to compare and
    // could pass without testing the crowded layout.
    ASSERT_EQ(hand.size(), 6u) << "the refill draws the member's hand up to its six";
    BcUiManager& ui = Card();
    auto deck = ui.UiDECK->GetComponent<DeckManager>();
    // The reload text is listed beside the deck because a child's rect may reach outside its
    // parent's. Five parts against six cards make 30 pairs.
    const std::vector<GameObject*> column = {ui.UiSELECT.get(), ui.UiSTORAGE.get(), ui.UiABI.get(), ui.UiDECK.get(),
                                             deck->UiRELOADTEXT->gameObject()};
    for (GameObject* part : column)
        for (const auto& card : hand)
            EXPECT_FALSE(WorldBox(*part).Meets(WorldBox(*card)))
                << Path(*part) << " lies under " << card->GetComponent<SPManager>()->Data.NAME;
    for (Text* t : {ui.ABI_LABEL.get(), ui.UiINFO.get(), deck->UiRELOADTEXT.get()}) ExpectReadable(*t);

    // No two of the card's own texts (its hand's faces aside) lie over each other.
    std::vector<Text*> texts;
    for (const Ref<Text>& t : ui.gameObject()->GetComponentsInChildren<Text>()) {
        // A text of nothing but spaces and line breaks draws no letters, so it can't collide with
        // anything; the search also returns npos for an empty string.
        if (!t->isActiveAndEnabled() || t->text.find_first_not_of(" \n") == std::string::npos) continue;
        // Anything under an SPManager belongs to a card's face, which the loop over the hand
        // checks on its own terms.
        if (t->GetComponentInParent<SPManager>()) continue;
        texts.push_back(t.get());
    }
    // Starting j at i + 1 compares each pair once and never a text with itself. The boxes are
    // those of the glyphs, so roomy rects may overlap as long as the letters don't.
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const screen_texts::Box a = screen_texts::GlyphBox(*texts[i]), b = screen_texts::GlyphBox(*texts[j]);
            EXPECT_FALSE(a.Meets(b)) << Path(*texts[i]->gameObject()) << " \"" << texts[i]->text << "\" over "
                                     << Path(*texts[j]->gameObject()) << " \"" << texts[j]->text << "\"";
        }

    for (const auto& card : hand) {
        SPManager& sp = *card->GetComponent<SPManager>();
        SCOPED_TRACE(sp.Data.NAME);
        // Read as a player reads it: a hyphen at a line's end joins the word, a line break is a space.
        std::string read = sp.UiFACENAME->text;
        // The hyphenated breaks must go before the plain ones: "PUN-\nCH" becomes "PUNCH" here,
        // whereas replacing line breaks first would leave "PUN- CH" and fail the comparison.
        for (size_t at; (at = read.find("-\n")) != std::string::npos;) read.erase(at, 2);
        std::replace(read.begin(), read.end(), '\n', ' ');
        EXPECT_EQ(read, sp.Data.NAME) << "on the face: " << sp.UiFACENAME->text;
        EXPECT_FALSE(sp.UiFACEKIND->text.empty());
        for (Text* t : {sp.UiFACENAME.get(), sp.UiFACEKIND.get()}) {
            EXPECT_TRUE(t->isActiveAndEnabled());
            EXPECT_FALSE(t->isTruncated()) << t->text;
            // The half unit of slack absorbs rounding in the measured width.
            EXPECT_LE(t->preferredWidth(), RectTransform::Of(t->gameObject())->width() + 0.5f) << t->text;
            EXPECT_TRUE(WorldBox(*t->gameObject()).Inside(WorldBox(*card))) << t->text << " runs off its card";
        }
        EXPECT_TRUE(WorldBox(*sp.UiFACENAME->gameObject()).Meets(WorldBox(*sp.UiFACEKIND->gameObject())) == false)
            << "the name and the kind line share no rows";
    }
}

TEST_F(BattleScreenLook, TheStageShowsEachActorAsItsOwnShapeUnderTheBackdropsBand) {
    ProcessLocale english("en_US.UTF-8");
    EnterTownBattle();
    if (HasFatalFailure()) return;
    play().RunSeconds(1.0f);
    Shot("battle-stage.png");

    struct Figure {
        std::string who;
        std::string name;
        Color colour;
        Box drawn;
    };
    // The order matters to the checks below: index 0 is the member, 1 the vessel, and enemy i sits
    // at 2 + i.
    std::vector<Figure> figures;
    // An ASSERT inside the lambda leaves only the lambda, so a missing sprite adds no figure and
    // the test itself runs on until it looks for fatal failures.
    auto add = [&figures](const Ref<GameObject>& actor, const std::string& who) {
        auto sr = ComponentOf<SpriteRenderer>(actor);
        ASSERT_TRUE(sr && sr->sprite) << who;
        figures.push_back({who, sr->sprite->name, sr->sprite->placeholderColor, DrawnBox(*sr)});
    };
    add(bm->BCHARs[0], "the member");
    add(bm->BATTLEUTSUWA, "the vessel");
    for (const auto& enemy : bm->BCHARENEMYs) add(enemy, "enemy " + enemy->name);
    // Without this stop, a figure that was not added would shift the indices used below or put
    // them out of range.
    if (HasFatalFailure()) return;

    EXPECT_EQ(figures[0].name, Card().UiNAME->text) << "the member stands under the name its card shows";
    for (size_t i = 0; i < bm->BCHARENEMYs.size(); ++i)
        EXPECT_EQ(figures[2 + i].name, bm->BCHARENEMYs[i]->GetComponent<Status>()->charaData->FIRSTNAME);
    std::set<std::string> names;
    std::set<std::tuple<float, float, float>> colours;
    for (const Figure& f : figures) {
        SCOPED_TRACE(f.who);
        EXPECT_NE(f.name, "CHARA");
        EXPECT_FALSE(f.name.empty());
        names.insert(f.name);
        colours.insert({f.colour.r, f.colour.g, f.colour.b});
        EXPECT_TRUE(f.drawn.Meets(Screen()));
    }
    // A set drops duplicates, so the sizes agree only when every name is different.
    EXPECT_EQ(names.size(), figures.size()) << "no two actors share a name";
    // Colours need only differ between groups: three enemies sharing one colour, plus the member's
    // and the vessel's, still give three.
    EXPECT_GE(colours.size(), 3u) << "the party, the vessel and the enemies in colours of their own";
    const Box& m = figures[0].drawn;
    const Box& v = figures[1].drawn;
    EXPECT_GT(m.y1 - m.y0, m.x1 - m.x0) << "the member stands tall";
    EXPECT_GT(v.x1 - v.x0, v.y1 - v.y0) << "the vessel sits wide";

    // The backdrop: each shown layer spans the screen's width, above the enemy panel.
    auto backdrop = bm->GetComponentInParent<BcManager>(true);
    ASSERT_TRUE(backdrop);
    const Box screen = Screen();
    const Box panel = WorldBox(*bm->Info);
    // Counts the layers that were really checked. Hidden or empty ones are skipped, so without the
    // count a battle with no backdrop at all would pass.
    int shown = 0;
    for (int n = 0; n < BcManager::kLayers; ++n) {
        auto sr = ComponentOf<SpriteRenderer>(*backdrop->LayerOf(n).obj);
        if (!sr || !sr->isActiveAndEnabled() || !sr->sprite) continue;
        ++shown;
        const Box drawn = DrawnBox(*sr);
        SCOPED_TRACE("layer " + std::to_string(n));
        EXPECT_LE(drawn.x0, screen.x0);
        EXPECT_GE(drawn.x1, screen.x1);
        EXPECT_GT(drawn.y1 - drawn.y0, 200) << "a band, not a tile";
        EXPECT_FALSE(drawn.Meets(panel)) << "over the enemy panel";
        EXPECT_TRUE(sr->sprite->name.empty()) << "no file name across the stage";
    }
    EXPECT_GT(shown, 0) << "the town battle shows its backdrop";

    // A dungeon battle's MAP and MISSION keep to the title row beside NAVI and OPTION, clear of both.
    auto menu = LongLived::Menu();
    ASSERT_TRUE(menu && menu->UiMISSION_BUTTON && menu->BOPTION);
    // Only the buttons' rects are compared, without asking whether this town battle shows them, so
    // the dungeon layout is checked here too.
    for (GameObject* button : {bm->UiMAPALLBUTTON.get(), bm->UiMISSIONBUTTON.get()}) {
        SCOPED_TRACE(button->name);
        EXPECT_FALSE(WorldBox(*button).Meets(WorldBox(*menu->UiMISSION_BUTTON))) << "over NAVI";
        EXPECT_FALSE(WorldBox(*button).Meets(WorldBox(*menu->BOPTION))) << "over OPTION";
        EXPECT_TRUE(WorldBox(*button).Inside(Screen()));
    }
    EXPECT_FALSE(WorldBox(*bm->UiMAPALLBUTTON).Meets(WorldBox(*bm->UiMISSIONBUTTON)));
}

TEST_F(BattleScreenLook, TheOpeningBannersPassOverTheStageClearOfTheEnemyPanelAndTheEnemies) {
    ProcessLocale english("en_US.UTF-8");
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    // The battle is asked for as a separate step so that the test has control back while the
    // banners are still on their way in.
    AskTownBattle();
    if (HasFatalFailure()) return;
    auto encounter = ComponentOf<EncounterManager>(bm->Encounter);
    ASSERT_TRUE(encounter);
    // Held where the banners stand still, fully shown.
    ASSERT_TRUE(play().RunUntil(
        [&] {
            // Both conditions are needed: the alpha says the banner has faded in, and x == 0 that
            // its slide has reached the resting place. A missing group just keeps the wait going
            // until its limit.
            auto group = encounter->WavePanel->GetComponent<CanvasGroup>();
            return group && group->alpha > 0.99f && encounter->WavePanel->transform()->localPosition.x == 0;
        },
        10))
        << "the wave banner never came in";
    Shot("battle-banners.png");
    const Box panel = WorldBox(*bm->Info);
    for (GameObject* banner : {encounter->WavePanel.get(), encounter->AdventPanel.get()}) {
        SCOPED_TRACE(banner->name);
        const Box b = WorldBox(*banner);
        EXPECT_FALSE(b.Meets(panel)) << "over the enemy panel";
        EXPECT_FALSE(b.Meets(WorldBox(*bm->UiSOULABI_BUTTON))) << "over the soul ability";
        for (const char* counter : {"TurnInfo", "TextPanel"})
            EXPECT_FALSE(b.Meets(WorldBox(*bm->WaveInfo->transform()->Find(counter)->gameObject()))) << counter;
        // Enemies are sprites on the stage, so they are measured by what is drawn rather than by a
        // UI rect.
        for (const auto& enemy : bm->BCHARENEMYs)
            EXPECT_FALSE(b.Meets(DrawnBox(*enemy->GetComponent<SpriteRenderer>()))) << "over " << enemy->name;
        // A banner outside the picture would clear everything above trivially, so it must also be
        // on the screen.
        EXPECT_TRUE(b.Meets(Screen()));
    }
}

TEST_F(BattleScreenLook, AWonBattlesTapLiesOnTheResultPanel) {
    ProcessLocale english("en_US.UTF-8");
    EnterTownBattle(0, 3);  // a party seasoned by play, so the careful player's win comes in few turns
    if (HasFatalFailure()) return;
    BattlePlayer player(play());
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why();
    auto encounter = ComponentOf<EncounterManager>(bm->Encounter);
    ASSERT_TRUE(encounter);
    // Both the button and its child may be absent; either case ends as a null tap, which the next
    // line reports instead of crashing.
    Transform* tap = bm->ResulButton ? bm->ResulButton->transform()->Find("TAP") : nullptr;
    ASSERT_TRUE(tap) << "the result panel's tap";
    Shot("battle-result.png");
    Text& label = *tap->gameObject()->GetComponent<Text>();
    ExpectReadable(label);
    const Box plate = WorldBox(*encounter->ResultPanel);
    EXPECT_TRUE(WorldBox(*tap->gameObject()).Inside(plate)) << "TAP sits on the result panel";
    EXPECT_FALSE(WorldBox(*tap->gameObject()).Meets(WorldBox(*encounter->DROP_Items_Panel))) << "under the drops";
}

TEST_F(BattleScreenLook, HeldInfoCoversTheHandAndTheFaceOpensTheArtsPage) {
    ProcessLocale english("en_US.UTF-8");
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    play().RunSeconds(0.5f);
    BcUiManager& ui = Card();
    // Press holds the button down until the matching Release, so everything measured in between
    // sees the panel as it is during the hold.
    ASSERT_TRUE(play().Press("UiINFO"));
    play().RunSeconds(0.3f);
    Shot("battle-info-held.png");
    ASSERT_TRUE(ui.UiBUFFDEBUFFPANEL->activeInHierarchy());
    ExpectReadable(*ui.UiBUFFDEBUFFPANEL_TEXT);
    // Among children of one parent, a later sibling is drawn on top. The comparison with the cards
    // therefore relies on the panel and the cards sharing a parent.
    const int panelAt = ui.UiBUFFDEBUFFPANEL->transform()->GetSiblingIndex();
    const Box panel = WorldBox(*ui.UiBUFFDEBUFFPANEL);
    for (const auto& card : Hand(*member)) {
        EXPECT_GT(panelAt, card->transform()->GetSiblingIndex()) << "the panel is drawn after the hand";
        EXPECT_TRUE(WorldBox(*card).Inside(panel)) << "and covers it";
    }
    ASSERT_TRUE(play().Release("UiINFO"));
    play().RunSeconds(0.3f);
    EXPECT_FALSE(ui.UiBUFFDEBUFFPANEL->activeInHierarchy());

    game().events().TapObject(*ui.UiFACE);
    play().RunSeconds(0.5f);
    Shot("battle-arts-page.png");
    auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    EXPECT_TRUE(gm->UiCONFIRM->activeInHierarchy());
    // An open dialog alone would not prove the right page came up; eCONFIRM tells which one it is
    // showing.
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::TR_ARTS_1) << "Yakumo's arts page";
}

}  // namespace
