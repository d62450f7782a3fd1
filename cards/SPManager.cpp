#include "cards/SPManager.h"

#include <string>
#include <unordered_map>

#include "battle/BattleManager.h"
#include "battle/CSBonus.h"
#include "cards/ChoiceEffectTemplates.h"
#include "cards/records/CardKindGroups.h"
#include "cards/records/SoulPanelObject.h"
#include "cards/rules/CardColor.h"
#include "cards/rules/CardDescription.h"
#include "cards/rules/CardFaceKind.h"
#include "cards/rules/CardFaceName.h"
#include "cards/rules/CardPlacement.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ShineEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {

// The face's letters: 29 units are 14 px at phone size. The name takes two lines of the face's width.
constexpr int kFaceLetters = 29, kFaceNameLines = 2;

Ref<GameManager> ShellOf(const Ref<GameObject>& go) { return ComponentOf<GameManager>(go); }

void Show(const Ref<Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

void ShineOff(const Ref<GameObject>& go) {
    if (!go) return;
    if (auto shine = go->GetComponent<ShineEffect>()) shine->SetEnabled(false);
}

// A face layer's art; while it has no picture, a plain shape in its colour: the face's own lettering names
// the card, and a file name in the middle of the face says nothing to a player.
std::shared_ptr<Sprite> FaceArt(const std::string& path) {
    std::shared_ptr<Sprite> art = Sprite::Load(path);
    if (!art->placeholder()) return art;
    static std::unordered_map<std::string, std::shared_ptr<Sprite>> plain;
    std::shared_ptr<Sprite>& shape = plain[path];
    if (!shape) {
        shape = Sprite::Placeholder("", art->placeholderSize);
        shape->placeholderColor = art->placeholderColor;
    }
    return shape;
}

void Tint(const Ref<GameObject>& go, Color c) {
    if (!go) return;
    if (auto image = go->GetComponent<Image>()) image->color = c;
}

}  // namespace

void SPManager::Awake() {
    battleManager = GameObject::Find(BattleManager::kObjectName);
    gameManager = GameObject::Find(GameManager::kObjectName);
    if (auto gm = ShellOf(gameManager)) SPOBJ = gm->SBOBJ;
}

// ---- set-up and face ----

void SPManager::SetFaceText(Text& text, const std::string& s, int lines) {
    text.fontSize = kFaceLetters;
    const std::string shown =
        CardFaceName(s, RectTransform::Of(text.gameObject())->width(), lines, [&text](const std::string& line) {
            text.text = line;  // measured on one line as it would be drawn
            return text.preferredWidth();
        });
    text.text = shown;
}

void SPManager::SetSoulPanel(bool owchange, bool canceldesignunion, bool abiflg) {
    if (IsEnd()) return;
    // A view built with the screens, before the shell, finds it now: its name is in the player's language.
    if (!gameManager) gameManager = GameObject::Find(GameManager::kObjectName);
    auto gm = ShellOf(gameManager);
    if (!SPOBJ && gm) SPOBJ = gm->SBOBJ;
    auto word = [&gm](std::string_view s) { return LongLived::Word(gm, s); };
    if (!BcharaFLG) {
        Show(Image_TYPE, false);
        for (const Ref<Text>& t : {txtLv, txtLvData, UiFACENAME, UiFACEKIND})
            if (t) t->text.clear();
        SetAlpha(0);  // an enemy's cards are never seen
        SetObject(false, false);
        return;
    }
    SetObject(owchange, abiflg);
    SetSBDesign(canceldesignunion);
    if (txtLv) txtLv->text.clear();
    if (txtLvData) txtLvData->text.clear();
    // The name and the kind in 14 px letters, as the face's narrow width holds them.
    if (UiFACENAME) SetFaceText(*UiFACENAME, Data.NAME, kFaceNameLines);
    if (UiFACEKIND) SetFaceText(*UiFACEKIND, word(CardFaceKind(Data.SPTYPE, Data.ESPSTATUS)), 1);

    if (Data.KIND == KIND::HEAL) {
        if (CardKindGroups::IsHealShowingCost(eSPID) && txtLvData) {
            txtLvData->text = word("SP") + " " + std::to_string(Data.COST);
        } else if (CardKindGroups::IsItemHeal(eSPID) && txtLv) {
            txtLv->text = word("HP") + "+";
        }
    }

    if (Image_TYPE) {
        std::shared_ptr<Sprite> mark;
        switch (Data.SPTYPE) {
            case ESPTYPE::QUICK:
                mark = spriteQUIC;
                break;
            case ESPTYPE::HEAVY:
                mark = spriteHEAVY;
                break;
            case ESPTYPE::DIRTY:
                mark = spriteSOULFUL;
                break;
            case ESPTYPE::NORMAL:
                break;
        }
        Image_TYPE->sprite = mark;
        Show(Image_TYPE, mark != nullptr);
    }

    if (FOOTER) {
        if (OWRange) FOOTER->sprite = spriteRANGE;
        if (OWWise) FOOTER->sprite = spriteWISE;
    }

    if (ABILITY_BORN_SB) {
        if (CardKindGroups::IsAbilityValueCard(eSPID)) Data.VALUE = 10;
        ABILITY_BORN_SBFX = SpawnFaceEffect(ABILITY_BORN_SBFXPrefab);
    }

    if (SBFRONT)
        if (auto front = SBFRONT->GetComponent<Image>()) front->sprite = spriteSBFRONT;
    const bool badStatus = Data.ESPSTATUS == ESPSTATUS::OTD;
    const bool standingGuard = CardKindGroups::IsGuardBForm(eSPID);
    if ((!badStatus && !standingGuard) || StatusMenuFlg) return;

    if (badStatus) {
        if (Image_TYPE) {
            Image_TYPE->sprite = spriteOTD;
            Show(Image_TYPE, true);
        }
        const Template* fx = nullptr;
        switch (eSPID) {
            case ESPID::DBOM:
            case ESPID::DDEATH:
            case ESPID::DPOISON:
            case ESPID::DSLIP:
                fx = &EEFFECT_POISON;
                break;
            case ESPID::DYAKEDO:
                fx = &EEFFECT_YAKEDO;
                break;
            case ESPID::DTOKETSU:
                fx = &EEFFECT_TOKETSU;
                break;
            case ESPID::DKANDEN:
                fx = &EEFFECT_KANDEN;
                break;
            case ESPID::DSOULWORM:
                fx = &EEFFECT_SOULWORM;
                break;
            default:
                break;
        }
        if (fx) SPBUFFDEBUFFEffect = SpawnFaceEffect(*fx);
        return;
    }
    const Template& guard = (eSPID == ESPID::BDODGE || eSPID == ESPID::BMIRAGE) ? EEFFECT_DODGE
                            : eSPID == ESPID::BPARRY                            ? EEFFECT_PARRY
                                                                                : EEFFECT_GURD;
    SPBUFFDEBUFFEffect = SpawnFaceEffect(guard);
    if (Image_TYPE) {
        Image_TYPE->sprite = spriteBUFu;
        Show(Image_TYPE, true);
    }
}

void SPManager::SetObject(bool owchange, bool abiflg) {
    const SoulPanel* record = SPOBJ ? SPOBJ->Find(eSPID) : nullptr;
    if (!record) {
        // The card table is checked at load for every kind a card can take; reaching here is a data fault.
        Debug::LogError("SPManager.SetObject: no card record for " + std::string(EnumName(eSPID)));
        return;
    }
    auto gm = ShellOf(gameManager);
    FillWorkingCopy(*record, gm ? gm->ConvT_SBName(eSPID) : record->NAME, owchange, abiflg, *this, Data);
}

void SPManager::SetSBDesign(bool canceluniondesign) {
    if (StatusMenuFlg) {
        ShineOff(SBFRONT);
        ShineOff(SBTYPEBACK);
        Tint(SBTYPEBACK, GetColor(true));
    } else {
        ShineOff(SBTYPEBACK);
        Tint(SBTYPEBACK, GetColor(blnSelect));
    }
    for (const auto& layer : {CENTER_3, TOP_L, FOOTER}) {
        if (!layer) continue;
        layer->sprite = nullptr;
        Show(layer, false);
    }
    if (CENTER_3) CENTER_3->color = Color::white();

    const SoulPanel* record = SPOBJ ? SPOBJ->Find(eSPID) : nullptr;
    if (!blnUNION || canceluniondesign) {
        if (!record) return;
        if (CENTER_3 && !record->SPRITE_CENTER3.empty()) {
            CENTER_3->sprite = FaceArt(record->SPRITE_CENTER3);
            CENTER_3->color = record->SPRITE_CENTER3_COLOR;
            Show(CENTER_3, true);
        }
        if (TOP_L && !record->SPRITE_TOP_L.empty()) {
            TOP_L->sprite = FaceArt(record->SPRITE_TOP_L);
            Show(TOP_L, true);
        }
        if (FOOTER) {
            std::shared_ptr<Sprite> footer;
            if (!record->SPRITE_FOOTTER.empty())
                footer = Sprite::Load(record->SPRITE_FOOTTER);
            else if (OWRange)
                footer = spriteRANGE;
            else if (OWWise)
                footer = spriteWISE;
            FOOTER->sprite = footer;
            // A footer without art is dimmed under the kind line printed over it.
            FOOTER->color = footer && footer->placeholder() ? Color(0.45f, 0.45f, 0.45f, 1) : Color::white();
            Show(FOOTER, footer != nullptr);
        }
        return;
    }

    auto gm = ShellOf(gameManager);
    if (!gm) return;
    if (ALT_FLG) {
        if (TOP_L) {
            TOP_L->sprite = gm->UNIONICON_ALTANATE;
            Show(TOP_L, true);
        }
        return;
    }
    if (!CENTER_3) return;
    auto* t = CENTER_3->gameObject()->transform();
    t->localPosition.y += 5;
    using E = CharaData::EELEMNT;
    switch (Data.UNIONELEMENT) {
        case E::FLAME:
            CENTER_3->sprite = gm->UNIONICON_HEAT;
            break;
        case E::ICE:
            CENTER_3->sprite = gm->UNIONICON_ICE;
            break;
        case E::VOLT:
            CENTER_3->sprite = gm->UNIONICON_VOLT;
            break;
        case E::WIND:
            CENTER_3->sprite = gm->UNIONICON_GALE;
            break;
        case E::GROUND:
            CENTER_3->sprite = gm->UNIONICON_ROCK;
            break;
        case E::HEAL:
            CENTER_3->sprite = gm->UNIONICON_HEAL;
            break;
        default:
            CENTER_3->sprite = gm->UNIONICON_NO;
            break;
    }
    Show(CENTER_3, true);
}

Color SPManager::GetColor(bool selected) const { return CardBackingColor(selected, blnUNION, Data.ESPSTATUS, eSPID); }

Color SPManager::GetDeathColor(bool dead) const {
    return CardDeathColor(dead, blnSelect, blnUNION, Data.ESPSTATUS, eSPID);
}

std::string SPManager::GetDescription() const {
    auto gm = ShellOf(gameManager);
    WordLookupFn word = [gm](std::string_view s) { return LongLived::Word(gm, s); };
    return CardDescription(Data, blnUNION, word, gm ? gm->ConvT_ItemDescB(eSPID) : std::string());
}

void SPManager::SetTutorialFocus(bool flg) {
    if (UiTUTORIAL_FOCUT) UiTUTORIAL_FOCUT->SetActive(flg);
    SetAlpha(flg ? 1.0f : 0.6f);
    TUTORIAL_LOCK_FLG = !flg;
}

void SPManager::StopTutorialFocus() {
    if (UiTUTORIAL_FOCUT) UiTUTORIAL_FOCUT->SetActive(false);
    SetAlpha(1);
    TUTORIAL_LOCK_FLG = false;
}

Routine SPManager::CoShowName() {
    if (!UiSBNAME) co_return;
    if (auto text = UiSBNAME->GetComponent<Text>()) text->text = Data.NAME;
    auto group = UiSBNAME->GetComponent<CanvasGroup>();
    if (!group) co_return;
    group->alpha = 0;
    LongLived::FadeGroup(group, 1.0f, 0.4f);
    co_await Wait(2);
    if (!group) co_return;
    LongLived::FadeGroup(group, 0.0f, 0.4f);
    co_await Wait(0.4f);
    HideName();
}

void SPManager::HideName() {
    if (!UiSBNAME) return;
    if (auto text = UiSBNAME->GetComponent<Text>()) text->text.clear();
}

// ---- selection ----

void SPManager::SetTouch(bool on) {
    if (auto trigger = GetComponent<EventTrigger>()) trigger->SetEnabled(on);
}

// ---- moves ----

float SPManager::SlotX(int Pno) const { return BcharaFLG ? PartySlotX(Pno) : EnemySlotX(Pno); }

void SPManager::RecivePanel(int Pno, bool firstflg) {
    if (IsEnd()) return;
    Ref<Transform> t = gameObject()->transform();
    const float y = t->localPosition.y;
    if (BcharaFLG) {
        t->localPosition = {250, y - 74, 0};
        SetAlpha(0);
        StartCoroutine(FadeAlpha(1, 0.2f));
        Tween::LocalPath(t, {{200, y - 74, 0}, {SlotX(Pno), y - 74, 0}}, 0.2f, PathType::CatmullRom, 10)
            .SetEase(Ease::OutQuad);
        StartCoroutine(SEPlayReciveSoulPanel());
        if (!firstflg) StartCoroutine(WaitEventTriger(true));
        return;
    }
    t->localScale = {0.05f, 0.05f, 0};
    t->localPosition = {200, y - 4.5f, 0};
    SetAlpha(0);
    Tween::LocalPath(t, {{20, y - 9, 0}, {SlotX(Pno), y - 9, 0}}, 0.1f, PathType::CatmullRom, 10)
        .SetEase(Ease::OutQuad);
}

void SPManager::RecivePanelUnion(int Pno, bool lvup) {
    if (IsEnd()) return;
    Ref<Transform> t = gameObject()->transform();
    const float y = t->localPosition.y;
    t->localPosition = {250, y - 74, 0};
    SetAlpha(0);
    StartCoroutine(FadeAlpha(1, 0.8f));
    const float d = Random::Range(0.08f, 0.12f);
    Ref<SPManager> self(this);
    Tween::LocalPath(t, {{200, y - 74, 0}, {SlotX(Pno), y - 74, 0}}, d, PathType::CatmullRom, 10)
        .SetEase(Ease::OutQuad)
        .OnComplete([self, lvup] {
            if (self) self->PanelMessagePOPLAP(self->Data.NAME, Color(1, 0.8f, 0.4f, 1), lvup);
        });
    StartCoroutine(SEPlayReciveSoulUnionPanel(d));
}

void SPManager::AlignmentPanel(int Pno) {
    if (IsEnd() || BREAK_FLG) return;
    Ref<Transform> t = gameObject()->transform();
    const float y = t->localPosition.y;
    if (BcharaFLG) {
        Tween::LocalMove(t, {SlotX(Pno), y, 0}, 0.1f).SetEase(Ease::OutQuad);
        StartCoroutine(SEPlayReciveSoulPanel());
    } else {
        Tween::LocalMove(t, {SlotX(Pno), y, 0}, 0.08f);
    }
    ViewNo = Pno;
}

Routine SPManager::SCAlignmentPanel(int Pno) {
    if (IsEnd()) co_return;
    co_await Wait(0.05f);
    const int keep = ViewNo;
    const bool broken = BREAK_FLG;
    BREAK_FLG = false;
    AlignmentPanel(Pno);
    BREAK_FLG = broken;
    ViewNo = keep;
}

void SPManager::OutPanel() {
    if (IsEnd()) return;
    Ref<Transform> t = gameObject()->transform();
    const Vector3 p = t->localPosition;
    Ref<SPManager> self(this);
    Tween::LocalPath(t, {{p.x, p.y - 74, 0}, {200, p.y - 74, 0}}, 0.25f, PathType::CatmullRom, 10)
        .SetEase(Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->VisibleOff();
        });
    StartCoroutine(SEPlayReciveSoulPanel());
}

void SPManager::VisibleOff() { StartCoroutine(FadeAlpha(0, 0.1f)); }

void SPManager::Remove() { Destroy(gameObject()); }

Routine SPManager::WaitEventTriger(bool flg) {
    co_await Wait(0.1f);
    SetTouch(flg);
}

// ---- floating texts ----

void SPManager::Pop(const std::string& text, Color colour, Vector3 at, float width, int fontSize, bool statusCanvas) {
    auto bmObject = battleManager;
    auto bm = ComponentOf<BattleManager>(bmObject);
    auto popup = GameObject::Create("CSBonus");
    auto bonus = popup->AddComponent<CSBonus>();
    bonus->PopupString = text;
    bonus->PopupTextColor = colour;
    bonus->PopupPosition = at;
    bonus->PopupTextWidth = width;
    if (bm) {
        // Without canvases of their own the texts go where the director's damage numbers go.
        bonus->TargetCanvas = statusCanvas ? bm->CSBStatsuCanvas : bm->CSBCanvas;
        bonus->PopupTextObject = statusCanvas ? bm->CSBStatusText : bm->CSBText;
        if (!bonus->TargetCanvas) bonus->TargetCanvas = bm->DamageCanvas;
        if (bonus->PopupTextObject.empty()) bonus->PopupTextObject = bm->DamageText;
    }
    bonus->Popup(fontSize);
}

Routine SPManager::PanelMessagePOP(std::string message, Color colour, float wait, float adY) {
    co_await Wait(wait);
    if (PopFLG) co_return;
    StartCoroutine(CoflgPOP());
    auto gm = ShellOf(gameManager);
    const PopupStyle style = CardPopupStyle(gm ? gm->LANG : ELANG::JAPANESE);
    // A raised popup also gets a short shine; the floating text has none to give yet.
    Pop(message, colour, PopupPosition(gameObject()->transform()->position(), message, adY), style.width,
        style.fontSize, true);
}

void SPManager::PanelMessagePOPLAP(std::string msg, Color colour, bool lvup) {
    StartCoroutine(PanelMessagePOP(msg, colour, 0, 0));
    if (!lvup) return;
    PlayLVUPFX();
    auto gm = ShellOf(gameManager);
    StartCoroutine(PanelMessagePOPLVUP(LongLived::Word(gm, "LVアップ!"), colour));
}

void SPManager::PanelMessagePOPLAP(std::string msg, Color colour, float wait) {
    StartCoroutine(PanelMessagePOP(msg, colour, wait, 0));
}

Routine SPManager::PanelMessagePOPLVUP(std::string message, Color colour) {
    auto gm = ShellOf(gameManager);
    const PopupStyle style = CardLevelUpStyle(gm ? gm->LANG : ELANG::JAPANESE);
    Pop(message, colour, PopupPosition(gameObject()->transform()->position(), message, 40), style.width, style.fontSize,
        true);
    co_return;
}

void SPManager::PlayLVUPFX() {
    PlayCardSound(LvUpSE, 1);
    SpawnFaceEffect(UnionLvUpEffect);
}

Routine SPManager::CoflgPOP() {
    PopFLG = true;
    co_await Wait(0.5f);
    PopFLG = false;
}

Routine SPManager::MathChainStatusBonus() {
    std::string stat;
    Color colour = Color::white();
    switch (Data.ESPSTATUS) {
        case ESPSTATUS::ATK:
            stat = "ATK", colour = {1, 0.1f, 0.5f, 1};
            break;
        case ESPSTATUS::DEF:
            stat = "DEF", colour = {1, 1, 0.5f, 1};
            break;
        case ESPSTATUS::PSY:
            stat = "PSY", colour = {0.1f, 0.7f, 1, 1};
            break;
        case ESPSTATUS::TEC:
            stat = "TEC", colour = {0.1f, 0.8f, 0.5f, 1};
            break;
        case ESPSTATUS::SPD:
            stat = "SPD", colour = {0, 0, 1, 1};
            break;
        default:
            break;
    }
    const Vector3 p = gameObject()->transform()->position();
    Pop(stat, colour, {p.x - 20, p.y + 20, p.z - 100}, 20, 36, true);
    char factor[32];
    std::snprintf(factor, sizeof factor, "x%g", static_cast<double>(ChainStatusBonus));
    Pop(factor, colour, {p.x - 30, p.y - 10, p.z - 100}, 22, 36, false);
    co_await NextFrame();
}

void SPManager::PlayBUFFDEBUFFEffect() {
    if (!SPBUFFDEBUFFEffect) return;
    SPBUFFDEBUFFEffect->transform()->SetParent(gameObject()->transform(), false);
    SPBUFFDEBUFFEffect->transform()->localPosition = {0, 0, -100};
    if (auto ps = SPBUFFDEBUFFEffect->GetComponent<ParticleSystem>()) ps->Play();
}

Ref<GameObject> SPManager::SpawnFaceEffect(const Template& t) {
    if (t.empty()) return {};
    auto fx = Instantiate(t, gameObject()->transform());
    if (!fx) return {};
    fx->transform()->localPosition = {0, 0, -100};
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
    return fx;
}

// ---- sounds ----

void SPManager::PlayCardSound(const AudioClipPtr& clip, float factor) {
    audioSource = GetComponent<AudioSource>();
    auto gm = ShellOf(gameManager);
    if (audioSource && clip) audioSource->PlayOneShot(clip, gm ? gm->GetVolume(factor) : factor);
}

Routine SPManager::SEPlaySelectSoulPanel() {
    PlayCardSound(SeSelectSoulPanel, 0.8f);
    co_await NextFrame();
}

Routine SPManager::SEPlaySelectOffSoulPanel() {
    PlayCardSound(SeSelectOffSoulPanel, 1);
    co_await NextFrame();
}

Routine SPManager::SEPlayReciveSoulPanel() {
    PlayCardSound(SeReciveSoulPanel, 0.15f);
    co_await NextFrame();
}

Routine SPManager::SEPlayReciveSoulUnionPanel(float wait) {
    co_await Wait(wait);
    PlayCardSound(SeReciveSoulPanel, 0.15f);
    co_await NextFrame();
}

Routine SPManager::SEPlayNoSP() {
    PlayCardSound(SeNoSP, 1);
    co_await NextFrame();
}

// ---- alpha ----

float SPManager::Alpha() const {
    auto group = GetComponent<CanvasGroup>();
    return group ? group->alpha : 1.0f;
}

void SPManager::SetAlpha(float a) {
    if (auto group = GetComponent<CanvasGroup>()) group->alpha = a;
}

Routine SPManager::FadeAlpha(float to, float duration) {
    auto group = GetComponent<CanvasGroup>();
    if (!group) co_return;
    LongLived::FadeGroup(group, to, duration);
    co_return;
}

// ---- the card template ----

namespace {

Ref<Image> Layer(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 size) {
    auto layer = parent.Child<RectTransform>(std::move(name)).At(at);
    UiKit::SetSize(layer, size);
    auto image = layer.Add<Image>();
    image->raycastTarget = false;
    return image;
}

Ref<Text> FaceText(ObjectBuilder& parent, std::string name, Vector3 at, Vector2 box, int size) {
    Ref<Text> t = UiKit::AddLabel(parent, std::move(name), "", size, at, box);
    t->color = Palette::COLROR_Y;
    t->horizontalOverflow = HorizontalWrapMode::Overflow;
    return t;
}

}  // namespace

Ref<GameObject> MakeSPManager(Transform* parent) {
    // A card as tall as the party's band lets it, its face's rows in 14 px letters; its width is the hand's
    // slot pitch (100) less a gap.
    auto root = ObjectBuilder::With<RectTransform>("SoulPanel", parent);
    UiKit::SetSize(root, {96, 160});
    root.Add<CanvasGroup>();
    root.Add<AudioSource>();
    auto sp = root.Add<SPManager>();
    auto trigger = root.Add<EventTrigger>();
    Ref<SPManager> self = sp;
    trigger->AddListener(EventTriggerType::PointerClick, [self](PointerEventData&) {
        if (self) self->Tap();
    });

    // The backing shows through as the card's rim; the front plate carries the face.
    auto back = root.Child<RectTransform>("SBTYPEBACK");
    UiKit::Stretch(back);
    back.Add<Image>()->color = CardBackingColor(false, false, ESPSTATUS::ATK, ESPID::PUNCH);
    back.Add<ShineEffect>();
    back.Add<CanvasGroup>();
    sp->SBTYPEBACK = back.object();
    auto front = root.Child<RectTransform>("SBFRONT");
    UiKit::SetSize(front, {90, 154});
    front.Add<Image>()->color =
        Color(0.22f, 0.19f, 0.12f, 1);  // a shade off the party card's plate: the card reads as one
    front.Add<ShineEffect>();
    sp->SBFRONT = front.object();
    auto frontDown = root.Child<RectTransform>("SBFRONT_DOWN").Active(false);
    UiKit::SetSize(frontDown, {90, 154});
    frontDown.Add<Image>()->color = Color::clear();
    frontDown.Add<ShineEffect>();
    sp->SBFRONT_DOWN = frontDown.object();

    // Top to foot: the marks in the corners, the name on its two lines over the centre art, the cost (a heal's
    // SP or an item's HP+, never both), the kind, the footer's mark.
    sp->CENTER_3 = Layer(root, "CENTER_3", {0, 18, 0}, {62, 62});
    sp->TOP_L = Layer(root, "TOP_L", {-30, 64, 0}, {24, 24});
    sp->Image_TYPE = Layer(root, "Image_TYPE", {30, 64, 0}, {24, 24});
    sp->FOOTER = Layer(root, "FOOTER", {0, -74, 0}, {72, 8});
    sp->txtLv = FaceText(root, "txtLv", {0, -24, 0}, {90, 36}, kFaceLetters);
    sp->txtLvData = FaceText(root, "txtLvData", {0, -24, 0}, {90, 36}, kFaceLetters);
    for (const Ref<Text>& t : {sp->txtLv, sp->txtLvData}) t->alignment = TextAnchor::MiddleCenter;
    sp->UiFACENAME = UiKit::Label(root, "UiFACENAME", "", {0, 24, 0}, {96, 72}, kFaceLetters, TextAnchor::MiddleCenter,
                                  Color::white());
    sp->UiFACENAME->horizontalOverflow = HorizontalWrapMode::Overflow;
    sp->UiFACEKIND = UiKit::Label(root, "UiFACEKIND", "", {0, -58, 0}, {96, 36}, kFaceLetters, TextAnchor::MiddleCenter,
                                  Color::white());
    sp->UiFACEKIND->horizontalOverflow = HorizontalWrapMode::Overflow;

    auto name = root.Child<RectTransform>("UiSBNAME").At({0, 102, 0});
    UiKit::SetSize(name, {200, 40});
    name.Add<CanvasGroup>()->alpha = 0;
    auto nameText = name.Add<Text>();
    nameText->fontSize = kFaceLetters;
    nameText->alignment = TextAnchor::MiddleCenter;
    nameText->raycastTarget = false;
    nameText->horizontalOverflow = HorizontalWrapMode::Overflow;
    sp->UiSBNAME = name.object();

    // The guide's focus: a frame just outside the card's rim, leaving the face as clear as an unfocused one.
    constexpr Vector2 kFocus{100, 168};
    constexpr float kEdge = 5;
    auto focus = root.Child<RectTransform>("UiTUTORIAL_FOCUT").Active(false);
    UiKit::SetSize(focus, kFocus);
    const struct {
        const char* name;
        Vector3 at;
        Vector2 size;
    } edges[] = {{"Top", {0, (kFocus.y - kEdge) / 2, 0}, {kFocus.x, kEdge}},
                 {"Bottom", {0, -(kFocus.y - kEdge) / 2, 0}, {kFocus.x, kEdge}},
                 {"Left", {-(kFocus.x - kEdge) / 2, 0, 0}, {kEdge, kFocus.y}},
                 {"Right", {(kFocus.x - kEdge) / 2, 0, 0}, {kEdge, kFocus.y}}};
    for (const auto& edge : edges) {
        auto side = UiKit::Box(focus, edge.name, edge.at, edge.size);
        auto image = side.Add<Image>();
        image->color = Color(Palette::COLROR_WY.r, Palette::COLROR_WY.g, Palette::COLROR_WY.b, 1);
        image->raycastTarget = false;
    }
    sp->UiTUTORIAL_FOCUT = focus.object();

    // The touch burst over the face, played on every tap.
    auto touch = root.Child<RectTransform>("TOUCHFX");
    auto touchFx = touch.Add<ParticleSystem>();
    touchFx->main.loop = false;
    touchFx->main.playOnAwake = false;
    touchFx->main.duration = 0.2f;
    touchFx->main.startLifetime = 0.25f;
    touchFx->main.startSize = 8;
    touchFx->main.startSpeed = 160;
    touchFx->main.startColor = Palette::COLROR_Y;
    touchFx->emission.rateOverTime = 0;
    touchFx->emission.bursts = {{0, 8}};
    touchFx->shape.angle = 180;
    touchFx->renderer.sortingOrder = 150;
    sp->TOUCHFX = touch.object();

    sp->spriteQUIC = Sprite::Load("SoulBit/Type/QUICK");
    sp->spriteHEAVY = Sprite::Load("SoulBit/Type/HEAVY");
    sp->spriteSOULFUL = Sprite::Load("SoulBit/Type/DIRTY");
    sp->spriteRANGE = Sprite::Load("SoulBit/Footer/RANGE");
    sp->spriteWISE = Sprite::Load("SoulBit/Footer/WISE");
    sp->spriteBUFu = Sprite::Load("SoulBit/Type/GUARD");
    sp->spriteOTD = Sprite::Load("SoulBit/Type/BADSTATUS");
    sp->SeSelectSoulPanel = AudioClip::Load("SE/selectsoulpanel");
    sp->SeSelectOffSoulPanel = AudioClip::Load("SE/selectoffsoulpanel");
    sp->SeReciveSoulPanel = AudioClip::Load("SE/recivesoulpanel");
    sp->SeSoulChain = AudioClip::Load("SE/soulchain");
    sp->LvUpSE = AudioClip::Load("SE/lvup");
    sp->SeNoSP = AudioClip::Load("SE/nosp");
    sp->SeChoiceSB = AudioClip::Load("SE/choicesb");
    WireChoiceEffects(*sp);
    return root.object();
}

void RegisterSoulPanelTemplate() {
    Templates::Register("SoulPanel", [] { return MakeSPManager(); });
}
