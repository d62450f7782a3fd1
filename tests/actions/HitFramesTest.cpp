// Hit frames, pop-ups, reactions, deaths and the vessel's soul on a real battle set-up: a party of one and a
// wave of worms, with the acting card prepared the way the runner prepares it.
#include <algorithm>
#include <cmath>

#include "actions/ActionManager.h"
#include "actions/rules/PopupLook.h"
#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EnemyObject.h"
#include "cards/SPManager.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/AfterImageTrail.h"
#include "items/DropItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// Tells kinds of pop-up apart by the name of their object, so the names used in the tests must
// match those the actor gives. The list counts pop-ups that still exist, including those of
// earlier hits in the same test.
std::vector<Ref<PDamage>> Popups(const std::string& name) {
    std::vector<Ref<PDamage>> out;
    for (const auto& p : GameObject::FindObjectsOfType<PDamage>())
        if (p->gameObject()->name == name) out.push_back(p);
    return out;
}

// A test calls Battle for the scene, adjusts the records, loads a card with Play and then fires
// the hit event itself, with no animation needed. Frames are run only where an effect is spread
// over time.
class HitScene : public DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        // The sheet holds the one kind of enemy that Battle puts in its wave, so it has to be in
        // place before a test calls Battle.
        auto sheet = std::make_shared<EnemyObject>();
        Enemy worm;
        worm.ID = ENEMYID::Worm;
        worm.NAME = "ワーム";
        worm.MAXHP = 40;
        worm.WEAPON_M = std::make_shared<ITEM::ItemMonoObject>();
        sheet->ENEMYs = {worm};
        chara->EnemyOBJ = sheet;
    }

    // The vessel, the leader (ID 8, keeper of the defeat log) and `enemies` worms, set up and standing.
    Ref<BattleManager> Battle(int enemies) {
        // The vessel is recorded first and the leader second, so record->CDats[1] is the leader in
        // the tests that read the defeat log. On the stage the leader is BCHARs[0].
        auto vessel = std::make_shared<CData>();
        vessel->TARGETFLG = true;
        record->CDats.push_back(vessel);
        auto lead = std::make_shared<CData>();
        lead->ID = 8;
        lead->NAME = "M0";
        lead->PARTYinFLG = lead->TARGETFLG = true;
        lead->MAXHP = lead->HP = 100;
        lead->MAXSP = 100;
        lead->SP = 100;
        record->CDats.push_back(lead);
        chara->MakeChara();
        std::vector<EV::ENEMYIDPOSGROUP> waves(1);
        // There are five slots, so enemies may be at most 5. The enemy at index i of the wave
        // stands at slots[i].
        const EPOS slots[] = {EPOS::FW_CENTER, EPOS::MD_CENTER, EPOS::DF_CENTER, EPOS::FW_UNDER, EPOS::MD_UNDER};
        for (int i = 0; i < enemies; ++i) {
            EV::ENEMYIDPOS p;
            p.ENEMYID = ENEMYID::Worm;
            p.ePOS = slots[i];
            p.LV = 1;
            waves[0].ENEMYs.push_back(p);
        }
        // Party and wave are handed over before Open, which builds the battle from them. The run
        // of 1.5 s after it lets the set-up finish, so tests begin with everyone standing.
        chara->SetEnemyGroup(waves);
        Ref<BattleManager> bm = Open();
        engine.RunSeconds(1.5f);
        return bm;
    }

    Ref<ActionManager> Actor(const Ref<GameObject>& go) { return go->GetComponent<ActionManager>(); }
    // Returns a reference to the record the battle itself uses, so a test that writes HP or DEATH
    // through it changes the fight.
    CData& Record(const Ref<GameObject>& go) { return *go->GetComponent<Status>()->charaData; }

    // The card in play on `actor`, its hit fields loaded as the runner loads them, aimed at `seq` of a side.
    Ref<SPManager> Play(ActionManager& actor, SoulPanel data, bool partySide, int seq) {
        // partySide chooses whom the card strikes, not who plays it: false aims at the enemies,
        // true at the party. Hit counters start at 0, so the next hit event is the card's first.
        // The action must be marked as running, because outside one the event strikes nobody.
        auto card = GameObject::Create("Card")->AddComponent<SPManager>();
        card->Data = data;
        card->eSPID = data.SPID;
        actor.SPact = card->gameObject();
        actor.SetActing(true);  // as the start of the action sets it
        actor.coshit = 0;
        actor.hit = 0;
        actor.FxFLG = partySide;
        actor.FxSEQ = seq;
        actor.FxPOS = data.EFXPOS;
        actor.Totalhit = data.TotalHit;
        actor.ChangeEX(card->Data, 0);
        return card;
    }

    // A plain one-hit damage card that tests copy and alter. Its sound name, SE_NO, is what they
    // look for when they count the sounds of a hit.
    static SoulPanel Punch() {
        SoulPanel p;
        p.SPID = ESPID::PUNCH;
        p.KIND = KIND::DMG;
        p.EFXPOS = EFXPOS::TARGET;
        p.SE = "SE_NO";
        p.TotalHit = 1;
        p.HitStopFlg = false;
        return p;
    }
};

TEST_F(HitScene, ASideWideHitStrikesEveryLivingEnemyWithCopiesSpacedInTimeAndOneCounter) {
    auto bm = Battle(5);
    ASSERT_EQ(bm->BCHARENEMYs.size(), 5u);
    // The fallen worm stands in the middle of the row, so the hit has to step over it and go on;
    // hence the check i != 2 below.
    Record(bm->BCHARENEMYs[2]).DEATH = true;
    auto am = Actor(bm->BCHARs[0]);
    SoulPanel wave = Punch();
    wave.Range = true;
    Play(*am, wave, false, 0);
    sound.Clear();
    // Emptied first, so that a counter found after the event was made by this hit.
    bm->HitCounter = {};
    am->Event_Effect();
    EXPECT_EQ(Popups("PopDamge").size(), 4u);  // the fallen one is skipped
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(Record(bm->BCHARENEMYs[i]).HP < Record(bm->BCHARENEMYs[i]).MAXHP, i != 2) << i;
    EXPECT_TRUE(bm->HitCounter);
    // Four enemies are struck, but the strike counts as one hit of the card.
    EXPECT_EQ(am->hit, 1);

    // The copies and their sounds: the first on the next frame, then one every 0.1 s.
    auto heard = [&] { return sound.PlaysOf("SE_NO").size(); };
    EXPECT_EQ(heard(), 0u);
    engine.RunFrames(2);
    EXPECT_EQ(heard(), 1u);
    engine.RunSeconds(0.12f);
    EXPECT_EQ(heard(), 2u);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(heard(), 3u);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(heard(), 4u);
    // Three more intervals pass without another sound: four living targets give four sounds, and
    // none is played for the fallen one.
    engine.RunSeconds(0.3f);
    EXPECT_EQ(heard(), 4u);
}

TEST_F(HitScene, ACardStrikesAtMostItsTotalHitsAndAnExtraHitChangesOnlyItsOwn) {
    auto bm = Battle(1);
    auto am = Actor(bm->BCHARs[0]);
    SoulPanel triple = Punch();
    triple.TotalHit = 3;
    triple.ELEMNT = CharaData::EELEMNT::FLAME;
    FXEX second;
    // The base part is copied from the card whole, so the extra hit differs only in the fields set
    // after this line.
    static_cast<SoulPanel&>(second) = triple;
    second.ELEMNT = CharaData::EELEMNT::ICE;
    // Hits are counted from 1 here, so number 2 is the second event, index 1 in the lists below.
    // The third hit must be back at FLAME and magnitude 1.
    second.ExHitNumber = 2;
    second.ExORMag = 2.5f;
    triple.FXEXs = {second};
    // A worm has 40 HP; with 9999 it outlives the blows, so the number of hits is limited by the
    // card and not by a death.
    Record(bm->BCHARENEMYs[0]).MAXHP = Record(bm->BCHARENEMYs[0]).HP = 9999;
    Play(*am, triple, false, 0);
    std::vector<CharaData::EELEMNT> elements;
    std::vector<float> mags;
    // Five events are sent to a card of three hits. The last two must add no pop-up and leave
    // coshit at 3.
    for (int i = 0; i < 5; ++i) {
        am->Event_Effect();
        elements.push_back(am->ELEMENT);
        mags.push_back(am->ExORMag);
    }
    EXPECT_EQ(Popups("PopDamge").size(), 3u);
    EXPECT_EQ(am->coshit, 3);
    using EL = CharaData::EELEMNT;
    EXPECT_EQ(elements[0], EL::FLAME);
    EXPECT_EQ(elements[1], EL::ICE);
    EXPECT_EQ(elements[2], EL::FLAME);
    EXPECT_FLOAT_EQ(mags[1], 2.5f);
    EXPECT_FLOAT_EQ(mags[2], 1);
}

TEST_F(HitScene, SpPaidHealsCostSpAtEveryHitAndAnEmptyPurseShowsEmpty) {
    auto bm = Battle(1);
    auto am = Actor(bm->BCHARs[0]);
    CData& lead = Record(bm->BCHARs[0]);
    SoulPanel heal = Punch();
    heal.SPID = ESPID::HEAL;
    heal.KIND = KIND::HEAL;
    heal.COST = 40;
    heal.Mag = 2;
    heal.SE = "SE_HEAL";
    heal.EFXPOS = EFXPOS::TARGET;
    // The leader has 20 SP for a cost of 40. The first event takes what there is and lowers the
    // magnitude from 2 to 1, in step with the half that was paid.
    lead.SP = 20;
    auto card = Play(*am, heal, true, 0);
    am->Event_Effect();
    EXPECT_EQ(lead.SP, 0);
    EXPECT_FLOAT_EQ(card->Data.Mag, 1);

    // The magnitude is put back to 2, so the 0 found after the second event is that event's own
    // doing: with no SP left there is nothing to heal with, and no healing sound either.
    card->Data.Mag = 2;
    sound.Clear();
    am->Event_Effect();
    EXPECT_FLOAT_EQ(card->Data.Mag, 0);
    EXPECT_TRUE(sound.PlaysOf("SE_HEAL").empty());
    // The label is made a frame later than the event, so it can be looked up only now.
    engine.RunFrames(1);
    auto labels = Popups("PopOther");
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->PopupString, "EMPTY");
}

// A member struck at home plays its guard clip, whose hit event finds the card it played last still loaded:
// outside an action the event strikes nobody.
TEST_F(HitScene, AHitEventOutsideAnActionStrikesNobody) {
    auto bm = Battle(1);
    auto am = Actor(bm->BCHARs[0]);
    Play(*am, Punch(), false, 0);
    am->SetActing(false);  // back home: the action has returned
    // The event must leave the enemy's HP, the card's hit count and the pop-ups untouched, so all
    // three are compared.
    const int hp = Record(bm->BCHARENEMYs[0]).HP;
    am->Event_Effect();
    EXPECT_EQ(Record(bm->BCHARENEMYs[0]).HP, hp);
    EXPECT_EQ(am->coshit, 0);
    EXPECT_TRUE(Popups("PopDamge").empty());
}

TEST_F(HitScene, WithEffectsOffAnEnemyHitSoundsButShowsNoParticlesWhileAPartyHitStillShows) {
    auto bm = Battle(1);
    // The option is off for both hits. The leader's particles play all the same, so it is the
    // enemy's hit that follows the option.
    bm->OP_FXFLG = false;
    auto hero = Actor(bm->BCHARs[0]);
    Play(*hero, Punch(), false, 0);
    hero->Event_Effect();
    ASSERT_TRUE(hero->effect);
    EXPECT_TRUE(hero->effect->GetComponent<ParticleSystem>()->isPlaying());

    auto worm = Actor(bm->BCHARENEMYs[0]);
    Play(*worm, Punch(), true, 0);
    sound.Clear();
    // A started coroutine runs at once up to its first wait, so the effect object and the sound
    // can be checked without running a frame.
    worm->StartCoroutine(worm->Event_Effect_Enemy(0.2f, false, false));
    ASSERT_TRUE(worm->effect);
    EXPECT_FALSE(worm->effect->GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(sound.PlaysOf("SE_NO").size(), 1u);
    // One pop-up is left from the leader's hit and one comes from the worm's: the option hides
    // particles, not numbers.
    EXPECT_EQ(Popups("PopDamge").size(), 2u);
}

TEST_F(HitScene, AnEnemyHealAimedAtAFallenAllyHealsTheCaster) {
    auto bm = Battle(2);
    Record(bm->BCHARENEMYs[1]).DEATH = true;
    auto caster = Actor(bm->BCHARENEMYs[0]);
    SoulPanel heal = Punch();
    heal.KIND = KIND::HEAL;
    // The heal is aimed at index 1 of the enemies' side, the worm just marked as fallen. The
    // caster is index 0, so a redirected target is easy to tell from the old one.
    Play(*caster, heal, false, 1);
    caster->StartCoroutine(caster->Event_Effect_Enemy(0.1f, true, true));
    EXPECT_EQ(caster->FxSEQ, caster->PartySEQ);
    // The card started out with TARGET, so the position has to be changed together with the index;
    // otherwise the heal would still be placed as on another actor.
    EXPECT_EQ(caster->FxPOS, EFXPOS::SELF);
}

TEST_F(HitScene, PopupsStackOnAnEnemyAndAThrownTargetOnlyShowsItsCrack) {
    auto bm = Battle(1);
    auto hero = Actor(bm->BCHARs[0]);
    auto worm = Actor(bm->BCHARENEMYs[0]);
    ActionManager::DamagePopup p;
    p.seq = 0;
    p.Dmg = "12";
    // Both calls come without a frame between them, so the first number is still up when the
    // second is placed and the second has to make room.
    hero->PopDamge(p);
    hero->PopDamge(p);
    auto pops = Popups("PopDamge");
    ASSERT_EQ(pops.size(), 2u);
    // The second one a number's height (at its scale) above the first.
    EXPECT_FLOAT_EQ(std::fabs(pops[0]->PopupPosition.y - pops[1]->PopupPosition.y),
                    PopupLook::kStackLine * pops[1]->PopupTextScale);
    EXPECT_EQ(worm->DamageCount, 2);
    EXPECT_TRUE(worm->on_damage);

    // A thrown enemy skips its reaction; the crack of the blow still shows.
    engine.RunSeconds(0.5f);
    EXPECT_FALSE(worm->on_damage);
    worm->blnOnDamageCancel = true;
    // Counted just before the call, so the one extra particle system is the crack of this blow.
    const size_t cracks = GameObject::FindObjectsOfType<ParticleSystem>().size();
    worm->OnDamageEffect(EDAMGETYPE::MIDDLE, 0.2f, ECRACKTYPE::M);
    EXPECT_FALSE(worm->on_damage);
    EXPECT_EQ(GameObject::FindObjectsOfType<ParticleSystem>().size(), cracks + 1);
    EXPECT_TRUE(Logged("ダメージエフェクトキャンセル"));

    // A dodged hit shows its word and no reaction.
    worm->blnOnDamageCancel = false;
    // Dmg is text and may carry a word in place of a number; the word must not set off the flinch
    // a number does.
    p.Dmg = "かいひ";
    hero->PopDamge(p);
    EXPECT_FALSE(worm->on_damage);
}

TEST_F(HitScene, AFallenEnemyIsLoggedDropsItsRolledSlotAndPaysItsRewards) {
    auto bm = Battle(2);
    auto keeper = record->CDats[1];
    // The log is kept in order of its first field, read as a number: the new entry 12 goes between
    // 3 and 9000. Compared as text, "12" would come before "3".
    keeper->TALK_ITEM_MEDIC = {"3,Bat,2,1,0,0,0", "9000,Far,1,0,0,0,0"};
    auto s = bm->BCHARENEMYs[0]->GetComponent<Status>();
    // SEQ becomes the first field of the log entry, so it is given a value that falls between the
    // two entries already there.
    s->SEQ = 12;
    CData& worm = *s->charaData;
    worm.DROP_ITEM_R = std::make_shared<ITEM::ItemMonoObject>();
    worm.DROP_YEN = 25;
    worm.DROP_SF = 75;
    worm.DROP_EXP = 9;
    worm.HP = 0;
    bm->DROP_UP = 0;
    // The list may already hold forced drops from the set-up, so the test looks for one more entry
    // than before and checks that the last one is not forced.
    const size_t forced = bm->DROP_ITEMs_TOTAL.size();
    // The same value is scripted several times, so the outcome does not depend on which of the
    // draws the drop roll uses.
    Random::Source().Script({0.85, 0.85, 0.85, 0.85, 0.85, 0.85});  // the roll takes 850: the R slot
    Actor(bm->BCHARENEMYs[0])->DoDeath(false, false, false);
    EXPECT_TRUE(worm.DEATH);
    EXPECT_EQ(keeper->TALK_ITEM_MEDIC,
              (std::vector<std::string>{"3,Bat,2,1,0,0,0", "12,ワーム,1,0,1,0,0", "9000,Far,1,0,0,0,0"}));
    ASSERT_EQ(bm->DROP_ITEMs_TOTAL.size(), forced + 1);
    EXPECT_FALSE(bm->DROP_ITEMs_TOTAL.back().ForceDrop);
    EXPECT_EQ(bm->DROP_EXP_TOTAL, 9);
    EXPECT_EQ(bm->DROP_SF_TOTAL, 75);
    EXPECT_EQ(bm->DROP_YEN_TOTAL, 25);
    // One item, 60 soul fragments and 2 coins fly out of it.
    engine.RunSeconds(0.25f);
    // What flies out is fewer pieces than the totals: 75 soul fragments show as 60 pieces and 25
    // yen as 2 coins, so 1 + 60 + 2 = 63.
    EXPECT_EQ(GameObject::FindObjectsOfType<DropItemManager>().size(), 63u);
    // The other worm is the player's target now.
    EXPECT_EQ(bm->CTEnemySEQ, 1);
    EXPECT_FALSE(bm->CurrentTargetFlg);
}

TEST_F(HitScene, ALinkedLeaderTakesTheOthersWithItAndPaysOnce) {
    auto bm = Battle(3);
    auto keeper = record->CDats[1];
    // Each of the three worms carries the same reward, so paying for each would give 15 and 300.
    // The 5 and 100 expected below are the leader's alone.
    for (const auto& e : bm->BCHARENEMYs) {
        Record(e).DROP_EXP = 5;
        Record(e).DROP_YEN = 100;
    }
    // Only the worm that falls carries the flag. The other two are still at full HP, so their
    // deaths and their HP of 0 come from the link.
    Record(bm->BCHARENEMYs[0]).ENEMY_LINK_DEATH_FLG = true;
    Random::Source().Script({0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1});
    Actor(bm->BCHARENEMYs[0])->DoDeath(false, false, false);
    for (const auto& e : bm->BCHARENEMYs) EXPECT_TRUE(Record(e).DEATH);
    EXPECT_EQ(Record(bm->BCHARENEMYs[1]).HP, 0);
    EXPECT_EQ(Record(bm->BCHARENEMYs[2]).HP, 0);
    EXPECT_EQ(bm->DROP_EXP_TOTAL, 5);
    EXPECT_EQ(bm->DROP_YEN_TOTAL, 100);
    ASSERT_EQ(keeper->TALK_ITEM_MEDIC.size(), 1u);
    // The entry is compared from after its first comma, so the check does not depend on the number
    // this enemy was given.
    EXPECT_EQ(keeper->TALK_ITEM_MEDIC[0].substr(keeper->TALK_ITEM_MEDIC[0].find(',') + 1), "ワーム,1,0,0,0,0");
    EXPECT_TRUE(bm->LiveEnemySEQs.empty());
}

TEST_F(HitScene, TheLastPartyMemberFallingLosesTheBattleAtOnce) {
    auto bm = Battle(1);
    auto hero = Actor(bm->BCHARs[0]);
    // Lowered first, so that the true found afterwards was set by the fall. A battle waiting for
    // every actor's return must not wait for a fallen one.
    hero->BACK_FLG = false;
    hero->DoDeath(true, false, false);
    // No frame is run after DoDeath, so all of this must have happened within the call. The vessel
    // does not count as a living member, or LivePartySEQs would not be empty.
    EXPECT_TRUE(Record(bm->BCHARs[0]).DEATH);
    EXPECT_TRUE(hero->BACK_FLG);
    EXPECT_TRUE(bm->LivePartySEQs.empty());
    EXPECT_TRUE(bm->LoseFLG) << "the battle is lost";
}

TEST_F(HitScene, SoulAttacksTakeTheirShareOfTheGaugeAndPopOverTheVessel) {
    auto bm = Battle(1);
    ASSERT_TRUE(bm->BATTLEUTSUWA);
    auto gauge = bm->BATTLEUTSUWA->GetComponent<UtsuwaManager>();
    ASSERT_TRUE(gauge);
    // The pop-up over the vessel needs an actor there, and the scene may have given it one
    // already, so one is added only if it is missing.
    if (!bm->BATTLEUTSUWA->GetComponent<ActionManager>()) bm->BATTLEUTSUWA->AddComponent<ActionManager>();
    auto worm = Actor(bm->BCHARENEMYs[0]);
    // An odd gauge shows the rounding: half of 7 is 3.5, of which 3 are taken and 4 stay.
    gauge->SOUL = 7;
    SoulPanel divide = Punch();
    divide.SPID = ESPID::SOULDIVIDE;
    auto card = Play(*worm, divide, true, 0);
    // With a wait of 0.3 s the damage lands after 0.1 s. It is therefore still out at 0.05 s and
    // done at 0.15 s, the two moments checked below.
    worm->CalcSoulDamage(card, 0.3f);
    engine.RunSeconds(0.05f);
    EXPECT_EQ(gauge->SOUL, 7);  // lands 0.2 s before the wait ends
    engine.RunSeconds(0.1f);
    EXPECT_EQ(gauge->SOUL, 4);
    engine.RunFrames(1);
    auto pops = Popups("PopSOUL");
    ASSERT_EQ(pops.size(), 1u);
    EXPECT_EQ(pops[0]->PopupString, "3");

    gauge->SOUL = 20;
    // The kind is changed on the card only, while Data still says SOULDIVIDE. Dividing 20 would
    // leave 10, so the 0 expected below shows that the card's own eSPID decides.
    card->eSPID = ESPID::SOULBITE;
    // At level 30 the bite is large enough to empty the gauge, which must end at 0 and not below.
    card->Data.LV = 30;
    worm->CalcSoulDamage(card, 0.2f);
    engine.RunSeconds(0.1f);
    EXPECT_EQ(gauge->SOUL, 0);
}

}  // namespace

namespace {

// Checks names against code: an animation event reaches its handler by a string, so a renamed
// handler would still compile and fail only when its clip plays.
TEST_F(HitScene, EveryAnimationEventHasItsHandlerAndEachSoundItsVolume) {
    auto bm = Battle(1);
    auto am = Actor(bm->BCHARs[0]);
    const char* handlers[] = {
        "Event_DashFX",     "Event_CrackFX",         "Event_LandingAndSE", "Event_JumpingAndSE", "Event_Landing",
        "Event_LandingM",   "Event_LandingM2",       "Event_LandingL",     "Event_SEPlaySTEP",   "Event_STARTTRAIL",
        "Event_STOPTRAIL",  "Event_SEPlayDASH",      "TargetFX",           "Event_Down_SE",      "Event_Down_SLIP_SE",
        "Event_Parry_SE",   "PlayDeathSE",           "PlayInSoul",         "Event_Effect",       "Event_Effect_Sub",
        "Event_Jumping_SE", "Event_Dodge_Landing_SE"};
    for (const char* h : handlers) EXPECT_TRUE(am->HandlesAnimationEvent(h)) << h;

    // The shipped clips call these with arguments their handlers accept (a misspelt argument key reads as none).
    Debug::ClearCaptured();
    // Events outside the list are passed over. The others are sent with the clip's own arguments,
    // and a handler that can't accept them logs an error, which the count after the loop would
    // show.
    for (const auto& clip : AnimatorController::Load("BattleChara")->clips)
        for (const auto& e : clip.events)
            if (std::find(std::begin(handlers), std::end(handlers), std::string_view(e.function)) != std::end(handlers))
                am->ReceiveAnimationEvent(e.function, {e.intParameter, e.floatParameter, e.stringParameter}, clip.name);
    EXPECT_EQ(Debug::CapturedCount(LogType::Error), 0u);

    struct Sound {
        const char* starter;
        // A pointer to member, so each row names the field and the clip is read from the actor
        // under test.
        AudioClipPtr ActionManager::*clip;
        float factor;
    };
    // The factor is the volume expected for each sound. The names are those StartSound knows,
    // which need not be event names: the soul sound is PlayInSoulC here and PlayInSoul among the
    // handlers.
    const Sound sounds[] = {
        {"Event_Jumping_SE", &ActionManager::JunpingSE, 1}, {"Event_SEPlayDASH", &ActionManager::HIGHSPEED, 0.5f},
        {"Event_Down_SE", &ActionManager::DownSE, 1},       {"Event_Parry_SE", &ActionManager::ParrySE, 1},
        {"PlayWeakSE", &ActionManager::WeakSE, 0.5f},       {"PlayRegistSE", &ActionManager::RegistSE, 0.5f},
        {"PlayInvaildSE", &ActionManager::InvaildSE, 0.5f}, {"PlaySoulDamage", &ActionManager::sdclip, 1},
        {"PlayDeathSE", &ActionManager::DeathSE, 0.8f},     {"PlayInSoulC", &ActionManager::InSoulSE, 1},
    };
    for (const auto& s : sounds) {
        SCOPED_TRACE(s.starter);
        // Cleared for each row, so that the single play found below belongs to this starter even
        // if two starters share a clip.
        sound.Clear();
        ASSERT_TRUE(am->StartSound(s.starter));
        auto plays = sound.PlaysOf(((*am).*s.clip)->name());
        ASSERT_EQ(plays.size(), 1u);
        EXPECT_FLOAT_EQ(plays[0].volume, s.factor);
    }
    // An unknown name is reported by a false return, the counterpart of the true each row above
    // requires.
    EXPECT_FALSE(am->StartSound("Event_Nothing"));

    // Landing in the alternate form sounds its own step; a slip falls 0.3 s after it slides.
    sound.Clear();
    am->ALT_FLG = true;
    am->Event_LandingAndSE();
    ASSERT_EQ(sound.PlaysOf(am->ALTSTEPSE->name()).size(), 1u);
    EXPECT_FLOAT_EQ(sound.PlaysOf(am->ALTSTEPSE->name())[0].volume, 0.9f);
    am->Event_Down_SLIP_SE();
    EXPECT_EQ(sound.PlaysOf(am->SlipSE->name()).size(), 1u);
    EXPECT_TRUE(sound.PlaysOf(am->DownSE->name()).empty());
    // Just past the 0.3 s between the slide and the fall; the check before it shows that the
    // second sound had not come early.
    engine.RunSeconds(0.32f);
    EXPECT_EQ(sound.PlaysOf(am->DownSE->name()).size(), 1u);
}

TEST_F(HitScene, DustAndCracksNeedTheEffectsOptionAndTheTrailKeepsStillInACutScene) {
    auto bm = Battle(1);
    auto am = Actor(bm->BCHARs[0]);
    auto effects = [] { return GameObject::FindObjectsOfType<ParticleSystem>().size(); };
    size_t before = effects();
    am->Event_Landing();
    am->Event_CrackFX(true, ECRACKTYPE::M);
    // One particle system for the landing dust and one for the crack. The crack type NO right
    // after it adds none, though the option is still on.
    EXPECT_EQ(effects(), before + 2);
    am->Event_CrackFX(true, ECRACKTYPE::NO);
    EXPECT_EQ(effects(), before + 2);
    bm->OP_FXFLG = false;
    sound.Clear();
    // With the option off the dust is left out but the jump is still heard, so the sound must not
    // hang on the effects option.
    am->Event_JumpingAndSE();
    am->Event_DashFX(false, EDASHTYPE::L, true, 0, 0);
    EXPECT_EQ(effects(), before + 2);
    EXPECT_EQ(sound.PlaysOf(am->JunpingSE->name()).size(), 1u);

    auto trail = bm->BCHARs[0]->AddComponent<AfterImageTrail>();
    // Switched off by hand, so that finding it on later can only be the work of the start event.
    trail->SetEnabled(false);
    bm->CHINEMATIC_FLG = true;
    // During a cut of a cut scene both events are ignored, and the trail keeps the state it had.
    // The start leaves it off here, works once CUTNOW is cleared, and the stop in the next cut
    // leaves it on.
    bm->CUTNOW = true;
    am->Event_STARTTRAIL();
    EXPECT_FALSE(trail->enabled());
    bm->CUTNOW = false;
    am->Event_STARTTRAIL();
    EXPECT_TRUE(trail->enabled());
    bm->CUTNOW = true;
    am->Event_STOPTRAIL();
    EXPECT_TRUE(trail->enabled());
}

}  // namespace
