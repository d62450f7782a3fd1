// The party cards and the vessel card: building them from the party list (three cards always, dummies for
// missing members), the reserve panel and swap, taking equipment off, and redrawing a card from its record.
#include <algorithm>
#include <string>

#include "battle/CharaFace.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/UtsuwaManager.h"
#include "battle/records/CharaObject.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonManager.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/SliderManager.h"
#include "menu/UcUiManager.h"
#include "menu/rules/EquipRemoval.h"
#include "menu/rules/ReserveSwap.h"
#include "shell/SoulData.h"

namespace {
template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}

using M = MAIN::EquipMenu;
constexpr int kCards = 3;
constexpr int kCardSlotType = 1;    // the entry is a card's slot button
constexpr int kWeaponCategory = 0;  // the category the card buttons are filled with

float CardX(int seq) { return static_cast<float>(seq) * 262 - 133; }

void Fill(const Ref<GameObject>& button, std::int64_t uid, M menu, int charaid = 0) {
    if (Ref<ItemButtonManager> entry = On<ItemButtonManager>(button))
        entry->SetData(uid, menu, kCardSlotType, CSO::ESORTKEY::GRADE, false, kWeaponCategory, charaid, false);
}

void FillMemberSlots(McUiManager& card, const CData& c) {
    Fill(card.B_WEAPON_M, c.WEAPON_M.UID, M::MW);
    Fill(card.B_WEAPON_S, c.WEAPON_S.UID, M::SW);
    Fill(card.B_ARMOR_A, c.ARMOR_A.UID, M::AR1);
    Fill(card.B_ARMOR_B, c.ARMOR_B.UID, M::AR2);
    Fill(card.B_ACCE_1, c.ACCE_1.UID, M::AC1);
    Fill(card.B_ACCE_2, c.ACCE_2.UID, M::AC2, c.ID);
    Fill(card.B_SOULFLOW, c.SOUL_1.UID, M::SF);
    Fill(card.B_UNION, c.UNION_1.UID, M::UN);
}

void SetText(const Ref<Text>& t, const std::string& s) {
    if (t) t->text = s;
}

void SetBar(const Ref<Slider>& bar, int max, int value) {
    if (!bar) return;
    bar->SetMaxValue(static_cast<float>(std::max(max, 1)));
    bar->SetValue(static_cast<float>(value));
}
}  // namespace

std::shared_ptr<Sprite> MainManager::FaceOf(int ID) {
    if (!COBJ)
        if (Ref<::CharaManager> charas = On<::CharaManager>(CharaManager)) COBJ = charas->COBJ;
    if (!COBJ)
        if (Ref<::ItemManager> factory = On<::ItemManager>(ItemManager)) COBJ = factory->COBJ;
    const Chara* row = COBJ ? COBJ->Find(ID) : nullptr;
    if (!row) return {};
    return CharaFace(row, Word(row->NAME), {86, 86});
}

// ---- building the cards ----

void MainManager::BuildMemberCard(size_t index, const std::shared_ptr<CData>& rec) {
    Ref<McUiManager> card = On<McUiManager>(McUiPrefabs[index]);
    Ref<GameObject> chara = Instantiate(charPrefab);
    CHARs.push_back(chara);
    if (chara && McUiPrefabs[index]) {
        chara->transform()->SetParent(McUiPrefabs[index]->transform(), false);
        const Vector3 at = chara->transform()->localPosition;
        chara->transform()->localPosition = {at.x, at.y + 705, at.z - 1};
    }
    Debug::Log("Ui設定中 NAME--------" + rec->NAME);
    if (!card) return;
    if (card->UiTOUCHUSEPANEL) card->UiTOUCHUSEPANEL->SetActive(false);
    if (Ref<Status> status = On<Status>(chara)) {
        status->charaData = rec;
        status->BCUI = McUiPrefabs[index];
    }
    card->C = rec;
    card->SEQ = rec->PARTYSEQ;
    card->FLG = true;
    UpdateStatus(rec);
    FillMemberSlots(*card, *rec);
}

void MainManager::PadWithDummies() {
    while (McUiPrefabs.size() < kCards) {
        const int n = static_cast<int>(McUiPrefabs.size());
        InitMcUiCanvas(n);
        if (McUiPrefabs.size() == static_cast<size_t>(n)) {
            Debug::LogError("MainManager: no party card template to pad the party with");
            return;
        }
        if (Ref<McUiManager> dummy = On<McUiManager>(McUiPrefabs.back())) {
            dummy->SEQ = n;
            dummy->SetDummy();
        }
    }
}

void MainManager::CharaInit(bool ucuiremake) {
    if (!ucuiremake) {
        InitSWVCanvas();
        InitUcUiCanvas();
    }
    for (auto it = McUiPrefabs.rbegin(); it != McUiPrefabs.rend(); ++it)
        if (*it) Destroy(*it);
    McUiPrefabs.clear();
    for (auto it = CHARs.rbegin(); it != CHARs.rend(); ++it)
        if (*it) Destroy(*it);
    CHARs.clear();
    CharaManager = GameObject::Find(::CharaManager::kObjectName);
    Ref<::CharaManager> charas = On<::CharaManager>(CharaManager);
    PARTYCNT = 0;
    if (charas) {
        for (const auto& rec : charas->charaDatas) {
            if (!rec || !rec->TARGETFLG || !rec->PARTYinFLG) continue;
            if (McUiPrefabs.size() >= kCards) {
                Debug::LogError("MainManager.CharaInit: more than three party members; " + rec->NAME + " has no card");
                continue;
            }
            const size_t before = McUiPrefabs.size();
            InitMcUiCanvas(rec->PARTYSEQ);
            if (McUiPrefabs.size() == before) continue;
            BuildMemberCard(before, rec);
            if (Ref<McUiManager> card = On<McUiManager>(McUiPrefabs.back()))
                if (card->UiHPSLIDER)
                    if (Ref<SliderManager> alert = card->UiHPSLIDER->gameObject()->GetComponent<SliderManager>())
                        alert->OnChange();
            ++PARTYCNT;
        }
    }
    PadWithDummies();
    UpdateStatusU();
}

void MainManager::CharaInit(int ID) {
    Ref<::CharaManager> charas = On<::CharaManager>(CharaManager ? CharaManager : GameObject::Find("CharaManager"));
    std::shared_ptr<CData> rec;
    if (charas)
        for (const auto& c : charas->charaDatas)
            if (c && c->TARGETFLG && c->PARTYinFLG && c->ID == ID) rec = c;
    if (!rec || rec->PARTYSEQ < 0 || rec->PARTYSEQ >= kCards) {
        Debug::LogError("MainManager.CharaInit: no joining member " + std::to_string(ID) + " with a card position");
        return;
    }
    const size_t p = static_cast<size_t>(rec->PARTYSEQ);
    while (McUiPrefabs.size() > p) {
        if (McUiPrefabs.back()) Destroy(McUiPrefabs.back());
        McUiPrefabs.pop_back();
    }
    InitMcUiCanvas(static_cast<int>(p));
    if (McUiPrefabs.size() == p + 1) {
        BuildMemberCard(p, rec);
        PARTYCNT = static_cast<int>(p) + 1;
    }
    PadWithDummies();
    UpdateStatusU();
}

void MainManager::SetVesselSlots() {
    Ref<UcUiManager> vessel = On<UcUiManager>(UcUi);
    ::SoulData* record = Record();
    if (!vessel || !record) return;
    Fill(vessel->B_UTSUWA, record->UTSUWA.UID, M::UT);
    Fill(vessel->B_SOULBIT1, record->SOULBIT1.UID, M::SB1);
    Fill(vessel->B_SOULBIT2, record->SOULBIT2.UID, M::SB2);
    Fill(vessel->B_SOULBIT3, record->SOULBIT3.UID, M::SB3);
    Fill(vessel->B_SOULBIT4, record->SOULBIT4.UID, M::SB4);
    Fill(vessel->B_SOULBIT5, record->SOULBIT5.UID, M::SB5);
}

// ---- the reserve ----

void MainManager::SetReserveUI() {
    if (UiRESERVE) UiRESERVE->SetActive(false);
    ::SoulData* record = Record();
    if (!record || !ReserveMember(*record)) return;
    if (UiRESERVE) UiRESERVE->SetActive(true);
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = On<McUiManager>(c))
            if (card->SEQ != 0 && !card->DummyFLG && card->UiCHANGE) card->UiCHANGE->SetActive(true);
}

void MainManager::UpdateReserve(int ID) {
    if (!UiRESERVEIMAGE) return;
    Ref<Image> face = UiRESERVEIMAGE->GetComponent<Image>();
    if (!face) face = UiRESERVEIMAGE->AddComponent<Image>();
    face->sprite = FaceOf(ID);
}

void MainManager::ChangeReserve(int ID) {
    StartCoroutine(WaitEvent(1.0f));
    ::SoulData* record = Record();
    Ref<::CharaManager> charas = On<::CharaManager>(CharaManager);
    if (!record || !charas) return;
    const ReserveSwapResult swap = SwapReserve(*record, charas->charaDatas, ID);
    if (!swap.incoming) {
        Debug::LogError("MainManager.ChangeReserve: no reserve member or no party member " + std::to_string(ID) +
                        " to swap; the party stays as it is");
        return;
    }
    charas->SetPOS();
    charas->OpenEquipToStatus(*swap.incoming);
    charas->MakeDeck(*swap.incoming, false);
    CharaInit(true);
    MarkWornGear(*record, *swap.incoming, swap.incoming->PARTYSEQ);
    UpdateReserve(ID);
    StartCoroutine(SEPlayMove());
    for (const auto& c : charas->charaDatas) UpdateStatus(c);
    StartCoroutine(WaitEvent(0.2f));
    if (Ref<UcUiManager> vessel = On<UcUiManager>(UcUi)) {
        const Vector3 at = UcUi->transform()->localPosition;
        vessel->Left(-395, at.y, at.z);
        vessel->Up();
    }
    if (Ref<UtsuwaManager> soul = On<UtsuwaManager>(UcUi)) soul->ChangeEquip = true;
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = On<McUiManager>(c)) {
            card->DefaultEquip(CardX(card->SEQ), c->transform()->localPosition.y, 0);
            card->ChangeEquip = true;
            card->Up(true);
        }
}

// ---- equipment and the cards' texts ----

void MainManager::RefreshEquip(ITEM::ItemData& item) {
    ::SoulData* record = Record();
    if (!record) return;
    const int wearer = item.EQUIPID;
    const M menu = item.equipMenu;
    const Removal removal = TakeOff(*record, item);
    Ref<::CharaManager> charas = On<::CharaManager>(CharaManager);
    for (const auto& c : removal.wearers) {
        if (menu == M::SW && c->PARTYinFLG)
            for (const Ref<GameObject>& go : McUiPrefabs)
                if (Ref<McUiManager> card = On<McUiManager>(go))
                    if (card->SEQ == c->PARTYSEQ && !card->DummyFLG) Fill(card->B_WEAPON_S, c->WEAPON_S.UID, M::SW);
        if (charas) charas->OpenEquipToStatus(*c);
        UpdateStatus(c);
    }
    for (const Ref<GameObject>& go : McUiPrefabs) {
        Ref<McUiManager> card = On<McUiManager>(go);
        if (!card || card->DummyFLG || card->ID != wearer) continue;
        if (menu == M::AC2)
            Fill(card->B_ACCE_2, 0, M::AC2, card->ID);
        else if (menu != M::SW)
            Fill(card->SlotButton(menu), 0, menu);
    }
    if (Ref<UcUiManager> vessel = On<UcUiManager>(UcUi))
        if (vessel->ID == wearer && menu != M::UT) Fill(vessel->SlotButton(menu), 0, menu);
}

void MainManager::UpdateStatus(std::shared_ptr<CData> C) {
    if (!C || !C->PARTYinFLG) return;
    Ref<McUiManager> card;
    for (const Ref<GameObject>& go : McUiPrefabs)
        if (Ref<McUiManager> c = On<McUiManager>(go))
            if (c->SEQ == C->PARTYSEQ && !c->DummyFLG) card = c;
    if (!card) return;
    card->ID = C->ID;
    SetText(card->UiNAME, Word(C->NAME));
    if (card->UiFACE) {
        card->UiFACE->sprite = FaceOf(C->ID);
        card->UiFACE->color = card->UiFACE->sprite ? Color::white() : Color(0, 0, 0, 0);
    }
    const int maxHp = C->MAXHP + C->HPX, maxSp = C->MAXSP + C->SPX;
    C->HP = std::min(C->HP, maxHp);
    C->SP = std::min(C->SP, maxSp);
    SetText(card->UiMAXHP, std::to_string(C->HP) + "/" + std::to_string(maxHp));
    SetText(card->UiMAXSP, std::to_string(C->SP) + "/" + std::to_string(maxSp));
    SetText(card->UiHP, std::to_string(C->HP));
    SetText(card->UiSP, std::to_string(C->SP));
    SetBar(card->UiHPSLIDER, maxHp, C->HP);
    SetBar(card->UiSPSLIDER, maxSp, C->SP);
    card->MAXHP = maxHp;
    card->MAXSP = maxSp;
    card->HP = C->HP;
    card->SP = C->SP;
    SetText(card->UiATK, std::to_string(C->ATK + C->ATKX));
    SetText(card->UiDEF, std::to_string(C->DEF + C->DEFX));
    SetText(card->UiPSY, std::to_string(C->PSY + C->PSYX));
    SetText(card->UiTEC, std::to_string(C->TEC + C->TECX));
    SetText(card->UiSPD, std::to_string(C->SPD + C->SPDX));
    if (C->ACCE_2.UID != 0) Fill(card->B_ACCE_2, C->ACCE_2.UID, M::AC2, C->ID);
    card->SetStatusLabel();
}

void MainManager::UpdateStatusU() {
    ::SoulData* record = Record();
    Ref<UcUiManager> vessel = On<UcUiManager>(UcUi);
    if (!record || !vessel) return;
    SetText(vessel->UiSOULMAX, std::to_string(record->SOUL) + "/ " + std::to_string(record->MAXSOUL));
    SetBar(vessel->UiSOULSLIDER, record->MAXSOUL, record->SOUL);
    if (Ref<UtsuwaManager> soul = On<UtsuwaManager>(vessel->UTSUWA)) {
        soul->MAXSOUL = record->MAXSOUL;
        soul->SOUL = record->SOUL;
    }
}

void MainManager::UpdateStatusProcedure(std::shared_ptr<CData> c) {
    if (!c) return;
    if (Ref<::CharaManager> charas = On<::CharaManager>(CharaManager)) {
        charas->OpenEquipToStatus(*c);
        charas->MakeDeck(*c, false);
    }
    UpdateStatus(c);
}
