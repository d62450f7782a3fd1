/*
 * Lays out a talk balloon, shows its line and ends it. SetSprite comes first: it picks the
 * sprites, shifts the parts into place and leaves curretType and FontColor for the coroutines that
 * write the text. These wait, raise the canvas group's alpha, set the line and slide the balloon
 * 20 units, a distance KeepOnScreen has already allowed for. BattleTalk and ObjTalk run this whole
 * path themselves, while Ready arms a balloon that Execute later fires once.
 */
#include "cutscenes/FukidashiManager.h"

#include <algorithm>

#include "battle/Blinker.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cutscenes/rules/BalloonLayout.h"
#include "cutscenes/rules/BalloonSize.h"
#include "cutscenes/rules/BarkLine.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Utf16.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using K = CUT::ETALKFUKIDASHITYPE;

namespace {

// Adds to the present position and leaves z alone, so a second call moves the part again.
void MoveBy(Ref<Transform> t, Vector2 d) {
    if (!t) return;
    t->localPosition.x += d.x;
    t->localPosition.y += d.y;
}

void SetWidth(RectTransform* rt, float w) {
    if (rt) rt->SetSize({w, rt->size().y});
}

// A side of 0 or less means "keep": {0, 80} on a 300 by 100 box gives 300 by 80.
void Resize(RectTransform* rt, Vector2 size) {
    if (!rt) return;
    Vector2 s = rt->size();
    rt->SetSize({size.x > 0 ? size.x : s.x, size.y > 0 ? size.y : s.y});
}

}  // namespace

void FukidashiManager::Awake() {
    if (NEXT) NEXT->gameObject()->SetActive(false);
    audioSource = GetComponent<AudioSource>();
    CityManager = GameObject::Find("CityManager");
    GameManager = LongLived::Shell();
    // SetSprite moves the message relative to where it stands, so it has to start from the origin.
    if (Message) Message->transform()->localPosition = {0, 0, 0};
}

// Without a shell the game counts as Japanese, the same fallback SetSprite and BattleTalk use.
bool FukidashiManager::Japanese() const { return !GameManager || GameManager->LANG == ELANG::JAPANESE; }

Ref<CanvasGroup> FukidashiManager::Group() { return GetComponent<CanvasGroup>(); }

K FukidashiManager::CheckSize(const std::string& s, K type) const { return BalloonSize(s, type); }

// Meant to run once per balloon: for plain and telepathy looks the shifts are added to the current
// positions, so a second call would push the parts further out.
void FukidashiManager::SetSprite(K type, bool FLIPFLG, bool) {
    curretType = type;
    const ELANG lang = GameManager ? GameManager->LANG : ELANG::JAPANESE;
    const BalloonLayout lay = BalloonLayoutFor(type, lang, FLIPFLG);
    const Color yellow = GameManager ? GameManager->COLROR_Y : Palette::COLROR_Y;
    using Look = BalloonLayout::Look;
    if (lay.look == Look::Plain || lay.look == Look::Telepathy) {
        // A kind without a sprite of its own keeps the picture already set; contains also stops
        // operator[] from adding an empty entry.
        if (LINE && Fukidashi.contains(type)) LINE->sprite = Fukidashi[type];
        if (BASE && FukidashiBASE.contains(type)) BASE->sprite = FukidashiBASE[type];
        transform()->localPosition.x += lay.balloonDx;
        // A layout width of 0 keeps the template's width.
        if (lay.width > 0) {
            SetWidth(RectTransform::Of(this), lay.width);
            if (BASE) SetWidth(BASE->rectTransform(), lay.width);
        }
        if (Message) Resize(Message->rectTransform(), lay.messageSize);
        if (UiNAME) MoveBy(UiNAME->transform(), lay.nameMove);
        if (Message) MoveBy(Message->transform(), lay.messageMove);
        if (NEXT) MoveBy(NEXT->transform(), lay.nextMove);
    }
    if (lay.look == Look::Telepathy) {
        if (LINE) LINE->color = yellow;
        if (BASE) BASE->color = GameManager ? GameManager->COLROR_DBA : Palette::COLROR_DBA;
        // The coroutines colour the message from FontColor when they write it, so setting just the
        // message's colour here would be lost.
        FontColor = yellow;
        if (NEXT) NEXT->color = yellow;
    }
    if (lay.look == Look::Marker) {
        // at() throws for a kind missing from this map, so each kind whose layout has the Marker
        // look needs a row here. A row with a null icon keeps the present sprite.
        const std::map<K, std::shared_ptr<Sprite>> icons = {
            {K::OBJ, INFO},          {K::OBJ_MI, MISSION},    {K::OBJ_HEAL, HEAL},
            {K::OBJ_WEAPON, WEAPON}, {K::OBJ_ARMMOR, ARMMOR}, {K::OBJ_ACCE, ACCE},
            {K::OBJ_ITEM, ITEM},     {K::OBJ_SHOP, SHOP},     {K::OBJ_ARTS, ARTS}};
        if (LINE) {
            if (auto icon = icons.at(type)) LINE->sprite = icon;
            LINE->color = Color(0.95f, 0.1f, 0.1f, 1);
        }
        if (BASE) BASE->gameObject()->SetActive(false);
        if (UiNAME) UiNAME->color = yellow;
        if (Message) {
            Message->color = yellow;
            Message->transform()->localPosition = {0, 0, 0};
        }
        if (auto rt = RectTransform::Of(this)) rt->SetSize({100, 100});
        if (auto blink = GetComponent<Blinker>()) blink->SetEnabled(true);
        if (NEXT) NEXT->gameObject()->SetActive(false);
    }
    // Flipped balloons point the other way.
    const Quaternion turn = FLIPFLG ? Quaternion::Euler({0, 180, 0}) : Quaternion::identity();
    // These set the rotation outright, so the check for backward text has to come after them. With
    // an unturned parent, a flipped message gets 180 degrees here and another 180 below, and reads
    // normally again.
    if (LINE) LINE->transform()->localRotation = turn;
    if (UiNAME) UiNAME->transform()->localRotation = turn;
    if (Message) Message->transform()->localRotation = turn;
    if (FLIPFLG && PANELNEXT) PANELNEXT->transform()->localRotation = turn;
    // Whatever way the speaker faces and the step flips, a line never reads backwards.
    for (Transform* t : {UiNAME ? UiNAME->transform() : nullptr, Message ? Message->transform() : nullptr})
        if (t && t->TransformDirection({1, 0, 0}).x < 0)
            t->localRotation = t->localRotation * Quaternion::Euler({0, 180, 0});
    if (Message) Message->lineSpacing = lang == ELANG::JAPANESE ? 0.9f : 0.8f;
    // Last, because it measures the final size and position.
    KeepOnScreen(FLIPFLG);
}

// Shifts the balloon sideways by the least amount that keeps it and its slide on screen. With a
// view 1280 wide centred on 0 the limits are -632 and 632; an unflipped balloon from 500 to 700
// moves by -68.
void FukidashiManager::KeepOnScreen(bool flip) {
    RectTransform* rt = RectTransform::Of(this);
    if (!rt) return;
    Vector3 b[4];
    rt->GetWorldCorners(b);
    const Vector2 view = SceneRenderer::SceneViewSize();
    Camera* cam = Camera::main();
    const float centre = cam ? cam->transform()->position().x : 0;
    // The line slides 20 further the way the balloon points once it shows.
    constexpr float kSlide = 20, kMargin = 8;
    // Min and max hold for a mirrored balloon too, whose corners change sides.
    const float left = std::min(b[0].x, b[2].x) - (flip ? 0 : kSlide);
    const float right = std::max(b[0].x, b[2].x) + (flip ? kSlide : 0);
    const float screenLeft = centre - view.x / 2 + kMargin, screenRight = centre + view.x / 2 - kMargin;
    float dx = 0;
    if (right > screenRight) dx = screenRight - right;
    // Tested after the right edge and with its shift counted in, so a balloon too wide for the
    // view lines up on the left.
    if (left + dx < screenLeft) dx = screenLeft - left;
    if (dx == 0) return;
    Transform* parent = transform()->parent();
    // The overhang is in world units but localPosition is in the parent's: -68 under a scale of
    // 0.5 becomes -136. A scale of 0 would divide by zero and is skipped.
    const float scale = parent ? parent->lossyScale().x : 1;
    if (scale != 0) transform()->localPosition.x += dx / scale;
}

// Shows a cut's line after the wait and leaves the ending to the caller. An empty line changes
// nothing, so the balloon keeps the alpha it had.
Routine FukidashiManager::StartWaitTalk(std::string, std::string talk, float wait, bool flip, bool next) {
    co_await Wait(wait);
    if (talk.empty()) co_return;
    if (next && NEXT) NEXT->gameObject()->SetActive(true);
    // Shown at once without a tween of its own, so a fade-out the caller started at once keeps running.
    if (auto g = Group()) g->alpha = 1;
    if (Message) {
        Message->color = FontColor;
        // Two line breaks make three lines, which get tighter spacing in the L balloon than the
        // 0.9 SetSprite gives Japanese text.
        if (curretType == K::L && std::count(talk.begin(), talk.end(), '\n') >= 2) Message->lineSpacing = 0.8f;
        Message->text = talk;
    }
    // KeepOnScreen reserves room for this slide, so a longer one needs a larger kSlide there.
    Tween::LocalMoveX(transform(), transform()->localPosition.x + (flip ? 20 : -20), Japanese() ? 0.4f : 0.2f)
        .SetEase(Ease::OutQuart);
}

// The line is picked before the layout because its text decides the balloon's size. Alpha is 0
// until StartTalk has waited, and a target without character data is looked up as -1.
void FukidashiManager::BattleTalk(Ref<GameObject> C, ETALKTIMING eTALKTIMING, float prob, K type, bool) {
    Ref<Status> status = ComponentOf<Status>(C);
    const int id = status && status->charaData ? status->charaData->ID : -1;
    if (auto g = Group()) g->alpha = 0;
    static const std::vector<CTALKDATA> kNone;
    const BarkLine bark =
        PickBarkLine(GameManager ? GameManager->CTALKS : kNone, GameManager ? GameManager->LANG : ELANG::JAPANESE, id,
                     eTALKTIMING, prob, Random::Source());
    SetSprite(CheckSize(bark.line, type), false);
    StartCoroutine(StartTalk(bark.line, bark.wait, bark.talkspan));
}

Routine FukidashiManager::StartTalk(std::string talk, float wait, float talkspan) {
    co_await Wait(wait);
    if (!talk.empty()) {
        // Shown at once rather than by a fade of its own, which the fade-out below would take over.
        if (auto g = Group()) g->alpha = 1;
        float typing = 0.1f;
        if (!Japanese()) typing = 0.05f, talkspan /= 2;
        if (Message) {
            Message->color = FontColor;
            if (curretType == K::L && std::count(talk.begin(), talk.end(), '\n') >= 2) Message->lineSpacing = 0.8f;
            // The typing callbacks hold their own reference and test it, since the text can be
            // destroyed while the tween still runs.
            Ref<Text> msg = Message;
            Tween::Typing(
                Ref<Object>(msg), [msg] { return msg ? msg->text : std::string(); },
                [msg](const std::string& s) {
                    if (msg) msg->text = s;
                },
                talk, typing, true);
        }
        Tween::LocalMoveX(transform(), transform()->localPosition.x - 20, 0.4f).SetEase(Ease::OutQuart);
        // Longer lines fade more slowly: talkspan 0.1 and 14 UTF-16 units give 0.1 * 15 = 1.5 s,
        // or 0.75 s in other languages, where talkspan was halved. InQuart keeps the balloon
        // readable for most of that time.
        const float fade = talkspan * (1 + static_cast<float>(Utf16::Length(talk)));
        LongLived::FadeGroup(Group(), 0, fade).SetEase(Ease::InQuart);
    }
    // Outside the test for an empty line, so a silent balloon is removed too. Its destructwait
    // counts from here, not from the end of the fade.
    StartCoroutine(SelfDestruct());
}

void FukidashiManager::ObjTalk(std::string message, int, K type) {
    if (auto g = Group()) g->alpha = 0;
    SetSprite(CheckSize(message, type), false, true);
    StartCoroutine(StartOBJ(message, 2, ""));
}

// Shows the message at once, holds it for the wait, then fades it in 0.3 s. An empty message
// leaves the balloon at the alpha 0 ObjTalk gave it.
Routine FukidashiManager::StartOBJ(std::string talk, float wait, std::string) {
    if (talk.empty()) co_return;
    LongLived::FadeGroup(Group(), 1, 0.01f);
    if (Message) {
        Message->color = FontColor;
        Message->text = talk;
    }
    Tween::LocalMoveX(transform(), transform()->localPosition.x - 20, 0.4f).SetEase(Ease::OutQuart);
    co_await Wait(wait);
    LongLived::FadeGroup(Group(), 0, 0.3f).SetEase(Ease::InQuart);
}

// Puts the whole text in at once, then lasts one more frame.
Routine FukidashiManager::TypeText(Ref<Text> text, std::string msg, float) {
    if (text) text->text = msg;
    co_await NextFrame();
}

// Shows the prompt and keeps the event with the balloon; ReadyFLG lets one Execute through.
void FukidashiManager::Ready(std::string msg, EV::Event ev) {
    SetSprite(K::M, false);
    if (UiNAME) UiNAME->color = FontColor, UiNAME->text = "";
    if (Message) Message->color = FontColor, Message->text = "";
    StartCoroutine(TypeText(Message, msg, 0));
    ReadyFLG = true;
    EventData = std::move(ev);
    Tween::PunchScale(transform(), {0.5f, 0.4f, 0}, 0.1f, 10, 1);
}

void FukidashiManager::Execute(std::string msg) {
    // Cleared on the first pass, so a second call before another Ready does nothing.
    if (!ReadyFLG) return;
    ReadyFLG = false;
    if (Message) Message->color = FontColor, Message->text = "";
    if (UiNAME) UiNAME->text = "";
    StartCoroutine(TypeText(Message, msg, 0));
    // The jump's target is the present position, so the balloon hops and lands where it was.
    Tween::LocalJump(transform(), transform()->localPosition, 1.2f, 2, 0.1f);
    LongLived::FadeGroup(Group(), 0, 1.2f).SetEase(Ease::InQuart);
}

Routine FukidashiManager::SelfDestruct() {
    co_await Wait(destructwait);
    Destroy(gameObject());
}

Routine FukidashiManager::FadeAndSelfDestruct(float fade) {
    LongLived::FadeGroup(Group(), 0, fade).SetEase(Ease::InQuart);
    // A faded balloon is gone for good; removing it keeps invisible balloons from piling up over a long cut.
    co_await Wait(fade);
    Destroy(gameObject());
}
