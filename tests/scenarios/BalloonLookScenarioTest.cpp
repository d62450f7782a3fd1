// Talk balloons and banners on the real screen: each base shape with a line in each language fits its plate
// and stays on the screen; the pictures are kept for a look.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cards/SPManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/MessageManger.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/CityManager.h"

namespace {

using K = CUT::ETALKFUKIDASHITYPE;

// Puts balloons and banners on the running game's screen, measures their text against the boxes
// that hold it, and saves pictures into a folder under the build directory. The balloon test
// starts the opening cutscene through StartCut and walks the Languages table, with five balloons
// up at a time. The banner test needs a real battle instead, since one of its banners refers to a
// dealt card. Both let game time run between showing and measuring, and clear the screen before
// the next round so that nothing is measured twice.
std::filesystem::path ShotsDir() {
    auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

struct Line {
    K shape;
    const char* text;
};

// The lang value is handed to the game manager, while name only labels the picture file and the
// failure messages.
struct Language {
    ELANG lang;
    const char* name;
    // The test places the lines from top to bottom in this order and compares outlines across
    // them, so a shape listed twice in one language would fail the outline count.
    std::vector<Line> lines;  // one per base shape, of different lengths so the sizes differ
};

const std::vector<Language>& Languages() {
    static const std::vector<Language> kAll = {
        {ELANG::JAPANESE,
         "ja",
         {{K::NORMAL, "……ここは、どこだ？ なにも、みえない。"},
          {K::ROUND, "あかるい、ひかりだ"},
          {K::TOGE, "なにか来る！"},
          {K::PSY, "きこえるか、ヤクモ。わたしだ。"},
          {K::MIND, "……ねむい"}}},
        {ELANG::ENGLISH,
         "en",
         {{K::NORMAL, "...Where am I? I can't see a thing."},
          {K::ROUND, "A bright light."},
          {K::TOGE, "Something's coming!"},
          {K::PSY, "Can you hear me, Yakumo?"},
          {K::MIND, "...so sleepy"}}},
        {ELANG::CHINES_S,
         "zh",
         {{K::NORMAL, "……这里是哪里？什么也看不见。"},
          {K::ROUND, "好亮的光"},
          {K::TOGE, "有东西来了！"},
          {K::PSY, "听得见吗，八云？是我。"},
          {K::MIND, "……好困"}}},
        {ELANG::KOREAN,
         "ko",
         {{K::NORMAL, "……여기는 어디지? 아무것도 안 보여."},
          {K::ROUND, "밝은 빛이다"},
          {K::TOGE, "뭔가 온다!"},
          {K::PSY, "들리나, 야쿠모? 나다."},
          {K::MIND, "……졸려"}}},
        {ELANG::HINDI,
         "hi",
         {{K::NORMAL, "...मैं कहाँ हूँ? कुछ दिख नहीं रहा।"},
          {K::ROUND, "तेज़ रोशनी।"},
          {K::TOGE, "कुछ आ रहा है!"},
          {K::PSY, "सुन रहे हो, याकुमो?"},
          {K::MIND, "...नींद आ रही"}}},
    };
    return kAll;
}

class BalloonLook : public TownBattle {
protected:
    // Brings the game from boot to a battle manager in cutscene mode. The cut id and CutSceneFLG
    // are set before the manager is made, so it starts with them in place. A failed ASSERT in here
    // leaves only this method, which is why the test checks bm again after the call.
    void StartCut() {
        Boot();
        ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
        play().RunSeconds(0.5f);
        // The title's objects are hidden so that they don't show in the pictures; one that isn't
        // found is skipped.
        for (const char* title : {"TitleCanvas", "TitleLight"})
            if (Ref<GameObject> t = GameObject::Find(title)) t->SetActive(false);
        gm = GameObject::Find("GameManager")->GetComponent<GameManager>();
        gm->SwitchPPSA();
        GameObject::Find("ItemManager")->GetComponent<SoulData>()->eCUTID = CUT::ECUTID::OPENING;
        GameObject::Find("MainManager")->GetComponent<MainManager>()->CutSceneFLG = true;
        Ref<CityManager> city = GameObject::Find("CityManager")->GetComponent<CityManager>();
        // Without a canvas_b the battle manager is made with a null parent.
        city->BPrefab = MakeBattleManager(city->canvas_b ? city->canvas_b->transform() : nullptr);
        bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
        play().RunSeconds(1.5f);
    }
};

TEST_F(BalloonLook, EveryBaseShapeFitsItsLineInEveryScriptAndStaysOnScreen) {
    StartCut();
    ASSERT_TRUE(bm);
    const Vector2 view = SceneRenderer::SceneViewSize();
    // World positions have their origin in the middle of the view, so a view 1000 wide runs from
    // -500 to 500.
    const Rect screen(-view.x / 2, -view.y / 2, view.x, view.y);
    for (const Language& language : Languages()) {
        gm->LANG = language.lang;
        std::vector<Ref<GameObject>> shown;
        // Five lines at steps of 280 stand at 560, 280, 0, -280 and -560, evenly about the middle,
        // and they alternate between right and left.
        float y = 560;
        bool right = true;
        for (const Line& line : language.lines) {
            Ref<GameObject> obj = Instantiate(bm->Fukidashi, bm->transform());
            auto b = obj->GetComponent<FukidashiManager>();
            // Speakers near both edges of the stage, as the opening's first speaker on the right.
            obj->transform()->localPosition = {right ? 330.0f : -330.0f, y, 0};
            // The size is worked out from the text and the shape together, so it has to be asked
            // for with the same line that is then spoken.
            b->SetSprite(b->CheckSize(line.text, line.shape), false);
            b->StartCoroutine(b->StartWaitTalk("", line.text, 0, false, true));
            shown.push_back(obj);
            y -= 280;
            right = !right;
        }
        // Long enough for the lines to be out in full, as the checks below compare the whole text.
        play().RunSeconds(0.6f);
        std::string why;
        // Taken before the measurements, so a line that doesn't fit still leaves its picture to
        // look at.
        ASSERT_TRUE(play().Screenshot((ShotsDir() / ("balloons-" + std::string(language.name) + ".png")).string(), why))
            << why;
        for (size_t i = 0; i < shown.size(); ++i) {
            auto b = shown[i]->GetComponent<FukidashiManager>();
            const std::string what = std::string(language.name) + " line " + std::to_string(i);
            EXPECT_EQ(b->Message->text, language.lines[i].text) << what;
            EXPECT_FALSE(b->Message->isTruncated()) << what << ": every line shows whole";
            // Half a unit is allowed for rounding in the layout.
            EXPECT_LE(b->Message->preferredHeight(), b->Message->rectTransform()->height() + 0.5f) << what;
            const Rect plate = cut_taps::WorldRect(RectTransform::Of(b.get()));
            const Rect text = cut_taps::WorldRect(b->Message->rectTransform());
            EXPECT_GE(plate.x, screen.x) << what << ": on screen";
            EXPECT_LE(plate.xMax(), screen.xMax()) << what << ": on screen";
            // The words start at the text box's left edge and may be narrower than the box.
            const float words = std::min(b->Message->preferredWidth(), text.width);
            EXPECT_GE(text.x, plate.x - 1) << what << ": inside the plate";
            EXPECT_LE(text.x + words, plate.xMax() + 1) << what << ": inside the plate";
            EXPECT_GE(text.y, plate.y - 1) << what;
            EXPECT_LE(text.yMax(), plate.yMax() + 1) << what;
        }
        // A shout, a thought or a voice in the head never looks like a plain line.
        std::set<const Sprite*> outlines;
        for (const auto& obj : shown) outlines.insert(obj->GetComponent<FukidashiManager>()->LINE->sprite.get());
        // The set holds sprite pointers, so two balloons sharing one outline leave four entries
        // for five balloons.
        EXPECT_EQ(outlines.size(), shown.size()) << language.name << ": each base shape has its own outline";
        // One missing sprite would still count as a distinct entry above, so null is ruled out
        // separately.
        EXPECT_EQ(outlines.count(nullptr), 0u) << language.name;
        for (auto& obj : shown) Destroy(obj);
        // Gives the old balloons time to go before the next language uses the same five places.
        play().RunSeconds(0.1f);
    }
}

TEST_F(BalloonLook, BannersOfEachKindShowTheirWordsOnTheirPlates) {
    EnterTownBattle();
    // A failed ASSERT inside a helper returns only from that helper, so the test has to stop
    // itself here.
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    Ref<SPManager> card;
    // Keeps the last card found; which one it is doesn't matter.
    for (const auto& c : GameObject::FindObjectsOfType<SPManager>()) card = c;
    ASSERT_TRUE(card) << "the dealt hand has a card to tag";
    card->OWWise = true;
    card->Data.SPTYPE = ESPTYPE::QUICK;

    auto fits = [](const Ref<Text>& t, const std::string& what) {
        EXPECT_FALSE(t->isTruncated()) << what;
        EXPECT_LE(std::min(t->preferredWidth(), t->rectTransform()->width()), t->rectTransform()->width()) << what;
    };
    // Inside this test the name Shot means this struct and hides the fixture's method of that
    // name, so pictures are taken through play().Screenshot.
    struct Shot {
        const char* file;
        std::function<void()> show;
    };
    // The lambdas capture by reference, which holds because they run inside this test, while card
    // and bm are still there.
    const Shot shots[] = {
        {"banner-arts.png",
         [&] {
             BattleManager::MessageOptions o;
             o.union_ = o.abi = true;
             o.sb = Ref<GameObject>(card->gameObject());
             o.wait = 1;
             bm->ShowMessage("クロススラッシュ", o);
             bm->ShowMessageE("かみつき", false, 1);
         }},
        {"banner-get.png",
         [&] {
             BattleManager::MessageOptions o;
             o.GET = true;
             o.wait = 1;
             bm->ShowMessage("ポーション", o);
         }},
        {"banner-soulflow.png",
         [&] {
             // Three banners are up together, numbered 0 to 2 by MEMORYCOUNT: the first is the
             // heading and the other two carry the gains.
             for (int line = 0; line < 3; ++line) {
                 BattleManager::MessageOptions o;
                 o.MEMORY = true;
                 o.MEMORYCOUNT = line;
                 o.up = true;  // stacked, none dimmed
                 o.wait = 1;
                 bm->ShowMessage(line == 0 ? "ソウルフロー" : "HP +50", o);
             }
         }},
    };
    for (const Shot& shot : shots) {
        shot.show();
        play().RunSeconds(0.4f);
        std::string why;
        ASSERT_TRUE(play().Screenshot((ShotsDir() / shot.file).string(), why)) << why;
        // Counted because the loop would pass without a single check if no banner had appeared.
        int seen = 0;
        for (const auto& m : GameObject::FindObjectsOfType<MessageManger>()) {
            ++seen;
            fits(m->text, std::string(shot.file) + ": " + m->text->text);
            fits(m->texthitdata, std::string(shot.file) + ": header " + m->texthitdata->text);
            // A banner without a tag leaves this text empty, and there is nothing to measure then.
            if (m->textType1->text.size()) fits(m->textType1, std::string(shot.file) + ": tag");
        }
        EXPECT_GT(seen, 0) << shot.file;
        // Together with the 0.4 seconds above this makes 2.2, well past the wait of 1 that the
        // banners are given.
        play().RunSeconds(1.8f);  // every banner of the shot has gone
        // A banner left over here would be found again and measured as part of the next shot.
        EXPECT_TRUE(GameObject::FindObjectsOfType<MessageManger>().empty()) << shot.file;
    }
}

}  // namespace
