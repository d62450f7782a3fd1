/*
 * Builds the stage on which the director's tests run and offers short questions about its state.
 * SetUp installs the sound recorder and templates, then creates the game, record, character, menu
 * and city managers that a battle expects to find. A test then calls Open() for a battle under the
 * city's canvas and may add actors with Member(). The helpers read the results back from buttons,
 * hands, the captured log and the recorded sounds. TearDown undoes the process-wide settings, so
 * that one test's sound or slow motion can't reach the next.
 */
#pragma once
// A small scene for the director and its widgets: the long-lived managers it borrows from, one event copy under
// the town's battle canvas, and the null sound backend recording what played.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/HitManager.h"
#include "battle/OverrideSprite.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "battle/UtsuwaManager.h"
#include "battle/records/CData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/TimeScale.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/FadeManager.h"
#include "shell/GameManager.h"
#include "shell/GameTemplates.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"
#include "world/CityManager.h"

namespace director_scene {

inline Ref<GameObject> ButtonObject(const std::string& name) {
    auto g = GameObject::Create<RectTransform>(name);
    g->AddComponent<Image>();
    g->AddComponent<Button>();
    g->AddComponent<CanvasGroup>();
    return g;
}

// The object must have a Button, as those from ButtonObject do; there is no check for a missing
// one.
inline bool Interactable(const Ref<GameObject>& g) { return g->GetComponent<Button>()->interactable; }

// Matches a part of any message captured so far, so a line logged early in a test still counts at
// its end.
inline bool Logged(const std::string& part) {
    return std::ranges::any_of(Debug::Captured(),
                               [&](const auto& e) { return e.message.find(part) != std::string::npos; });
}

class DirectorScene : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Comes before the managers are made, so that a sound played while they start up already
        // goes to the recorder.
        Audio::Install(&sound);
        // Must come before the first object built from a template; Member() later fetches "BcUi"
        // by name from what is registered here.
        RegisterGameTemplates();
        gm = MakeGameManager(nullptr)->GetComponent<GameManager>();
        gm->MUTEFLG = false;
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        chara = MakeCharaManager()->GetComponent<CharaManager>();

        menu = GameObject::Create("MainManager")->AddComponent<MainManager>();
        menu->BACTION = ButtonObject("BACTION");
        menu->BEQUIPMENTSTORY = ButtonObject("BEQUIPMENTSTORY");
        menu->BSTORAGE = ButtonObject("BSTORAGE");
        menu->BOPTION = ButtonObject("BOPTION");
        menu->UiMISSION_BUTTON = ButtonObject("UiMISSION_BUTTON");
        menu->SceneCanvas = GameObject::Create<RectTransform>("MenuSceneCanvas");
        menu->SceneCanvas->AddComponent<Canvas>();
        menu->UiDATETIME = GameObject::Create<RectTransform>("UiDATETIME", menu->SceneCanvas->transform());
        menu->UiDATETIME->AddComponent<CanvasGroup>();

        city = GameObject::Create("CityManager")->AddComponent<CityManager>();
        city->canvas_b = GameObject::Create<RectTransform>("canvas_b");
        city->canvas_b->AddComponent<Canvas>();
        city->CityCanvas = GameObject::Create<RectTransform>("CityCanvas");
        city->CityCanvas->AddComponent<CanvasGroup>()->alpha = 0;
    }
    void TearDown() override {
        // The audio layer holds a bare pointer to this fixture's own member, so it is detached
        // before the fixture is destroyed. The time scale is reset as well, because a test that
        // ends during a defeat leaves the slow motion on.
        Audio::Install(nullptr);
        TimeScale::Reset();
        EngineTest::TearDown();
    }

    Ref<BattleManager> Open() {
        // The copy is kept in the city's BPrefab, while the director inside it is found by name
        // over the whole scene. A test that opens a second battle must therefore destroy the first
        // and run a frame, or the search may return the old director.
        city->BPrefab = MakeBattleManager(city->canvas_b->transform());
        Ref<GameObject> d = GameObject::Find("BattleManager");
        return ComponentOf<BattleManager>(d);
    }

    // A party actor with its card and a hand of `cards` cards that take touches.
    Ref<GameObject> Member(BattleManager& bm, int seq, int cards) {
        auto actor = GameObject::Create("Actor" + std::to_string(seq));
        auto status = actor->AddComponent<Status>();
        // The actor and its card panel must carry the same number, since it is what ties the two
        // together; seq goes into PARTYSEQ here and into the panel's SEQ below.
        status->charaData->PARTYSEQ = seq;
        status->BCUI = Instantiate(Template("BcUi"), bm.SceneCanvas->transform());
        status->BCUI->GetComponent<BcUiManager>()->SEQ = seq;
        for (int i = 0; i < cards; ++i) {
            // These cards are bare objects with an EventTrigger and no card behaviour: enough to
            // see whether touches are on, but not to select or play them.
            auto card = GameObject::Create("Card");
            card->AddComponent<EventTrigger>();
            status->SPPREFABs.push_back(card);
        }
        // Added last, so the director's list receives an actor whose panel and hand are already
        // complete.
        bm.BCHARs.push_back(actor);
        return actor;
    }

    static bool HandTakesTouches(const Ref<GameObject>& actor) {
        // One card with its trigger off is enough for false. An empty hand gives true, so a test
        // should deal at least one card for the answer to mean something.
        for (const auto& c : actor->GetComponent<Status>()->SPPREFABs)
            if (!c->GetComponent<EventTrigger>()->enabled()) return false;
        return true;
    }
    static bool CardButtonsOn(const Ref<GameObject>& actor) {
        auto ui = actor->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
        return Interactable(ui->UiABI) && Interactable(ui->TOUCHRELOADFX) && Interactable(ui->UiSTORAGE);
    }

    // A null clip gives -1 rather than 0, so a clip that was never loaded can't pass for one that
    // was correctly not played. Plays are matched by the clip's name.
    int PlaysOf(AudioClipPtr clip) const { return clip ? static_cast<int>(sound.PlaysOf(clip->name()).size()) : -1; }

    // Declared before the references, so it is destroyed after them.
    NullAudioBackend sound;
    Ref<GameManager> gm;
    Ref<SoulData> record;
    Ref<CharaManager> chara;
    Ref<MainManager> menu;
    Ref<CityManager> city;
};

}  // namespace director_scene
