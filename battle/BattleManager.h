#pragma once
// The director of one town event. Only the battle's item storage is declared so far.
#include <memory>
#include <string>
#include <vector>

#include "battle/records/SPOWData.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class BcUiManager;
class Sprite;
class Status;
class SPManager;

class BattleManager : public Behaviour {
public:
    Ref<GameObject> ItemStorage;  // the battle's item storage window while it exists

    // ---- Cards on the table (cards/): the director's own state and operations the card layer uses ----
    // Stand-ins until the director's declarations are merged; bodies in battle/BattleManagerCardStubs.cpp.
    static constexpr const char* kObjectName = "BattleManager";
    std::vector<Ref<GameObject>> BCHARs;        // party actors; index = PARTYSEQ
    std::vector<Ref<GameObject>> BCHARENEMYs;   // enemy actors of the current wave
    std::vector<Ref<GameObject>> BcUiPrefabs, BcUiEnmeyPrefabs;  // party and enemy cards
    int TurnCount = 1;
    int CurrentTargetSEQ = 0;
    bool CurrentTargetFlg = false;
    int SBRELOADCOUNT = 0;
    bool OpeningFLG_8 = false;
    bool CUTSUB_FLG = false;
    bool CutSceneFLG = false;
    bool OP_FXFLG = true;
    Ref<GameObject> SceneCanvas;  // the battle canvas; its canvas group is the input lock
    struct MessageOptions {       // ShowMessage's optional arguments, with their defaults
        bool union_ = false;
        float wait = 0;
        bool abi = false, item = false;
        Ref<GameObject> sb;
        bool GET = false, MEMORY = false;
        int MEMORYCOUNT = 0;
        bool link = false, info = false, up = false, mission = false;
        std::shared_ptr<Sprite> icon, iconsub, iconR, iconL;
    };
    void ShowMessage(const std::string& msg, const MessageOptions& options);
    void SceneLock();
    Routine SceneWaitOpen(float w, bool spOpenflg, int seq, bool cutsubend = false, bool turnprogress = false);
    void LocKButton(bool FLG);
    void AddTutorial(ECONFIRM e);
    void ShakeCamera(float dur, float str, int vib);

    // ---- Cards on the table (cards/): hands, draw piles and the deck counter (cards/BattleManagerHands.cpp) ----
    Template SpPrefab{"SoulPanel"};        // the card template
    Ref<GameObject> CSBStatsuCanvas;       // floating texts of cards and the deck
    Template CSBStatusText;
    Ref<GameObject> CSBCanvas;             // the stat-bonus factor's texts
    Template CSBText;
    Ref<GameObject> UTSUWASOUL;            // the vessel's soul on the battle screen
    Template RELOADSOULFXPrefab, RELOADSOULFX_TRAILPrefab;
    Ref<GameObject> RELOADSOULFX, RELOADSOULFX_TRAIL;

    // The first hands: passive-awake cards on top of the piles, then InitSoulPanel_Start.
    void FirstReciveHand(float wait, int adddebuff);
    Routine InitSoulPanel_Start(float wait, int adddebuff);
    // Refills: every party member at turn end; one member (the deck widget, item use).
    void ReciveHand();
    void ReciveHand(int SEQ, bool forcedebuff);
    Routine InitSoulPanel();
    Routine InitSoulPanelOne(int SEQ, bool forcedebuff);
    // The hands of a new wave; the enemies' turn-end draw and the rebuild of their low piles.
    void RestartReciveHand();
    Routine InitSoulPanel_ReStart();
    void ReciveEnemyHand();
    Routine InitEnemySoulPanel();
    void DeckReloadEnemy();
    // Reloads: every member with an empty hand (the bottom bar); one member's own (its deck widget).
    void DeckReload();
    void DeckReload(int SEQ);
    // Used cards out of every hand and every action queue emptied; one member only, without forcing.
    void UseHandClear(bool enable);
    void UseHandClearCancel(int seq);
    void ReplayTouchReload();
    void ReplayTouchReload_STOP();
    SPOWData MakeTutorialTMPDeck(int eSPID, int eSPTYPE);

    // One card from a deck entry into a hand (or, with enemydebuff, onto an enemy's laid bad-status cards).
    void CreatePanel(bool flg, int seq, int PanelNo, SPOWData sPOWData, bool enemydebuff, bool firstflg);
    void SortHand();
    void ForceDEBUFF(Ref<GameObject> actor);
    void DeleteEndPanel();
    void DestroyHand();
    Routine FinalizePanel();

    // The deck counter "x05" on the member's card, the deck widget's shake and a paid reload's soul trail.
    void SoulPanelInfo(int i);
    Routine SoulPanelInfoWrite(int i);
    void SBInfoShake(int i);
    Routine ReloadSoulFX(Vector3 FROM, Vector3 TO);

private:
    // The battle state of a party actor or an enemy actor by index; empty when there is none.
    Ref<Status> PartyStatus(int seq) const;
    Ref<Status> EnemyStatus(int seq) const;
    // Puts a card from the top of a party member's pile into its hand; false when the pile is empty.
    bool DrawPartyCard(int seq, bool firstflg);
    void DrawEnemyCard(int seq);
    // One member's refill (turn end, deck widget, item use), `gap` seconds between cards.
    Routine RefillMember(int seq, float gap);
    // The member's battle card; empty when there is none.
    Ref<BcUiManager> PartyCard(int seq) const;
};
