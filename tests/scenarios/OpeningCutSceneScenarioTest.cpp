// The new game's opening cut scene played headless inside a director: its objects, music and caption, taps
// through its waits, the hand-over to its battle and back, and skip to its end.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/EnemyManager.h"
#include "battle/ShadowManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {

std::filesystem::path ShotsDir() {
    auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

int IndexOfTalk(const CUT::CutScene& cut, const std::string& line) {
    for (size_t i = 0; i < cut.BEHAVIORs.size(); ++i)
        if (cut.BEHAVIORs[i].TYPE == CUT::EBHAVIORTYPE::TALK && cut.BEHAVIORs[i].TALKSCRIPT == line)
            return static_cast<int>(i);
    return -1;
}

// The message window's look in a cut and in a battle: its picture (drawn, never a labelled box) and tint, its
// text's alpha and its base's alpha. It lies under the rest of the battle canvas, across the lower half.
struct WindowLook {
    const char* when;
    const char* picture;
    Color color;
    float textAlpha, baseAlpha;
};
constexpr WindowLook kCutWindow{"in the cut", "CutWindow", {0.094f, 0.072f, 0, 1}, 1, 0};
constexpr WindowLook kBattleWindow{"in the battle", "BattleWindow", Palette::COLROR_Y, 0, 1};

void ExpectWindowLook(const BattleManager& bm, const WindowLook& want) {
    auto window = ComponentOf<Image>(bm.Window);
    auto base = ComponentOf<Image>(bm.WindowBase);
    auto text = ComponentOf<CanvasGroup>(bm.Cuttext);
    ASSERT_TRUE(window && base && text) << want.when;
    EXPECT_TRUE(bm.Window->activeInHierarchy()) << want.when;
    ASSERT_TRUE(window->sprite && base->sprite) << want.when;
    EXPECT_EQ(window->sprite->name, want.picture) << want.when;
    for (const auto& picture : {window->sprite, base->sprite})
        EXPECT_FALSE(picture->placeholder()) << want.when << ": " << picture->name << " draws as a labelled box";
    EXPECT_EQ(window->color, want.color) << want.when;
    EXPECT_EQ(text->alpha, want.textAlpha) << want.when;
    EXPECT_EQ(base->color.a, want.baseAlpha) << want.when;
    for (const Ref<GameObject>& part : {bm.WindowBase, bm.Window}) {
        EXPECT_EQ(part->transform()->parent(), bm.SceneCanvas->transform()) << want.when;
        EXPECT_LE(part->transform()->GetSiblingIndex(), 1)
            << want.when << ": " << part->name << " hides what lies under it";
        EXPECT_LT(cut_taps::WorldRect(RectTransform::Of(part.get())).yMax(), 0)
            << want.when << ": within the lower half";
    }
}

class OpeningScenario : public Scenario {
protected:
    // A new game enters play in `lang` and the town makes the director for the opening (until the town exists, by
    // hand).
    void StartOpening(ELANG lang) {
        Boot();
        ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
        play().RunSeconds(0.5f);
        for (const char* title : {"TitleCanvas", "TitleLight"})
            if (Ref<GameObject> t = GameObject::Find(title)) t->SetActive(false);
        gm = GameObject::Find("GameManager")->GetComponent<GameManager>();
        gm->LANG = lang;
        gm->SwitchPPSA();  // entering play leaves the title's screen effect behind
        gm->MainCanvas->GetComponent<CanvasGroup>()->interactable = true;  // and the game canvas takes input
        gm->NO_ENCOUNT_DEBUG_MODE = true;                                  // shows the skip button
        record = GameObject::Find("ItemManager")->GetComponent<SoulData>();
        record->eCUTID = CUT::ECUTID::OPENING;
        // The party a new game brings into play, for the cut's battle.
        auto charas = GameObject::Find(CharaManager::kObjectName)->GetComponent<CharaManager>();
        auto factory = GameObject::Find("ItemManager")->GetComponent<ItemManager>();
        charas->MakeChara();
        charas->MakeInitItem();
        factory->MakeDefaultEquip(charas->charaDatas);
        record->ITEM_INIT = true;
        charas->MakeDeck(true);
        // The town runs the opening as a cut-scene event: the director's creation starts it.
        Ref<MainManager> menu = GameObject::Find("MainManager")->GetComponent<MainManager>();
        menu->CutSceneFLG = true;
        Ref<CityManager> city = GameObject::Find("CityManager")->GetComponent<CityManager>();
        city->BPrefab = MakeBattleManager(city->canvas_b ? city->canvas_b->transform() : nullptr);
        bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
        ASSERT_TRUE(bm->CUTOBJ);
    }

    void Shot(const std::string& name) {
        std::string why;
        ASSERT_TRUE(play().Screenshot((ShotsDir() / name).string(), why)) << why;
    }

    // Taps on the tap area until the cut has played past step `index` (or the time runs out); the stage is
    // held to its look on the way.
    bool TapUntilPast(int index, float seconds) {
        return TapThroughCut(
            play(), [this, index] { return bm->BehaviorIndex > index; }, seconds);
    }

    // The opening battle from its set-up: its pages closed, won, its result closed, back in the cut.
    void WinTheBattle() {
        ASSERT_TRUE(play().RunUntil([this] { return !bm->BCHARs.empty(); }, 5)) << "the battle sets itself up";
        play().RunSeconds(2.5f);
        ASSERT_TRUE(play().RunUntil(
            [this] {
                if (play().IsActive("UiCONFIRM")) play().Tap("UiCLOSE");
                play().RunSeconds(0.3f);
                return !play().IsActive("UiCONFIRM");
            },
            10));
        std::string why;
        ASSERT_TRUE(ScriptHooks::Run("battle-win", why)) << why;
        ASSERT_TRUE(play().RunUntilActive("ResulButton", 5));
        ASSERT_TRUE(play().Tap("ResulButton"));
        ASSERT_TRUE(play().RunUntil([this] { return bm->CutSceneFLG; }, 3)) << "the cut takes the director back";
    }

    Ref<GameManager> gm;
    Ref<SoulData> record;
    Ref<BattleManager> bm;
};

TEST_F(OpeningScenario, PlaysItsObjectsMusicAndTalkThenSkipsToItsEnd) {
    StartOpening(ELANG::ENGLISH);
    EXPECT_TRUE(play().LogContains("Awakeカットシーン開始"));
    // The first run sets the stage and waits for a tap at the scene's opening.
    ASSERT_TRUE(gm->audioSource->clip);
    EXPECT_EQ(gm->audioSource->clip->name(), "BGM/opening");
    EXPECT_TRUE(bm->DCHARA);
    EXPECT_TRUE(bm->DTORI);
    EXPECT_EQ(record->WEATHER, EWEATHER::RAIN);
    play().RunSeconds(1.5f);
    EXPECT_EQ(play().TextOf("NAME"), std::optional<std::string>("The Beginning")) << "the cut's title, translated";
    EXPECT_EQ(play().TextOf("EP"), std::optional<std::string>("PROLOGUE"));
    EXPECT_TRUE(play().IsActive("EventButton"));
    Shot("opening-1-stage.png");

    ASSERT_TRUE(play().Tap("UiNEXTCUT"));
    ASSERT_TRUE(bm->ActiveFukidashi);
    auto balloon = bm->ActiveFukidashi->GetComponent<FukidashiManager>();
    play().RunSeconds(0.5f);
    EXPECT_EQ(balloon->Message->text, gm->ConvT_CUTTALK("……ここは、どこだ？"));
    ExpectWindowLook(*bm, kCutWindow);
    Shot("opening-2-talk.png");

    // Taps carry it to the enemy's appearance.
    const int coming = IndexOfTalk(*bm->CUTDATA, "なにか来る！");
    ASSERT_GE(coming, 0);
    ASSERT_TRUE(TapUntilPast(coming, 40));
    play().RunSeconds(0.5f);
    const CUT::ObjList& worm = bm->OBJLISTs.back();
    EXPECT_EQ(worm.OBJID, static_cast<int>(ENEMYID::Worm));
    // The worm stays where the cut put it, with its runner and a shadow that follows it.
    ASSERT_TRUE(worm.OBJ->GetComponent<EnemyManager>());
    EXPECT_FALSE(worm.OBJ->GetComponent<EnemyManager>()->moveflg);
    EXPECT_TRUE(worm.OBJ->GetComponent<ActionManager>());
    ASSERT_TRUE(ComponentOf<ShadowManager>(worm.SHADOW));
    EXPECT_EQ(ComponentOf<ShadowManager>(worm.SHADOW)->Chara, worm.OBJ);
    Shot("opening-3-enemy.png");

    // The battle step hands over to the battle's set-up; won, the battle hands back at the step after it,
    // and skip then plays out the rest up to the end step.
    ASSERT_TRUE(TapUntilPast(coming + 2, 10));
    ASSERT_TRUE(play().RunUntil([this] { return !bm->BCHARs.empty(); }, 5)) << "the battle sets itself up";
    EXPECT_FALSE(bm->CutSceneFLG);
    EXPECT_EQ(bm->BehaviorIndexBK, coming + 3);
    ExpectWindowLook(*bm, kBattleWindow);
    // The party's cards stand on the window.
    const Rect window = cut_taps::WorldRect(RectTransform::Of(bm->Window.get()));
    for (const Ref<GameObject>& card : bm->BcUiPrefabs) {
        const Vector3 at = card->transform()->position();
        EXPECT_TRUE(window.Contains({at.x, at.y})) << card->name << " off the window";
    }
    Shot("opening-battle-window.png");
    WinTheBattle();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(bm->BCHARs.empty());
    EXPECT_TRUE(bm->B_SHADOWs.empty()) << "the battle's shadows leave the stage";
    EXPECT_FALSE(play().IsActive("UiESCAPE")) << "the battle's buttons leave with it";
    EXPECT_FALSE(bm->UiINFO->gameObject()->activeInHierarchy());
    ExpectWindowLook(*bm, kCutWindow);
    play().RunSeconds(1);
    ASSERT_TRUE(play().RunUntilActive("SkipButton", 5));
    ASSERT_TRUE(play().Tap("SkipButton"));
    play().RunSeconds(1.5f);
    // The gift step passed on the way made its items through the factory.
    auto owns = [this](int id) {
        return std::ranges::any_of(record->itemDatas, [id](const auto& i) { return i.ITEMID == id; });
    };
    EXPECT_TRUE(owns(6001));
    EXPECT_TRUE(owns(6002));
    // The end step fades the cover in, then the director hands back to the town, records the cut and goes.
    EXPECT_EQ(record->WEATHER, EWEATHER::SUNNY);
    play().RunSeconds(2);
    EXPECT_FALSE(bm);
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::OPENING), record->CLEAREVENTs.end());
}

// The opening's stage as a new player sees it, read through to its end by taps: the figures stand on a
// backdrop that fills the screen, each with a shadow that follows it (the vessel's on the ground under its
// flight), rain falls across the whole stage, the credits never lie on each other or on the caption, and the
// defeated worm leaves. Every balloon on the way is held to the stage check of TapThroughCut.
TEST_F(OpeningScenario, ItsFiguresStandOnAStageAndItReadsThroughToItsEnd) {
    StartOpening(ELANG::ENGLISH);
    play().RunSeconds(0.5f);
    const Vector2 view = SceneRenderer::SceneViewSize();
    const Rect screen(-view.x / 2, -view.y / 2, view.x, view.y);

    // The backdrop's back and front layers span the screen, unlabelled.
    Ref<BcManager> backdrop = bm->GetComponentInParent<BcManager>(true);
    ASSERT_TRUE(backdrop);
    for (const Ref<GameObject>& layer : {backdrop->BGB, backdrop->BGF}) {
        auto sr = layer->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(sr && sr->sprite) << layer->name;
        Vector2 c[4];
        sr->WorldCorners(c);
        const auto [x0, x1] = std::minmax({c[0].x, c[1].x, c[2].x, c[3].x});
        EXPECT_LE(x0, screen.x) << layer->name << " reaches the left edge";
        EXPECT_GE(x1, screen.xMax() - 20) << layer->name << " reaches the right edge (its twin the rest)";
        EXPECT_TRUE(sr->sprite->name.empty()) << layer->name << " is a stage, not a labelled box";
    }

    // Each figure has its runner and a shadow following it, below it; the flying vessel's on the ground line.
    int figures = 0;
    for (const CUT::ObjList& e : bm->OBJLISTs) {
        if (e.OBJTYPE != CUT::EOBJTYPE::SPRITE || e.OBJID >= 1000) continue;
        ++figures;
        auto runner = e.OBJ->GetComponent<ActionManager>();
        ASSERT_TRUE(runner) << e.NAME;
        EXPECT_EQ(runner->BattleManager, bm) << e.NAME;
        auto follow = ComponentOf<ShadowManager>(e.SHADOW);
        ASSERT_TRUE(follow) << e.NAME;
        EXPECT_EQ(follow->Chara, e.OBJ) << e.NAME;
        EXPECT_EQ(runner->Sh, e.SHADOW) << e.NAME;
        EXPECT_LT(e.SHADOW->transform()->localPosition.y, e.OBJ->transform()->localPosition.y) << e.NAME;
        if (e.UTSUWA) {
            EXPECT_TRUE(runner->ActionFlg);
            EXPECT_EQ(runner->cY, 300);
            EXPECT_LT(e.SHADOW->transform()->localPosition.y, 300) << "the vessel's shadow lies on the ground";
        }
    }
    EXPECT_EQ(figures, 2) << "the lead and the vessel";

    // The rain falls across the whole stage.
    std::vector<Vector3> drops;
    for (Transform* streak : bm->RAINFX->transform()->Find("Streaks")->children())
        if (streak->gameObject()->activeInHierarchy()) drops.push_back(streak->position());
    ASSERT_GT(drops.size(), 20u) << "the rain is on";
    const auto [left, right] =
        std::minmax_element(drops.begin(), drops.end(), [](const Vector3& a, const Vector3& b) { return a.x < b.x; });
    EXPECT_LT(left->x, screen.x + 150);
    EXPECT_GT(right->x, screen.xMax() - 150);
    const auto [low, high] =
        std::minmax_element(drops.begin(), drops.end(), [](const Vector3& a, const Vector3& b) { return a.y < b.y; });
    EXPECT_LT(low->y, screen.y + 300);
    EXPECT_GT(high->y, screen.yMax() - 300);

    // The credits: at most one caption at a time, never over the cut's caption.
    std::vector<std::string> credits;
    int creditFrames = 0;
    auto watchCredits = [&credits, &creditFrames, this] {
        Ref<GameObject> caption = bm ? bm->CUTINFO : Ref<GameObject>();
        std::vector<Rect> shown;
        for (const auto& c : GameObject::FindGameObjectsWithTag("credit"))
            if (auto g = c->GetComponent<CanvasGroup>(); g && g->alpha > 0.05f)
                shown.push_back(cut_taps::WorldRect(RectTransform::Of(c.get())));
        if (!shown.empty()) ++creditFrames;
        if (shown.size() > 1) credits.push_back("two credit captions at once");
        Ref<CanvasGroup> captionGroup = ComponentOf<CanvasGroup>(caption);
        if (captionGroup && captionGroup->alpha > 0.05f && caption->activeInHierarchy())
            for (const Rect& r : shown) {
                const Rect c = cut_taps::WorldRect(RectTransform::Of(caption.get()));
                if (r.x < c.xMax() && c.x < r.xMax() && r.y < c.yMax() && c.y < r.yMax())
                    credits.push_back("a credit over the cut's caption");
            }
    };
    const int battle = [this] {
        for (size_t i = 0; i < bm->CUTDATA->BEHAVIORs.size(); ++i)
            if (bm->CUTDATA->BEHAVIORs[i].TYPE == CUT::EBHAVIORTYPE::BATTLE) return static_cast<int>(i);
        return -1;
    }();
    ASSERT_GE(battle, 0);
    ASSERT_TRUE(TapThroughCut(
        play(),
        [&] {
            watchCredits();
            return bm->BehaviorIndex > battle;
        },
        60));
    WinTheBattle();
    if (HasFatalFailure()) return;

    // The worm goes as the cut takes the stage back.
    Ref<GameObject> worm;
    for (const CUT::ObjList& e : bm->OBJLISTs)
        if (e.OBJID == static_cast<int>(ENEMYID::Worm)) worm = e.OBJ;
    ASSERT_TRUE(worm);
    play().RunSeconds(2.5f);
    EXPECT_LT(worm->GetComponent<SpriteRenderer>()->color.a, 0.05f) << "the defeated worm faded out";
    Shot("opening-4-after-battle.png");

    ASSERT_TRUE(TapThroughCut(
        play(),
        [&] {
            if (bm) watchCredits();
            return !bm;
        },
        90))
        << "the opening never ended";
    EXPECT_GT(creditFrames, 0) << "the credits rolled";
    EXPECT_TRUE(credits.empty()) << credits.front();
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::OPENING), record->CLEAREVENTs.end());
}

}  // namespace
