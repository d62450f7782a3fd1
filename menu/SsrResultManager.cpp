/*
 * Fills one result row for a member and plays the rise of the sync rate. SetData writes the state
 * before the gain and starts CoSyncRateADD, which works out the gain, stores it through the menu
 * object and then counts the text and bar up from the old rate. A driver already at 100 percent
 * skips the count and may earn an item instead. Awake keeps object references, and the components
 * are looked up from them when needed. MakeRow builds the row that the template name stands for.
 */
#include "menu/SsrResultManager.h"

#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaFace.h"
#include "battle/Status.h"
#include "battle/records/CharaObject.h"
#include "engine/core/Debug.h"
#include "engine/core/NumberFormat.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "menu/rules/SyncGain.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {
std::string Percent(float v) { return NumberFormat::Custom(v, "##0.00") + "%"; }

// Empties the text and types the line into it. Both callbacks keep a reference and test it,
// because the typing goes on after this returns.
void TypeIn(const Ref<Text>& text, std::string line) {
    if (!text) return;
    Ref<Text> t = text;
    t->text.clear();
    Tween::Typing(
        t, [t] { return t ? t->text : std::string(); },
        [t](const std::string& s) {
            if (t) t->text = s;
        },
        std::move(line), 0.2f, true);
}
}  // namespace

void SsrResultManager::Awake() {
    GameManager = GameObject::Find("GameManager");
    ItemManager = GameObject::Find("ItemManager");
    MainManager = GameObject::Find("MainManager");
    BattleManager = GameObject::Find("BattleManager");
    if (NEWBONUS) {
        NEWBONUS->SetActive(false);
        // The search includes inactive children, as the caption's parent has just been switched
        // off.
        if (auto t = NEWBONUS->GetComponentInChildren<Text>(true)) t->text.clear();
    }
}

void SsrResultManager::SetData(Ref<Status> C, float total, int exp) {
    member_ = C;
    // Without character data the row stays as built and no coroutine starts.
    if (!C || !C->charaData) return;
    const CData& chara = *C->charaData;
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager);

    if (UiSYNCRATESlider) UiSYNCRATESlider->SetMaxValue(1);
    // With nothing in ACCE_1 the flag keeps its value, false on a new row.
    if (chara.ACCE_1.UID != 0) UP_FLG = chara.ACCE_1.ITEMID == SyncGain::kGainRingITEMID;
    HIGH_FLG = SyncGain::IsHalfGainDriver(chara.ACCE_2.ITEMID);
    if (UiNAME)
        UiNAME->text =
            LongLived::Word(gm, chara.NAME) + ":" + (gm ? gm->ConvT_ItemName(chara.ACCE_2.ITEMID) : chara.ACCE_2.NAME);
    // Rates are in percent while the bar runs from 0 to 1, so 45 sets it to 0.45.
    float t = menu ? menu->GetSyncRate(chara.ACCE_2.UID, chara.ID) : 0;
    if (UiSYNCRATESlider) UiSYNCRATESlider->SetValue(t / 100);
    if (UiTOTALSYNCRATE) UiTOTALSYNCRATE->text = Percent(t);
    const Chara* row = factory && factory->COBJ ? factory->COBJ->Find(chara.ID) : nullptr;
    if (UiFACE) UiFACE->sprite = CharaFace(row, LongLived::Word(gm, chara.NAME), {96, 96});
    if (factory && factory->IOBJ)
        if (const ITEM::Item* driver = factory->IOBJ->FindItem(chara.ACCE_2.ITEMID))
            if (UiICON) UiICON->sprite = Sprite::Load(driver->SPRITE);
    // Steps of two leave room for the mask's back: PARTYSEQ 0 takes 252 and 251, PARTYSEQ 1 takes
    // 254 and 253.
    FaceSortingOrder = chara.PARTYSEQ * 2 + 252;
    StartCoroutine(CoSyncRateADD(total, static_cast<float>(exp)));
}

Routine SsrResultManager::CoSyncRateADD(float a, float e) {
    co_await Wait(0.1f);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager);
    Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager);
    Ref<::BattleManager> director = ComponentOf<::BattleManager>(BattleManager);
    // The rate is read from and stored in the menu, so without it nothing is gained here.
    if (!member_ || !member_->charaData || !menu) co_return;
    // Shared ownership keeps the character's data alive across the waits below, even if the member
    // lets go of it.
    std::shared_ptr<CData> chara = member_->charaData;
    const bool dropMax = gm && gm->DEBUG_DROPMAX;

    // The rate before the gain. It is read before UpdateSyncrate, since the bonus check and the
    // count-up both start from it.
    const float t = menu->GetSyncRate(chara->ACCE_2.UID, chara->ID);
    if (UP_FLG) Debug::Log("ハーモニクスリングによるボーナス!");
    float g = SyncGain::Gain(a, t, e, HIGH_FLG, UP_FLG);
    Debug::Log("GET SYNCRATE BONUS:" + NumberFormat::Text(g));

    bool overSync = false;
    if (menu->GetSyncRate(chara->ACCE_2.UID, chara->ID) < 100) {
        // With dropMax the line is typed further down, once the gain has its final size.
        if (!dropMax) TypeIn(UiADDRATE, "+" + Percent(g));
    } else {
        overSync = true;
        if (UiADDRATE) UiADDRATE->text.clear();
        float dpMax = director ? director->DP_SYNCRATE_MAX : 0;
        int turns = director ? director->TotalTurnCount : 0;
        if (SyncGain::TriesOverSync(dpMax, turns)) {
            ITEM::ItemMonoRef reward = menu->GetOverSyncBonus(chara->ACCE_2.ITEMID);
            if (reward && factory) {
                MakeItemArgs args;
                args.learningid = chara->ID;
                args.USE_STATUSUP = true;
                // A plain pointer; the shared pointer above keeps its target alive during the
                // call.
                args.C = chara.get();
                factory->MakeItem(reward->item, args);
                // overstatus is read after MakeItem, and the caption is left out when it is set.
                if (!factory->overstatus)
                    ShowNewBonus(gm ? gm->ConvT_ItemName(reward->item.ITEMID) : reward->item.NAME);
            }
        }
    }
    if (dropMax) {
        // Changed before UpdateSyncrate, so the larger gain is also the one handed over for
        // storing: 0.35 becomes 35.
        g = g * 100;
        TypeIn(UiADDRATE, "+" + Percent(g));
    }
    menu->UpdateSyncrate(*chara, g);
    member_->TmpSyncRate = 0;

    // Gets the old rate and the gain, not the rate just stored.
    if (!overSync && SyncGain::NewBonuses(chara->ACCE_2.SOULDRIVER.SYNCBONUSs, t, g) > 0)
        ShowNewBonus(LongLived::Word(gm, "NEW BONUS!"));
    if (overSync) co_return;

    const int steps = SyncGain::CountUpSteps(g);
    // A larger gain shortens the wait: 0.5 gives 0.002 s a step, 2 gives 0.0005 s.
    const float stepWait = 0.1f / (g * 100);
    for (int i = 0; i < steps; ++i) {
        float v = SyncGain::CountUpValue(t, i);
        // Values above 100 are not written, so the text stops at the last one within range.
        if (v <= 100 && UiTOTALSYNCRATE) UiTOTALSYNCRATE->text = Percent(v);
        // One step is 0.0001 of the bar, or 0.01 percent.
        if (UiSYNCRATESlider && UiSYNCRATESlider->value() <= 1)
            UiSYNCRATESlider->SetValue(UiSYNCRATESlider->value() + 0.0001f);
        // The sound comes on every second step, from a shell looked up again since the loop waits.
        if (i % 2 == 0)
            if (Ref<::GameManager> shell = ComponentOf<::GameManager>(GameManager))
                shell->PlaySE(ESE::COUNTUP, 0.15f, true);
        co_await Wait(stepWait);
    }
    // The text ends on the stored rate, whatever the last step showed.
    menu = ComponentOf<::MainManager>(MainManager);
    if (menu && member_ && member_->charaData && UiTOTALSYNCRATE)
        UiTOTALSYNCRATE->text = Percent(menu->GetSyncRate(chara->ACCE_2.UID, chara->ID));
}

void SsrResultManager::ShowNewBonus(const std::string& caption) {
    if (!NEWBONUS) return;
    NEWBONUS->SetActive(true);
    if (auto t = NEWBONUS->GetComponentInChildren<Text>(true)) t->text = caption;
    if (Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager)) gm->PlaySE(ESE::NEWBONUS, 1, true);
    Ref<Transform> tr(NEWBONUS->transform());
    // The target is the caption's present place, so it hops and lands where it stood.
    Tween::LocalJump(tr, NEWBONUS->transform()->localPosition, 30, 2, 0.4f);
}

namespace {
Ref<GameObject> MakeRow() {
    auto row = ObjectBuilder::With<RectTransform>("SyncRateResult");
    UiKit::SetSize(row, {960, 120});
    row.Add<Image>()->color = Palette::COLROR_WDB;
    Ref<SsrResultManager> m = row.Add<SsrResultManager>();

    auto mask = row.Child<RectTransform>("UiFACE_MASK").At({-415, 0, 0});
    UiKit::SetSize(mask, {104, 104});
    m->UiFACE_MASK = mask.Add<Image>();
    m->UiFACE_MASK->color = Palette::COLROR_Y;
    auto face = mask.Child<RectTransform>("UiFACE");
    UiKit::SetSize(face, {96, 96});
    m->UiFACE = face.Add<Image>();
    m->UiFACE->sprite = Sprite::Placeholder("FACE", {96, 96});

    auto icon = row.Child<RectTransform>("UiICON").At({-315, 0, 0});
    UiKit::SetSize(icon, {72, 72});
    m->UiICON = icon.Add<Image>();
    m->UiICON->sprite = Sprite::Placeholder("DRIVER", {72, 72});

    // "name:driver" has its line to itself, 14 px tall at phone size; the bar leaves the right of the line
    // under it to the NEW BONUS caption.
    m->UiNAME = UiKit::AddLabel(row, "UiNAME", "", 30, {-15, 26, 0}, {500, 44});
    // The label spans x -265 to 235 and so starts level with the bar's left edge.
    m->UiNAME->alignment = TextAnchor::MiddleLeft;
    m->UiNAME->color = Palette::COLROR_Y;
    m->UiNAME->resizeTextForBestFit = true;
    m->UiNAME->resizeTextMinSize = 29;
    m->UiNAME->resizeTextMaxSize = 30;

    constexpr float kBar = 300;
    // The bar runs from x -265 to 35; the NEWBONUS box further down spans 47 to 277 and the rate
    // labels 285 to 465, so none of them overlap.
    auto bar = row.Child<RectTransform>("UiSYNCRATESlider").At({-265 + kBar / 2, -24, 0});
    UiKit::SetSize(bar, {kBar, 18});
    bar.Add<Image>()->color = Palette::COLROR_DB;
    auto fill = bar.Child<RectTransform>("Fill");
    UiKit::Stretch(fill);
    // Held at the bar's left edge, so the fill grows to the right as the slider narrows its anchors.
    RectTransform::Of(fill.object().get())->SetPivot({0, 0.5f});
    fill.object()->transform()->localPosition = {-kBar / 2, 0, 0};
    fill.Add<Image>()->color = Palette::COLROR_BLUE;
    m->UiSYNCRATESlider = bar.Add<Slider>();
    m->UiSYNCRATESlider->fillRect = Ref<RectTransform>(RectTransform::Of(fill.object().get()));
    m->UiSYNCRATESlider->interactable = false;

    m->UiTOTALSYNCRATE = UiKit::AddLabel(row, "UiTOTALSYNCRATE", "", 38, {375, 18, 0}, {180, 52});
    m->UiTOTALSYNCRATE->alignment = TextAnchor::MiddleRight;
    m->UiTOTALSYNCRATE->color = Color::white();
    m->UiADDRATE = UiKit::AddLabel(row, "UiADDRATE", "", 29, {375, -30, 0}, {180, 40});
    m->UiADDRATE->alignment = TextAnchor::MiddleRight;
    m->UiADDRATE->color = Palette::COLROR_BLUE;
    m->UiADDRATE->supportRichText = true;

    auto bonus = row.Child<RectTransform>("NEWBONUS").At({162, -24, 0});
    UiKit::SetSize(bonus, {230, 40});
    bonus.Add<Image>()->color = Palette::COLROR_ALERT;
    Ref<Text> caption = UiKit::AddLabel(bonus, "Text", "", 29, {0, 0, 0}, {224, 40});
    caption->color = Color::white();
    caption->resizeTextForBestFit = true;
    caption->resizeTextMinSize = 29;
    caption->resizeTextMaxSize = 29;
    m->NEWBONUS = bonus.object();
    return row.object();
}
}  // namespace

void RegisterSsrResultTemplate() { Templates::Register(SsrResultManager::kTemplateName, MakeRow); }
