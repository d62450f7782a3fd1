// The battle set-up on a small director scene: the first wave from the sheet, the party and enemy actors
// entering, the first hands asked for, and the battle-start passives' pop-ups.
#include <cstdint>
#include <set>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EnemyObject.h"
#include "items/records/ItemMonoObject.h"
#include "menu/records/ESTATE.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

class SetUpScene : public DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        auto sheet = std::make_shared<EnemyObject>();
        auto weapon = std::make_shared<ITEM::ItemMonoObject>();
        ITEM::SPItemData bite;
        bite.COUNT = 3;
        weapon->item.SPDATAs.push_back(bite);
        Enemy worm;
        worm.ID = ENEMYID::Worm;
        worm.NAME = "ワーム";
        worm.MAXHP = 40;
        worm.ATK = 8;
        worm.MAXBREAK = 6;
        worm.BREAKINTERVAL = 3;
        worm.WEAPON_M = weapon;
        Enemy gargoyle = worm;
        gargoyle.ID = ENEMYID::Gargoyle;
        gargoyle.NAME = "ガーゴイル";
        gargoyle.SIZE = CharaData::ESIZE::L;
        gargoyle.MAXHP = 160;
        sheet->ENEMYs = {worm, gargoyle};
        chara->EnemyOBJ = sheet;
    }

    // The vessel and `members` party members (IDs 8, 3, 6) in the save record, made into the party.
    void Party(int members) {
        auto vessel = std::make_shared<CData>();
        vessel->ID = 0;
        vessel->TARGETFLG = true;
        record->CDats.push_back(vessel);
        const int ids[] = {8, 3, 6};
        for (int k = 0; k < members; ++k) {
            auto c = std::make_shared<CData>();
            c->ID = ids[k];
            c->NAME = "M" + std::to_string(k);
            c->PARTYinFLG = c->TARGETFLG = true;
            c->PARTYSEQ = k;
            c->ATK = 10;
            record->CDats.push_back(c);
        }
        if (members == 0) {  // the main character stays home
            auto c = std::make_shared<CData>();
            c->ID = 8;
            record->CDats.push_back(c);
        }
        chara->MakeChara();
    }

    static EV::ENEMYIDPOS At(ENEMYID id, EPOS e, int lv = 1) {
        EV::ENEMYIDPOS p;
        p.ENEMYID = id;
        p.ePOS = e;
        p.LV = lv;
        return p;
    }

    std::vector<Ref<Status>> Enemies(const BattleManager& bm) {
        std::vector<Ref<Status>> out;
        for (const auto& e : bm.BCHARENEMYs) out.push_back(e->GetComponent<Status>());
        return out;
    }
};

TEST_F(SetUpScene, TheFirstWaveIsBuiltFromACopyRightmostFirstWithItsForcedDrops) {
    Party(1);
    std::vector<EV::ENEMYIDPOSGROUP> authored(2);
    authored[0].ENEMYs = {At(ENEMYID::Worm, EPOS::DF_CENTER), At(ENEMYID::Orga, EPOS::MD_CENTER),
                          At(ENEMYID::Gargoyle, EPOS::FW_CENTER, 3)};
    authored[0].FORCE_DROP = {std::make_shared<ITEM::ItemMonoObject>()};
    authored[0].CON_FLOOR = 3;
    authored[1].ENEMYs = {At(ENEMYID::Worm, EPOS::FW_UNDER)};
    gm->GAMEMODE = EGAMEMODE::NORMAL;
    chara->SetEnemyGroup(authored);
    Ref<BattleManager> bm = Open();
    engine.RunSeconds(0.05f);

    // The authored waves are as they were: the build sorted and wrote its own copy.
    EXPECT_EQ(authored[0].ENEMYs[0].ENEMYID, ENEMYID::Worm);
    EXPECT_EQ(authored[0].ENEMYs[0].POSX, 0);
    EXPECT_EQ(chara->Wave, 1);
    EXPECT_EQ(chara->WaveALL, 2);
    ASSERT_EQ(chara->TMPENEMYGROUPS.size(), 1u);

    // The Orga has no sheet row: left out, logged, and the others numbered without a gap.
    EXPECT_TRUE(Logged("no row for Orga"));
    auto enemies = Enemies(*bm);
    ASSERT_EQ(enemies.size(), 2u);
    const CData& first = *enemies[0]->charaData;
    EXPECT_EQ(first.ID, static_cast<int>(ENEMYID::Gargoyle));  // FW_CENTER stands furthest right
    EXPECT_EQ(first.PARTYSEQ, 0);
    EXPECT_EQ(first.MAXHP, 192);  // level 3 in NORMAL: 160 + round(0.1 x 160 x 2)
    EXPECT_EQ(first.ATK, 9);      // 8 + round(0.8)
    EXPECT_EQ(enemies[1]->charaData->PARTYSEQ, 1);
    EXPECT_EQ(enemies[1]->charaData->MAXHP, 40);
    EXPECT_EQ(bm->EnemyCount, 2);

    // Every enemy breaks at twice its sheet gauge and draws every weapon card twice.
    EXPECT_EQ(enemies[1]->MAXBREAK, 12);
    EXPECT_EQ(enemies[1]->BREAKINTERVAL, 3);
    EXPECT_EQ(enemies[1]->charaData->DECKs.size(), 6u);

    ASSERT_EQ(bm->DROP_ITEMs_TOTAL.size(), 1u);
    EXPECT_TRUE(bm->DROP_ITEMs_TOTAL[0].ForceDrop);
    EXPECT_EQ(bm->DROP_ITEMs_TOTAL[0].en, 3);
}

TEST_F(SetUpScene, TheOpeningBattlesEnemiesAreTougherAndBreakAtFourteen) {
    Party(1);
    std::vector<EV::ENEMYIDPOSGROUP> waves(1);
    waves[0].ENEMYs = {At(ENEMYID::Worm, EPOS::FW_CENTER, 2)};
    chara->SetEnemyGroup(waves);
    Ref<BattleManager> bm = Open();
    bm->OpeningFLG_8 = true;  // set by the cut scene before the second step
    engine.RunSeconds(0.05f);
    auto enemies = Enemies(*bm);
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->MAXBREAK, 14);
    // An event boss of level 2 (the opening counts as one): f 0.2, 40 + 16, then the opening's 40.
    EXPECT_EQ(enemies[0]->charaData->MAXHP, 96);
    EXPECT_EQ(enemies[0]->charaData->HP, 96);
    EXPECT_FLOAT_EQ(bm->FirstHandsWait, 1);
}

TEST_F(SetUpScene, PartyCardsStackAndTheMembersSlideInStaggered) {
    Party(3);
    record->CDats[1]->ACCE_1.ITEMID = 3002;
    record->CDats[2]->ACCE_1.ITEMID = 3002;
    record->CDats[3]->ACCE_1.ITEMID = 3085;
    ITEM::ItemData ap;
    ap.LEARNINGID = 6;
    ap.UNIONSWITCH = true;
    ap.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::PASSIVE_AWAKE_AP;
    record->itemDatas = {ap, ap};
    Ref<BattleManager> bm = Open();
    EXPECT_EQ(menu->STATE, MENU::ESTATE::BATTLE);
    EXPECT_FALSE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
    engine.RunFrames(1);

    ASSERT_EQ(bm->BCHARs.size(), 3u);
    ASSERT_EQ(bm->BcUiPrefabs.size(), 3u);
    const float cardY[] = {-307, -477, -647};
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(bm->BcUiPrefabs[k]->transform()->localPosition.y, cardY[k]);
    auto home = [&](int k) { return bm->BCHARs[k]->GetComponent<Status>()->charaData->BATTLEPOS; };
    auto x = [&](int k) { return bm->BCHARs[k]->transform()->localPosition.x; };
    EXPECT_FLOAT_EQ(x(2), home(2).x + 80);
    engine.RunSeconds(0.15f);
    EXPECT_FLOAT_EQ(x(0), home(0).x);       // slid at 0 s for 0.1 s
    EXPECT_FLOAT_EQ(x(2), home(2).x + 80);  // starts at 0.2 s
    engine.RunSeconds(0.2f);
    EXPECT_FLOAT_EQ(x(2), home(2).x);

    EXPECT_EQ(bm->DROP_UP, 400);
    auto third = bm->BCHARs[2]->GetComponent<Status>();
    EXPECT_EQ(third->SELECT, 3);  // the ring's 2 and one for the awake ability, however many it owns
    EXPECT_TRUE(third->AWAKEAP_FLG);
    EXPECT_EQ(bm->BCHARs[0]->GetComponent<Status>()->SELECT, 1);

    // The hands are dealt with the town's short pause and no bad-status card, and their end opens the input.
    EXPECT_TRUE(bm->FirstHandsAsked);
    EXPECT_FLOAT_EQ(bm->FirstHandsWait, 0.2f);
    EXPECT_EQ(bm->FirstHandsDebuff, 500);
    EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
}

TEST_F(SetUpScene, ASaveWithoutTheVesselIsRefusedWithALogLine) {
    auto c = std::make_shared<CData>();
    c->ID = 8;
    c->PARTYinFLG = c->TARGETFLG = true;
    record->CDats.push_back(c);
    chara->MakeChara();
    Ref<BattleManager> bm = Open();
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(Logged("no vessel (ID 0)"));
    EXPECT_TRUE(bm->BCHARs.empty());
    EXPECT_FALSE(bm->FirstHandsAsked);
}

TEST_F(SetUpScene, BattleStartPassivesPopUpOneAfterAnotherWithCyclingOffsets) {
    Party(1);
    ITEM::ItemData awake;
    awake.LEARNINGID = 8;
    awake.UNIONSWITCH = true;
    awake.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::PASSIVE_AWAKE;
    ITEM::ItemData status = awake;
    status.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::PASSIVE_AWAKE_STATUS;
    ITEM::StatusUP up;
    up.vALUTYPE = ITEM::VALUTYPE::ATK;
    up.VALUE = 15;
    up.ENHANCE_SEQ = 3;
    status.STATUSUPs = {up, up};
    ITEM::ItemData off = awake;
    off.UNIONSWITCH = false;
    ITEM::ItemData other = awake;
    other.LEARNINGID = 3;
    ITEM::ItemData bonus = awake;
    bonus.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::PASSIVE_AWAKE_SB_BONUS;
    record->itemDatas = {awake, off, status, other, awake, awake, bonus, awake};
    Ref<BattleManager> bm = Open();

    // Every frame, the pop-ups that came up since the last one.
    // Told apart by handle: a freed pop-up's memory may come back as the next one.
    std::set<uint64_t> seen;
    std::vector<std::pair<float, float>> pops;  // time, height above the member
    float t = 0;
    while (t < 3) {
        engine.RunFrames(1);
        t += 1.0f / 60;
        for (const auto& p : GameObject::FindObjectsOfType<PDamage>())
            if (seen.insert(p->id().Packed()).second && p->gameObject()->name == "PopOther")
                pops.emplace_back(t, p->PopupPosition.y);
    }
    ASSERT_EQ(pops.size(), 6u);
    float base = pops[0].second;
    const float offsets[] = {0, 25, 50, 75, 100, 0};
    for (size_t k = 0; k < pops.size(); ++k) {
        EXPECT_FLOAT_EQ(pops[k].second - base, offsets[k]) << k;
        if (k > 0) {
            EXPECT_NEAR(pops[k].first - pops[k - 1].first, 0.2f, 0.04f) << k;
        }
    }
    auto s = bm->BCHARs[0]->GetComponent<Status>();
    ASSERT_EQ(s->BUFFDEBUFFs.size(), 2u);  // two stat changes, one pop-up
    EXPECT_EQ(s->BUFFDEBUFFs[0].TURN, 3);
    EXPECT_FLOAT_EQ(s->BUFFDEBUFFs[0].RATE, 15);
    EXPECT_TRUE(s->SBBONUS_FLG);
}

}  // namespace
