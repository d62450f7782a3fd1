// The director: creation and end, the input lock, banners, fades, skins, triggers and tutorials.
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// ---------------------------------------------------------------- creation and end

TEST_F(DirectorScene, CreationBorrowsTheMenusPartsAndStartsTheBattleSetUp) {
    Ref<BattleManager> bm = Open();
    ASSERT_TRUE(bm);
    // These compare object identity: the director works on the menu's own buttons under its own
    // member names, so locking or opening them in battle acts on the menu too.
    EXPECT_EQ(bm->BACTION, menu->BACTION);
    EXPECT_EQ(bm->BONE, menu->BEQUIPMENTSTORY);
    EXPECT_EQ(bm->BALL, menu->BSTORAGE);
    EXPECT_EQ(bm->BOPTION, menu->BOPTION);
    // The clock is moved under the battle canvas while the battle runs. Terminate has to hand it
    // back to the menu's SceneCanvas before the battle copy is destroyed, or it would be destroyed
    // along with its parent.
    EXPECT_EQ(menu->UiDATETIME->transform()->parent(), city->canvas_b->transform());
    EXPECT_EQ(menu->UiDATETIME->transform()->localPosition, Vector3(232, -46, 0));
    EXPECT_FLOAT_EQ(city->CityCanvas->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(bm->UiLOGWINDOW->GetComponent<CanvasGroup>()->alpha, 0);
    for (const auto& hidden : {bm->UiCANCELUA, bm->SkipButton, bm->SuperDrop, bm->NowEncount, bm->UiLOGBUTTON,
                               bm->TALK_TAP_LABEL, bm->EventButton, bm->UiMAPALL})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;
    EXPECT_FALSE(bm->CutSceneFLG);
    EXPECT_TRUE(Logged("AwakeBattle"));
    // The two log lines stand for the two ways creation can go; exactly one of them is expected
    // here, and the cut scene test below expects the other.
    EXPECT_FALSE(Logged("Awakeカットシーン開始"));
}

TEST_F(DirectorScene, ACutSceneEventNeverStartsTheBattleSetUp) {
    // Both flags are set before Open because creation reads them: CutSceneFLG picks the cut scene
    // path, and MAPALLFLG leaves the map object active, which the plain battle hides.
    menu->CutSceneFLG = true;
    menu->MAPALLFLG = true;
    Ref<BattleManager> bm = Open();
    EXPECT_TRUE(bm->CutSceneFLG);
    EXPECT_TRUE(Logged("Awakeカットシーン開始"));
    EXPECT_FALSE(Logged("AwakeBattle"));
    EXPECT_TRUE(bm->UiMAPALL->activeSelf());
}

TEST_F(DirectorScene, TerminateReturnsToTheTownAndRecordsItsCutOnce) {
    Ref<BattleManager> bm = Open();
    bm->CUTDATA = std::make_shared<CUT::CutScene>();
    bm->CUTDATA->CID = static_cast<CUT::ECUTID>(5);
    // Cut 5 is already recorded before the end, so the size of 1 checked below shows that
    // Terminate does not add it a second time.
    record->CLEAREVENTs = {static_cast<CUT::ECUTID>(5)};
    menu->CutSceneFLG = true;
    menu->STATE = MENU::ESTATE::CUT;
    // The test keeps its own reference because Terminate clears city->BPrefab. A reference to a
    // destroyed object tests false, which is how the destruction is seen.
    Ref<GameObject> copy = city->BPrefab;
    bm->StartCoroutine(bm->Terminate(0.3f, false));
    // No engine step has run yet: a coroutine runs up to its first wait inside StartCoroutine, so
    // the wipe must be created before Terminate waits for anything.
    EXPECT_TRUE(GameObject::Find("Fade(Clone)"));  // the town's wipe
    engine.RunSeconds(0.1f);
    EXPECT_TRUE(copy);  // still fading the clock
    // In total 0.4 seconds have now passed, beyond the 0.3 seconds given to Terminate, so the copy
    // must be gone and the town's state restored.
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(city->BPrefab);
    EXPECT_EQ(record->CLEAREVENTs.size(), 1u);
    EXPECT_EQ(menu->STATE, MENU::ESTATE::STORY);
    EXPECT_FALSE(menu->CutSceneFLG);
    EXPECT_EQ(menu->UiDATETIME->transform()->parent(), menu->SceneCanvas->transform());
    EXPECT_FLOAT_EQ(menu->UiDATETIME->GetComponent<CanvasGroup>()->alpha, 1);
    EXPECT_TRUE(Logged("MainManager.MainShow"));
}

TEST_F(DirectorScene, TerminateRecordsANewCutAndSkipsAMissingOne) {
    Ref<BattleManager> bm = Open();
    bm->CUTDATA = std::make_shared<CUT::CutScene>();
    bm->CUTDATA->CID = static_cast<CUT::ECUTID>(7);
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    engine.RunSeconds(0.3f);
    EXPECT_EQ(record->CLEAREVENTs, (std::vector<CUT::ECUTID>{static_cast<CUT::ECUTID>(7)}));

    record->CLEAREVENTs.clear();
    // The first Terminate destroyed its battle, so a new one is opened. Its CUTDATA is left unset,
    // and the end must still run through to destroying the copy, with a log line in place of a
    // record.
    bm = Open();  // an event without a cut scene's data
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(record->CLEAREVENTs.empty());
    EXPECT_TRUE(Logged("no clear is recorded"));
    EXPECT_FALSE(city->BPrefab);
}

TEST_F(DirectorScene, AfterTheLastStoryEventTheSlotScreenOpensInsteadOfTheTown) {
    Ref<BattleManager> bm = Open();
    // Both flags are set before Terminate and both must be false afterwards, so that a later
    // battle's end does not take this path again. The clear is recorded as C_CLEARFLG, once,
    // although no CUTDATA was given.
    gm->ENDINGFLG = true;
    gm->END_TO_TILTE_FLG = true;
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    EXPECT_FALSE(GameObject::Find("Fade(Clone)"));  // the ending runs no town wipe
    engine.RunSeconds(0.3f);
    EXPECT_EQ(std::ranges::count(record->CLEAREVENTs, CUT::ECUTID::C_CLEARFLG), 1);
    EXPECT_FALSE(gm->ENDINGFLG);
    EXPECT_FALSE(gm->END_TO_TILTE_FLG);
    EXPECT_FALSE(Logged("MainManager.MainShow"));
    EXPECT_FALSE(city->BPrefab);
}

TEST_F(DirectorScene, ACopyTheTownDoesNotHoldIsStillTheOnlyThingTerminateDestroys) {
    Ref<BattleManager> bm = Open();
    Ref<GameObject> copy = city->BPrefab;
    // With the town's reference emptied, Terminate has to find the copy by itself. The canvas
    // check guards against destroying the parent instead of the battle object.
    city->BPrefab = {};
    bm->StartCoroutine(bm->Terminate(0.1f, false));
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(city->canvas_b);
}

TEST_F(DirectorScene, ADirectorDestroyedInSlowMotionLeavesTheTimeScaleAtOne) {
    Ref<BattleManager> bm = Open();
    // The time scale is global, so a value of 0.2 would outlast the director and slow whatever
    // runs next unless its destruction resets it.
    TimeScale::Set(0.2f, "slow motion");
    engine.Step();
    Destroy(city->BPrefab);
    // The step lets the destruction requested by Destroy take effect before the reference and the
    // time scale are read.
    engine.Step();
    EXPECT_FALSE(bm);
    EXPECT_FLOAT_EQ(TimeScale::value(), 1);
}

TEST_F(DirectorScene, TheLogButtonTogglesTheLogWindow) {
    Ref<BattleManager> bm = Open();
    // The window is shown and hidden through its alpha, so the object itself is not switched off.
    // Opening and closing play different sounds, and each count of 1 shows that the other press
    // did not play it.
    auto log = bm->UiLOGWINDOW->GetComponent<CanvasGroup>();
    bm->TouchLogButton();
    EXPECT_FLOAT_EQ(log->alpha, 1);
    EXPECT_EQ(PlaysOf(gm->SelectSE), 1);
    bm->TouchLogButton();
    EXPECT_FLOAT_EQ(log->alpha, 0);
    EXPECT_EQ(PlaysOf(gm->cancelSE_A), 1);
}

// ---------------------------------------------------------------- the input lock

TEST_F(DirectorScene, ALockedSceneReopensAfterItsWaitForTheNamedMemberOnly) {
    Ref<BattleManager> bm = Open();
    auto a = Member(*bm, 0, 2), b = Member(*bm, 2, 3);
    auto group = bm->SceneCanvas->GetComponent<CanvasGroup>();
    // One call has to close several separate things: the scene's canvas group, the borrowed
    // buttons, the mission button, which also dims to 0.4, the members' hands and the buttons on
    // their cards.
    bm->SceneLock();
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    EXPECT_FALSE(Interactable(bm->BACTION));
    EXPECT_FLOAT_EQ(menu->UiMISSION_BUTTON->GetComponent<CanvasGroup>()->alpha, 0.4f);
    EXPECT_FALSE(HandTakesTouches(a));
    EXPECT_FALSE(CardButtonsOn(b));

    // The last argument is a member's sequence number, here that of b. Both hands take touches
    // again, but the card buttons come back for b alone; ReleasesCardButtons holds the matching
    // rule, in which 9 would release every card.
    bm->StartCoroutine(bm->SceneWaitOpen(0.5f, true, 2));
    // The lock must hold at 0.4 seconds, short of the 0.5 second wait, and be gone at 0.6.
    engine.RunSeconds(0.4f);
    EXPECT_FALSE(group->interactable);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
    EXPECT_TRUE(HandTakesTouches(a));
    EXPECT_TRUE(HandTakesTouches(b));
    EXPECT_FALSE(CardButtonsOn(a));
    EXPECT_TRUE(CardButtonsOn(b));
    EXPECT_TRUE(Interactable(bm->BACTION));
    EXPECT_TRUE(Logged("0.5秒でSceneWaitOpenされました！"));
}

TEST_F(DirectorScene, WithOneEnemyLeftTheReopenedBattleKeepsTheTargetButtonsLocked) {
    Ref<BattleManager> bm = Open();
    menu->STATE = MENU::ESTATE::BATTLE;
    // EnemyCount is 3 so that the lock below can come only from the number of living enemies; a
    // battle that has a single enemy in total locks the target buttons as well.
    bm->EnemyCount = 3;
    bm->LiveEnemySEQs.resize(1);
    bm->SceneLock();
    bm->SceneOpen(0.1f);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(Interactable(bm->BACTION));
    EXPECT_TRUE(Interactable(bm->BOPTION));
    EXPECT_FALSE(Interactable(bm->BONE));
    EXPECT_FALSE(Interactable(bm->BALL));

    // With two enemies alive there is a choice of target again, and the same lock and open must
    // now free the two buttons that stayed locked above.
    bm->LiveEnemySEQs.resize(2);
    bm->SceneLock();
    bm->SceneOpen(0.1f);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(Interactable(bm->BONE));
    EXPECT_TRUE(Interactable(bm->BALL));
}

TEST_F(DirectorScene, PendingReleasesEachOpenAtTheirOwnTime) {
    Ref<BattleManager> bm = Open();
    auto group = bm->SceneCanvas->GetComponent<CanvasGroup>();
    bm->SceneLock();
    // Each call starts its own timer and neither cancels the other. The first opens at 0.3
    // seconds, the test locks again at 0.4, the scene is still locked at 0.8, and the second
    // release opens it at 1.0, before the last check at 1.1.
    bm->SceneOpen(0.3f);
    bm->SceneOpen(1.0f);
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(group->interactable);
    bm->SceneLock();  // a lock taken after the second release started is undone when it ends
    engine.RunSeconds(0.4f);
    EXPECT_FALSE(group->interactable);
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(group->interactable);
}

// ---------------------------------------------------------------- banners, sounds, fades, skins, triggers and
// tutorials

TEST_F(DirectorScene, ANewBannerDimsThePreviousOneUnlessItIsAnUpBanner) {
    Ref<BattleManager> bm = Open();
    BattleManager::MessageOptions stays;
    // The long wait keeps the first banner on screen at full alpha while the next banners are
    // shown, so any change in its alpha comes from dimming and not from its own fade-out.
    stays.wait = 3;
    bm->ShowMessage("ATTACK", stays);
    Ref<GameObject> first = bm->prevmw;
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetComponentInChildren<Text>()->text, "ATTACK");
    engine.RunSeconds(0.35f);  // faded in

    BattleManager::MessageOptions up;
    up.up = true;
    bm->ShowMessage("LEVEL UP", up);
    EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);
    // Showing an up banner also forgets the one before it, which is why the GUARD banner below
    // finds nothing to dim although ATTACK is still visible.
    EXPECT_FALSE(bm->prevmw);  // an up banner is not remembered

    bm->ShowMessage("GUARD");
    EXPECT_FLOAT_EQ(first->GetComponent<CanvasGroup>()->alpha, 1);  // nothing remembered to dim
    // HEAL follows with no time in between, so this banner is dimmed while its own fade-in is
    // still due. Running past the fade shows that the two do not fight over the alpha.
    Ref<GameObject> second = bm->prevmw;
    bm->ShowMessage("HEAL");
    EXPECT_FLOAT_EQ(second->GetComponent<CanvasGroup>()->alpha, 0.3f);
    engine.RunSeconds(0.35f);
    EXPECT_FLOAT_EQ(second->GetComponent<CanvasGroup>()->alpha, 0.3f) << "its own fade-in does not undo the dimming";

    bm->ShowMessageE("BITE");
    // Enemy banners are remembered apart from the party's, in prevmwe. The reference is taken
    // before the next call, because that call replaces prevmwe with the new banner; the old one is
    // then darkened by dividing its colour by three, while its alpha stays.
    Ref<GameObject> enemy = bm->prevmwe;
    Color before = enemy->GetComponent<Image>()->color;
    bm->ShowMessageE("CLAW");
    Color after = enemy->GetComponent<Image>()->color;
    EXPECT_FLOAT_EQ(after.r, before.r / 3);
    EXPECT_FLOAT_EQ(after.a, before.a);
}

TEST_F(DirectorScene, BannerSoundsPlayAfterATenthOfASecond) {
    Ref<BattleManager> bm = Open();
    BattleManager::MessageOptions info;
    info.info = true;
    bm->ShowMessage("INFO", info);
    // A single step shows that the sound is not played at once; a further 0.15 seconds passes the
    // delay.
    engine.Step();
    EXPECT_EQ(PlaysOf(gm->SUBMISSION_START_SE), 0);
    engine.RunSeconds(0.15f);
    EXPECT_EQ(PlaysOf(gm->SUBMISSION_START_SE), 1);  // the info banner plays the mission sound
    EXPECT_EQ(PlaysOf(gm->INFO_SE), 0);
}

TEST_F(DirectorScene, FadeWithNothingToFadeEndsAtOnce) {
    Ref<BattleManager> bm = Open();
    RoutineHandle h = bm->StartCoroutine(bm->Fade({}, 0, 0.01f, {}));
    // The handle is already finished without any engine step, so an empty target must end the
    // coroutine before its first wait. A caller waiting on the fade then loses no frame.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(DirectorScene, ATutorialPageIsAddedOnce) {
    Ref<BattleManager> bm = Open();
    record->TutorialDatas.clear();
    // Page 3 appears twice in one list, so the duplicate check has to see the pages added earlier
    // in the same call, not just those stored before it.
    bm->AddTutorial({static_cast<ECONFIRM>(3), static_cast<ECONFIRM>(4), static_cast<ECONFIRM>(3)});
    ASSERT_EQ(record->TutorialDatas.size(), 2u);
    EXPECT_FALSE(record->TutorialDatas[0].OPEN_FLG);
    // The log is cleared so that a lamp line left by the first call cannot be mistaken for one
    // from the second.
    Debug::ClearCaptured();
    bm->AddTutorial(static_cast<ECONFIRM>(4));
    EXPECT_EQ(record->TutorialDatas.size(), 2u);
    EXPECT_FALSE(Logged("SwitchMissionLamp"));  // no lamp for a page already there
}

TEST_F(DirectorScene, AnActorsSkinIsReappliedWithItsComponentSwitchedOffAndOn) {
    Ref<BattleManager> bm = Open();
    auto actor = GameObject::Create("Actor");
    actor->AddComponent<SpriteRenderer>();
    actor->AddComponent<Status>()->charaData->ID = 8;
    auto skin = actor->AddComponent<OverrideSprite>();
    // With id 8 and both flags false, the sheet looked for is Animations/8A. The component has to
    // end up enabled even when that sheet is not found, with its texture left empty.
    bm->SetAnimation(actor, false, false, "", false);
    EXPECT_TRUE(skin->enabled());
    EXPECT_FALSE(skin->texture);  // no sheet "Animations/8A" is shipped: the shared frames show
    bm->SetAnimation(GameObject::Create("Bare"), false, false, "", false);  // no skin component: logged, nothing else
    EXPECT_TRUE(Logged("has no skin component"));
}

// Reads a trigger's pending state from the animator's parameter list. An unknown name also gives
// false, so a misspelt name would let a check for an unset trigger pass.
bool TriggerSet(const Ref<Animator>& anim, const std::string& name) {
    for (const auto& p : anim->parameters())
        if (p.name == name) return p.boolValue;
    return false;
}

TEST_F(DirectorScene, TriggersFireAfterTheirWaitWithTheOthersReset) {
    Ref<BattleManager> bm = Open();
    // The controller has two triggers and one looping state without transitions. A transition
    // would consume the trigger that fired it; without one, a set trigger stays readable until it
    // is reset.
    auto controller = std::make_shared<AnimatorController>();
    for (const char* trigger : {"GO", "STOP"}) {
        AnimatorParameterDef p;
        p.name = trigger;
        p.type = AnimatorParameterType::Trigger;
        controller->parameters.push_back(p);
    }
    AnimationClipDef idle;
    idle.name = "idle";
    idle.loop = true;
    controller->clips.push_back(idle);
    AnimatorStateDef state;
    state.name = "IDLE";
    state.clip = "idle";
    controller->states.push_back(state);
    controller->defaultState = "IDLE";
    auto actor = GameObject::Create("Actor");
    auto anim = actor->AddComponent<Animator>();
    anim->SetController(controller);
    // STOP is set beforehand so that WaitAnimate has something to reset when it fires GO.
    anim->SetTrigger("STOP");
    bm->StartCoroutine(bm->WaitAnimate(actor, "GO", 0.2f));
    // At 0.1 seconds the wait of 0.2 is still running; after the next 0.2 seconds it has passed.
    engine.RunSeconds(0.1f);
    EXPECT_FALSE(TriggerSet(anim, "GO"));
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(TriggerSet(anim, "GO"));
    EXPECT_FALSE(TriggerSet(anim, "STOP"));  // WaitAnimate resets the others; CoWaitAnimation does not
    bm->StartCoroutine(bm->CoWaitAnimation(actor, "STOP", 0));
    engine.Step();
    EXPECT_TRUE(TriggerSet(anim, "GO"));
    EXPECT_TRUE(TriggerSet(anim, "STOP"));
}

}  // namespace
