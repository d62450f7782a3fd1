#pragma once
// A director with the cut's stage, a save record on "ItemManager" and a cut-scene asset of one cut, on a fresh
// engine. Steps are built with Step(kind); every played step is recorded by its BSEQ.
#include <memory>
#include <vector>

#include "../engine/core_fixture.h"
#include "battle/BattleManager.h"
#include "cutscenes/CutSceneStage.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RefEmptyError.h"
#include "engine/ui/Button.h"
#include "shell/GameTemplates.h"
#include "shell/SoulData.h"

class CutStageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTemplates();
        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        record->eCUTID = CUT::ECUTID::OPENING;
        auto main = std::make_shared<CData>();
        main->ID = 8;
        main->NAME = "Yakumo";
        auto vessel = std::make_shared<CData>();
        vessel->ID = 0;
        vessel->NAME = "Utsuwa";
        record->CDats = {vessel, main};
        director = GameObject::Create("BattleManager");
        bm = director->AddComponent<BattleManager>();
        MakeCutSceneStage(bm);
        asset = std::make_shared<CutSceneObject>();
        bm->CUTOBJ = asset;
    }

    static CUT::Behavior Step(CUT::EBHAVIORTYPE kind) {
        CUT::Behavior b;
        b.TYPE = kind;
        return b;
    }

    // The cut to play: each step's BSEQ becomes its position, and every kind records what it plays.
    void UseCut(std::vector<CUT::Behavior> steps, std::string place = "") {
        CUT::CutScene cs;
        cs.CID = CUT::ECUTID::OPENING;
        cs.NAME = "Opening";
        cs.PLACE = std::move(place);
        for (size_t i = 0; i < steps.size(); ++i) steps[i].BSEQ = static_cast<int>(i);
        cs.BEHAVIORs = std::move(steps);
        asset->CSs = {cs};
        for (int k = 0; k < CutStepTable::kKinds; ++k) {
            auto kind = static_cast<CUT::EBHAVIORTYPE>(k);
            const CutStepHandler* original = bm->CutSteps.Find(kind);
            CutStepHandler inner = original ? *original : CutStepHandler();
            bm->CutSteps.Set(kind, [this, inner](BattleManager& d, CUT::Behavior& b) {
                played.push_back(b.BSEQ);
                if (inner) inner(d, b);
            });
        }
    }

    // A tap on the cut's tap area: ignored while the tap lock holds.
    void Tap() {
        if (bm->UiNEXTCUT->GetComponent<Button>()->interactable) bm->TouchNextBehavior();
    }

    Ref<SoulData> record;
    Ref<GameObject> director;
    Ref<BattleManager> bm;
    std::shared_ptr<CutSceneObject> asset;
    std::vector<int> played;
};
