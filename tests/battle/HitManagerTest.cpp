// The hit counter the director shows after each hit.
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

TEST_F(DirectorScene, TheNextHitCounterReplacesThePreviousAndEachLeavesByItself) {
    Ref<BattleManager> bm = Open();
    // The factor 1.25 is shown as a whole percentage after the translated "LINK" word.
    bm->ShowHitCounter(3, 12345, false, 1.25f, true);
    Ref<GameObject> first = bm->HitCounter;
    auto hm = first->GetComponent<HitManager>();
    EXPECT_EQ(hm->Math->GetComponent<Text>()->text, gm->ConvT_WORD("LINK") + "125%");
    EXPECT_EQ(hm->Dmg->GetComponent<Text>()->text, "12345");
    bm->ShowHitCounter(4, 100, false, 1, false);
    // A destroyed object goes at the end of a frame, so the replaced counter needs one step before
    // its handle reads as empty.
    engine.Step();
    EXPECT_FALSE(first);
    Ref<GameObject> second = bm->HitCounter;
    engine.RunSeconds(1.0f);
    EXPECT_TRUE(second);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(second);
}

}  // namespace
