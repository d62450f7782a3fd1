// The win and the battle's end on a small director scene: rewards into the save record, the result panel
// and its tap, the party restored and the enemies' records gone.
#include "actions/ActionManager.h"
#include "battle/EncounterManager.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"
#include "menu/SsrResultManager.h"
#include "shell/GameTemplates.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// Adds an item catalogue and the item factory to the director scene before the battle opens. A
// test then puts in party members and enemy records, runs Win or TerminateBattle, and reads the
// results from the save record, the encounter panel and the log. Party records are shared between
// the actors and the party list, so a change made through one is seen through the other.
class VictoryScene : public DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        catalogue = std::make_shared<ITEM::ItemObjects>();
        potion = Entry(2001, ITEM::EITEMTYPE::USE);
        blade = Entry(1201, ITEM::EITEMTYPE::WEAPON);
        factory = record->gameObject()->AddComponent<ItemManager>();
        // The factory shares this catalogue object, so entries that a test adds later reach it
        // too.
        factory->IOBJ = catalogue;
        bm = Open();
    }

    ITEM::ItemMonoRef Entry(int id, ITEM::EITEMTYPE type) {
        auto e = std::make_shared<ITEM::ItemMonoObject>();
        e->item.ITEMID = id;
        e->item.NAME = "item" + std::to_string(id);
        e->item.TYPE = type;
        e->item.GRADE = ITEM::EGRADE::C;
        // The catalogue and the caller hold the same entry, so a drop list built from the returned
        // pointer names the catalogue's own item.
        catalogue->ALLITEMs.push_back(e);
        return e;
    }

    // A party member in slot `seq` with its record in the party list; `hp` 0 makes it fallen.
    Ref<GameObject> PartyMember(int seq, int hp, float tmpSync) {
        Ref<GameObject> actor = Member(*bm, seq, 2);
        actor->AddComponent<ActionManager>();
        auto s = actor->GetComponent<Status>();
        // The ids start at 8 and differ by slot. The sync rates of a driver are stored under this
        // id, so the tests below use it to set a member's rate.
        s->charaData->ID = 8 + seq;
        s->charaData->TARGETFLG = s->charaData->PARTYinFLG = true;
        s->charaData->MAXHP = 50;
        s->charaData->HP = hp;
        s->charaData->DEATH = hp <= 0;
        s->TmpSyncRate = tmpSync;
        // The same record object as the actor's, not a copy.
        chara->charaDatas.push_back(s->charaData);
        // Only living members get an entry here. The soul fragment reward depends on the number of
        // living members, so a fallen one must not add to it.
        if (hp > 0) bm->LivePartySEQs.push_back({});
        return actor;
    }

    // A record without an actor, which is enough to check that a battle's end removes enemies from
    // the party list.
    void Enemy() {
        auto e = std::make_shared<CData>();
        e->ID = 101;
        chara->charaDatas.push_back(e);
    }

    Ref<EncounterManager> Encounter() { return bm->Encounter->GetComponent<EncounterManager>(); }

    std::shared_ptr<ITEM::ItemObjects> catalogue;
    ITEM::ItemMonoRef potion, blade;
    Ref<ItemManager> factory;
    Ref<BattleManager> bm;
};

TEST_F(VictoryScene, AWinPaysTheRewardsIntoTheRecordAndShowsThemOnThePanel) {
    PartyMember(0, 30, 3.0f);
    PartyMember(1, 0, 1.0f);
    Enemy();
    // Near the cap on purpose: 54 more would make 10000044, and the record must stop at 9999999.
    record->YEN = 9999990;
    record->SOULFRAGMENT = 10;
    record->NEXTEXP = 100;
    record->itemDatas.push_back({});
    record->itemDatas.back().UID = 1000;
    record->itemDatas.back().ITEMID = 2001;
    record->itemDatas.back().TYPE = ITEM::EITEMTYPE::USE;
    record->itemDatas.back().AMOUNT = 98;  // one more fills the stack
    // 45 x 1.2 = 54 yen. The 15 fragments below, times one living member and doubled, make 30,
    // which brings the record from 10 to 40.
    bm->DROP_YEN_TOTAL = 45;
    bm->DROP_SF_TOTAL = 15;
    bm->GATEBATTLE_FLG = bm->CUTSUB_FLG = true;
    bm->SGATE_FLG = true;
    // NEXTEXP starts at 100 and is expected at 500, so it ends at the score itself and not at the
    // sum of 600.
    bm->SCORE = 500;
    // Two potions meet a stack with room for one. The blade is a forced drop with the value 2,
    // which is the number in the log line checked below.
    bm->DROP_ITEMs_TOTAL = {{potion, false, 0}, {potion, false, 0}, {blade, true, 2}};

    bm->StartCoroutine(bm->Win());
    // Checked before any frame runs: Win sets the flag and removes the enemy's record before its
    // first wait.
    EXPECT_TRUE(bm->WINFLG);
    EXPECT_EQ(chara->charaDatas.size(), 2u);  // the enemy's record went at once
    engine.RunSeconds(1.3f);

    EXPECT_EQ(bm->DROP_YEN_TOTAL, 54);  // x1.2 at a gate, also inside a sub cut scene
    EXPECT_EQ(bm->DROP_SF_TOTAL, 30);   // one living member, doubled in a strange gate
    EXPECT_EQ(record->YEN, 9999999);
    EXPECT_EQ(record->SOULFRAGMENT, 40);
    EXPECT_EQ(record->NEXTEXP, 500);
    EXPECT_FLOAT_EQ(bm->TotalTmpSyncRate, 2.0f);  // (3 + 1) / 2 counted members
    EXPECT_EQ(record->itemDatas[0].AMOUNT, 99);   // the second potion was over the limit
    ASSERT_EQ(record->itemDatas.size(), 2u);
    EXPECT_EQ(record->itemDatas[1].ITEMID, 1201);
    EXPECT_TRUE(Logged("FORCE DROPのためenは2"));
    EXPECT_TRUE(Logged("showresultexp:0"));

    auto e = Encounter();
    EXPECT_EQ(e->DROP_YEN_Data->text, "54");
    EXPECT_EQ(e->DROP_SF_Data->text, "30");
    EXPECT_EQ(e->DROP_Item->text, "DROP ITEM");
    ASSERT_EQ(e->ITEMs.size(), 3u);  // every drop has its entry, the one not given marked
    auto over = [](const Ref<GameObject>& b) {
        // Usable items and equipment get different button components, each with its own over mark,
        // so the usable kind is tried first and the other is taken for granted.
        if (auto u = b->GetComponent<ItemButtonUseManager>()) return u->UiOVER->gameObject()->activeSelf();
        return b->GetComponent<ItemButtonManager>()->UiOVER->gameObject()->activeSelf();
    };
    EXPECT_FALSE(over(e->ITEMs[0]));
    EXPECT_TRUE(over(e->ITEMs[1]));
    EXPECT_FALSE(over(e->ITEMs[2]));
    EXPECT_TRUE(e->ITEMs[2]->GetComponent<ItemButtonManager>());
    // The entries are for show only: their buttons are switched off.
    EXPECT_FALSE(e->ITEMs[0]->GetComponent<Button>()->enabled());
    EXPECT_EQ(e->ResultPanel->transform()->localPosition, Vector3(0, -426.8f, 0));
    EXPECT_TRUE(bm->Encounter->GetComponent<Canvas>()->overrideSorting);

    // The party: hands emptied, the living member posing, the fallen one not.
    for (const auto& actor : bm->BCHARs) EXPECT_TRUE(actor->GetComponent<Status>()->SPPREFABs.empty());
    EXPECT_TRUE(bm->BCHARs[0]->GetComponent<ActionManager>()->ActionFlg);
    EXPECT_FALSE(bm->BCHARs[1]->GetComponent<ActionManager>()->ActionFlg);

    // At 1.3 s the rewards are paid and shown, but the tap that leaves the battle is not offered
    // yet. It is there at 1.9 s, so a test that presses it has to run at least that long.
    EXPECT_FALSE(bm->ResulButton->activeSelf());
    engine.RunSeconds(0.6f);
    EXPECT_TRUE(bm->ResulButton->activeSelf());
}

TEST_F(VictoryScene, AnEmptyDropListShowsNoItemArea) {
    PartyMember(0, 30, 0);
    bm->StartCoroutine(bm->Win());
    engine.RunSeconds(1.3f);
    auto e = Encounter();
    EXPECT_TRUE(e->ITEMs.empty());
    EXPECT_EQ(e->DROP_Item->text, "");
    // The item area is made transparent, and the panel object itself is still there to be read.
    EXPECT_FLOAT_EQ(e->DROP_Items_Panel->GetComponent<CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(bm->TotalTmpSyncRate, 0);
}

TEST_F(VictoryScene, ASyncRowIsShownForEveryMemberWearingADriver) {
    Ref<GameObject> worn = PartyMember(0, 30, 0.2f);
    PartyMember(1, 30, 0.2f);
    CData& c = *worn->GetComponent<Status>()->charaData;
    c.ACCE_2.UID = 1500;
    c.ACCE_2.ITEMID = 3500;
    // Pairs of member id and rate, so this driver stands at 8 for the member who wears it.
    c.ACCE_2.SOULDRIVER.SYNCRATEs = {{c.ID, 8}};
    // push_back copies the item, so the worn driver and the one in the save record are separate
    // from here on. It has to come after the fields are set, and the win must then raise both
    // copies.
    record->itemDatas.push_back(c.ACCE_2);
    bm->StartCoroutine(bm->Win());
    engine.RunSeconds(1.3f);
    auto e = Encounter();
    // The second member wears no driver and so gets no row, though its gain still counts in the
    // mean.
    ASSERT_EQ(e->UiSOULDRIVER->transform()->childCount(), 1);
    auto row = e->UiSOULDRIVER->transform()->GetChild(0)->gameObject()->GetComponent<SsrResultManager>();
    ASSERT_TRUE(row);
    // Only the start of the text is compared, because the count may already have moved past 8.00.
    EXPECT_EQ(row->UiTOTALSYNCRATE->text.substr(0, 2), "8.");  // counting up from the rate before the battle
    engine.RunSeconds(0.5f);
    // The mean gain 0.2 at rate 8 gives a point (x5), on both copies, and the shown rate counts up to it.
    EXPECT_FLOAT_EQ(c.ACCE_2.SOULDRIVER.SYNCRATEs[0].RATE, 9);
    EXPECT_FLOAT_EQ(record->itemDatas[0].SOULDRIVER.SYNCRATEs[0].RATE, 9);
    EXPECT_EQ(row->UiADDRATE->text, "+1.00%");
    EXPECT_NE(row->UiTOTALSYNCRATE->text, "9.00%");  // still counting
    engine.RunSeconds(2.0f);
    EXPECT_EQ(row->UiTOTALSYNCRATE->text, "9.00%");
    EXPECT_GE(PlaysOf(gm->CountUpSE), 1);
}

TEST_F(VictoryScene, TheResultTapReturnsToTheTownWithTheFallenAtOneHP) {
    Ref<GameObject> fallen = PartyMember(0, 0, 0);
    Enemy();
    bm->StartCoroutine(bm->Win());
    // Long enough for the result button to appear, which is asserted below before it is pressed.
    engine.RunSeconds(2.0f);
    Ref<GameObject> copy = city->BPrefab;
    ASSERT_TRUE(bm->ResulButton->activeSelf());
    bm->ResulButton->GetComponent<Button>()->Press();
    EXPECT_TRUE(Logged("リザルト画面終了"));
    EXPECT_TRUE(Logged("TerminateBattle開始"));
    // Read with no frame in between, so the press itself must have restored the fallen member.
    const CData& c = *fallen->GetComponent<Status>()->charaData;
    EXPECT_FALSE(c.DEATH);
    EXPECT_EQ(c.HP, 1);
    EXPECT_TRUE(Logged("MainManager.MainShow"));
    EXPECT_EQ(menu->STATE, MENU::ESTATE::STORY);
    engine.RunSeconds(0.1f);
    // The battle's stage copy is destroyed by now, so the Ref tests false.
    EXPECT_FALSE(copy);
}

TEST_F(VictoryScene, TheGuidesStepBannerGoesWithItsBattle) {
    // Won before the guide took it down (the guide hides it at each commit), it would stay over the town's map.
    menu->UiTUTORIAL_STEPINFO =
        GameObject::Create<RectTransform>("UiTUTORIAL_STEPINFO", menu->SceneCanvas->transform());
    PartyMember(0, 50, 0);
    Enemy();
    bm->OpeningFLG_8 = true;
    bm->TerminateBattle(false, false);
    // No frame has run, so TerminateBattle hides the banner itself and does not leave it to a
    // later step.
    EXPECT_FALSE(menu->UiTUTORIAL_STEPINFO->activeSelf());
}

TEST_F(VictoryScene, ASoulLimitDefeatTidiesEverythingButStaysOnTheBattle) {
    Ref<GameObject> fallen = PartyMember(0, 0, 0);
    Enemy();
    bm->GATEBATTLE_FLG = bm->SGATE_FLG = bm->ADD_BOSS = true;
    bm->GATEBATTLE_OBJID = "GATE_A";
    Ref<GameObject> copy = city->BPrefab;
    bm->TerminateBattle(true, true);
    EXPECT_FALSE(bm->GATEBATTLE_FLG || bm->SGATE_FLG || bm->ADD_BOSS);
    // The gate's id is emptied for the next battle, but it must first be copied into OPEN_OBJECTs,
    // where the lines below expect it.
    EXPECT_TRUE(bm->GATEBATTLE_OBJID.empty());
    ASSERT_EQ(record->OPEN_OBJECTs.size(), 1u);
    EXPECT_EQ(record->OPEN_OBJECTs[0].OBJID, "GATE_A");
    EXPECT_EQ(fallen->GetComponent<Status>()->charaData->HP, 1);
    EXPECT_EQ(chara->charaDatas.size(), 1u);
    EXPECT_FALSE(Logged("MainManager.MainShow"));
    EXPECT_FALSE(GameObject::Find("Fade(Clone)"));
    engine.RunSeconds(0.1f);
    // Unlike after the result tap, the stage copy stays alive and neither the town nor a fade is
    // brought up.
    EXPECT_TRUE(copy);
}

TEST_F(VictoryScene, TheLastWaveBannerBringsTheBossPanel) {
    auto e = Encounter();
    e->ShowEncounter(1, 3);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(e->Wave->text, "1");
    EXPECT_EQ(e->WaveAll->text, "3");
    // x = 1200 is where both panels rest when not in use. On wave 1 of 3 only the wave panel comes
    // in, and it is back there 2 s after the call.
    EXPECT_EQ(e->BossAddventPanel->transform()->localPosition.x, 1200);
    EXPECT_EQ(e->WavePanel->transform()->localPosition, Vector3(0, 0, 0));
    engine.RunSeconds(1.5f);
    EXPECT_EQ(e->WavePanel->transform()->localPosition.x, 1200);  // gone again
    // Called once the first banner has gone, so both panels start from rest. With the wave number
    // equal to the total, the boss panel comes in as well.
    e->ShowEncounter(3, 3);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(e->BossAddventPanel->transform()->localPosition, Vector3(-24, -50, 0));
    EXPECT_FLOAT_EQ(e->BossAddventPanel->GetComponent<CanvasGroup>()->alpha, 1);
}
}  // namespace
namespace {
TEST_F(VictoryScene, ASyncRowsBarFillsFromItsLeftEdge) {
    // The row's template has to be registered before Template can look it up by name.
    RegisterGameTemplates();
    auto row = Instantiate(Template(SsrResultManager::kTemplateName), bm->SceneCanvas->transform());
    auto m = row->GetComponent<SsrResultManager>();
    m->UiSYNCRATESlider->SetValue(0.25f);
    // Lets the layout follow the new slider value before the corners are read.
    engine.RunSeconds(0.05f);
    Vector3 fill[4], bar[4];
    RectTransform::Of(m->UiSYNCRATESlider->fillRect->gameObject())->GetWorldCorners(fill);
    RectTransform::Of(m->UiSYNCRATESlider->gameObject())->GetWorldCorners(bar);
    EXPECT_FLOAT_EQ(fill[0].x, bar[0].x);
    // Corners 0 and 2 are opposite ones, so their x difference is the width. A fill growing from
    // its centre could match this width, but not the left edge checked above.
    EXPECT_FLOAT_EQ(fill[2].x - fill[0].x, (bar[2].x - bar[0].x) / 4);
}
}  // namespace
namespace {
TEST_F(VictoryScene, ARowAtAHundredPercentNeitherCountsNorAnnouncesANewBonus) {
    Ref<GameObject> worn = PartyMember(0, 30, 0.5f);
    CData& c = *worn->GetComponent<Status>()->charaData;
    c.ACCE_2.UID = 1500;
    c.ACCE_2.ITEMID = 3500;
    c.ACCE_2.SOULDRIVER.SYNCRATEs = {{c.ID, 100}};
    ITEM::SyncBounus top;
    top.CON_SYNCRATE = 100;
    // The bonus needs exactly the rate the driver already has. Comparing only the final rate with
    // the condition would announce it as new, so the rate from before the battle must count too.
    c.ACCE_2.SOULDRIVER.SYNCBONUSs = {top};
    record->itemDatas.push_back(c.ACCE_2);
    bm->StartCoroutine(bm->Win());
    engine.RunSeconds(2.0f);
    auto row = Encounter()->UiSOULDRIVER->transform()->GetChild(0)->gameObject()->GetComponent<SsrResultManager>();
    EXPECT_EQ(row->UiADDRATE->text, "");
    EXPECT_EQ(row->UiTOTALSYNCRATE->text, "100.00%");
    EXPECT_FALSE(row->NEWBONUS->activeSelf());
    EXPECT_FLOAT_EQ(record->itemDatas[0].SOULDRIVER.SYNCRATEs[0].RATE, 100);
    EXPECT_EQ(PlaysOf(gm->CountUpSE), 0);
    // The battle's gain is cleared even though a full driver could not take it, so it is not
    // carried into another battle.
    EXPECT_FLOAT_EQ(worn->GetComponent<Status>()->TmpSyncRate, 0);
}

TEST_F(VictoryScene, ABonusReachedByTheGainIsAnnounced) {
    Ref<GameObject> worn = PartyMember(0, 30, 1.0f);
    CData& c = *worn->GetComponent<Status>()->charaData;
    c.ACCE_2.UID = 1500;
    c.ACCE_2.ITEMID = 3500;
    // The mean gain of 1.0 counts four times at rate 16, where it counted five times at rate 8 in
    // the test above.
    c.ACCE_2.SOULDRIVER.SYNCRATEs = {{c.ID, 16}};
    ITEM::SyncBounus at20;
    at20.CON_SYNCRATE = 20;
    c.ACCE_2.SOULDRIVER.SYNCBONUSs = {at20};
    record->itemDatas.push_back(c.ACCE_2);
    bm->StartCoroutine(bm->Win());
    engine.RunSeconds(1.5f);
    auto row = Encounter()->UiSOULDRIVER->transform()->GetChild(0)->gameObject()->GetComponent<SsrResultManager>();
    EXPECT_EQ(row->UiADDRATE->text, "+4.00%");  // x4 from 16: 20 is reached exactly, so it opens
    ASSERT_TRUE(row->NEWBONUS->activeSelf());
    EXPECT_EQ(row->NEWBONUS->GetComponentInChildren<Text>()->text, "NEW BONUS!");
    // The caption sits inside its row, clear of the row's name, bar, rates and pictures.
    engine.RunSeconds(1.0f);  // its jump is over
    // Takes the local position as the centre of the part. The boxes can be compared with each
    // other because all of them are measured in the row's own space.
    auto box = [](const Ref<GameObject>& g) {
        const Vector3 c = g->transform()->localPosition;
        const Vector2 s = RectTransform::Of(g.get())->size();
        return Rect(c.x - s.x / 2, c.y - s.y / 2, s.x, s.y);
    };
    auto overlap = [](const Rect& a, const Rect& b) {
        // Strict comparisons, so parts that only touch along an edge do not count as overlapping.
        return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
    };
    const Rect caption = box(row->NEWBONUS);
    // The row's area, 960 wide and 120 high around its origin.
    const Rect plate = Rect(-480, -60, 960, 120);
    EXPECT_TRUE(caption.xMin() >= plate.xMin() && caption.xMax() <= plate.xMax() && caption.yMin() >= plate.yMin() &&
                caption.yMax() <= plate.yMax());
    for (const Ref<GameObject>& part :
         {Ref<GameObject>(row->UiNAME->gameObject()), Ref<GameObject>(row->UiTOTALSYNCRATE->gameObject()),
          Ref<GameObject>(row->UiADDRATE->gameObject()), Ref<GameObject>(row->UiSYNCRATESlider->gameObject()),
          Ref<GameObject>(row->UiICON->gameObject()), Ref<GameObject>(row->UiFACE_MASK->gameObject())})
        EXPECT_FALSE(overlap(caption, box(part))) << part->name;
}
}  // namespace
namespace {
TEST_F(VictoryScene, ABattleWonInsideACutSceneHandsBackToIt) {
    Ref<GameObject> actor = PartyMember(0, 0, 0);
    Enemy();
    // The menu's flag and the director's CUTDATA together make up a battle fought inside a cut
    // scene. The scene is left empty, so it can be resumed without any steps to play.
    menu->CutSceneFLG = true;
    bm->CUTDATA = std::make_shared<CUT::CutScene>();
    bm->ADJUSTPOSY = -40;
    bm->TerminateBattle(false, false);
    EXPECT_TRUE(Logged("Awakeカットシーン開始"));  // the cut scene goes on (this one has no steps and ends)
    EXPECT_TRUE(bm->CutSceneFLG);
    EXPECT_EQ(actor->GetComponent<Status>()->charaData->HP, 1);
    EXPECT_EQ(chara->charaDatas.size(), 1u);
    // The canvas takes its height from ADJUSTPOSY, so the -40 set above must still be in force
    // when the cut scene goes on.
    EXPECT_EQ(bm->SceneCanvas->transform()->localPosition, Vector3(0, -40, 0));
    // The usual clean-up has been done, with the member back at 1 HP and the enemy's record gone,
    // but the way back leads to the cut scene and not to the town.
    EXPECT_FALSE(Logged("MainManager.MainShow"));
}
}  // namespace
