#pragma once
// The item factory on the object "ItemManager", beside the save record: the only way an item enters the
// party's possession. It stacks, numbers and fills new items from the catalogue (rolling the rare-drop
// bonuses of battle drops), applies permanent status-ups, answers the holding limits, gives each member its
// starting equipment once, grants the soul-driver rewards already reached and re-equips a rejoining member.
// It never refuses: callers that must respect a limit ask IsMAX first.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/records/CData.h"
#include "battle/records/CharaObject.h"
#include "engine/scene/Behaviour.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoRef.h"
#include "items/records/ItemObjects.h"
#include "items/rules/HoldingLimit.h"
#include "items/rules/ItemInfoFill.h"
#include "menu/records/EquipMenu.h"

class GameManager;
class SoulData;
struct SoulDataRecord;
namespace ITEM {
struct ItemManagerSettings;
}

// The arguments of MakeItem past the catalogue entry, with their defaults.
struct MakeItemArgs {
    std::int64_t uid = 0;  // a caller's own UID; 0 numbers the item (ignored for stackable kinds)
    int learningid = 0;
    int AMMOUNT = 1;
    int DirectEquipID = 0;
    MAIN::EquipMenu DirectEquipPart = MAIN::EquipMenu::MW;
    CData* c = nullptr;  // the member a direct equip dresses
    bool EQUIPABI = false;
    bool USE_STATUSUP = false;
    CData* C = nullptr;  // the member a permanent status-up raises
    bool over = false;   // not read
    int enhance = 0;
    bool dropflg = false;
};

class ItemManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "ItemManager";
    // The driver a rejoining Genzo wears, and his own starting sub weapon: a starting sub weapon carries its
    // wearer's ID as its UID.
    static constexpr int kRejoinDriverITEMID = 1594;
    static constexpr std::int64_t kRejoinSubWeaponUID = 3;

    Ref<GameObject> GameManager;
    ITEM::ItemMonoRef SOULABI;
    Ref<GameObject> MainManager;
    std::shared_ptr<const CharaObject> COBJ;
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;
    int CMAXITEM = 100;
    int CMAXGEAR = 201;
    int CMAXIMP = 1000;
    int CMAXBOOK = 100;
    bool overstatus = false;

    void Awake() override;
    // The scene's settings: the default soul-flow ability and the four limits.
    void Configure(const ITEM::ItemManagerSettings& settings);

    void MakeItem(const ITEM::Item& itemMain, const MakeItemArgs& args = {});
    void SetItemInfo(const ITEM::Item& FromItem, ITEM::ItemData& ToItem, int en = 0, bool dropflg = false);
    void AddItem(const ITEM::ItemData& item);
    bool IsMAX(const ITEM::Item& chkitem);
    void UpdateStatus(CData& C, const std::vector<ITEM::StatusUP>& sts);
    void MakeDefaultEquip(const std::vector<std::shared_ptr<CData>>& CDs);
    void SetDefaultEquip(CData& c);
    void MakeRejoinGenzo(CData& c);
    void LastItem(std::int64_t uid);
    bool CheckUNMax(int id);
    bool CheckSlotMax(int id, const CData& c);

    ITEM::HoldingLimits Limits() const { return {CMAXITEM, CMAXGEAR, CMAXIMP, CMAXBOOK}; }

private:
    // The running counts of one set-up or rejoin: arts switched on and ability slots used.
    struct GrantCounters {
        int arts = 0;
        int slots = 0;
    };
    void GrantReachedBonuses(ITEM::ItemData driver, CData& chara, GrantCounters& counters);
    void DirectEquip(ITEM::ItemData& record, const MakeItemArgs& args);
    bool SwitchOnDecision(const ITEM::ItemData& record);
    // Writes the wearer's sync rate into every copy of the driver with this UID (the list and any slot).
    void SetSyncRate(std::int64_t driverUID, CData& wearer, float rate, bool addWhenMissing);
    bool OwnsLearned(int ITEMID, int learner) const;
    ITEM::RareColumn RareColumnNow();
    ::GameManager* Shell();
    SoulData* Record() const;
    bool DebugMode();
};

// The object "ItemManager": the save record (SoulData, starting as `record`) beside the item factory over the
// catalogue and the character templates, with the scene's settings when given. It survives scene loads.
Ref<GameObject> MakeItemManager(const SoulDataRecord& record, std::shared_ptr<const ITEM::ItemObjects> catalogue,
                                std::shared_ptr<const CharaObject> charas = nullptr,
                                const ITEM::ItemManagerSettings* settings = nullptr);
