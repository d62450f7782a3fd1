#include "app/ScriptHooks.h"

#include "app/GameData.h"
#include "engine/io/Resources.h"
#include "world/records/TownObject.h"

#include <functional>
#include <map>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "items/records/ItemData.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/rules/ListExtension.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

using LongLived::Director;

namespace {
bool TownEvent(std::string& why) {
    auto city = LongLived::Town();
    auto menu = LongLived::Menu();
    auto gm = LongLived::Shell();
    auto chara = ComponentOf<CharaManager>(GameObject::Find("CharaManager"));
    if (!city || !menu || !gm || !chara) {
        why = "the game scene is not loaded";
        return false;
    }
    if (city->BPrefab) {
        why = "an event is already running";
        return false;
    }
    // What the town and the main menu will have wired by the time they start events.
    if (!city->canvas_b) {
        auto canvas = ObjectBuilder::With<RectTransform>("canvas_b");
        RectTransform* rt = RectTransform::Of(canvas.object().get());
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({1, 1});
        rt->SetSizeDelta({0, 0});
        if (gm->MainCanvas) canvas.transform()->SetParent(gm->MainCanvas->transform(), false);
        auto c = canvas.Add<Canvas>();
        c->overrideSorting = true;
        c->sortingOrder = 20;
        city->canvas_b = canvas.object();
    }
    if (!menu->UiDATETIME) menu->UiDATETIME = gm->UiDATETIME;
    if (!menu->SceneCanvas) menu->SceneCanvas = gm->MainCanvas;
    if (gm->TitleCanvas) gm->TitleCanvas->SetActive(false);
    if (gm->Light) gm->Light->SetActive(false);
    if (chara->charaDatas.empty()) chara->MakeChara();
    for (const auto& c : chara->charaDatas) chara->OpenEquipToStatus(*c);

    // The town's first enemy event gives the battle its waves, as the town will when it starts one.
    if (auto town = Resources::Load<TownObject>(GameData::kTownResource)) {
        const EV::Event* fight = nullptr;
        for (const auto& map : town->MAPs)
            for (const auto& ev : map.Events)
                if (!fight && !ev.ENMEYGROUPs.empty()) fight = &ev;
        if (fight) chara->SetEnemyGroup(fight->ENMEYGROUPs);
    }
    city->BPrefab = MakeBattleManager(city->canvas_b->transform());
    if (!city->BPrefab) {
        why = "the event template did not build";
        return false;
    }
    // A town battle's backdrop: the town's pictures for the district and the time of day.
    if (auto bc = city->BPrefab->GetComponent<BcManager>()) {
        bc->ChangeBG({Sprite::Placeholder("TOWN_WALL", {1055, 2000})}, {Sprite::Placeholder("TOWN_FRONT", {1055, 420})},
                     Color(0.85f, 0.8f, 0.95f, 1), false);
        bc->ChangeBG(0, Sprite::Placeholder("TOWN_WALL", {1055, 2000}), Color(0.55f, 0.5f, 0.7f, 1), true, -20, false,
                     false, false, false, false, false);
        bc->ChangeBG(7, Sprite::Placeholder("FAR_CLOUDS", {1055, 700}), Color(0.8f, 0.75f, 0.9f, 1), true, -40, false,
                     false, false, false, false, false);
        bc->BGF->transform()->localPosition.y = -790;
        bc->BGB_4->transform()->localPosition.y = 500;
    }
    return true;
}

bool BattleBanners(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    bm->ShowMessageE("BITE");
    BattleManager::MessageOptions o;
    bm->ShowMessage("SLASH", o);
    bm->ShowMessage("DOUBLE SLASH OF THE CRIMSON VESSEL, SECOND FORM", o);
    bm->ShowHitCounter(3, 1250, false, 1.5f, false);
    struct Pop {
        const char* text;
        Vector3 at;
        Color color;
    };
    for (const Pop& p :
         {Pop{"1250", {200, 120, 0}, Color::white()}, Pop{"80", {-250, -380, 0}, Color(0.3f, 0.8f, 0.8f, 1)}}) {
        auto holder = GameObject::Create("PopupHolder");
        auto pop = holder->AddComponent<PDamage>();
        pop->TargetCanvas = bm->DamageCanvas;
        pop->PopupTextObject = bm->DamageText;
        pop->PopupString = p.text;
        pop->PopupTextWidth = 40;
        pop->PopupPosition = p.at;
        pop->PopupTextColor = p.color;
        pop->Popup();
    }
    return true;
}

bool BattleEnd(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    bm->TerminateBattle(false, false);
    return true;
}

// What the turn loop does when the last wave falls: every enemy dead, the live lists updated, the win.
bool BattleWin(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    if (bm->WINFLG) {
        why = "the battle is already won";
        return false;
    }
    for (const auto& enemy : bm->BCHARENEMYs)
        if (auto s = ComponentOf<Status>(enemy); s && s->charaData) {
            s->charaData->HP = 0;
            s->charaData->DEATH = true;
        }
    bm->UPDLiveSEQ();
    bm->StartCoroutine(bm->Win());
    return true;
}

// What the death handling does when the last party member falls.
bool BattleLose(std::string& why) {
    auto bm = Director();
    if (!bm) {
        why = "no event is running";
        return false;
    }
    for (const auto& actor : bm->BCHARs)
        if (auto s = ComponentOf<Status>(actor); s && s->charaData) s->charaData->DEATH = true;
    bm->UPDLiveSEQ();
    bm->Lose();
    return true;
}

// What the slot screen does with the chosen record (the template on a fresh save folder: a new game).
bool EnterPlay(std::string& why) {
    auto gm = LongLived::Shell();
    if (!gm) {
        why = "the game scene is not loaded";
        return false;
    }
    if (gm->MAIN_FLG) {
        why = "play has already started";
        return false;
    }
    if (auto chara = ComponentOf<CharaManager>(GameObject::Find("CharaManager")))
        chara->SetSoulDatas();  // as the start button does
    gm->StartCoroutine(gm->WaitMain());
    return true;
}

// What the battle storage does once it has decided that the first member's ability or item goes ahead.
bool UseFromStorage(ITEM::ESOULABITYPE kind, bool driver, bool item, std::string& why) {
    auto bm = Director();
    if (!bm || bm->BCHARs.empty() || !bm->BCHARs[0]) {
        why = "no battle is running";
        return false;
    }
    auto actor = bm->BCHARs[0]->GetComponent<ActionManager>();
    if (!actor) {
        why = "the first member has no battle component";
        return false;
    }
    ITEM::ItemData used;
    used.NAME = item ? "ITEM" : std::string(EnumName(kind));
    used.LV = 1;
    used.SOULDRIVEFLG = driver;
    used.SOULABILITY.ESOULABITYPE = kind;
    if (item) {
        actor->UseItemRAP(used, 0.25f);
        return true;
    }
    using enum ITEM::ESOULABITYPE;
    const bool big = kind == ALTANATE || kind == BAILOUT || kind == OVERCLOCK;
    if (kind == ALTANATE || kind == BAILOUT) actor->PlayALTSTART();
    actor->UseAbiRAP(used, big ? 0.0f : 0.25f);
    return true;
}

// What the battle storage does with a soul-drive item (level 1) for the first member: the drive starts, then
// the item's effect plays.
bool StartSoulDrive(std::string& why) {
    auto bm = Director();
    if (!bm || bm->BCHARs.empty() || !bm->BCHARs[0]) {
        why = "no battle is running";
        return false;
    }
    if (bm->SOULDRIVEflg) {
        why = "a soul drive runs already";
        return false;
    }
    auto actor = bm->BCHARs[0]->GetComponent<ActionManager>();
    auto status = bm->BCHARs[0]->GetComponent<Status>();
    if (!actor || !status || !status->charaData || status->charaData->DEATH) {
        why = "the first member can't drive";
        return false;
    }
    ITEM::ItemData used;
    used.NAME = "SOULDRIVE";
    used.LV = 1;
    used.SOULDRIVEFLG = true;
    used.SOULABILITY.ESOULABITYPE = ITEM::ESOULABITYPE::SOULDRIVE;
    bm->SDFade(true, status->charaData->PARTYSEQ, used.LV, 1, false);
    actor->UseAbiRAP(used, 0.25f);
    return true;
}

const std::map<std::string, std::function<bool(std::string&)>>& Table() {
    static const std::map<std::string, std::function<bool(std::string&)>> hooks = {
        {"town-event", TownEvent},
        {"battle-banners", BattleBanners},
        {"battle-end", BattleEnd},
        {"battle-win", BattleWin},
        {"battle-lose", BattleLose},
        {"enter-play", EnterPlay},
        {"ability-soul-drive", StartSoulDrive},
        {"ability-decoy", [](std::string& w) { return UseFromStorage(ITEM::ESOULABITYPE::DECOY, false, false, w); }},
        {"ability-alternate",
         [](std::string& w) { return UseFromStorage(ITEM::ESOULABITYPE::ALTANATE, false, false, w); }},
        {"ability-bailout",
         [](std::string& w) { return UseFromStorage(ITEM::ESOULABITYPE::BAILOUT, false, false, w); }},
        {"ability-overclock",
         [](std::string& w) { return UseFromStorage(ITEM::ESOULABITYPE::OVERCLOCK, false, false, w); }},
        {"ability-general", [](std::string& w) { return UseFromStorage(ITEM::ESOULABITYPE::BUFF, false, false, w); }},
        {"battle-item", [](std::string& w) { return UseFromStorage(ITEM::ESOULABITYPE::HEAL_HP, false, true, w); }},
    };
    return hooks;
}
}  // namespace

bool ScriptHooks::Run(const std::string& name, std::string& why) {
    auto it = Table().find(name);
    if (it == Table().end()) {
        why = "no hook named " + name;
        return false;
    }
    return it->second(why);
}
