#pragma once
// The long-lived character hub on the object "CharaManager": the save records, the party list (followed in
// battle by the wave's enemies), the stage positions, and the derived battle data of each party member
// (deck, weaknesses, battle storage and the equipment bonuses ending in X), rebuilt from what it wears.
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "battle/records/CharaObject.h"
#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EnemyObject.h"
#include "battle/records/Pos.h"
#include "battle/records/SPOWData.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"

struct CharaManagerSettings;
namespace ITEM {
struct Item;
}

class GameManager;
class ItemManager;
class SoulData;
class Status;

class CharaManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "CharaManager";

    std::vector<std::shared_ptr<CData>> charaDatas;  // the party's records are the save record's own
    std::vector<Ref<SoulData>> soulDatas;            // by SLOT
    std::shared_ptr<const EnemyObject> EnemyOBJ;
    std::shared_ptr<const CharaObject> COBJ;
    std::vector<Vector3> EnemyPOS;
    Ref<GameObject> gameManager, itemManagaer, charaManagaer;
    std::vector<ITEM::ItemMonoRef> PartyItems_DEBUG, PartyItems, PartyItemsRandom;
    std::vector<EV::ENEMYIDPOSGROUP> TMPENEMYGROUPS;
    int Wave = 0, WaveALL = 0;
    Pos pos;

    void Awake() override;
    // The scene's new-game item lists.
    void Configure(const CharaManagerSettings& settings);

    // ---- save record and roster ----
    // Collects the save records on the item object, by SLOT. Starts from an empty list, so pressing start
    // again does not pile up copies.
    void SetSoulDatas();
    // The record at the shell's SELECTSLOT, or at an index; empty (logged) when the list has no such entry.
    Ref<SoulData> GetSoulData();
    Ref<SoulData> GetSoulData(int index);
    // The new-game items: one unit of each entry of PartyItems (PartyItems_DEBUG in debug mode), unworn.
    void MakeInitItem();
    void MakeChara();
    void AddChara();
    void SetPOS();
    void SetSEQ() {}

    // ---- derived data ----
    void MakeDeck(CData& c, bool first);
    void MakeDeck(bool first);
    void ADDPartyMakeDeck(CData& c);
    // The draw pile of a battle state becomes the deck, and its hand starts empty.
    void MakeDeck(std::vector<SPOWData> d, Status& S);
    void OpenEquipToStatus(CData& C);
    void OpenItemToDeck(const std::vector<ITEM::SPItemData>& soulbits, std::vector<SPOWData>& deck);
    void OpenItemToStatus(const ITEM::ItemData& item, CData& c, bool skip);
    void OpenItemToWEAKCRUSH(const std::vector<CharaData::WeakCrush>& from, std::vector<CharaData::WeakCrush>& to);
    void OpenItemToWEAKELEMENT(const std::vector<CharaData::WeakElement>& from,
                               std::vector<CharaData::WeakElement>& to);
    void OpenItemToWEAKSTATE(const std::vector<CharaData::WeakState>& from, std::vector<CharaData::WeakState>& to);
    void SetStatusUPtoSTX(CData& c, const std::vector<ITEM::StatusUP>& statusups);
    void OpenSoulDriver(CData& c, const ITEM::ItemData& driver);
    float GetSyncRate(const ITEM::ItemData& driver, int id) const;
    void OpenPassive(CData& c);
    // Makes one item of the entry, learned by c.
    void GetDriverPassive(const CData& c, const ITEM::Item& entry);

    // ---- enemy waves (CharaManagerWaves.cpp) ----
    // The battle's waves, copied: building a wave sorts and writes its copy, never the authored groups.
    void SetEnemyGroup(const std::vector<EV::ENEMYIDPOSGROUP>& groups);
    // Builds the next wave's enemy records onto charaDatas, numbered from the rightmost slot; its forced
    // drops go to the running director's drop list. No waves left: nothing.
    void MakeEnemyOneWave(bool minimalflg, bool eventboss);
    // One enemy record, scaled by the game mode and its level. An id without a sheet row is logged and
    // skipped (false).
    bool InitEnemyData(int i, EPOS e, ENEMYID id, int lv, bool minimalflg, bool eventboss, bool linkdeath);
    // A jittered formation position for the nine formation slots; (0, 0, 0) for any other.
    Vector3 GetEnemyPOS(EPOS e);
    // The sheet row of an enemy kind, or null.
    const Enemy* EnemyRow(ENEMYID id);

private:
    GameManager* Shell();
    SoulData* Record();      // the save record on the item object
    ItemManager* Factory();  // the item factory on the item object
};

// The object "CharaManager" (kept through scene loads) with its hub; the named objects it finds must exist
// before it is built.
Ref<GameObject> MakeCharaManager();
