/*
 * Runs a party member's deck widget: touching it when the pile is empty pays the reload price in
 * HP and asks the director for a new hand. TouchDeck checks the member, charges, sets RELOADFLG
 * and calls ReciveHand; Reload later plays the effect and has the director refill the pile. The
 * first touch opens a tutorial page instead, and TouchDeckTR resumes from there when it closes.
 * SEQ ties the widget to its member, and director and shell are looked up again on each use, since
 * either may be absent. The rest plays sounds, popups and effects, and MakeDeckManager assembles
 * the widget.
 */
#include "cards/DeckManager.h"

#include <algorithm>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CSBonus.h"
#include "battle/Status.h"
#include "cards/rules/CardPlacement.h"
#include "cards/rules/ReloadPrice.h"
#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

using LongLived::Shell;
using LongLived::Word;

void DeckManager::Awake() {
    battleManager = GameObject::Find(BattleManager::kObjectName);
    audioSource = GetComponent<AudioSource>();
    auto gm = Shell();
    if (!gm || !UiRELOADTEXT) return;
    // A mode without a price gives no percent, and the label then keeps the text it was built
    // with.
    if (auto percent = ReloadPricePercent(gm->GAMEMODE)) UiRELOADTEXT->text = Word(gm, "HP") + "\n" + *percent;
}

// Each early return leaves the battle untouched: the price is paid only after all the checks have
// passed.
void DeckManager::TouchDeck() {
    auto gm = Shell();
    auto bm = ComponentOf<BattleManager>(battleManager);
    if (!bm || SEQ < 0 || SEQ >= static_cast<int>(bm->BCHARs.size())) return;

    SoulData* record = gm ? gm->Record() : nullptr;
    // Without a save record the tutorial is skipped and the touch goes straight to the reload.
    if (record) {
        const auto& seen = record->TutorialDatas;
        const bool known =
            std::any_of(seen.begin(), seen.end(), [](const auto& t) { return t.TutorialID == ECONFIRM::TR_SB_9; });
        // This touch only opens the page. The reload comes through TouchDeckTR, which relies on
        // the page being in TutorialDatas by then; otherwise it would open again.
        if (!known) {
            bm->AddTutorial(ECONFIRM::TR_SB_9);
            gm->OK_SE();
            // The dialog hub calls TouchDeckTR on this widget when the page closes.
            if (gm->UiCONFIRM) {
                gm->UiCONFIRM->SetActive(true);
                if (auto confirm = gm->UiCONFIRM->GetComponent<ConfirmManager>()) {
                    ConfirmManager::Context page;
                    page.msg = Word(gm, "-リロード-");
                    page.seq = SEQ;
                    page.firstreload = true;
                    confirm->Open(ECONFIRM::TR_SB_9, page);
                }
            }
            return;
        }
    }

    Ref<GameObject> actor = bm->BCHARs[SEQ];
    auto status = ComponentOf<Status>(actor);
    if (!status || !status->charaData) return;
    CData& chara = *status->charaData;
    // A reload needs an empty pile, a living member and no reload under way. RELOADFLG is what
    // stops a second quick touch from charging twice.
    if (!status->TMPDECKs.empty() || status->RELOADFLG || chara.DEATH) return;

    StartCoroutine(DeckTouchWait());
    if (gm) gm->VibeSelect();
    auto am = actor->GetComponent<ActionManager>();
    if (am) am->StartCoroutine(am->SEPlayChangeSPReload());

    // Without the shell the mode is unknown, and the reload is priced as in the very easy mode.
    const EGAMEMODE mode = gm ? gm->GAMEMODE : EGAMEMODE::VERYEASY;
    // The same test decides the label in Awake, so HP is taken only in modes where a price was
    // shown. The popup and the member's card both follow the new HP.
    if (auto percent = ReloadPricePercent(mode)) {
        chara.HP = HpAfterReload(mode, chara.HP);
        if (am) {
            ActionManager::DamagePopup pop;
            pop.flg = true;
            pop.seq = chara.PARTYSEQ;
            pop.Dmg = Word(gm, "HP") + *percent;
            am->PopDamge(pop);
        }
        if (status->BCUI)
            if (auto card = status->BCUI->GetComponent<BcUiManager>()) card->HP = chara.HP;
    }

    bm->ShakeCamera(0.3f, 50, 30);
    if (status->BCUI)
        if (auto card = status->BCUI->GetComponent<BcUiManager>()) card->StopTOUCHRELOAD();
    // If the soul orb is missing, the effect starts from the zero position.
    const Vector3 from = bm->UTSUWASOUL ? bm->UTSUWASOUL->transform()->position() : Vector3{};
    bm->StartCoroutine(bm->ReloadSoulFX(from, actor->transform()->position()));

    // Set before the new hand is asked for, so the member already counts as reloading when
    // ReciveHand runs. Nothing in this class clears it.
    status->RELOADFLG = true;
    bm->SBRELOADCOUNT += 1;
    bm->ReciveHand(SEQ, false);
}

// The reload goes first and the page is hidden after it, whether or not the reload was allowed.
void DeckManager::TouchDeckTR() {
    TouchDeck();
    if (auto gm = Shell(); gm && gm->UiCONFIRM) gm->UiCONFIRM->SetActive(false);
}

// The visible half of a reload; the pile itself is refilled by the director for this SEQ. AddItem
// gives the same kind of feedback but leaves the pile alone.
void DeckManager::Reload() {
    SpawnOnWidget(DECK_RELOAD_effect);
    SEPlayReloadPanel();
    if (auto group = GetComponent<CanvasGroup>()) group->alpha = 1;
    if (auto bm = ComponentOf<BattleManager>(battleManager)) bm->DeckReload(SEQ);
}

void DeckManager::AddItem() {
    SpawnOnWidget(DECK_ADDITEM_effect);
    SEPlayReloadPanel();
    if (auto group = GetComponent<CanvasGroup>()) group->alpha = 1;
}

void DeckManager::PanelMessagePOPLAP(std::string msg, Color colour, float y) {
    StartCoroutine(PanelMessagePOP(std::move(msg), colour, y));
}

// The text is taken by value, so it outlives the caller across the wait. The one number y sets
// both delay and height: 0 shows at once at offset 30, while 20 waits 20 / 50 = 0.4 seconds and
// stands at 30 + 44 = 74.
Routine DeckManager::PanelMessagePOP(std::string message, Color colour, float y) {
    co_await Wait(y / 50);
    SEPlayDeckAdd();
    auto gm = Shell();
    const PopupStyle style = DeckPopupStyle(gm ? gm->LANG : ELANG::JAPANESE);
    auto bm = ComponentOf<BattleManager>(battleManager);
    auto popup = GameObject::Create("CSBonus");
    auto bonus = popup->AddComponent<CSBonus>();
    bonus->wait = 0.04f;
    bonus->PopupTextColor = colour;
    bonus->PopupString = message;
    // Copies popped one after another (each 20 further on) would stand over each other while the first still
    // shows: each later one stands a line higher.
    constexpr float kLine = 44;
    bonus->PopupPosition = PopupPosition(gameObject()->transform()->position(), message, 30 + kLine * y / 20);
    bonus->PopupTextWidth = style.width;
    if (bm) {
        // The status canvas and text are preferred, with the damage ones as a fallback. Without a
        // director neither is set.
        bonus->TargetCanvas = bm->CSBStatsuCanvas ? bm->CSBStatsuCanvas : bm->DamageCanvas;
        bonus->PopupTextObject = bm->CSBStatusText.empty() ? bm->DamageText : bm->CSBStatusText;
    }
    bonus->Popup(style.fontSize);
    co_await NextFrame();
}

void DeckManager::SetDriverICON(std::shared_ptr<Sprite> icon) {
    if (!UiDRIVERICON) return;
    // An empty icon hides the badge; otherwise the picture is swapped before the badge is shown,
    // so the old one doesn't flash up.
    if (!icon) {
        UiDRIVERICON->SetActive(false);
        return;
    }
    if (auto image = UiDRIVERICON->GetComponent<Image>()) image->sprite = std::move(icon);
    UiDRIVERICON->SetActive(true);
}

void DeckManager::PlayDrawPlus() { SpawnUnderDirector(DRAW_PLUS_effect); }
void DeckManager::PlayDrawMinus() { SpawnUnderDirector(DRAW_MINUS_effect); }

void DeckManager::SEPlayReloadPanel() { PlayClip(DECK_RELOAD_Clip); }
void DeckManager::SEPlayDeckAdd() { PlayClip(DECK_ADD_Clip); }
void DeckManager::SEPlayDrawPanel() { PlayClip(DECK_DRAW_Clip); }
void DeckManager::SEPlayNoSP() { PlayClip(SeNoSP); }

// Locks buttons and scene while the touch is handled. The reopening after 0.3 seconds is run by
// the director, so it doesn't depend on this widget staying active.
Routine DeckManager::DeckTouchWait() {
    if (auto bm = ComponentOf<BattleManager>(battleManager)) {
        bm->LocKButton(true);
        bm->SceneLock();
        bm->StartCoroutine(bm->SceneWaitOpen(0.3f, true, 9));
    }
    if (auto button = GetComponent<Button>()) button->SetEnabled(true);
    co_await NextFrame();
}

void DeckManager::PlayClip(const AudioClipPtr& clip) {
    auto gm = Shell();
    // A missing source or clip stays silent, and without the shell the clip plays at full volume.
    if (audioSource && clip) audioSource->PlayOneShot(clip, gm ? gm->GetVolume(1) : 1.0f);
}

// The effect hangs on the scene canvas at the widget's world position, so it neither moves nor
// fades with the widget. SpawnOnWidget does the opposite and keeps it as a child.
void DeckManager::SpawnUnderDirector(const Template& t) {
    auto bm = ComponentOf<BattleManager>(battleManager);
    if (!bm || !bm->SceneCanvas || t.empty()) return;
    auto fx = Instantiate(t, bm->SceneCanvas->transform());
    if (!fx) return;
    const Vector3 p = gameObject()->transform()->position();
    fx->transform()->SetPosition({p.x, p.y, -50});
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
    // Holds the latest effect only; an earlier one plays on without a reference here.
    ef = fx;
}

void DeckManager::SpawnOnWidget(const Template& t) {
    if (t.empty()) return;
    auto fx = Instantiate(t, gameObject()->transform());
    if (!fx) return;
    fx->transform()->localPosition = {0, 0, -100};
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
    ef = fx;
}

// Returns the finished widget, but SEQ is left to the caller. TouchDeck ignores touches while SEQ
// lies outside the party.
Ref<GameObject> MakeDeckManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UiDECK", parent);
    UiKit::SetSize(root, {320, 28});
    root.Add<CanvasGroup>();
    // Awake looks for the AudioSource on this same object, so it is added before the DeckManager.
    root.Add<AudioSource>();
    root.Add<Image>()->color = Palette::COLROR_DBA;
    auto deck = root.Add<DeckManager>();
    deck->DECK_RELOAD_effect = "DeckReloadFX";
    deck->DECK_ADDITEM_effect = "DeckAddItemFX";
    deck->DRAW_PLUS_effect = "DrawPlusFX";
    deck->DRAW_MINUS_effect = "DrawMinusFX";
    deck->DECK_DRAW_Clip = AudioClip::Load("SE/deckdraw");
    deck->DECK_RELOAD_Clip = AudioClip::Load("SE/deckreload");
    deck->DECK_ADD_Clip = AudioClip::Load("SE/deckadd");
    deck->SeNoSP = AudioClip::Load("SE/nosp");
    auto button = root.Add<Button>();
    // The listener keeps a Ref and tests it on each click, so a click after the component is gone
    // does nothing.
    Ref<DeckManager> self = deck;
    button->onClick.AddListener([self] {
        if (self) self->TouchDeck();
    });
    // Hidden until SetDriverICON gives it a picture. It takes no raycasts, so a touch on it still
    // reaches the deck button underneath.
    auto icon = root.Child<RectTransform>("UiDRIVERICON").At({-140, 0, 0}).Active(false);
    UiKit::SetSize(icon, {26, 26});
    icon.Add<Image>()->raycastTarget = false;
    deck->UiDRIVERICON = icon.object();
    // The dash is what the player sees in a mode without a reload price, as Awake only overwrites
    // it when there is one.
    deck->UiRELOADTEXT = UiKit::AddLabel(root, "UiRELOADTEXT", "HP\n-", 12, {125, 0, 0}, {60, 28});
    deck->UiRELOADTEXT->color = Palette::COLROR_Y;
    deck->UiRELOADTEXT->lineSpacing = 0.9f;
    return root.object();
}
