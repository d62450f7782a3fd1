// The battle actor component's own operations: creation, AwakeCut and ResetAddFLG.
#include <gtest/gtest.h>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "tests/engine/core_fixture.h"

namespace {

// Adds nothing to the engine fixture: there is no card table, so each test creates just the
// objects its operation touches.
class Actor : public EngineTest {};

TEST_F(Actor, CreationFindsItsLinksAndHidesTheCountdownWidgets) {
    // The actor is never handed these two objects, so they must exist under these names before it
    // starts; the audio source is found on the actor's own object.
    auto shell = GameObject::Create("GameManager");
    auto chara = GameObject::Create("CharaManager");
    auto go = GameObject::Create("Actor");
    auto source = go->AddComponent<AudioSource>();
    auto ready = GameObject::Create("UiReady", go->transform());
    auto gauge = GameObject::Create<RectTransform>("UiAutoActionSlider", go->transform());
    auto slider = gauge->AddComponent<Slider>();
    // The component is added to an inactive object so that its start-up waits for SetActive(true).
    // By then both widgets are assigned, and it can hide them.
    go->SetActive(false);
    auto am = go->AddComponent<ActionManager>();
    am->UiReady = ready;
    am->UiAutoActionSlider = slider;
    go->SetActive(true);
    EXPECT_EQ(am->audioSource, source);
    EXPECT_EQ(am->GameManager, shell);
    EXPECT_EQ(am->CharaManager, chara);
    EXPECT_FALSE(ready->activeSelf());
    EXPECT_FALSE(gauge->activeSelf());
}

// AwakeCut runs once with each value, which shows that it also lowers the flag and does not merely
// raise it. The director is created under kObjectName because the actor gets no reference to it.
TEST_F(Actor, AwakeCutCopiesTheDirectorsCutSceneFlag) {
    auto director = GameObject::Create(BattleManager::kObjectName)->AddComponent<BattleManager>();
    auto am = GameObject::Create("Actor")->AddComponent<ActionManager>();
    director->CutSceneFLG = true;
    am->AwakeCut();
    EXPECT_TRUE(am->CutSceneFLG);
    director->CutSceneFLG = false;
    am->AwakeCut();
    EXPECT_FALSE(am->CutSceneFLG);
}

TEST_F(Actor, ResetAddFLGClearsEveryBonusFlag) {
    auto am = GameObject::Create("Actor")->AddComponent<ActionManager>();
    // Pointers to members let one list both raise and check the flags, so a further bonus flag
    // needs a single new entry. LINK is raised as well, as a control that must survive.
    bool ActionManager::*flags[] = {
        &ActionManager::Add_CriticalFlg, &ActionManager::Add_WeakFlg,   &ActionManager::Add_HealFlg,
        &ActionManager::Add_DodgeFlg,    &ActionManager::Add_GurdFlg,   &ActionManager::Add_BuffFlg,
        &ActionManager::Add_DebuffFlg,   &ActionManager::Add_FinishFlg, &ActionManager::Add_BurstFlg};
    for (auto f : flags) (*am).*f = true;
    am->LINK = true;
    am->ResetAddFLG();
    for (auto f : flags) EXPECT_FALSE((*am).*f);
    EXPECT_TRUE(am->LINK) << "only the bonus flags";
}

TEST_F(Actor, ModifiersLandOnTheReceiverAndMarkersFollowTheirRounds) {
    auto caster = GameObject::Create("Caster")->AddComponent<ActionManager>();
    auto go = GameObject::Create("Target");
    auto status = go->AddComponent<Status>();
    auto target = go->AddComponent<ActionManager>();
    status->charaData->DEF = 80;
    // The last two numbers are the rounds and the percentage, so DEF falls by 25 percent for two
    // rounds.
    caster->SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, go, ITEM::VALUTYPE::DEF, 2, 25);
    caster->SetBuffDebuff(CharaData::EBUFFCATEGORY::BUFF, go, ITEM::VALUTYPE::ANTI_ALT, 1, 0);
    // Only the record goes to the receiver's Status. The flag goes up on the caster, so the
    // target's own flag is set by hand before its rounds are counted.
    EXPECT_TRUE(caster->ANTI_ALT) << "the marker raises the flag of the one who adds it";
    // 25 percent of DEF 80 is 20, negative for a debuff. The result is the change, not the DEF
    // that remains.
    EXPECT_EQ(ActionManager::CalcBuffDebuff(*status, ITEM::VALUTYPE::DEF), -20);
    target->ANTI_ALT = true;
    // One round goes off each record: the DEF record drops from 2 to 1 and stays, while the marker
    // drops from 1 to 0, is removed and takes the target's flag with it.
    target->ProgressBuffDebuff();
    EXPECT_FALSE(target->ANTI_ALT);
    ASSERT_EQ(status->BUFFDEBUFFs.size(), 1u);
    status->charaData->DEATH = true;
    // A second call would bring the remaining record to 0 and remove it, but with DEATH set the
    // record stays at 1.
    target->ProgressBuffDebuff();
    EXPECT_EQ(status->BUFFDEBUFFs[0].TURN, 1) << "a fallen actor's records wait";
    target->ARTSMASETER = true;
    // Clearing ignores the rounds left: the record still had one to go.
    target->ClearDBDeath();
    EXPECT_TRUE(status->BUFFDEBUFFs.empty());
    EXPECT_FALSE(target->ARTSMASETER);
}

}  // namespace
