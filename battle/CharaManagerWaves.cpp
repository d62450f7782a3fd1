// The enemy waves of the running battle: the copied wave list, one wave's enemy records, the formation jitter.
#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/rules/EnemyScaling.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "items/records/ItemMonoObject.h"
#include "shell/GameManager.h"

namespace {
constexpr const char* kEnemySheet = "ScriptableObjects/Enemy";

// Looked up by name on every call instead of being kept, so the result can be empty; both callers
// test it before use.
Ref<BattleManager> RunningDirector() {
    Ref<GameObject> d = GameObject::Find(BattleManager::kObjectName);
    return ComponentOf<BattleManager>(d);
}
}  // namespace

// Wave counts the waves built so far and WaveALL keeps the total, because the list itself shrinks
// as waves are built: with three groups WaveALL stays 3 while TMPENEMYGROUPS goes 3, 2, 1, 0.
void CharaManager::SetEnemyGroup(const std::vector<EV::ENEMYIDPOSGROUP>& groups) {
    TMPENEMYGROUPS = groups;
    Wave = 0;
    WaveALL = static_cast<int>(groups.size());
}

const Enemy* CharaManager::EnemyRow(ENEMYID id) {
    // Loaded on first use and then held. A failed load leaves EnemyOBJ empty, so the next call
    // tries again.
    if (!EnemyOBJ) EnemyOBJ = Resources::Load<EnemyObject>(kEnemySheet);
    if (!EnemyOBJ) return nullptr;
    // The first row with the id wins. The returned pointer points into the sheet's own list, so it
    // is good only while EnemyOBJ holds that sheet.
    auto it = std::ranges::find_if(EnemyOBJ->ENEMYs, [id](const Enemy& r) { return r.ID == id; });
    return it == EnemyOBJ->ENEMYs.end() ? nullptr : &*it;
}

void CharaManager::MakeEnemyOneWave(bool minimalflg, bool eventboss) {
    if (TMPENEMYGROUPS.empty()) return;
    // G refers to the front element of the list, so the erase that drops this wave has to stay the
    // last step.
    EV::ENEMYIDPOSGROUP& G = TMPENEMYGROUPS.front();
    // Without a director the forced drops are passed over, but the wave is still built.
    if (Ref<BattleManager> bm = RunningDirector())
        for (const auto& d : G.FORCE_DROP) {
            ITEM::DROPITEM drop;
            drop.dropitem = d;
            drop.ForceDrop = true;
            drop.en = G.CON_FLOOR;
            bm->DROP_ITEMs_TOTAL.push_back(drop);
        }
    // Counted before the records are built: InitEnemyData compares Wave with 2 to recognise the
    // second wave.
    Wave += 1;
    // POSX is filled in only to give the sort its key; the record's own BATTLEPOS is worked out
    // separately in InitEnemyData, with minimalflg.
    for (auto& e : G.ENEMYs) e.POSX = pos.GetPOS(e.ePOS, false).x;
    // Rightmost first: the enemy nearest the party is number 0.
    std::sort(G.ENEMYs.begin(), G.ENEMYs.end(),
              [](const EV::ENEMYIDPOS& a, const EV::ENEMYIDPOS& b) { return a.POSX > b.POSX; });
    // i moves on only when a record was made, so a skipped enemy leaves no gap: if the second of
    // three entries has no row, the other two get PARTYSEQ 0 and 1.
    int i = 0;
    for (const auto& e : G.ENEMYs)
        if (InitEnemyData(i, e.ePOS, e.ENEMYID, e.LV, minimalflg, eventboss, e.LINK_DEATH_FLG)) ++i;
    TMPENEMYGROUPS.erase(TMPENEMYGROUPS.begin());
}

bool CharaManager::InitEnemyData(int i, EPOS e, ENEMYID id, int lv, bool minimalflg, bool eventboss, bool linkdeath) {
    // Checked before anything is created, so a missing row leaves neither a stray object nor a
    // half-filled record.
    const Enemy* row = EnemyRow(id);
    if (!row) {
        Debug::LogError("CharaManager.InitEnemyData: the enemy sheet has no row for " + std::string(EnumName(id)) +
                        "; the enemy is left out of the wave");
        return false;
    }
    const Enemy& R = *row;
    GameManager* gm = Shell();
    std::vector<std::string> notes;
    // The level passed in acts only through this factor; the record's own LV is set to 1 below.
    // Without a shell the mode counts as NORMAL.
    float f = EnemyScaleFactor(gm ? gm->GAMEMODE : EGAMEMODE::NORMAL, lv, eventboss, id, &notes);
    for (const auto& n : notes) Debug::Log(n);
    EnemyBonus d = EnemyBonuses(f, R);
    if (f != 0)
        Debug::Log("★補正:HP:" + std::to_string(d.HP) + "/ATK:" + std::to_string(d.ATK) +
                   "/DEF:" + std::to_string(d.DEF) + "/PSY:" + std::to_string(d.PSY) + "/TEC:" + std::to_string(d.TEC) +
                   "/SPD:" + std::to_string(d.SPD));

    Ref<BattleManager> bm = RunningDirector();
    Ref<GameObject> holder = GameObject::Create("EnemyData");
    Ref<Status> status = holder->AddComponent<Status>();
    // One record with two holders: the Status on the new object and charaDatas. A change made
    // through either is seen by both.
    auto C = std::make_shared<CData>();
    status->charaData = C;
    C->TARGETFLG = false;
    C->ID = static_cast<int>(id);
    C->FIRSTNAME = std::string(EnumName(id));
    C->PARTYSEQ = i;
    C->EPOS = e;
    C->BATTLEPOS = pos.GetPOS(e, minimalflg);
    C->FLYING = R.FLYING;
    C->JOBTYPE = R.JOBTYPE;
    C->NAME = gm ? gm->ConvT_EnemyName(&R) : R.NAME;
    C->LV = 1;
    // HP starts full at the sheet value plus the bonus. SP gets no bonus.
    C->MAXHP = C->HP = R.MAXHP + d.HP;
    C->MAXSP = C->SP = R.MAXSP;
    C->TYPE = R.TYPE;
    C->ATK = R.ATK + d.ATK;
    C->DEF = R.DEF + d.DEF;
    C->PSY = R.PSY + d.PSY;
    C->TEC = R.TEC + d.TEC;
    C->SPD = R.SPD + d.SPD;
    C->ELEMF_ATK = R.ELEMF_ATK, C->ELEMI_ATK = R.ELEMI_ATK, C->ELEMV_ATK = R.ELEMV_ATK, C->ELEMW_ATK = R.ELEMW_ATK;
    C->ELEMG_ATK = R.ELEMG_ATK, C->ELEML_ATK = R.ELEML_ATK, C->ELEMD_ATK = R.ELEMD_ATK, C->ELEMH_ATK = R.ELEMH_ATK;
    C->ELEMF_DEF = R.ELEMF_DEF, C->ELEMI_DEF = R.ELEMI_DEF, C->ELEMV_DEF = R.ELEMV_DEF, C->ELEMW_DEF = R.ELEMW_DEF;
    C->ELEMG_DEF = R.ELEMG_DEF, C->ELEML_DEF = R.ELEML_DEF, C->ELEMD_DEF = R.ELEMD_DEF, C->ELEMH_DEF = R.ELEMH_DEF;
    C->RECIVEHAND = R.RECIVEHAND;
    C->MAXHAND = R.MAXHAND;
    C->DROP_ITEM_N = R.DROP_ITEM_N;
    C->DROP_ITEM_R = R.DROP_ITEM_R;
    C->DROP_ITEM_SR = R.DROP_ITEM_SR;
    C->DROP_ITEM_UR = R.DROP_ITEM_UR;
    C->DROP_YEN = R.DROP_YEN;
    C->DROP_EXP = R.DROP_EXP;
    C->DROP_SF = R.DROP_SF;
    C->SHADOWMATH = R.SHADOWMATH;
    C->SHADOWWIDTH = R.SHADOWWIDTH;
    C->POSADJUSTY = R.POSADJUSTY;
    C->WEAKCRUSHs = R.WEAKCRUSHs;
    C->WEAKELEMENTs = R.WEAKELEMENTs;
    C->WEAKSTATEs = R.WEAKSTATEs;
    C->SIZE = R.SIZE;
    C->DECKs.clear();
    C->ENEMY_LINK_DEATH_FLG = linkdeath;
    C->ENEMYBEHAVIORs = R.SHOOTINGBEHAVIORs;
    // A row without WEAPON_M leaves the deck empty.
    if (R.WEAPON_M) OpenItemToDeck(R.WEAPON_M->item.SPDATAs, C->DECKs);
    holder->tag = "sb";
    charaDatas.push_back(C);
    if (bm && bm->SceneCanvas) holder->transform()->SetParent(bm->SceneCanvas->transform(), false);
    // Flat additions on top of the scaling, independent of each other: with both flags set, a
    // second-wave enemy gains 80. They still reach the listed record because C is shared.
    if (bm && bm->OpeningFLG_8) C->HP += 40, C->MAXHP += 40;
    if (bm && bm->TR_ALTANATION_FLG && Wave == 2) C->HP += 40, C->MAXHP += 40;
    return true;
}

Vector3 CharaManager::GetEnemyPOS(EPOS e) {
    // x and y are the base position, r is the horizontal spread and z the depth. For slot 6 the x
    // starts at -120 with a spread of 30, the y at 180 with a spread of 10, and z is -9. Depth
    // gets no jitter, so the slots keep their order in z.
    struct Slot {
        int x, r, y;
        float z;
    };
    static constexpr Slot kSlots[9] = {{-380, 10, 180, -7}, {-360, 10, 270, -4}, {-340, 10, 360, -1},
                                       {-250, 10, 180, -8}, {-230, 10, 270, -5}, {-210, 10, 360, -2},
                                       {-120, 30, 180, -9}, {-100, 30, 270, -6}, {-80, 30, 360, -3}};
    int k = static_cast<int>(e);
    if (k < 0 || k > 8) return {0, 0, 0};
    const Slot& s = kSlots[k];
    return {static_cast<float>(s.x + Random::Range(0, s.r)), static_cast<float>(s.y + Random::Range(0, 10)), s.z};
}
