#include "battle/BattleManager.h"

#include <algorithm>

#include "battle/CharaManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {
void Hide(const Ref<GameObject>& obj) {
    if (obj) obj->SetActive(false);
}

void AddCleared(SoulData& record, CUT::ECUTID id) {
    if (std::ranges::find(record.CLEAREVENTs, id) == record.CLEAREVENTs.end()) record.CLEAREVENTs.push_back(id);
}
}  // namespace

void BattleManager::Awake() {
    // 1. Panels that only the operations needing them show.
    for (const auto& panel : {UiCANCELUA, UiBIKE, BCUI_BACK_A, BCUI_BACK_B, UiRoom_Shadow_Panel, SkipButton, SuperDrop,
                              NoEncountMode, MutekiMode, AllBattleMode, NowEncount})
        Hide(panel);

    // 2., 3. The own sound source and the long-lived managers.
    audioSource = GetComponent<AudioSource>();
    GameManager = GameObject::Find("GameManager");
    MainManager = GameObject::Find("MainManager");
    CityManager = GameObject::Find("CityManager");
    CharaManager = GameObject::Find("CharaManager");
    if (auto chara = ComponentOf<::CharaManager>(CharaManager)) pos = chara->pos;
    ItemManager = GameObject::Find("ItemManager");
    CanvasLOG = GameObject::Find("Canvas_LOG");
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    Ref<::CityManager> city = ComponentOf<::CityManager>(CityManager);
    if (!menu) Debug::LogError("BattleManager: no \"MainManager\"; the bottom buttons and the clock stay with nobody");

    // 4. The log window starts transparent.
    if (auto log = ComponentOf<CanvasGroup>(UiLOGWINDOW)) {
        log->alpha = 0;
        log->blocksRaycasts = false;
    }
    Hide(UiLOGBUTTON);
    Hide(TALK_TAP_LABEL);

    // 5. The clock label moves under the battle canvas for the length of the event.
    if (menu) UiDATETIME = menu->UiDATETIME;
    if (UiDATETIME && city && city->canvas_b) UiDATETIME->transform()->SetParent(city->canvas_b->transform(), false);
    Hide(UiDUNGEON);
    if (UiDATETIME) UiDATETIME->transform()->localPosition = {232, -46, 0};

    // 6. The town canvas shows fully; the menu's title is cleared.
    if (city)
        if (auto group = ComponentOf<CanvasGroup>(city->CityCanvas)) group->alpha = 1;
    if (menu && menu->MenuTitle) menu->MenuTitle->text.clear();

    // 7. The bottom buttons.
    if (menu) {
        BACTION = menu->BACTION;
        BONE = menu->BEQUIPMENTSTORY;
        BALL = menu->BSTORAGE;
        BOPTION = menu->BOPTION;
    }

    // 8. The director's own post-processing stays off until an effect asks for it.
    if (auto volume = ComponentOf<::PostProcessVolume>(PostProcessVolume)) volume->SetEnabled(false);

    // 9. The event's kind.
    CutSceneFLG = menu && menu->CutSceneFLG;
    for (const auto& button : {UiMAPALLBUTTON, UiMISSIONBUTTON, UiMAPALLBUTTON_DUMMYLINE, EventButton, SkipButton})
        Hide(button);

    // 10. A cut scene starts its battles itself.
    if (CutSceneFLG)
        AwakeCutScene();
    else
        StartCoroutine(AwakeBattle());

    // 11.
    if (!menu || !menu->MAPALLFLG) Hide(UiMAPALL);
}

void BattleManager::OnDestroy() {
    // A slow motion running when the event ends would otherwise slow the whole game for ever.
    if (TimeScale::value() != 1) Debug::Log("BattleManager: the time scale goes back to 1 with the director");
    TimeScale::Reset();
}

Routine BattleManager::Terminate(float wait, bool dungenflg) {
    Ref<::CityManager> city = LongLived::Town();
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    DUNGEON_LIFE_FLG = false;
    MAPRESUMEFLG = false;

    if (city && !(gm && gm->ENDINGFLG)) {
        if (dungenflg)
            city->StartCoroutine(city->StartFade(EFADETYPE::EVENTOUT, true, true, 0.35f, true));
        else
            city->StartCoroutine(city->StartFade(EFADETYPE::EVENTOUT, false, false, 0.2f, false));
    }

    Ref<CanvasGroup> clock = ComponentOf<CanvasGroup>(UiDATETIME);
    if (clock) {
        Ref<CanvasGroup> c = clock;
        LongLived::FadeGroup(c, 0.0f, wait);
    }
    co_await Wait(wait);

    // Everything below may have gone while we waited: look each part up again.
    menu = ComponentOf<::MainManager>(MainManager);
    gm = ComponentOf<::GameManager>(GameManager);
    city = LongLived::Town();
    if (UiDATETIME && menu && menu->SceneCanvas) {
        UiDATETIME->transform()->SetParent(menu->SceneCanvas->transform(), false);
        UiDATETIME->transform()->localPosition = {236.3f, -44.4f, 0};
    }
    if (dungenflg) ResetDungeonStatusUI();
    if (menu) {
        menu->STATE = MENU::ESTATE::STORY;
        menu->CutSceneFLG = false;
        if (auto chara = ComponentOf<::CharaManager>(CharaManager))
            for (const auto& record : chara->charaDatas) menu->UpdateStatus(record);
        menu->UpdateStatusU();
    }
    if (gm && (OpeningFLG_8 || !gm->audioSource || gm->audioSource->clip != gm->MainBGM)) gm->SwitchFLG_BattleToMain();

    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    if (record && CUTDATA)
        AddCleared(*record, CUTDATA->CID);
    else if (!CUTDATA)
        Debug::LogWarning("BattleManager.Terminate: the event has no cut scene; no clear is recorded");

    if (menu && menu->CanvasButton) menu->CanvasButton->gameObject()->SetActive(true);
    if (auto c = ComponentOf<CanvasGroup>(UiDATETIME)) {
        Tween::Kill(Ref<Object>(c));  // a fade still finishing this frame would hide the clock in the town
        c->alpha = 1;
    }

    if (gm && gm->END_TO_TILTE_FLG) {
        if (menu) menu->DUNGEON_RESUME_FLG = false;
        gm->ENDINGFLG = false;
        gm->END_TO_TILTE_FLG = false;
        if (record && !(menu && menu->IsCLEARCUT(CUT::ECUTID::C_CLEARFLG)))
            AddCleared(*record, CUT::ECUTID::C_CLEARFLG);
        gm->OpenSAVESLOT(true, true);
    } else if (menu) {
        // The cut's cover routines run on this director and end with it: a black cover one of them left up
        // (a MEITEN returns it) would hide the town for good.
        if (Ref<CanvasGroup> cover = menu->UiFADE) {
            Tween::Kill(Ref<Object>(cover));
            cover->alpha = 0;
        }
        menu->MainShow(false, true, false);
    }

    if (city && city->BPrefab) {
        Destroy(city->BPrefab);
    } else if (auto copy = GetComponentInParent<BcManager>(true)) {
        Destroy(Ref<GameObject>(copy->gameObject()));  // the copy's root, never the canvas it sits under
    } else {
        Destroy(Ref<GameObject>(gameObject()));
    }
}

void BattleManager::TouchLogButton() {
    Ref<CanvasGroup> log = ComponentOf<CanvasGroup>(UiLOGWINDOW);
    if (!log) return;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    if (log->alpha != 0) {
        if (gm) gm->PlaySE(ESE::CANCEL, 1, true);
        log->alpha = 0;
    } else {
        if (gm) gm->PlaySE(ESE::SELECT, 1, true);
        log->alpha = 1;
    }
    log->blocksRaycasts = log->alpha != 0;
}
