// The language table against the localisation facility, and the refreshers that keep localised texts drawn
// after a font's glyph texture was rebuilt.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/loc/Localizer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/FontTextureInjection.h"
#include "shell/FontTextureTest.h"
#include "shell/LanguageTable.h"
#include "shell/TextReflesh.h"
#include "shell/TextRefleshSelf.h"

namespace {

// Counts the captured lines whose whole message equals the text, each comparison adding 1 or 0. A
// line that merely contains the text does not count, so an expected count of 1 also pins the exact
// wording.
size_t CountLines(std::string_view text) {
    size_t n = 0;
    for (const auto& e : Debug::Captured()) n += e.message == text;
    return n;
}

// ---------------------------------------------------------------- the language table

TEST(LanguageTable, RowsSitAtTheFacilitysLocalePositions) {
    const auto& settings = LocalizationSettings::Instance();
    ASSERT_EQ(settings.AvailableLocales().size(), static_cast<size_t>(LanguageTable::kCount));
    for (const auto& row : LanguageTable::Rows()) {
        ASSERT_TRUE(settings.LocaleAt(row.position));
        EXPECT_EQ(settings.LocaleAt(row.position)->name, row.name);
        // The file stores the same name the row shows.
        EXPECT_EQ(LanguageTable::SaveName(row.LANG), row.name);
    }
}

TEST(LanguageTable, DeviceLanguageChoosesALocale) {
    using S = SystemLanguage;
    // Both plain and simplified Chinese go to position 2. Languages without a position of their
    // own expect 1, the same as English; Hindi is among them, although SaveName has a name for it.
    const struct {
        S device;
        int position;
    } cases[] = {
        {S::Japanese, 0},
        {S::English, 1},
        {S::Chinese, 2},
        {S::ChineseSimplified, 2},
        {S::ChineseTraditional, 3},
        {S::French, 4},
        {S::German, 5},
        {S::Italian, 6},
        {S::Portuguese, 7},
        {S::Spanish, 8},
        {S::Korean, 9},
        {S::Hindi, 1},
        {S::Russian, 1},
        {S::Other, 1},
        {S::Unknown, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageTable::PositionFor(c.device), c.position) << static_cast<int>(c.device);
}

TEST(LanguageTable, LocaleNameOutsideTheTableCountsAsEnglish) {
    EXPECT_EQ(LanguageTable::RowOfLocaleName("Korean (ko)").LANG, ELANG::KOREAN);
    EXPECT_EQ(LanguageTable::RowOfLocaleName("Korean (ko)").code, "KR");
    // The comparison is case-sensitive: a lower-case k is enough to miss the Korean row and land
    // on the English one, as the empty name does.
    EXPECT_EQ(LanguageTable::RowOfLocaleName("korean (ko)").LANG, ELANG::ENGLISH);
    EXPECT_EQ(LanguageTable::RowOfLocaleName("").code, "EN");
}

TEST(LanguageTable, SaveNameIsIndexedByLanguageValue) {
    // The values are plain ints so that ones without a save name can be tried too. 10 lies between
    // the valid 9 and 11, so an upper bound check alone would not give the empty string there.
    const struct {
        int LANG;
        std::string name;
    } cases[] = {
        {0, "Japanese (ja)"}, {2, "French (fr)"}, {5, "Korean (ko)"}, {9, "Hindi (hi)"}, {10, ""},
        {11, "Italian (it)"}, {12, ""},           {-1, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(LanguageTable::SaveName(static_cast<ELANG>(c.LANG)), c.name) << c.LANG;
}

// ---------------------------------------------------------------- refreshers

class Refreshers : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        // Lines left by an earlier test, or captured while the fixture was being constructed,
        // would upset the counts in the tests.
        Debug::ClearCaptured();
    }
    void TearDown() override { Debug::SetEcho(true); }

    // A text object, with a localiser when `localised`.
    static Ref<Text> MakeText(const std::string& name, bool localised, bool active = true,
                              Transform* parent = nullptr) {
        Ref<GameObject> go = GameObject::Create<RectTransform>(name, parent);
        auto text = go->AddComponent<Text>();
        text->text = name;
        if (localised) go->AddComponent<Localizer>();
        go->SetActive(active);
        return text;
    }
    static void Rebuild(const std::string& font = "Latin") {
        LocalizationSettings::Instance().NotifyFontTextureRebuilt({font, 512, 256});
    }
    // Whether the text lays itself out again (its glyphs were marked stale).
    static bool RelaysOut(Ref<Text> text) {
        // Compares the shared layout counter around one call. The call itself brings the text up
        // to date, so a later false result means nothing has marked it stale since.
        const size_t before = Text::layoutsDone();
        text->layout();
        return Text::layoutsDone() != before;
    }

    Engine engine;
};

TEST_F(Refreshers, AttachingTwiceGivesEachLocalisedTextOneRefresher) {
    auto shown = MakeText("Shown", true);
    auto hidden = MakeText("Hidden", true, false);
    auto plain = MakeText("Plain", false);
    TextReflesh::AttachAll();
    // The second pass must find the existing refreshers; otherwise the component counts and the
    // log counts below would be 2.
    TextReflesh::AttachAll();
    EXPECT_EQ(shown->GetComponents<TextReflesh>().size(), 1u);
    EXPECT_EQ(hidden->GetComponents<TextReflesh>().size(), 1u);
    EXPECT_TRUE(plain->GetComponents<TextReflesh>().empty());
    EXPECT_EQ(CountLines("ShownにTextRefleshを追加"), 1u);
    EXPECT_EQ(CountLines("HiddenにTextRefleshを追加"), 1u);
    EXPECT_EQ(CountLines("★textShown:コールバック追加"), 1u);
}

TEST_F(Refreshers, AttachingUnderAnObjectSkipsItsInactiveTexts) {
    Ref<GameObject> root = GameObject::Create<RectTransform>("Prefab");
    auto on = MakeText("On", true, true, root->transform());
    auto off = MakeText("Off", true, false, root->transform());
    // Localised and active like "On", so only its place outside the root keeps it from getting a
    // refresher.
    auto outside = MakeText("Outside", true);
    TextReflesh::AttachUnder(*root);
    EXPECT_TRUE(on->GetComponent<TextReflesh>());
    EXPECT_FALSE(off->GetComponent<TextReflesh>());
    EXPECT_FALSE(outside->GetComponent<TextReflesh>());
    EXPECT_TRUE(Debug::CapturedContains("生成したプレファブ:OnTextRefleshを追加"));
}

TEST_F(Refreshers, RefresherRedrawsOnlyWhileItsObjectIsActive) {
    auto text = MakeText("Label", true);
    TextReflesh::AttachAll();
    // Uses up the initial layout. Without it the text could lay itself out for the first time in
    // RelaysOut, and the check would pass with no refresher at work.
    text->layout();
    Rebuild();
    EXPECT_TRUE(Debug::CapturedContains("★textLabel:texture更新"));
    EXPECT_TRUE(RelaysOut(text));

    text->gameObject()->SetActive(false);
    Rebuild("CJK");
    // The inactive refresher still hears the rebuild, and says so, but leaves the glyphs as they
    // are. RelaysOut above has already used up the first rebuild's mark, so false here speaks for
    // the second rebuild alone.
    EXPECT_EQ(CountLines("★textLabel:texture更新なし"), 1u);
    EXPECT_FALSE(RelaysOut(text));
}

TEST_F(Refreshers, SelfRefresherRedrawsEvenWhenInactive) {
    auto text = MakeText("Caption", false);
    text->gameObject()->AddComponent<TextRefleshSelf>();
    text->gameObject()->SetActive(false);
    text->layout();
    Rebuild();
    EXPECT_EQ(CountLines("★textCaption:セルフtexture更新"), 1u);
    EXPECT_TRUE(RelaysOut(text));
}

TEST_F(Refreshers, DeletedRefreshersLogAndHearNoMoreRebuilds) {
    auto text = MakeText("Gone", true);
    TextReflesh::AttachAll();
    TextReflesh::DeleteAll();
    // The checks wait for a full step, so they do not ask that the components be gone the moment
    // DeleteAll returns.
    engine.Step();
    EXPECT_FALSE(text->GetComponent<TextReflesh>());
    EXPECT_TRUE(Debug::CapturedContains("GoneのTextRefleshを削除"));
    EXPECT_TRUE(Debug::CapturedContains("★textGone:コールバック削除"));
    // The lines about adding and removing the callback also contain the searched prefix, so they
    // have to go before the silence after the rebuild can be checked.
    Debug::ClearCaptured();
    Rebuild();
    EXPECT_FALSE(Debug::CapturedContains("★textGone"));
}

TEST_F(Refreshers, FontInjectionWatchesItsOwnFontOnly) {
    Ref<GameObject> go = GameObject::Create("Injector");
    auto injection = go->AddComponent<FontTextureInjection>();
    injection->font = "CJK";
    MakeText("見える", false);
    MakeText("隠れ", false, false);
    Rebuild("Latin");
    EXPECT_FALSE(Debug::CapturedContains("変更後のフォントアトラステクスチャのサイズ"));
    Rebuild("CJK");
    EXPECT_TRUE(Debug::CapturedContains("変更後のフォントアトラステクスチャのサイズ 512 256"));
    // MakeText uses the name as the text, so this is the text of the one active object; the hidden
    // one is left out.
    EXPECT_EQ(FontTextureInjection::ActiveTexts(), "見える");
    EXPECT_EQ(FontTextureInjection::GlyphSize(1.5f), 24);
    // The fraction is dropped, not rounded: both results fit a factor of 16, where 1.49 gives
    // 23.84 and so 23.
    EXPECT_EQ(FontTextureInjection::GlyphSize(1.49f), 23);
}

TEST_F(Refreshers, FontTextureTestReportsEveryRebuild) {
    GameObject::Create("Probe")->AddComponent<FontTextureTest>();
    Rebuild("Hangul");
    ASSERT_EQ(Debug::CapturedCount(LogType::Warning), 1u);
    EXPECT_TRUE(Debug::CapturedContains("FontTexture width: + 512, height: 256 "));
}

}  // namespace
