#pragma once
// The layered backdrop of one event, on the root of the event's copy: up to ten sprite strips (each with a
// twin continuing it) that scroll by themselves at their own speeds and wrap every 1055 units, set, emptied,
// nudged, slowed and re-coloured by the battle, cut-scene and dungeon steps.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"

class Material;
class Sprite;
class SpriteRenderer;

class BcManager : public Behaviour {
public:
    static constexpr int kLayers = 10;  // numbers 0..9 as the operations address them

    // ---- layers and their twins ----
    Ref<GameObject> BGB, BGB_SUB, BGB_1, BGB_1_SUB, BGB_2, BGB_2_SUB, BGB_3_01, BGB_3_01SUB, BGB_3_02, BGB_3_02SUB,
        BGB_3_03, BGB_3_03SUB, BGB_3_04, BGB_3_04SUB, BGB_4, BGB_4_SUB, BGB_5, BGF, BGF_SUB;
    bool BGB_AUTOMOVE = false, BGB_1_AUTOMOVE = false, BGB_2_AUTOMOVE = false, BGB_3_01_AUTOMOVE = false,
         BGB_3_02_AUTOMOVE = false, BGB_3_03_AUTOMOVE = false, BGB_3_04_AUTOMOVE = false, BGB_4_AUTOMOVE = true,
         BGF_AUTOMOVE = false;
    float BGB_MOVE = 0, BGB_1_MOVE = 0, BGB_2_MOVE = 0, BGB_3_01_MOVE = 0, BGB_3_02_MOVE = 0, BGB_3_03_MOVE = 0,
          BGB_3_04_MOVE = 0, BGB_4_MOVE = 0, BGF_MOVE = 0;

    // ---- colours, materials and links ----
    Color BGBcolor_BK = Color::white(), BGFcolor_BK = Color::white();
    std::shared_ptr<Material> M_Difuse, M_Default;
    Ref<GameObject> LIGHT;
    bool LightFLG = false;
    bool BGBHIDEFLG = false;
    Ref<SpriteRenderer> BGScrollA, BGScrollB;
    Ref<GameObject> BM, BattleManager, ItemManager;
    bool stopflg = false;
    float duration = 0;

    void Awake() override;
    void Update() override;

    void ChangeBG(int bgbnumber, std::shared_ptr<Sprite> sprite, Color color, bool auto_, float speed, bool first,
                  bool diffuseflg, bool bgbhideflg, bool nochangebg, bool owzero, bool forcediffuseflg);
    void ChangeBG(const std::vector<std::shared_ptr<Sprite>>& BGBs, const std::vector<std::shared_ptr<Sprite>>& BGFs,
                  Color EnvColor, bool bgbhideflg);
    void ChangeBGB_Clear(int bgbnumber);
    void ChangeBGB(std::shared_ptr<Sprite> sprite);
    void ChangeBGF(std::shared_ptr<Sprite> sprite);
    void ChangeBGF(std::shared_ptr<Sprite> sprite, Color color);
    void LordBGColor();
    void ChangeMaterial(bool flg);
    void MoveBG(bool absflg);
    void Stop(float wait);
    void Go(float wait);
    void SetExpress();
    void ClearObject();
    void ChangeBGScrollA(std::shared_ptr<Material> material);
    // Kept for their callers around battles and the soul drive; they do nothing.
    void ChangeBGScrollB(std::shared_ptr<Material>) {}
    void ChangeBGScrollASpeed(float) {}
    void ChangeBGScrollBSpeed(float) {}
    void SaveSpeed() {}
    void LoadSpeed() {}
    void SaveSpeedCut() {}
    void LoadSpeedCut() {}

    void SetBG(Ref<GameObject> obj, Ref<GameObject> objsub, std::shared_ptr<Sprite> sprite, Color color, float speed,
               bool first, bool diffuseflg, bool zeropos, bool forcediffuseflg, bool canceldiffuse);

    // One layer's parts by its number (empty twin and no flags for the static layer 8).
    struct Layer {
        Ref<GameObject>* obj;
        Ref<GameObject>* sub;
        bool* autoMove;
        float* speed;
    };
    Layer LayerOf(int bgbnumber);
    // The scrolling layers in the order the frame step, the nudge and the slow-down walk them.
    static constexpr int kScrollOrder[9] = {9, 0, 1, 2, 3, 4, 5, 6, 7};

private:
    Routine CoSlowDown(int bgbnumber, float wait);
};

// The backdrop of a new event's copy: the ten layers (with their twins) and the light, on `root`.
void MakeBcManager(Ref<GameObject> root);
