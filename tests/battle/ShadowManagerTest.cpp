// Drop shadows under actors, in a small scene.
#include <gtest/gtest.h>

#include "actions/ActionManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/core_fixture.h"

namespace {

class Shadows : public EngineTest {
protected:
    // TARGETFLG decides between the party's and the enemy's height rules. HP starts above 0
    // because a fallen actor's shadow is treated differently.
    Ref<GameObject> Actor(bool party, CharaData::ESIZE size, float width, float height) {
        auto a = GameObject::Create<RectTransform>("Actor");
        RectTransform::Of(a.get())->SetSize({width, height});
        auto s = a->AddComponent<Status>();
        s->charaData->TARGETFLG = party;
        s->charaData->SIZE = size;
        s->charaData->HP = 10;
        a->transform()->localPosition = {100, 50, 0};
        return a;
    }
    // Chara is set before Init, which sizes the shadow at once by the actor's class: the tests
    // read the width before a frame has run. The position follows only with a step.
    Ref<ShadowManager> ShadowOf(const Ref<GameObject>& actor, bool rider) {
        auto g = GameObject::Create<RectTransform>("Shadow");
        RectTransform::Of(g.get())->SetSize({100, 25});
        g->AddComponent<SpriteRenderer>();
        auto sh = g->AddComponent<ShadowManager>();
        sh->Chara = actor;
        sh->Init(rider, false, 100, 25);
        return sh;
    }
};

TEST_F(Shadows, ShadowsAreSizedByClassAndFollowTheirActor) {
    auto member = Actor(true, CharaData::ESIZE::S, 100, 200);
    auto sh = ShadowOf(member, false);
    EXPECT_FLOAT_EQ(RectTransform::Of(sh->gameObject())->width(), 120);
    EXPECT_FLOAT_EQ(sh->transform()->localScale.y, 12.5f / 3);
    engine.Step();
    // y is the actor's 50, less half its height of 200, plus a lift of 4: -46.
    EXPECT_EQ(sh->transform()->localPosition, Vector3(100, 50 - 100 + 4, 0));
    member->GetComponent<Status>()->charaData->HP = 0;
    engine.Step();
    EXPECT_FLOAT_EQ(sh->transform()->localPosition.y, 50 - 100 + 4 + 10);  // a fallen member's shadow sits higher

    auto rider = Actor(true, CharaData::ESIZE::S, 400, 200);
    auto rs = ShadowOf(rider, true);
    // The class is the same S as the member's, yet the rider's shadow is 200 wide instead of 120,
    // and it lies 90 below its actor instead of 96.
    EXPECT_FLOAT_EQ(RectTransform::Of(rs->gameObject())->width(), 200);
    engine.Step();
    EXPECT_FLOAT_EQ(rs->transform()->localPosition.y, 50 - 90);

    auto enemy = Actor(false, CharaData::ESIZE::M, 300, 200);
    auto es = ShadowOf(enemy, false);
    engine.Step();
    // The height is divided by 2 and there is no lift of 4, so y is 50 - 100 = -50.
    EXPECT_FLOAT_EQ(es->transform()->localPosition.y, 50 - 200 / 2.0f);  // SHADOWMATH 2
    enemy->GetComponent<Status>()->charaData->HP = 0;
    engine.Step();
    // A fallen enemy's shadow is hidden, where a fallen member's stays and moves up by 10.
    EXPECT_FALSE(es->GetComponent<SpriteRenderer>()->enabled());
}

TEST_F(Shadows, AnActingOrFlyingActorsShadowStaysOnItsGroundLine) {
    // While a party member acts or dodges, cY takes the place of its own y: 300 - 100 + 4 = 204
    // instead of -46, and x shifts by 3 to 103. An acting enemy gives 300 - 100 = 200 and keeps
    // its x.
    struct Case {
        const char* who;
        bool party, acting, dodging;
        Vector3 shadow;
    };
    // Actors 200 high at (100, 50) whose runner's ground line cY is 300.
    const Case cases[] = {
        {"party member acting", true, true, false, {103, 300 - 100 + 4, 0}},
        {"party member dodging", true, false, true, {103, 300 - 100 + 4, 0}},
        {"party member standing", true, false, false, {100, 50 - 100 + 4, 0}},
        {"enemy acting", false, true, false, {100, 300 - 200 / 2.0f, 0}},  // SHADOWMATH 2
        {"enemy standing", false, false, false, {100, 50 - 200 / 2.0f, 0}},
    };
    for (const Case& c : cases) {
        auto actor = Actor(c.party, CharaData::ESIZE::S, 100, 200);
        auto runner = actor->AddComponent<ActionManager>();
        // Far from the actor's own y of 50, so a shadow that used the wrong one of the two could
        // not pass.
        runner->cY = 300;
        runner->ActionFlg = c.acting;
        runner->ActionFlg_DODGE = c.dodging;
        auto sh = ShadowOf(actor, false);
        engine.Step();
        EXPECT_EQ(sh->transform()->localPosition, c.shadow) << c.who;
        // Both objects go before the next case, so that its step does not update leftovers as
        // well.
        Destroy(actor);
        Destroy(sh->gameObject());
    }
}

}  // namespace
