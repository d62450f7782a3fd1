/*
 * Builds a battle by hand so that card tests can deal, select and commit without loading a scene.
 * SetUp raises the audio, the templates, the save record, the game manager and the battle manager;
 * a test then adds members and enemies, has `bm` deal their hands and runs the engine for a while
 * so that the coroutines finish. An actor and its battle card are tied together by their equal
 * position in two lists of `bm`, so both lists must grow together. The readers at the end look at
 * the hand as it stands at the moment of the call.
 */
#pragma once
// A battle table without the battle screen: the shell with the shipped card table, the save record, a
// director named "BattleManager" with its canvas, and party members and enemies with their battle state,
// battle component and (for the party) a battle card carrying the pile counter, the reload prompt and the
// deck widget.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/DeckManager.h"
#include "cards/SPManager.h"
#include "cards/records/SoulPanelAssets.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/GameTemplates.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

// The table is read once per test program and shared as const, so no test can alter it for
// another. A failed load is reported only in the test that asks first; later tests get the same
// incomplete table.
inline std::shared_ptr<const SoulPanelObject> ShippedCards() {
    static std::shared_ptr<const SoulPanelObject> table = [] {
        auto t = std::make_shared<SoulPanelObject>();
        auto error = ReadSoulPanelObject(SV_SOURCE_DIR "/assets", *t);
        EXPECT_FALSE(error) << "the shipped card table doesn't load";
        return t;
    }();
    return table;
}

class CardTable : public EngineTest {
protected:
    // The templates and the sound backend are in place before any object is made, since the
    // objects created below and in AddMember rely on them.
    void SetUp() override {
        EngineTest::SetUp();
        Audio::Install(&sound);
        RegisterGameTemplates();
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SBOBJ = ShippedCards();
        // Music and effects share one source here, so the backend records both together.
        gm->audioSource = gm->gameObject()->AddComponent<AudioSource>();
        gm->SEAUDIO = gm->audioSource;
        Templates::Register("UiDECK", [] { return MakeDeckManager(); });
        auto root = GameObject::Create<RectTransform>(BattleManager::kObjectName);
        root->AddComponent<Canvas>();
        bm = root->AddComponent<BattleManager>();
        bm->SceneCanvas = root;
        root->AddComponent<CanvasGroup>();
        Templates::Register("TestBanner", [] { return ObjectBuilder("Banner").Tag("Banner").object(); });
        bm->MessageWindow = Template("TestBanner");
    }
    void TearDown() override {
        // The backend is a member of this fixture, so it is taken out before the fixture dies;
        // otherwise the audio would keep a pointer to a destroyed object.
        Audio::Install(nullptr);
        EngineTest::TearDown();
    }

    // Each card gets level 1 and the NORMAL type, so tests that need other values set them on the
    // dealt card.
    static std::vector<SPOWData> Deck(std::initializer_list<ESPID> kinds) {
        std::vector<SPOWData> d;
        for (ESPID k : kinds) d.emplace_back(k, 1, ESPTYPE::NORMAL);
        return d;
    }

    // A party member whose pile is its deck in deck order.
    Ref<Status> AddMember(std::vector<SPOWData> deck, int STARTHAND = 5, int MAXHAND = 5) {
        // Taken before the actor is added, so it equals the position the actor will have in
        // BCHARs. The first member gets SEQ 0 and ID 3, the second SEQ 1 and ID 4.
        const int seq = static_cast<int>(bm->BCHARs.size());
        auto card = GameObject::Create<RectTransform>("BcUi" + std::to_string(seq), bm->SceneCanvas->transform());
        card->transform()->localPosition = {0, -600.0f + 300.0f * static_cast<float>(seq), 0};
        auto bcui = card->AddComponent<BcUiManager>();
        bcui->battleManager = bm->gameObject();
        bcui->SEQ = seq;
        auto info = GameObject::Create<RectTransform>("UiINFO", card->transform());
        bcui->UiINFO = info->AddComponent<Text>();
        auto add = GameObject::Create<RectTransform>("UiReciveAddData", card->transform());
        bcui->UiReciveAddData = add->AddComponent<Text>();
        bcui->TOUCHRELOADFX = GameObject::Create<RectTransform>("TOUCHRELOADFX", card->transform());
        bcui->TOUCHRELOADFX->SetActive(false);
        bcui->UiDECK = Instantiate(Template("UiDECK"), card->transform());
        // Comes last, after SEQ and the widgets have been filled in.
        bcui->SetSEQ();

        auto actor = GameObject::Create("Member" + std::to_string(seq));
        actor->AddComponent<AudioSource>();
        auto status = actor->AddComponent<Status>();
        actor->AddComponent<ActionManager>();
        status->charaData->ID = 3 + seq;
        status->charaData->PARTYSEQ = seq;
        status->charaData->TARGETFLG = true;
        status->charaData->HP = 100;
        status->charaData->STARTHAND = STARTHAND;
        status->charaData->MAXHAND = MAXHAND;
        status->charaData->DECKs = deck;
        // The pile is a separate field from the deck and has to be filled too, or there would be
        // nothing to draw.
        status->TMPDECKs = deck;
        status->BCUI = card;
        bm->BCHARs.push_back(actor);
        bm->BcUiPrefabs.push_back(card);
        return status;
    }

    // An enemy's card has no BcUiManager and its Status gets no BCUI, so Bcui() works for members
    // only. ID and TARGETFLG keep their defaults. RECIVEHAND sets how many cards it draws for a
    // turn.
    Ref<Status> AddEnemy(std::vector<SPOWData> deck, int RECIVEHAND = 1, int MAXHAND = 5) {
        const int seq = static_cast<int>(bm->BCHARENEMYs.size());
        auto card = GameObject::Create<RectTransform>("BcUiEnemy" + std::to_string(seq), bm->SceneCanvas->transform());
        auto actor = GameObject::Create("Enemy" + std::to_string(seq));
        auto status = actor->AddComponent<Status>();
        actor->AddComponent<ActionManager>();
        status->charaData->PARTYSEQ = seq;
        status->charaData->HP = 50;
        status->charaData->RECIVEHAND = RECIVEHAND;
        status->charaData->MAXHAND = MAXHAND;
        status->charaData->DECKs = deck;
        status->TMPDECKs = deck;
        bm->BCHARENEMYs.push_back(actor);
        bm->BcUiEnmeyPrefabs.push_back(card);
        return status;
    }

    // The index is the position in the hand, not the slot on screen. `at` throws on a bad index,
    // so a hand that was never dealt fails the test instead of reading past the end.
    static Ref<SPManager> Card(const Ref<Status>& s, int i) { return s->SPPREFABs.at(i)->GetComponent<SPManager>(); }
    // Gives the present kind of each card, which can differ from the deck once a card has been
    // changed or has become a standing guard.
    static std::vector<ESPID> Kinds(const Ref<Status>& s) {
        std::vector<ESPID> out;
        for (const auto& c : s->SPPREFABs) out.push_back(c->GetComponent<SPManager>()->eSPID);
        return out;
    }
    static std::vector<int> Slots(const Ref<Status>& s) {
        std::vector<int> out;
        for (const auto& c : s->SPPREFABs) out.push_back(c->GetComponent<SPManager>()->ViewNo);
        return out;
    }
    Ref<BcUiManager> Bcui(int seq) const { return bm->BcUiPrefabs.at(seq)->GetComponent<BcUiManager>(); }

    NullAudioBackend sound;
    Ref<SoulData> record;
    Ref<GameManager> gm;
    Ref<BattleManager> bm;
};
