/*
 * Fills, animates and answers the save-slot screen, and builds its widgets. Summaries are drawn
 * from the shell's one live record, so on the title Open loads each stored slot into that record,
 * copies it into the entry through FillSummary, and loads the template back afterwards. Saves go
 * the other way: the record is written first, and the same FillSummary then redraws the entry. The
 * load calls all end in EnterPlay, which starts play or brings the screen back with an alert. The
 * entries' EMPTY marks, CURRENT_SLOT and the delete and ending flags carry state between touches,
 * and public calls run Link first to find the other managers.
 */
#include "dialogs/SaveSlotManager.h"

#include <cstdio>
#include <string>

#include "battle/Blinker.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SaveSlotFaceAndDriverManager.h"
#include "dialogs/SlotManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/CanvasScaleManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"
#include "world/MapManager.h"

namespace {
const Color kSoulSaveBlue(0.1f, 0.6f, 1, 1);  // the soul-save header

// A missing text is skipped, so callers can write to a list of widgets without testing each.
void Say(const Ref<Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}
void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Pads to at least two digits and never cuts: 7 gives "07", 123 gives "123".
std::string TwoDigits(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

// Gives an empty reference when there is no shell, which is why callers take the result inside an
// if.
Ref<BackManager> Stack(const Ref<GameManager>& gm) {
    return gm ? ComponentOf<BackManager>(gm->BackManager) : Ref<BackManager>();
}

}  // namespace

void SaveSlotManager::Awake() { Link(); }

// The screen may be reached before it was ever shown (the back key, the dialog's answers).
void SaveSlotManager::Link() {
    // Each reference is looked up only while it is empty, so Link can be called at the start of
    // every action and keeps what is already set.
    if (!GameManager) GameManager = LongLived::Shell();
    if (!MainManager) MainManager = LongLived::Menu();
    if (!ItemManager) ItemManager = GameObject::Find("ItemManager");
    if (!CityManager) CityManager = GameObject::Find("CityManager");
}

// Slot numbers start at 1 and the vector at 0. Anything without an entry, such as 0 or the
// recovery and continue slots 7 and 9, gives an empty reference, so callers must test it.
Ref<SlotManager> SaveSlotManager::Slot(int SLOT) const {
    if (SLOT < 1 || SLOT > static_cast<int>(SLOTs.size())) return {};
    return ComponentOf<SlotManager>(SLOTs[static_cast<size_t>(SLOT - 1)]);
}

// MAINLOAD_FLG is the title's use of the screen, and the only one that reads the stored slots. It
// also wins over SOULSAVE_FLG when the header is chosen.
void SaveSlotManager::Open(bool MAINLOAD_FLG, bool SOULSAVE_FLG, bool ending_flg) {
    Link();
    if (Ref<BackManager> stack = Stack(GameManager)) stack->SetClose(ECLOSE::SAVEDATA);
    ENDING_FLG = ending_flg;
    if (MainManager) MainManager->SAVE_FLG = true;
    SOULSAVEFLG = SOULSAVE_FLG;
    SetShown(UiEndingMessage, ENDING_FLG);
    if (UiSAVE_TEXT) {
        if (MAINLOAD_FLG) {
            UiSAVE_TEXT->text = GameManager->ConvT_WORD("SELECT DATA");
            UiSAVE_TEXT->color = Palette::COLROR_Y;
        } else if (SOULSAVE_FLG) {
            UiSAVE_TEXT->text = "SOUL SAVE";
            UiSAVE_TEXT->color = kSoulSaveBlue;
        } else {
            UiSAVE_TEXT->text = GameManager->ConvT_WORD("SAVE DATA");
            UiSAVE_TEXT->color = Palette::COLROR_Y;
        }
    }
    // Every entry goes back to its start: untouchable, transparent and 80 to the right. ShowSlot
    // moves it from there, so without this reset a second opening would have nothing to animate.
    for (const Ref<GameObject>& s : SLOTs) {
        if (Ref<Button> b = ComponentOf<Button>(s)) b->interactable = false;
        if (Ref<CanvasGroup> g = ComponentOf<CanvasGroup>(s)) g->alpha = 0;
        s->transform()->localPosition.x = 80;
    }
    if (UiAUTOSAVE) {
        // ShowSlot slides the continue entry from 250 to 241. It stays inactive unless an
        // automatic save is found below.
        UiAUTOSAVE->transform()->localPosition.x = 250;
        if (Ref<CanvasGroup> g = ComponentOf<CanvasGroup>(UiAUTOSAVE)) g->alpha = 0;
        UiAUTOSAVE->SetActive(false);
    }
    if (Ref<CanvasGroup> g = GetComponent<CanvasGroup>()) g->alpha = 1;
    // The slot number sets the pace: slots 1, 2 and 3 take 0.1, 0.2 and 0.3 seconds, so they
    // arrive one after another. ShowSlot waits a frame first, so the summaries below are filled
    // before an entry moves.
    for (const Ref<GameObject>& s : SLOTs)
        if (Ref<SlotManager> slot = ComponentOf<SlotManager>(s))
            StartCoroutine(ShowSlot(s, static_cast<float>(slot->SLOT) / 10, false));
    // Outside the title the record holds the running play-through. Reading the slots would
    // overwrite it, so the entries keep the summaries they have.
    if (!MAINLOAD_FLG) return;

    for (const Ref<GameObject>& s : SLOTs) {
        Ref<SlotManager> slot = ComponentOf<SlotManager>(s);
        if (!slot) continue;
        // FillSummary only adds face cards, so the old ones have to go first.
        for (Transform* card : slot->UiCHARAPANEL->transform()->children()) Destroy(card->gameObject());
        Say(slot->UiSLOT, GameManager->ConvT_WORD("SLOT") + " " + std::to_string(slot->SLOT));
        for (const Ref<Text>* t : {&slot->UiPLAYCOUNT, &slot->UiDATE, &slot->UiTIME, &slot->UiSOUL, &slot->UiCHARA,
                                   &slot->UiPLAYTIME, &slot->UiRF, &slot->UiSF, &slot->UiYEN})
            Say(*t, "");
        // The entry is made blank before the file is looked at, so a slot with no data or with an
        // unreadable file can simply be skipped.
        Say(slot->UiEMPTY, GameManager->ConvT_WORD("NEW GAME"));
        for (const Ref<GameObject>* g : {&slot->UiSFICON, &slot->UiRFICON, &slot->UiYENICON, &slot->UiCLEARMARK})
            SetShown(*g, false);
        const std::string key = GameManager::SlotKey(slot->SLOT);
        if (!GameManager->saveFile || !GameManager->saveFile->KeyExists(key, key)) continue;
        Debug::Log("LOAD------------------------------");
        // A slot that can't be read keeps "NEW GAME" and the next slot is filled.
        if (!GameManager->Load(slot->SLOT, false)) {
            Debug::Log("セーブデータ読み込みエラー: slot " + std::to_string(slot->SLOT));
            continue;
        }
        Debug::Log("SLOTMANAGER------------------------------");
        // LoadConfirm hands this mark to the load, so it is cleared only once the slot has really
        // been read.
        slot->EMPTY = false;
        Say(slot->UiEMPTY, "");
        Debug::Log("ItemManager:" + std::to_string(GameObject::CountWithTag("ITEM")));
        FillSummary(*slot);
    }
    // The loop leaves the last slot it read in the live record. This puts the template back, so it
    // has to follow the last FillSummary.
    GameManager->Load(0, true);
    const std::string autoKey = GameManager::SlotKey(kContinueSlot);
    if (UiAUTOSAVE && GameManager->saveFile && GameManager->saveFile->KeyExists(autoKey, autoKey)) {
        UiAUTOSAVE->SetActive(true);
        // At 0.4 seconds the continue entry arrives after slot 3.
        StartCoroutine(ShowSlot(UiAUTOSAVE, 0.4f, true));
    }
}

// Shows whatever the live record holds and doesn't check that it belongs to this slot: the caller
// must have just loaded or saved it, and must have emptied the character panel. Without a record
// the entry is left as it is.
void SaveSlotManager::FillSummary(SlotManager& slot) {
    SoulData* r = GameManager->Record();
    if (!r) return;
    const bool cleared =
        std::find(r->CLEAREVENTs.begin(), r->CLEAREVENTs.end(), CUT::ECUTID::C_CLEARFLG) != r->CLEAREVENTs.end();
    Say(slot.UiPLAYCOUNT, r->COUNT > 0 ? "LOOP " + std::to_string(r->COUNT) : "");
    Say(slot.UiDATE, GameManager->ConvT_WORD("DAY") + " " + std::to_string(r->DAY));
    // The day stays only for a cleared play-through; otherwise the text just written is emptied
    // again.
    if (!cleared) Say(slot.UiDATE, "");
    Say(slot.UiTIME, TwoDigits(r->HOUR) + ":" + TwoDigits(r->MIN));
    Say(slot.UiSOUL, "SOUL " + std::to_string(r->SOUL) + "/ " + std::to_string(r->MAXSOUL));
    Say(slot.UiSF, std::to_string(r->SOULFRAGMENT));
    Say(slot.UiYEN, std::to_string(r->YEN));
    Say(slot.UiRF, "");
    for (const Ref<GameObject>* g : {&slot.UiSFICON, &slot.UiRFICON, &slot.UiYENICON}) SetShown(*g, true);
    const Ref<GameObject>* pictures[] = {&slot.UiEVENT_IMAGEA, &slot.UiEVENT_IMAGEB, &slot.UiEVENT_IMAGEC,
                                         &slot.UiEVENT_IMAGED};
    // Picture numbers run from 1 to 4 for A to D, one ahead of the array index.
    for (int n = 1; n <= 4; ++n) SetDungeonImage(ComponentOf<Image>(*pictures[n - 1]), r->CURRENT_EVENTID, n);
    // Clear switches the name's object off, so it must be switched on again when the slot is
    // refilled.
    if (slot.UiEVENT_NAME) slot.UiEVENT_NAME->gameObject()->SetActive(true);
    Say(slot.UiEVENT_NAME, GetDungeonName(r->CURRENT_EVENTID));
    // One face card per party member, in party order.
    std::vector<const CData*> party;
    for (const auto& c : r->CDats)
        if (c && c->PARTYinFLG) party.push_back(c.get());
    // The sort is stable, so members with the same PARTYSEQ keep their order in the record.
    std::stable_sort(party.begin(), party.end(), [](auto* a, auto* b) { return a->PARTYSEQ < b->PARTYSEQ; });
    float y = 0;  // one card under another, from the panel's top row
    for (const CData* c : party) {
        Ref<GameObject> card = MakeSaveSlotFaceAndDriverManager(slot.UiCHARAPANEL->transform());
        card->transform()->localPosition = {0, y, 0};
        Ref<SaveSlotFaceAndDriverManager> view = card->GetComponent<SaveSlotFaceAndDriverManager>();
        // Both catalogues must be in place before SetData, which looks up the character and the
        // driver in them and stops early when one is missing.
        view->IOBJ = IOBJ;
        view->COBJ = COBJ;
        view->SetData(*c);
        // With a card height of 36, the cards stand at 0, -36 and -72.
        y -= kFaceCardHeight;
    }
    // A negative play time counts as zero. Seconds are dropped: 7384 gives 7384 / 3600 = 2 hours
    // and 184 / 60 = 3 minutes, shown as "02:03".
    const int seconds = std::max(r->PLAYTIME, 0);
    Say(slot.UiPLAYTIME, GameManager->ConvT_WORD("PLAY TIME") + "\n" + TwoDigits(seconds / 3600) + ":" +
                             TwoDigits((seconds % 3600) / 60));
    SetShown(slot.UiCLEARMARK, cleared);
    Say(slot.UiCHARA, "");
}

namespace {
// The pointer leads into the event itself and must not outlive it. A number outside 1 to 4 gives
// null, which callers treat as having no picture.
const std::string* PictureOf(const EV::Event& e, int Number) {
    switch (Number) {
        case 1:
            return &e.EVENT_IMAGE_A;
        case 2:
            return &e.EVENT_IMAGE_B;
        case 3:
            return &e.EVENT_IMAGE_C;
        case 4:
            return &e.EVENT_IMAGE_D;
        default:
            return nullptr;
    }
}
}  // namespace

// The last event with this id: in the town's list as it stands, else in the saved district's map (on the
// title the town has shown no district yet, and ids are unique only within a district).
const EV::Event* SaveSlotManager::FindEvent(int eventid) const {
    Ref<::CityManager> town = ComponentOf<::CityManager>(CityManager);
    if (!town) return nullptr;
    // The loops run on after a match, so that the last of several events with the same id wins.
    // The result points into the town's or a map's list and holds only while that list is
    // unchanged.
    const EV::Event* found = nullptr;
    for (const EV::Event& e : town->Events)
        if (e.EVENTID == eventid) found = &e;
    // The town's own list takes precedence; the record's district is searched only when that list
    // has no such event.
    if (found) return found;
    SoulData* r = GameManager ? GameManager->Record() : nullptr;
    if (!r) return nullptr;
    for (const Ref<GameObject>& m : town->MAPs)
        if (Ref<MapManager> map = ComponentOf<MapManager>(m); map && map->aDRESS == r->aDRESS)
            for (const EV::Event& e : map->Events)
                if (e.EVENTID == eventid) found = &e;
    return found;
}

// An event that isn't found gives an empty name, so the summary shows a blank instead of failing.
std::string SaveSlotManager::GetDungeonName(int eventid) {
    Link();
    const EV::Event* e = FindEvent(eventid);
    return e && GameManager ? GameManager->ConvT_EVENT(e->NAME) : "";
}

std::string SaveSlotManager::GetDungeonImage(int eventid, int Number) {
    Link();
    const EV::Event* e = FindEvent(eventid);
    const std::string* picture = e ? PictureOf(*e, Number) : nullptr;
    return picture ? *picture : "";
}

// Searches only the maps whose aDRESS equals the record's, without the town's current list that
// FindEvent tries first. If no map matches, the image keeps both its picture and its visibility.
void SaveSlotManager::SetDungeonImage(Ref<Image> img, int eventid, int Number) {
    Link();
    if (!img) return;
    Ref<::CityManager> town = ComponentOf<::CityManager>(CityManager);
    SoulData* r = GameManager ? GameManager->Record() : nullptr;
    if (!town || !r) {
        Debug::Log("画像読み込みエラー");
        return;
    }
    for (const Ref<GameObject>& m : town->MAPs) {
        Ref<MapManager> map = ComponentOf<MapManager>(m);
        if (!map || map->aDRESS != r->aDRESS) continue;
        // Starts empty for each matching map, so an unknown event or an event without this picture
        // ends in a hidden image. If several maps match, the last one decides.
        std::string remembered;
        for (const EV::Event& e : map->Events)
            if (const std::string* picture = PictureOf(e, Number); picture && e.EVENTID == eventid)
                remembered = *picture;
        img->sprite = remembered.empty() ? nullptr : Sprite::Load(remembered);
        img->gameObject()->SetActive(!remembered.empty());
    }
}

// The current slot's frame blinks; the others hold steady.
void SaveSlotManager::SetFrames() {
    for (const Ref<GameObject>& s : SLOTs)
        if (Ref<SlotManager> slot = ComponentOf<SlotManager>(s)) slot->SetFrame(slot->SLOT == CURRENT_SLOT);
}

// The entry is redrawn only after a successful write, so a failed save changes neither the summary
// nor the current slot.
bool SaveSlotManager::SaveConfirm(int SLOT) {
    Link();
    if (!GameManager->Save(SLOT)) {
        Debug::LogError("SaveSlotManager: slot " + std::to_string(SLOT) + " was not saved");
        return false;
    }
    ShowSaved(SLOT);
    return true;
}

void SaveSlotManager::SaveConfirmInBackground(int SLOT, std::function<void(bool)> then) {
    Link();
    Ref<SaveSlotManager> self = GetComponent<SaveSlotManager>();
    // The write may finish after the screen is gone, so the callback holds its own reference and
    // tests it. `then` is called on success and on failure, even without the screen, and may
    // itself be empty.
    GameManager->SaveInBackground(SLOT, [self, SLOT, then = std::move(then)](bool ok) {
        if (!ok) Debug::LogError("SaveSlotManager: slot " + std::to_string(SLOT) + " was not saved");
        if (ok && self) self->ShowSaved(SLOT);
        if (then) then(ok);
    });
}

void SaveSlotManager::ShowSaved(int SLOT) {
    Ref<SlotManager> slot = Slot(SLOT);
    // The number is kept even when the slot has no entry. Saving to slot 9, for example, fills no
    // summary, and SetFrames then finds no entry to mark as current.
    CURRENT_SLOT = SLOT;
    if (slot) {
        // From now on LoadConfirm reads this slot's file instead of starting a new game in it.
        slot->EMPTY = false;
        Say(slot->UiEMPTY, "");
        for (Transform* card : slot->UiCHARAPANEL->transform()->children()) Destroy(card->gameObject());
        FillSummary(*slot);
    }
    SetFrames();
}

// `empty` asks the load for a new game instead of the slot's file. True means that entering play
// has been started, not that it is finished.
bool SaveSlotManager::EnterPlay(int slot, bool empty) {
    if (!GameManager->Load(slot, empty)) {
        // A broken slot leaves the title as it was: the template in the record (Load put it back), the
        // buttons back, and the player told.
        Debug::Log("セーブデータ読み込みエラー");
        // The back stack is emptied and given this screen as its one entry again, matching what
        // the player sees after the failure.
        if (Ref<BackManager> stack = Stack(GameManager)) {
            stack->SetClear();
            stack->SetClose(ECLOSE::SAVEDATA);
        }
        TouchLockSwitch(true);
        if (Ref<CanvasGroup> g = GetComponent<CanvasGroup>()) g->alpha = 1;
        GameManager->UiCONFIRM->SetActive(true);
        ConfirmManager::Context c;
        c.msg = GameManager->ConvT_WORD("セーブデータ読み込みエラー");
        GameManager->UiCONFIRM->GetComponent<ConfirmManager>()->Open(ECONFIRM::ALERT_CLOSE, c);
        return false;
    }
    // The coroutine is started on the shell, not on this screen, so entering play isn't tied to
    // the screen's own object.
    GameManager->StartCoroutine(GameManager->WaitMain());
    return true;
}

bool SaveSlotManager::LoadConfirm(int SLOT) {
    Link();
    CURRENT_SLOT = SLOT;
    Debug::Log("ロードスロット:" + std::to_string(SLOT));
    Ref<SlotManager> slot = Slot(SLOT);
    // A number without an entry counts as empty and so leads to a new game.
    return EnterPlay(SLOT, slot ? slot->EMPTY : true);
}

// Always reads the recovery slot; SLOT only becomes the current slot. Called with 2, it loads slot
// 7 and leaves CURRENT_SLOT at 2.
bool SaveSlotManager::LoadConfirmRecovery(int SLOT) {
    Link();
    CURRENT_SLOT = SLOT;
    Debug::Log("ロードスロット:" + std::to_string(SLOT));
    return EnterPlay(kRecoverySlot, false);
}

// Always reads the continue slot. SLOT is only logged, and CURRENT_SLOT keeps its value.
bool SaveSlotManager::LoadConfirmContinue(int SLOT) {
    Link();
    Debug::Log("ロードスロット:" + std::to_string(SLOT));
    return EnterPlay(kContinueSlot, false);
}

// Resets what the entry shows and its EMPTY mark; the stored file is not touched here.
void SaveSlotManager::Clear(int SLOT) {
    Link();
    Ref<SlotManager> slot = Slot(SLOT);
    if (!slot) return;
    for (Transform* card : slot->UiCHARAPANEL->transform()->children()) Destroy(card->gameObject());
    for (const Ref<Text>* t : {&slot->UiPLAYCOUNT, &slot->UiDATE, &slot->UiTIME, &slot->UiSOUL, &slot->UiCHARA,
                               &slot->UiPLAYTIME, &slot->UiRF, &slot->UiSF, &slot->UiYEN})
        Say(*t, "");
    Say(slot->UiEMPTY, GameManager->ConvT_WORD("NEW GAME"));
    for (const Ref<GameObject>* g :
         {&slot->UiSFICON, &slot->UiRFICON, &slot->UiYENICON, &slot->UiEVENT_IMAGEA, &slot->UiEVENT_IMAGEB,
          &slot->UiEVENT_IMAGEC, &slot->UiEVENT_IMAGED, &slot->UiCLEARMARK})
        SetShown(*g, false);
    if (slot->UiEVENT_NAME) slot->UiEVENT_NAME->gameObject()->SetActive(false);
    // Makes the next LoadConfirm of this slot start a new game.
    slot->EMPTY = true;
}

// Covers the slot entries only; the continue, delete, close and language buttons are not affected.
void SaveSlotManager::TouchLockSwitch(bool flg) {
    for (const Ref<GameObject>& s : SLOTs)
        if (Ref<Button> b = ComponentOf<Button>(s)) b->interactable = flg;
}

// Switches delete mode on and off. Turning it on deletes nothing: it sets DELETE_FLG, which also
// makes TouchContinue refuse, and changes the texts to ask for a slot.
void SaveSlotManager::TouchDelete() {
    Link();
    if (!DELETE_FLG) {
        GameManager->PlaySE(ESE::SELECT, 1, true);
        DELETE_FLG = true;
        Say(UiDELETE_TEXT, GameManager->ConvT_WORD("CANCEL"));
        Say(UiDELETE_ALERT, GameManager->ConvT_WORD("さくじょするスロットをせんたくしてください"));
        SetShown(UiEndingMessage, false);
        if (UiSAVE_TEXT) UiSAVE_TEXT->color = Palette::COLROR_ALERT;
    } else {
        GameManager->CANCEL_SE();
        Say(UiDELETE_TEXT, GameManager->ConvT_WORD("DELETE"));
        DELETE_FLG = false;
        // The ending message gives way to the delete prompt and comes back only if the screen was
        // opened with it.
        SetShown(UiEndingMessage, ENDING_FLG);
        Say(UiDELETE_ALERT, "");
        if (UiSAVE_TEXT) UiSAVE_TEXT->color = Palette::COLROR_Y;
    }
}

// Also leaves delete mode, so the next opening doesn't start with a slot touch meaning deletion.
void SaveSlotManager::TouchClose() {
    Link();
    if (Ref<BackManager> stack = Stack(GameManager)) stack->TouchClose(ECLOSE::SAVEDATA);
    if (MainManager) MainManager->SAVE_FLG = false;
    GameManager->CANCEL_SE();
    DELETE_FLG = false;
    Say(UiDELETE_TEXT, GameManager->ConvT_WORD("DELETE"));
    Say(UiDELETE_ALERT, "");
    if (!GameManager->TITLE_FLG) {
        if (MainManager) SetShown(MainManager->UiMISSION_BUTTON, true);
    } else {
        // After an ending, closing goes through GoToTitle. The early return skips the tap prompt,
        // which is only for a plain close on the title.
        if (ENDING_FLG) {
            ENDING_FLG = false;
            GameManager->GoToTitle(true);
            gameObject()->SetActive(false);
            return;
        }
        Say(GameManager->TitleCanvasButton, GameManager->ConvT_WORD("<TAP TO START>"));
    }
    // Reached with the flag still set only when TITLE_FLG is false, since the title branch has
    // already returned in that case.
    if (ENDING_FLG) {
        ENDING_FLG = false;
        GameManager->GoToTitle(true);
    }
    gameObject()->SetActive(false);
}

void SaveSlotManager::TouchContinue() {
    Link();
    if (DELETE_FLG) {
        GameManager->PlaySE(ESE::ALERT, 1, true);
        return;
    }
    GameManager->PlaySE(ESE::SELECT, 1, true);
    // Nothing is loaded yet: the dialog is given the continue slot's number and asks the player
    // first.
    GameManager->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.SLOT = kContinueSlot;
    GameManager->UiCONFIRM->GetComponent<ConfirmManager>()->Open(ECONFIRM::CONTINUE, c);
}

// Brings one entry in. `wait` is both the length of the fade and slide and the delay before the
// entry can be touched. The object is taken by value because the coroutine outlives the call that
// started it.
Routine SaveSlotManager::ShowSlot(Ref<GameObject> s, float wait, bool continueflg) {
    co_await NextFrame();
    // The entry may be destroyed while the coroutine is suspended, so it is tested again after
    // each wait.
    if (!s) co_return;
    if (Ref<CanvasGroup> g = ComponentOf<CanvasGroup>(s))
        Tween::To<float>(
            Ref<Object>(g), [g] { return g ? g->alpha : 1.0f; },
            [g](const float& a) {
                if (g) g->alpha = a;
            },
            1.0f, wait);
    if (!continueflg) SetFrames();
    Tween::LocalMoveX(Ref<Transform>(s->transform()), continueflg ? 241.0f : 0.0f, wait).SetEase(Ease::OutCirc);
    co_await Wait(wait);
    if (!s) co_return;
    if (!continueflg)
        if (Ref<SlotManager> slot = ComponentOf<SlotManager>(s)) slot->MOVE_SE();
    // The button opens only once the slide's time has passed, so a moving entry can't be touched.
    if (Ref<Button> b = ComponentOf<Button>(s)) b->interactable = true;
}

// The entry turns transparent at once when the wait ends; only the move to 20 takes a quarter of a
// second. Its button is left as it is.
Routine SaveSlotManager::CloseSlot(Ref<GameObject> s, float wait) {
    co_await Wait(wait);
    if (!s) co_return;
    if (Ref<CanvasGroup> g = ComponentOf<CanvasGroup>(s)) g->alpha = 0;
    Tween::LocalMoveX(Ref<Transform>(s->transform()), 20, 0.25f);
}

// ---------------------------------------------------------------- layout

namespace {
// A label doesn't take touches, so one lying on a plate or a slot entry doesn't block the button
// beneath it.
Ref<Text> Words(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, int font,
                TextAnchor align = TextAnchor::MiddleLeft) {
    auto b = parent.Child<RectTransform>(std::move(name)).At(at);
    UiKit::SetSize(b, size);
    auto t = b.Add<Text>();
    t->fontSize = font;
    t->alignment = align;
    t->color = Palette::COLROR_Y;
    t->raycastTarget = false;
    return t;
}

// Icons start inactive and are switched on by the summary. `name` is copied into the child, not
// moved, because the placeholder's name needs it afterwards.
Ref<GameObject> Icon(ObjectBuilder& parent, std::string name, Vector3 at) {
    auto b = parent.Child<RectTransform>(name).At(at).Active(false);
    UiKit::SetSize(b, {40, 40});
    auto image = b.Add<Image>();
    image->sprite = Sprite::Placeholder("SaveSlot/" + name, {40, 40});
    image->raycastTarget = false;
    return b.object();
}

// The parts added here are what the screen looks up later: the CanvasGroup to fade, the Button to
// lock and the SlotManager to find the entry's widgets.
Ref<GameObject> Entry(ObjectBuilder& screen, int number, float y) {
    auto b = screen.Child<RectTransform>("SLOT" + std::to_string(number)).At({0, y, 0});
    UiKit::SetSize(b, {1000, 330});
    b.Add<Image>()->color = Palette::COLROR_DBA;
    b.Add<CanvasGroup>();
    b.Add<AudioSource>();
    auto slot = b.Add<SlotManager>();
    slot->SLOT = number;
    slot->moveSE = AudioClip::Load("SE/SlotMove", false);
    Ref<SlotManager> self = slot;
    b.Add<Button>()->onClick.AddListener([self] {
        if (self) self->Touch();
    });
    auto frame = b.Child<RectTransform>("UiSELECTED").At({0, 0, 0});
    UiKit::SetSize(frame, {1000, 6});
    // Positions count from the plate's centre. The plate is 330 high, so a 6-high strip at -162
    // covers -165 to -159, right along the bottom edge.
    frame.object()->transform()->localPosition = {0, -162, 0};
    slot->UiSELECTED = frame.Add<Image>();
    slot->UiSELECTED->raycastTarget = false;
    slot->UiSELECTED->color = Palette::COLROR_ALERT;
    Ref<Blinker> blink = frame.Add<Blinker>();
    blink->speed = 1.5f;
    // No slot is current when the screen is built, so the frame starts steady.
    blink->SetEnabled(false);
    auto burst = b.Child("TOUCHFX");
    slot->TOUCHFX = burst.Add<ParticleSystem>();
    // The burst neither loops nor starts by itself, so it has to be played on request. At 120 a
    // second for 0.2 seconds it gives about 24 particles, the last of them gone after some 0.6
    // seconds.
    slot->TOUCHFX->main.loop = false;
    slot->TOUCHFX->main.playOnAwake = false;
    slot->TOUCHFX->main.duration = 0.2f;
    slot->TOUCHFX->main.startColor = Palette::COLROR_Y;
    slot->TOUCHFX->main.startLifetime = 0.4f;
    slot->TOUCHFX->main.startSpeed = 160;
    slot->TOUCHFX->main.startSize = 10;
    slot->TOUCHFX->emission.rateOverTime = 120;
    slot->TOUCHFX->shape.radius = 120;
    slot->UiSLOT = Words(b, "UiSLOT", {-330, 130, 0}, {300, 50}, 34);
    slot->UiSLOT->resizeTextForBestFit = true;  // "SPEICHERSTAND 1" and its kin
    slot->UiSLOT->resizeTextMinSize = 29;
    slot->UiSLOT->resizeTextMaxSize = 34;
    slot->UiPLAYCOUNT = Words(b, "UiPLAYCOUNT", {-30, 130, 0}, {240, 50}, 30);
    slot->UiCLEARMARK = Icon(b, "UiCLEARMARK", {440, 130, 0});
    slot->UiEMPTY = Words(b, "UiEMPTY", {0, 0, 0}, {900, 80}, 52, TextAnchor::MiddleCenter);
    slot->UiDATE = Words(b, "UiDATE", {-330, 88, 0}, {300, 40}, 30);
    slot->UiTIME = Words(b, "UiTIME", {-90, 88, 0}, {160, 40}, 30);
    slot->UiSOUL = Words(b, "UiSOUL", {250, 88, 0}, {400, 40}, 30);
    slot->UiEVENT_NAME = Words(b, "UiEVENT_NAME", {-180, 46, 0}, {600, 40}, 30);
    slot->UiEVENT_IMAGEA = Icon(b, "UiEVENT_IMAGEA", {300, 46, 0});
    slot->UiEVENT_IMAGEB = Icon(b, "UiEVENT_IMAGEB", {350, 46, 0});
    slot->UiEVENT_IMAGEC = Icon(b, "UiEVENT_IMAGEC", {400, 46, 0});
    slot->UiEVENT_IMAGED = Icon(b, "UiEVENT_IMAGED", {450, 46, 0});
    // The party's cards, a row each: three fit between the event's row and the figures'.
    auto faces = b.Child<RectTransform>("UiCHARAPANEL").At({0, 4, 0});
    UiKit::SetSize(faces, {960, 3 * kFaceCardHeight});
    slot->UiCHARAPANEL = faces.object();
    slot->UiSFICON = Icon(b, "UiSFICON", {-460, -124, 0});
    slot->UiSF = Words(b, "UiSF", {-330, -124, 0}, {200, 40}, 30);
    slot->UiRFICON = Icon(b, "UiRFICON", {-200, -124, 0});
    slot->UiRF = Words(b, "UiRF", {-90, -124, 0}, {160, 40}, 30);
    slot->UiYENICON = Icon(b, "UiYENICON", {20, -124, 0});
    // Each figure starts a little past its icon, and the play time ends short of the plate's edge.
    slot->UiYEN = Words(b, "UiYEN", {162, -124, 0}, {220, 40}, 30);
    slot->UiPLAYTIME = Words(b, "UiPLAYTIME", {375, -120, 0}, {220, 76}, 30, TextAnchor::MiddleRight);
    slot->UiCHARA = Words(b, "UiCHARA", {0, -40, 0}, {10, 10}, 10);
    return b.object();
}

// `label` is an optional way out for the caption, for callers that set or change its text.
Ref<Button> Plate(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, Ref<Text>* label = nullptr) {
    auto b = parent.Child<RectTransform>(name).At(at);
    UiKit::SetSize(b, size);
    b.Add<Image>()->color = Palette::COLROR_B;
    Ref<Text> t = Words(b, name + "_TEXT", {0, 0, 0}, size, 34, TextAnchor::MiddleCenter);
    if (label) *label = t;
    return b.Add<Button>();
}
}  // namespace

Ref<GameObject> MakeSaveSlotManager() {
    auto canvas = MakeScreenCanvas("Canvas_SAVESLOT", 40);
    auto root = ObjectBuilder::With<RectTransform>("UiSAVESLOT", canvas.transform());
    UiKit::Stretch(root);
    root.Add<Image>()->color = Palette::Night;
    root.Add<CanvasGroup>();
    Ref<SaveSlotManager> screen = root.Add<SaveSlotManager>();
    screen->UiSAVE_TEXT = Words(root, "UiSAVE_TEXT", {0, 820, 0}, {1000, 90}, 60, TextAnchor::MiddleCenter);
    // The header is the recovery point's hidden switch: touched often enough, a slot touch loads slot 7.
    screen->UiSAVE_TEXT->raycastTarget = true;
    screen->UiSAVE_TEXT->gameObject()->AddComponent<Button>()->onClick.AddListener([] {
        // The hub is looked up at each touch, so it needn't exist when the screen is built.
        if (Ref<ButtonManager> hub = ComponentOf<ButtonManager>(GameObject::Find("ButtonManager")))
            hub->SwichDebugMode();
    });
    screen->UiDELETE_ALERT = Words(root, "UiDELETE_ALERT", {0, 740, 0}, {1000, 50}, 30, TextAnchor::MiddleCenter);
    for (int n = 1; n <= SaveSlotManager::kSlots; ++n) {
        // Entries stand 360 apart, at 530, 170 and -190, which leaves a gap of 30 between plates
        // 330 high.
        Ref<GameObject> entry = Entry(root, n, 530 - 360 * static_cast<float>(n - 1));
        entry->GetComponent<SlotManager>()->UiSAVESLOT = root.object();
        // Slot() relies on this order: slot n must be at index n - 1.
        screen->SLOTs.push_back(entry);
    }
    Ref<SaveSlotManager> self = screen;
    Ref<Text> continueLabel;
    // The x of 241 is also where ShowSlot ends the continue entry's slide, so the two must change
    // together.
    Ref<Button> cont = Plate(root, "UiAUTOSAVE", {241, -560, 0}, {500, 100}, &continueLabel);
    continueLabel->text = "CONTINUE";
    cont->onClick.AddListener([self] {
        if (self) self->TouchContinue();
    });
    // Open and ShowSlot fade this entry through its own group; without one it would slide in
    // without fading.
    cont->gameObject()->AddComponent<CanvasGroup>();
    screen->UiAUTOSAVE = cont->gameObject();
    screen->UiAUTOSAVE->SetActive(false);
    // This caption is kept in the screen because TouchDelete switches it between "DELETE" and
    // "CANCEL".
    Ref<Button> del = Plate(root, "UiDELETE", {-300, -760, 0}, {300, 100}, &screen->UiDELETE_TEXT);
    screen->UiDELETE_TEXT->text = "DELETE";
    del->onClick.AddListener([self] {
        if (self) self->TouchDelete();
    });
    Ref<Text> closeLabel;
    Ref<Button> close = Plate(root, "UiSAVECLOSE", {300, -760, 0}, {300, 100}, &closeLabel);
    closeLabel->text = "CLOSE";
    close->onClick.AddListener([self] {
        if (self) self->TouchClose();
    });
    Ref<Text> languageLabel;
    Ref<Button> language = Plate(root, "UiLANGUAGE_BUTTON", {-300, -560, 0}, {300, 100}, &languageLabel);
    languageLabel->text = "LANGUAGE";
    language->onClick.AddListener([self] {
        // GameManager is filled by Link, not here, so the shell and its dialog are tested when the
        // button is touched.
        if (!self || !self->GameManager || !self->GameManager->UiCONFIRM) return;
        if (auto dialog = self->GameManager->UiCONFIRM->GetComponent<ConfirmManager>()) dialog->TouchLanguage();
    });
    screen->UiLANGUAGE_BUTTON = language->gameObject();
    auto ending = root.Child<RectTransform>("UiEndingMessage").At({0, -660, 0}).Active(false);
    UiKit::SetSize(ending, {1000, 60});
    screen->UiEndingMessage = ending.object();
    return root.object();
}
