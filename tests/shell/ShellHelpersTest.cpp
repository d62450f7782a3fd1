// The shell's small pieces that need no save folder: the screen-height table, the canvas size table, the log
// console and the list helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/CanvasScaleManager.h"
#include "shell/CatchLog.h"
#include "shell/GameManager.h"
#include "shell/rules/ListExtension.h"

namespace {

// Fixture for tests that log on purpose. Echo goes off so expected warnings stay out of the test
// output, and the captured list is emptied so a search for a message can't match one left by an
// earlier test. The engine is a member, so it exists before SetUp and outlasts the test body.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
    }
    // Echo is a static setting that would carry over into later tests, so it is switched back on
    // here.
    void TearDown() override { Debug::SetEcho(true); }
    Engine engine;
};

// ---------------------------------------------------------------- screen height

TEST(ScreenHeight, EveryStepOfTheSliderAndValuesOutsideIt) {
    // The steps are uneven: -6 to -5 is 60 apart, -1 to 0 is 20. Numbers past either end, 5 and
    // -7, both fall back to 80, the value of step 2, and not to the nearest end.
    const struct {
        int EXP;
        float expected;
    } cases[] = {
        {-6, -160}, {-5, -100}, {-4, -60}, {-3, -20}, {-2, 0}, {-1, 20}, {0, 40},
        {1, 60},    {2, 80},    {3, 100},  {4, 120},  {5, 80}, {-7, 80},
    };
    for (const auto& c : cases) EXPECT_EQ(GameManager::ScaleYFor(c.EXP), c.expected) << "EXP " << c.EXP;
}

// ---------------------------------------------------------------- canvas size

TEST_F(QuietLog, CanvasSizeFollowsTheScreenShape) {
    // r is height divided by width, so 2400 / 1080 is 2.22. In the two rows that keep the screen's
    // own width, the height comes out 40 lower: 2400 gives 2360 and 2338 gives 2298.
    const struct {
        int w, h;
        Vector2 reference;
    } cases[] = {
        {1080, 1920, {1100, 2060}},  // r 1.78
        {1080, 2160, {1100, 2210}},  // r exactly 2.0
        {1080, 2400, {1080, 2360}},  // r 2.22, a large screen keeps its own size
        {720, 1600, {1100, 2396}},   // r 2.22, a small one gets the tall size
        {1080, 2338, {1080, 2298}},  // the one screen named on its own
    };
    // Apply is handed only a width and a height, yet its result must also reach SCALE here, so the
    // game manager has to exist before the first call.
    auto gmObject = MakeGameManager(nullptr);
    auto gm = gmObject->GetComponent<GameManager>();
    auto canvas = GameObject::Create<RectTransform>("Canvas");
    auto scaler = canvas->AddComponent<CanvasScaler>();
    auto manager = canvas->AddComponent<CanvasScaleManager>();
    for (const auto& c : cases) {
        // Emptied on each pass, so the size message looked for below must come from this Apply
        // call.
        Debug::ClearCaptured();
        manager->Apply(c.w, c.h);
        EXPECT_EQ(scaler->referenceResolution, c.reference) << c.w << " x " << c.h;
        EXPECT_EQ(gm->SCALE, c.reference) << c.w << " x " << c.h;
        // Width and height are logged with nothing between them, as in "10801920".
        EXPECT_TRUE(Debug::CapturedContains(std::to_string(c.w) + std::to_string(c.h)));
    }
}

// ---------------------------------------------------------------- log console

TEST(LogConsoleTrim, WholeOldestLinesGoUntilTheRestFits) {
    // Dropping a line frees its newline too. With a limit of 7, losing "aaa\n" leaves 8 units,
    // still one too many, so "bbb\n" goes as well. The last case would fail if bytes were counted,
    // since each kana takes three in UTF-8 and neither line would fit in 4.
    const std::string all = "aaa\nbbb\nccc\n";                   // 12 units
    EXPECT_EQ(CatchLog::TrimOldestLines(all, 8), "bbb\nccc\n");  // 4 too many: the first line goes
    EXPECT_EQ(CatchLog::TrimOldestLines(all, 7), "ccc\n");       // 5 too many: two lines go
    EXPECT_EQ(CatchLog::TrimOldestLines(all, 12), all);          // fits
    EXPECT_EQ(CatchLog::TrimOldestLines(all, 0), all);           // nothing visible: left alone
    // Lengths are UTF-16 units: "セーブ\n" is 4.
    EXPECT_EQ(CatchLog::TrimOldestLines("セーブ\nロード\n", 4), "ロード\n");
}

// Adds a small console to the quiet fixture. The Text must be on the panel before CatchLog, which
// disables itself when it finds none.
class LogConsole : public QuietLog {
protected:
    void SetUp() override {
        // This override replaces the base version, so the echo and capture reset must be called by
        // hand.
        QuietLog::SetUp();
        panel = GameObject::Create<RectTransform>("Text_LOG");
        // The small panel and the font size of 30 limit how much text fits, which the overflow
        // test depends on.
        RectTransform::Of(panel.get())->SetSize({1000, 200});
        text = panel->AddComponent<Text>();
        text->fontSize = 30;
        log = panel->AddComponent<CatchLog>();
        // Stamps change with the clock, so they are off to let tests compare the whole text.
        log->useTimeStamp = false;
    }
    Ref<GameObject> panel;
    Ref<Text> text;
    Ref<CatchLog> log;
};

// The colour tag closes before the newline, so each message stays a complete line that can be
// trimmed whole.
TEST_F(LogConsole, MirrorsMessagesAndColoursWarningsAndErrors) {
    Debug::Log("plain line");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    EXPECT_EQ(text->text, "plain line\n<color=yellow>careful</color>\n<color=red>broken</color>\n");
}

// An ignored message leaves no blank line behind.
TEST_F(LogConsole, DropsIgnoredMessages) {
    Debug::Log("[OVR] loading the store");
    Debug::Log("kept");
    EXPECT_EQ(text->text, "kept\n");
}

TEST_F(LogConsole, TimeStampIsTheLongTimeAndThreeDigitMilliseconds) {
    log->useTimeStamp = true;
    Debug::Log("stamped");
    const std::string& t = text->text;
    // Guards the fixed positions read below; substr would throw if the text were shorter than 13.
    ASSERT_GE(t.size(), 15u);
    // "[HH:mm:ss:fff] stamped\n"
    EXPECT_EQ(t[0], '[');
    EXPECT_EQ(t[3], ':');
    EXPECT_EQ(t[6], ':');
    EXPECT_EQ(t[9], ':');
    // The closing bracket at 13 proves three millisecond digits at 10 to 12; with two it would sit
    // at 12.
    EXPECT_EQ(t.substr(13), "] stamped\n");
}

TEST_F(LogConsole, KeepsTheNewestWholeLinesWhenFull) {
    for (int i = 0; i < 40; ++i) Debug::Log("line " + std::to_string(i));
    EXPECT_FALSE(text->isTruncated());
    const std::string& t = text->text;
    EXPECT_EQ(t.substr(t.size() - 8), "line 39\n");
    // rfind with position 0 can match only at the very start, so a line cut in half at the top
    // would fail.
    EXPECT_EQ(t.rfind("line ", 0), 0u) << "starts with a whole line: " << t;
    EXPECT_EQ(t.find("line 0\n"), std::string::npos);
}

TEST_F(LogConsole, StopsListeningWhenDisabled) {
    log->SetEnabled(false);
    Debug::Log("unheard");
    EXPECT_EQ(text->text, "");
}

TEST_F(QuietLog, LogConsoleWithoutATextDisablesItself) {
    auto go = GameObject::Create("NoText");
    auto log = go->AddComponent<CatchLog>();
    EXPECT_FALSE(log->enabled());
    EXPECT_TRUE(Debug::CapturedContains("No text component found."));
}

// ---------------------------------------------------------------- list helpers

TEST_F(QuietLog, ShuffleSwapsEachIndexWithAUniformIndexOfTheWholeList) {
    std::vector<std::string> list{"A", "B", "C"};
    // i 0 swaps with 2, i 1 with 0, i 2 with 1.
    Random::Source().Script({0.9, 0.0, 0.5});
    // Each draw is scaled by the full length of 3: 0.9 gives 2, 0.0 gives 0, 0.5 gives 1. The list
    // goes A B C, C B A, B C A, B A C.
    LE::ListExtension::Shuffle(list);
    EXPECT_EQ(list, (std::vector<std::string>{"B", "A", "C"}));

    std::vector<int> one{7};
    EXPECT_EQ(LE::ListExtension::Shuffle(one), std::vector<int>{7});
    std::vector<int> none;
    EXPECT_TRUE(LE::ListExtension::Shuffle(none).empty());
}

TEST_F(QuietLog, GettersReportEmptyAndOutOfRangeListsWithTheirMessages) {
    std::vector<int> none;
    EXPECT_FALSE(LE::ListExtension::GetAtRandom(none));
    EXPECT_TRUE(Debug::CapturedContains("リストが空です！"));
    EXPECT_FALSE(LE::ListExtension::GetAndRemoveAtRandom(none));
    EXPECT_FALSE(LE::ListExtension::Pop(none));
    // Pop asks for the index count - 1, which is -1 on an empty list, while Dequeue asks for 0.
    EXPECT_TRUE(Debug::CapturedContains("リストの範囲を超えています！(ListCount : 0, No : -1)"));
    EXPECT_FALSE(LE::ListExtension::Dequeue(none));
    EXPECT_TRUE(Debug::CapturedContains("リストの範囲を超えています！(ListCount : 0, No : 0)"));

    std::vector<int> two{1, 2};
    EXPECT_FALSE(LE::ListExtension::GetAndRemove(two, 5));
    EXPECT_TRUE(Debug::CapturedContains("リストの範囲を超えています！(ListCount : 2, No : 5)"));
    EXPECT_EQ(two, (std::vector<int>{1, 2}));
    // Five failed calls, one error each, including GetAndRemoveAtRandom, whose text isn't checked
    // separately.
    EXPECT_EQ(Debug::CapturedCount(LogType::Error), 5u);
}

TEST_F(QuietLog, RemovingTakesTheFirstEqualElement) {
    std::vector<std::string> list{"x", "y", "x", "z"};
    EXPECT_EQ(LE::ListExtension::GetAndRemove(list, 2), "x");  // points at the second "x"
    // Removal goes by value: index 2 holds "x", but the equal element at 0 is the one erased.
    // Erasing by index would have left x, y, z.
    EXPECT_EQ(list, (std::vector<std::string>{"y", "x", "z"}));
    EXPECT_EQ(LE::ListExtension::Pop(list), "z");
    EXPECT_EQ(LE::ListExtension::Dequeue(list), "y");
    EXPECT_EQ(list, std::vector<std::string>{"x"});

    Random::Source().Script({0.0});
    EXPECT_EQ(LE::ListExtension::GetAndRemoveAtRandom(list), "x");
    EXPECT_TRUE(list.empty());

    LE::ListExtension::AddToNotDuplicate(list, std::string("a"));
    LE::ListExtension::AddToNotDuplicate(list, std::string("a"));
    EXPECT_EQ(list, std::vector<std::string>{"a"});
}

}  // namespace
