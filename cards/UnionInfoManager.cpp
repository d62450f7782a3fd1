/*
 * Steps a tap-driven chooser through a list of card kinds and a closing "CANCEL" entry, and builds
 * the UI object that carries it. SetIDs stores the list; the button's listener calls Touch, which
 * hands over to Next. The fields `index` and `Cancel` together say where the chooser stands, and
 * Next moves both. GetID reads `index` alone, so a caller must look at `Cancel` as well to know
 * whether a candidate is really chosen.
 */
#include "cards/UnionInfoManager.h"

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {

void Play(const Ref<GameObject>& fx) {
    if (auto ps = ComponentOf<ParticleSystem>(fx)) ps->Play();
}
void StopFx(const Ref<GameObject>& fx) {
    if (auto ps = ComponentOf<ParticleSystem>(fx)) ps->Stop();
}

// Looked up by name on each call, so no reference to the battle is kept between taps.
Ref<BattleManager> Director() {
    Ref<GameObject> go = GameObject::Find(BattleManager::kObjectName);
    return ComponentOf<BattleManager>(go);
}

// A missing "ItemManager" object or SoulData record counts as normal mode, which makes Next skip
// its auto-action part.
bool NormalMode() {
    Ref<GameObject> items = GameObject::Find("ItemManager");
    auto record = ComponentOf<SoulData>(items);
    return !record || record->BATTLEMODE == EBATTLEMODE::NORMAL;
}

}  // namespace

// The member GameManager hides the class of the same name, hence the leading :: wherever the class
// is meant.
void UnionInfoManager::Awake() { GameManager = GameObject::Find(::GameManager::kObjectName); }

void UnionInfoManager::SetIDs(const std::vector<ESPID>& ids) {
    UESPIDs = ids;
    ShowCandidate();
    // The mark is built with alpha 0 and becomes visible here from two candidates on.
    if (UESPIDs.size() > 1 && Nexticon)
        if (auto image = Nexticon->GetComponent<Image>()) image->color.a = 1;
}

// An index outside the list, as with an empty list, gives END instead of reading past the end.
ESPID UnionInfoManager::GetID() const {
    return index >= 0 && index < static_cast<int>(UESPIDs.size()) ? UESPIDs[index] : ESPID::END;
}

void UnionInfoManager::Touch() {
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (gm) gm->VibeSelect();
    auto bm = Director();
    if (bm && bm->OpeningFLG_8) return;
    Next();
}

void UnionInfoManager::Next() {
    auto actor = ComponentOf<ActionManager>(C);
    auto status = ComponentOf<Status>(C);
    // Outside normal mode a step first cancels the auto action. The countdown is started again
    // only if the selection is complete: SELECTED has reached SELECT, or it covers the whole hand.
    // With SELECT 3 and two cards left, SELECTED 2 is enough.
    if (!NormalMode() && actor && status) {
        actor->CoAutoActionCancel(true);
        auto card = ComponentOf<BcUiManager>(status->BCUI);
        int handCards = 0;
        // Slots holding END are empty and don't count as cards in the hand.
        for (const auto& go : status->SPPREFABs)
            if (auto sp = ComponentOf<SPManager>(go); sp && sp->eSPID != ESPID::END) ++handCards;
        if (card && (card->SELECTED == card->SELECT || card->SELECTED == handCards))
            actor->CountDownAction(true, false);
    }
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (auto source = GetComponent<AudioSource>(); source && selectse)
        source->PlayOneShot(selectse, gm ? gm->GetVolume(1.0f) : 1.0f);
    Play(FXTouch);

    // Three candidates run through index 0, 1, 2, then "CANCEL" with index still 2, then 0 again.
    // A single candidate alternates with "CANCEL". An empty list changes nothing beyond the sound
    // and touch effect above.
    const int n = static_cast<int>(UESPIDs.size());
    if (n > 1) {
        if (Cancel) {
            Cancel = false;
            index = 0;
            SetAlpha(1);
            Play(FX);
            ShowCandidate();
        } else if (index + 1 < n) {
            ++index;
            SetAlpha(1);
            ShowCandidate();
        } else {
            ShowCancel();
        }
    } else if (n == 1) {
        if (Cancel) {
            Cancel = false;
            SetAlpha(1);
            Play(FX);
            ShowCandidate();
        } else {
            ShowCancel();
        }
    }
}

// Shows whatever `index` points at, so `index` must be set before the call. Without a game manager
// the enum's own name stands in for the translated one.
void UnionInfoManager::ShowCandidate() {
    if (!UiNAME) return;
    auto gm = ComponentOf<::GameManager>(GameManager);
    UiNAME->text = gm ? gm->ConvT_SBName(GetID()) : std::string(EnumName(GetID()));
}

// Leaves `index` alone, so GetID still returns the last candidate while "CANCEL" is shown. The
// effect stopped here is played again when Next leaves "CANCEL".
void UnionInfoManager::ShowCancel() {
    Cancel = true;
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (UiNAME) UiNAME->text = gm ? gm->ConvT_WORD("CANCEL") : std::string("CANCEL");
    StopFx(FX);
}

void UnionInfoManager::SetAlpha(float a) {
    if (auto group = GetComponent<CanvasGroup>()) group->alpha = a;
}

// ---- the template ----

Ref<GameObject> MakeUnionInfoManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UnionInfo", parent);
    UiKit::SetSize(root, {230, 56});
    root.Add<CanvasGroup>();
    root.Add<AudioSource>();
    root.Add<Image>()->color = Palette::COLROR_DBA;
    auto chooser = root.Add<UnionInfoManager>();
    auto button = root.Add<Button>();
    Ref<UnionInfoManager> self = chooser;
    // The listener holds its own Ref and tests it before each tap is passed on.
    button->onClick.AddListener([self] {
        if (self) self->Touch();
    });
    chooser->UiNAME = UiKit::AddLabel(root, "UiNAME", "", 24, {-8, 0, 0}, {200, 48});
    chooser->UiNAME->color = Palette::COLROR_Y;
    chooser->UiNAME->resizeTextForBestFit = true;  // long art names stay on the plate
    chooser->UiNAME->resizeTextMinSize = 14;
    chooser->UiNAME->resizeTextMaxSize = 24;
    // The label and the mark ignore raycasts so that they don't catch taps meant for the root's
    // button.
    chooser->UiNAME->raycastTarget = false;
    auto more = root.Child<RectTransform>("Nexticon").At({104, 0, 0});
    UiKit::SetSize(more, {14, 14});
    auto mark = more.Add<Image>();
    mark->color = Color(Palette::COLROR_Y.r, Palette::COLROR_Y.g, Palette::COLROR_Y.b, 0);
    mark->raycastTarget = false;
    chooser->Nexticon = more.object();
    // Each pair names a child object and the member that keeps it; the child gets the
    // ParticleSystem that Play and StopFx look for.
    for (auto [name, field] :
         {std::pair{"FX", &UnionInfoManager::FX}, std::pair{"FXkakera", &UnionInfoManager::FXkakera},
          std::pair{"FXTouch", &UnionInfoManager::FXTouch}}) {
        auto fx = root.Child(name);
        fx.Add<ParticleSystem>();
        (*chooser).*field = fx.object();
    }
    chooser->selectse = AudioClip::Load("SE/unionselect");
    return root.object();
}

void RegisterUnionInfoTemplate() {
    // The lambda lets the default argument apply, so the template is built without a parent.
    Templates::Register(UnionInfoManager::kTemplateName, [] { return MakeUnionInfoManager(); });
}
