/*
 * Runs the lose panel from its fade-in to the question that follows the tap. Awake hides the texts
 * and blocks taps, Open sets the headline and starts WaitCloseReady, and that routine makes the
 * plate tappable at its end. TouchClose then settles a soul-limit loss with the BattleManager and
 * opens the dialog held by the GameManager. The panel is built from a template, which has to be
 * registered before MakeLoseManager asks for it by name.
 */
#include "battle/LoseManager.h"

#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

void LoseManager::Awake() {
    audioSource = GetComponent<AudioSource>();
    MainManager = GameObject::Find("MainManager");
    BattleManager = GameObject::Find(::BattleManager::kObjectName);
    GameManager = GameObject::Find("GameManager");
    // The plate takes no taps until WaitCloseReady turns this on, so a tap left over from the
    // battle cannot close the panel.
    if (UiABICLOSEPANEL) UiABICLOSEPANEL->raycastTarget = false;
    if (auto g = UiGAMEOVER ? ComponentOf<CanvasGroup>(UiGAMEOVER->gameObject()) : Ref<CanvasGroup>()) g->alpha = 0;
    if (auto g = ComponentOf<CanvasGroup>(UiTOUCHCLOSE)) g->alpha = 0;
}

void LoseManager::Open(bool soflg) {
    if (UiGAMEOVER) UiGAMEOVER->text = soflg ? "SOUL OVER" : "GAME OVER";
    StartCoroutine(WaitCloseReady(2));
}

// With a wait of 2, the hint starts to fade in at 2 s and taps count from 2.5 s, while the
// headline's 3 s fade is still finishing.
Routine LoseManager::WaitCloseReady(float wait) {
    if (UiGAMEOVER) LongLived::FadeGroupOf(UiGAMEOVER->gameObject(), 1, 3);
    co_await Wait(wait);
    LongLived::FadeGroupOf(UiTOUCHCLOSE, 1, 0.5f);
    co_await Wait(0.5f);
    if (UiABICLOSEPANEL) UiABICLOSEPANEL->raycastTarget = true;
}

// Only a soul-limit loss ends the battle here; for a plain loss this method just opens the
// GAMEOVER question.
void LoseManager::TouchClose() {
    StartCoroutine(SEPlayClose());
    auto gm = ComponentOf<::GameManager>(GameManager);
    auto bm = ComponentOf<::BattleManager>(BattleManager);
    ECONFIRM kind = ECONFIRM::GAMEOVER;
    if (bm && bm->SOULOVERFLG) {
        // The bookkeeping of a soul-limit loss runs now; the battle stays on screen under the question.
        bm->TerminateBattle(true, true);
        kind = ECONFIRM::SOULOVER;
    }
    // Without a GameManager or its dialog no question appears, though the bookkeeping above has
    // already run.
    if (!gm || !gm->UiCONFIRM) return;
    // Activated before Open is called on it.
    gm->UiCONFIRM->SetActive(true);
    if (auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) dialog->Open(kind);
}

Routine LoseManager::SEPlayClose() {
    auto gm = ComponentOf<::GameManager>(GameManager);
    // Falls back to full volume when the GameManager is not found.
    if (audioSource && CloseSE) audioSource->PlayOneShot(CloseSE, gm ? gm->GetVolume(1) : 1);
    co_await NextFrame();
}

namespace {
Ref<GameObject> BuildLosePanel() {
    auto root = ObjectBuilder::With<RectTransform>(LoseManager::kTemplateName);
    UiKit::Stretch(root);
    root.Add<CanvasGroup>();
    auto canvas = root.Add<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = 34;  // over the battle, under the wipe (35), the slot screen (40) and the dialog (85)
    root.Add<AudioSource>();
    Ref<Image> plate = root.Add<Image>();
    plate->color = Color(0, 0, 0, 0.8f);
    auto lose = root.Add<LoseManager>();
    lose->CloseSE = AudioClip::Load("SE_CANCEL");
    // One image is both the dark background and the tap area, so its raycastTarget decides whether
    // the button below gets taps.
    lose->UiABICLOSEPANEL = plate;
    Ref<Button> tap = root.Add<Button>();
    Ref<LoseManager> self = lose;
    // The listener holds a reference and tests it, in case the component is gone when the tap
    // arrives.
    tap->onClick.AddListener([self] {
        if (self) self->TouchClose();
    });
    lose->UiGAMEOVER = UiKit::AddLabel(root, "UiGAMEOVER", "GAME OVER", 110, {0, 120, 0}, {1000, 180});
    lose->UiGAMEOVER->color = Palette::COLROR_ALERT;
    // Awake and WaitCloseReady look up this group to hide and fade the headline; without it the
    // headline would show at once.
    lose->UiGAMEOVER->gameObject()->AddComponent<CanvasGroup>();
    Ref<Text> hint = UiKit::AddLabel(root, "UiTOUCHCLOSE", "TAP TO CLOSE", 40, {0, -120, 0}, {800, 80});
    hint->color = Color::white();
    // Neither label catches touches, so a tap on the words reaches the plate.
    hint->raycastTarget = false;
    lose->UiGAMEOVER->raycastTarget = false;
    hint->gameObject()->AddComponent<CanvasGroup>();
    lose->UiTOUCHCLOSE = hint->gameObject();
    return root.object();
}
}  // namespace

void RegisterLosePanelTemplate() { Templates::Register(LoseManager::kTemplateName, BuildLosePanel); }

Ref<GameObject> MakeLoseManager(Transform* parent) { return Instantiate(Template(LoseManager::kTemplateName), parent); }
