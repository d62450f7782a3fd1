/*
 * Shows the wave banner and the result panel over a battle, and builds the objects both use.
 * MakeEncounterManager lays out the tree with its moving parts off to the side and stores them in
 * the manager's fields. ShowEncounter slides the banners in and leaves a coroutine to take them
 * out. ShowResult fills the result panel and puts it on screen, WaitInteractable later shows the
 * director's result button, and a tap on that button reaches TouchResult, which ends the battle.
 */
#include "battle/EncounterManager.h"

#include <algorithm>
#include <string>

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "items/ItemButtonUseManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "menu/SsrResultManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {
void Place(const Ref<GameObject>& g, Vector3 at) {
    if (g) g->transform()->localPosition = at;
}

void MoveTo(const Ref<GameObject>& g, Vector3 to, float duration, Ease ease) {
    if (!g) return;
    Tween::LocalMove(Ref<Transform>(g->transform()), to, duration).SetEase(ease);
}

void Play(const Ref<GameObject>& fx) {
    if (Ref<ParticleSystem> ps = ComponentOf<ParticleSystem>(fx)) ps->Play();
}

void DestroyChildren(const Ref<GameObject>& holder) {
    if (!holder) return;
    for (Transform* child : holder->transform()->children()) Destroy(child->gameObject());
}

// The drop kinds shown with a use-item entry; the rest are gear.
bool IsUseKind(ITEM::EITEMTYPE type) {
    using T = ITEM::EITEMTYPE;
    return type == T::USE || type == T::USE_BATTLE || type == T::OTHER || type == T::UNION || type == T::ENHANCE;
}

// Same height as the shown position, so only x differs between the panel's two places.
const Vector3 kResultAway{1600, EncounterLayout::kResultShownY, 0};
constexpr float kResultPanelHeight = 970;  // room under the drops for the TAP that closes it
const Vector3 kResultBGAway{-2027, -907.8f, 0};
}  // namespace

void EncounterManager::Awake() {
    // The member BattleManager hides the class of the same name. Before a :: only types and
    // namespaces are looked up, so kObjectName still resolves here; as a template argument the
    // class has to be written ::BattleManager. The same holds for MainManager. A reference that is
    // already set is kept.
    if (!BattleManager) BattleManager = GameObject::Find(BattleManager::kObjectName);
    if (!MainManager) MainManager = GameObject::Find("MainManager");
}

// w is the number of the wave that begins and wall the total; they are shown as given.
void EncounterManager::ShowEncounter(int w, int wall) {
    // The fade-out leaves the panels on the far side, the wave panel at x 1200 and the other two
    // at -1000, so each has to go back to its starting side before it can slide in again.
    Place(WavePanel, {-1200, 0, 0});
    Place(AdventPanel, {1200, 63, 0});
    Place(BossAddventPanel, {1200, -50, 0});
    if (Ref<Button> b = ComponentOf<Button>(ResultPanel)) b->interactable = false;
    if (Wave) Wave->text = std::to_string(w);
    if (WaveAll) WaveAll->text = std::to_string(wall);
    // Shared by both branches and run at once, so the captured this does not outlive the call.
    auto slideIn = [this] {
        MoveTo(WavePanel, {0, 0, 0}, 0.3f, Ease::InQuad);
        LongLived::FadeGroupOf(WavePanel, 1, 0.2f);
        LongLived::FadeGroupOf(AdventPanel, 1, 0.3f);
        MoveTo(AdventPanel, {-200, 63, 0}, 0.3f, Ease::InQuad);
    };
    // With three waves, 1 and 2 take this branch and 3 the other. A battle with a single wave (1
    // of 1) goes straight to the last-wave banner.
    if (w < wall) {
        Play(EncounterEFFECT);
        slideIn();
        StartCoroutine(FadeEncounter());
    } else {
        Play(EncounterEFFECTLASTWAVE);
        slideIn();
        LongLived::FadeGroupOf(BossAddventPanel, 1, 0.3f);
        MoveTo(BossAddventPanel, {-24, -50, 0}, 0.4f, Ease::InQuad);
        StartCoroutine(FadeEncounterLastWave());
    }
}

Routine EncounterManager::FadeEncounter() {
    // Counted from the start of the slide-in, which takes 0.3 s, so the banner rests for about a
    // second.
    co_await Wait(1.3f);
    PlayFadeSE();
    LongLived::FadeGroupOf(WavePanel, 0, 0.3f);
    // The move takes 0.08 s of a 0.3 s fade, so the panel shoots out while it is still fading.
    MoveTo(WavePanel, {1200, 0, 0}, 0.08f, Ease::OutQuad);
    LongLived::FadeGroupOf(AdventPanel, 0, 0.4f);
    MoveTo(AdventPanel, {-1000, 63, 0}, 0.15f, Ease::InQuad);
}

Routine EncounterManager::FadeEncounterLastWave() {
    co_await Wait(1.3f);
    PlayFadeSE();
    LongLived::FadeGroupOf(WavePanel, 0, 0.3f);
    MoveTo(WavePanel, {1200, 0, 0}, 0.08f, Ease::OutQuad);
    LongLived::FadeGroupOf(AdventPanel, 0, 0.4f);
    MoveTo(AdventPanel, {-1000, 63, 0}, 0.15f, Ease::InQuad);
    LongLived::FadeGroupOf(BossAddventPanel, 0, 0.4f);
    MoveTo(BossAddventPanel, {-1000, -50, 0}, 0.2f, Ease::InQuad);
}

void EncounterManager::PlayFadeSE() {
    // Fetched again at each play, so nothing has to set audioSource beforehand. Without a shell
    // the sound plays at full volume.
    audioSource = GetComponent<AudioSource>();
    Ref<GameManager> gm = LongLived::Shell();
    if (audioSource && FadeSE) audioSource->PlayOneShot(FadeSE, gm ? gm->GetVolume(1) : 1.0f);
}

// overindex holds positions in items, not item ids: {2} marks the third drop. Everything left from
// an earlier result is removed first, so the method can be called for one battle after another.
void EncounterManager::ShowResult(int yen, int exp, int sf, std::vector<ITEM::DROPITEM> items,
                                  std::vector<int> overindex) {
    if (ResultPanel) ResultPanel->transform()->localRotation = Quaternion::identity();
    for (const auto& item : ITEMs)
        if (item) Destroy(item);
    DestroyChildren(UiSOULDRIVER);
    Debug::Log("showresultexp:" + std::to_string(exp));

    Ref<::BattleManager> director = ComponentOf<::BattleManager>(BattleManager);
    // Both are needed for the rows: the director supplies the actors and the rate, UiSOULDRIVER
    // the place to put them. Without either, the rest of the result is still shown.
    if (director && UiSOULDRIVER) {
        for (const auto& actor : director->BCHARs) {
            Ref<Status> s = ComponentOf<Status>(actor);
            // An actor without a record, or whose ACCE_2 has UID 0, gets no row.
            if (!s || !s->charaData || s->charaData->ACCE_2.UID == 0) continue;
            Ref<GameObject> row = Instantiate(UiSYNCRATRESULTPrefab, UiSOULDRIVER->transform());
            if (Ref<SsrResultManager> m = ComponentOf<SsrResultManager>(row))
                m->SetData(s, director->TotalTmpSyncRate, exp);
        }
    }

    // The old buttons were destroyed above; the list must be emptied before the new ones are
    // added, or the next result would go through dead entries.
    ITEMs.clear();
    if (DROP_YEN_Data) DROP_YEN_Data->text = std::to_string(yen);
    if (DROP_SF_Data) DROP_SF_Data->text = std::to_string(sf);

    for (size_t i = 0; i < items.size(); ++i) {
        const ITEM::DROPITEM& drop = items[i];
        bool over = std::ranges::find(overindex, static_cast<int>(i)) != overindex.end();
        Ref<GameObject> button;
        Ref<Image> lamp;
        // The null test has to come first, as the kind is read through dropitem.
        if (drop.dropitem && IsUseKind(drop.dropitem->item.TYPE)) {
            button = Instantiate(ItemUseButtonprefab);
            if (auto m = ComponentOf<ItemButtonUseManager>(button)) {
                m->SetData(drop.dropitem, over, true);
                lamp = m->UiLAMP;
            }
        } else {
            button = Instantiate(ItemEquipButtonprefab);
            if (auto m = ComponentOf<ItemButtonManager>(button)) {
                m->SetData(drop.dropitem, CSO::ESORTKEY::GRADE, false, over, false);
                lamp = m->UiLAMP;
            }
        }
        if (!button) continue;
        // The lamp comes from whichever manager filled the button; it stays empty if the template
        // carries none.
        if (lamp) lamp->color.a = 0.6f;
        if (DROP_Items_Panel) button->transform()->SetParent(DROP_Items_Panel->transform(), false);
        ITEMs.push_back(button);
        // The drops are for viewing only here, so their buttons are switched off; the alpha is
        // then set to 1 to show them at full strength.
        if (Ref<Button> b = button->GetComponent<Button>()) b->SetEnabled(false);
        LongLived::SetGroupAlpha(button, 1);
        // Overwritten on each pass, so it ends up as the last drop's button and keeps its earlier
        // value when there are no drops.
        DROP_Item_Button = button;
    }

    // With no drops the title and the list turn transparent but keep their places, so the rest of
    // the panel does not shift.
    const float itemsAlpha = items.empty() ? 0.0f : 1.0f;
    LongLived::SetGroupAlpha(DROP_Items_Title_Panel, itemsAlpha);
    LongLived::SetGroupAlpha(DROP_Items_Panel, itemsAlpha);
    if (DROP_Item) DROP_Item->text = items.empty() ? "" : "DROP ITEM";

    // Put in place without a tween. The panel cannot be closed by a tap until WaitInteractable has
    // shown the button.
    Place(ResultPanel, {0, EncounterLayout::kResultShownY, 0});
    Place(ResultBG, {0, 0, 0});
}

Routine EncounterManager::WaitInteractable(float wait) {
    co_await Wait(wait);
    // Looked up after the wait, not before: if the director is gone by then, nothing happens.
    if (Ref<::BattleManager> director = LongLived::Director())
        if (director->ResulButton) director->ResulButton->SetActive(true);
}

void EncounterManager::TouchResult() {
    Debug::Log("リザルト画面終了");
    Ref<GameManager> gm = LongLived::Shell();
    if (gm) gm->VibeSelect();
    DestroyChildren(UiSOULDRIVER);
    Ref<::BattleManager> director = ComponentOf<::BattleManager>(BattleManager);
    // Hidden before the battle is ended, so a second tap cannot run this method again.
    if (director && director->ResulButton) director->ResulButton->SetActive(false);

    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    // Only in a cut scene is the panel put away here; otherwise it is left where it is.
    // TerminateBattle is called in both cases.
    if (menu && menu->CutSceneFLG) {
        Place(ResultPanel, kResultAway);
        Place(ResultBG, kResultBGAway);
        if (Ref<Button> b = ComponentOf<Button>(ResultPanel)) b->interactable = false;
        if (director) {
            // Done before TerminateBattle below, which therefore runs with WINFLG already cleared.
            director->WINFLG = false;
            if (director->MobileShootingFLG) director->ReverseMobileToCut();
        }
    }
    if (director) director->TerminateBattle(false, false);
}

// ---- the template ----
namespace {
// Returns the text so that callers can keep those that change later, such as the wave numbers;
// fixed captions ignore the result.
Ref<Text> Label(ObjectBuilder& parent, std::string name, std::string text, Vector3 at, Vector2 size, int fontSize,
                Color color, TextAnchor anchor = TextAnchor::MiddleCenter) {
    Ref<Text> t = UiKit::AddLabel(parent, std::move(name), std::move(text), fontSize, at, size);
    t->color = color;
    t->alignment = anchor;
    return t;
}

// A plate colour with alpha 0 means no Image at all, as for AdventPanel. The CanvasGroup is added
// either way, since the panels are shown and hidden through their group's alpha.
ObjectBuilder Panel(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size, Color plate) {
    auto b = parent.Child<RectTransform>(std::move(name)).At(at);
    UiKit::SetSize(b, size);
    if (plate.a > 0) b.Add<Image>()->color = plate;
    b.Add<CanvasGroup>();
    return b;
}
}  // namespace

Ref<GameObject> MakeEncounterManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>(EncounterManager::kObjectName, parent);
    UiKit::Stretch(root);
    auto canvas = root.Add<Canvas>();
    canvas->sortingOrder = 180;  // over the cards (a focused one sits at 160) once the result overrides its sorting
    root.Add<CanvasGroup>();
    root.Add<AudioSource>();
    Ref<EncounterManager> e = root.Add<EncounterManager>();
    e->FadeSE = AudioClip::Load("SE_ENCOUNTER_FADE");
    // The three templates are given by name, not as objects.
    e->ItemUseButtonprefab = ItemButtonUseManager::kTemplateName;
    e->ItemEquipButtonprefab = ItemButtonManager::kTemplateName;
    e->UiSYNCRATRESULTPrefab = SsrResultManager::kTemplateName;

    // ---- the wave banner ----
    // The banners slide through a strip across the stage's floor, under the actors' feet and clear of the enemy
    // panel below: the HUD over the stage (the counters, the soul ability, the vessel) and the party's opening
    // barks over their heads stay in view while they pass.
    auto banners = root.Child<RectTransform>("Banners").At({0, 76, 0});
    UiKit::SetSize(banners, {1100, 110});
    // The three banner panels start at the same positions that ShowEncounter resets them to, so
    // change both places together. Their alpha starts at 0, so they stay unseen until the first
    // slide-in.
    auto wave = Panel(banners, "WavePanel", {-1200, 0, 0}, {1100, 110}, Palette::COLROR_DBA);
    LongLived::SetGroupAlpha(wave.object(), 0);
    Label(wave, "WaveCaption", "WAVE", {220, -22, 0}, {160, 48}, 32, Palette::COLROR_Y, TextAnchor::MiddleRight);
    e->Wave = Label(wave, "Wave", "1", {350, -22, 0}, {90, 52}, 44, Color::white(), TextAnchor::MiddleRight);
    Label(wave, "Slash", "/", {410, -22, 0}, {30, 52}, 40, Palette::COLROR_Y);
    e->WaveAll = Label(wave, "WaveAll", "1", {465, -22, 0}, {80, 52}, 40, Palette::COLROR_Y, TextAnchor::MiddleLeft);
    e->WavePanel = wave.object();
    // ENCOUNTER rides the band's upper half, short of the feet of the enemies standing lowest.
    auto advent = Panel(banners, "AdventPanel", {1200, 63, 0}, {800, 60}, Color(0, 0, 0, 0));
    LongLived::SetGroupAlpha(advent.object(), 0);
    Label(advent, "Text", "ENCOUNTER", {0, 0, 0}, {800, 60}, 48, Palette::COLROR_Y);
    e->AdventPanel = advent.object();
    // LAST WAVE under the band's foot, a thin plate that stops short of the enemy panel's letters.
    auto boss = Panel(banners, "BossAddventPanel", {1200, -50, 0}, {420, 40}, Palette::COLROR_RED);
    LongLived::SetGroupAlpha(boss.object(), 0);
    Label(boss, "Text", "LAST WAVE", {0, 0, 0}, {400, 40}, 30, Color::white());
    e->BossAddventPanel = boss.object();
    // Each pair ties an object's name to the member that will hold it, so one loop body builds
    // both effects. A further effect needs only another pair.
    for (auto [name, field] : {std::pair{"EncounterEFFECT", &EncounterManager::EncounterEFFECT},
                               std::pair{"EncounterEFFECTLASTWAVE", &EncounterManager::EncounterEFFECTLASTWAVE}}) {
        auto fx = root.Child<RectTransform>(name);
        fx.Add<ParticleSystem>();
        (*e).*field = fx.object();
    }

    // ---- the result panel, off screen until a win ----
    auto bg = root.Child<RectTransform>("ResultBG").At(kResultBGAway);
    UiKit::SetSize(bg, {1100, 2000});
    bg.Add<Image>()->color = Color(0, 0, 0, 0.6f);
    e->ResultBG = bg.object();

    auto result = root.Child<RectTransform>("ResultPanel").At(kResultAway);
    UiKit::SetSize(result, {1000, kResultPanelHeight});
    // The plate is a child: the panel's own button, never interactable, would tint it as disabled.
    auto plate = result.Child<RectTransform>("Plate");
    UiKit::Stretch(plate);
    plate.Add<Image>()->color = Palette::COLROR_DB;
    result.Add<Button>()->interactable = false;
    e->ResultPanel = result.object();
    Label(result, "Title", "RESULT", {0, 400, 0}, {600, 70}, 52, Palette::COLROR_Y);
    Label(result, "YenCaption", "YEN", {-240, 325, 0}, {420, 56}, 34, Palette::COLROR_Y, TextAnchor::MiddleLeft);
    e->DROP_YEN_Data =
        Label(result, "DROP_YEN_Data", "0", {230, 325, 0}, {420, 56}, 44, Color::white(), TextAnchor::MiddleRight);
    Label(result, "SfCaption", "SOUL FRAGMENT", {-240, 262, 0}, {420, 56}, 34, Palette::COLROR_Y,
          TextAnchor::MiddleLeft);
    e->DROP_SF_Data =
        Label(result, "DROP_SF_Data", "0", {230, 262, 0}, {420, 56}, 44, Color::white(), TextAnchor::MiddleRight);

    auto drivers = result.Child<RectTransform>("UiSOULDRIVER").At({0, 40, 0});
    UiKit::SetSize(drivers, {960, 376});
    auto column = drivers.Add<VerticalLayoutGroup>();
    column->spacing = 8;
    column->childAlignment = TextAnchor::UpperCenter;
    // The rows keep the size of their own template; the group only stacks them from the top, 8
    // apart.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    e->UiSOULDRIVER = drivers.object();

    auto title = Panel(result, "DROP_Items_Title_Panel", {0, -190, 0}, {960, 56}, Palette::COLROR_WDB);
    e->DROP_Item = Label(title, "DROP_Item", "", {0, 0, 0}, {940, 56}, 34, Palette::COLROR_Y);
    e->DROP_Items_Title_Panel = title.object();
    auto list = Panel(result, "DROP_Items_Panel", {0, -330, 0}, {960, 210}, Color(0, 0, 0, 0));
    auto grid = list.Add<GridLayoutGroup>();
    // Three columns take 3 * 300 + 2 * 15 = 930 of the panel's 960, so a wider cell or a fourth
    // column needs a wider panel.
    grid->cellSize = {300, 64};
    grid->spacing = {15, 10};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    e->DROP_Items_Panel = list.object();
    return root.object();
}

// Only builds the button. WaitInteractable and TouchResult reach it through the director's
// ResulButton, so the caller has to store it there.
Ref<GameObject> MakeResultButton(Transform* parent, Ref<EncounterManager> encounter) {
    auto b = ObjectBuilder::With<RectTransform>("ResulButton", parent);
    UiKit::Stretch(b);
    auto canvas = b.Add<Canvas>();
    // Needed for the order below to count: without the override a nested canvas sorts with its
    // parent.
    canvas->overrideSorting = true;
    canvas->sortingOrder = 190;  // over the result panel
    // Shown only once the panel may be tapped, so the battle canvas's input lock does not hold it.
    b.Add<CanvasGroup>()->ignoreParentGroups = true;
    // Fully transparent, but it gives the button a surface to be hit across the whole stretched
    // area, so a tap anywhere closes the result.
    b.Add<Image>()->color = Color(0, 0, 0, 0);
    Ref<Button> button = b.Add<Button>();
    // On the result panel's plate, under its drops.
    Label(b, "TAP", "TAP", {0, EncounterLayout::kResultShownY - kResultPanelHeight / 2 + 24, 0}, {300, 48}, 32,
          Palette::COLROR_Y);
    // The reference is captured by value and tested at each tap, because the button may outlive
    // the manager.
    button->onClick.AddListener([encounter] {
        if (encounter) encounter->TouchResult();
    });
    // Starts hidden; WaitInteractable shows it and TouchResult hides it again.
    b.Active(false);
    return b.object();
}
