/*
 * Fills a banner from one Message, slides and fades it in, then lets it rise, fade out and destroy
 * itself. SetMessage runs through its steps once, in order: icons and height, cleared texts, the
 * card's tags, the opening routine, the headers, and last the slide of the text. WinOpenTween
 * waits and then starts WinCloseTween, whose fade ends in Finish. The slides start from the
 * current position, so a second SetMessage on the same banner would carry its parts past their
 * places.
 */
#include "cutscenes/MessageManger.h"

#include "battle/BattleManager.h"
#include "cards/SPManager.h"
#include "cutscenes/rules/BannerHeader.h"
#include "engine/core/Debug.h"
#include "engine/core/Utf16.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

void Show(const Ref<Image>& icon, const std::shared_ptr<Sprite>& sprite) {
    // A missing sprite leaves the icon as it stands, so after Awake an icon without one stays
    // hidden.
    if (!icon || !sprite) return;
    icon->sprite = sprite;
    icon->gameObject()->SetActive(true);
}

void Play(const Ref<ParticleSystem>& fx) {
    if (fx) fx->Play();
}

Ref<Transform> Tr(const Ref<Text>& t) { return t ? Ref<Transform>(t->transform()) : Ref<Transform>(); }

// Slides a text along x by `dx` from where it is now.
void Slide(const Ref<Text>& t, float dx, float duration, Ease ease) {
    // The end is fixed at the call: a text at x 340 with dx -230 goes to 110.
    if (t) Tween::LocalMoveX(Tr(t), t->transform()->localPosition.x + dx, duration).SetEase(ease);
}

// A tag plate fades in and moves to its place beside the banner's left edge.
void OpenTag(const Ref<GameObject>& plate, Vector2 to, float fade, float move) {
    if (!plate) return;
    LongLived::FadeGroup(LongLived::GroupOf(plate), 1, fade);
    Tween::LocalMove(Ref<Transform>(plate->transform()), {to.x, to.y, plate->transform()->localPosition.z}, move)
        .SetEase(Ease::OutQuad);
}

// English and Japanese are not in this list. SetMessage uses it to choose the height of the enemy
// side's text.
bool LongWordLanguage(ELANG l) {
    return l == ELANG::FRENCH || l == ELANG::CHINES_S || l == ELANG::CHINES_T || l == ELANG::KOREAN ||
           l == ELANG::DEUTSCH || l == ELANG::BRAZILIAN || l == ELANG::SPAINISH || l == ELANG::HINDI ||
           l == ELANG::ITALIAN;
}

bool LatinOrHindi(ELANG l) {
    return l == ELANG::ENGLISH || l == ELANG::FRENCH || l == ELANG::DEUTSCH || l == ELANG::ITALIAN ||
           l == ELANG::BRAZILIAN || l == ELANG::SPAINISH || l == ELANG::HINDI;
}

}  // namespace

void MessageManger::Awake() {
    GameManager = LongLived::Shell();
    for (const auto& icon : {UiICON, UiICON_SUB, UiICON_R, UiICON_L})
        if (icon) icon->gameObject()->SetActive(false);
}

MessageManger::Message MessageManger::PartyMessage(const std::string& msg, const BannerOptions& o) {
    Message a;
    a.msg = msg;
    // Fixed to true, which selects the party side's tag places and lets the text keep its own
    // height.
    a.FLG = true;
    a.union_ = o.union_;
    a.wait = o.wait;
    a.abi = o.abi;
    a.item = o.item;
    a.sb = o.sb;
    a.Math = 1.0f;
    a.GET = o.GET;
    a.MEMORY = o.MEMORY;
    a.MEMORYCOUNT = o.MEMORYCOUNT;
    a.LINK = o.link;
    a.info = o.info;
    a.up = o.up;
    a.mission = o.mission;
    a.icon = o.icon;
    a.iconsub = o.iconsub;
    a.iconR = o.iconR;
    a.iconL = o.iconL;
    return a;
}

void MessageManger::SetMessage(const Message& m) {
    // Japanese stands in while there is no game manager.
    const ELANG lang = GameManager ? GameManager->LANG : ELANG::JAPANESE;
    auto word = [this](std::string_view w, std::string_view a = {}) { return LongLived::Word(GameManager, w, a); };

    // 1. icons, 2. position
    Show(UiICON, m.icon);
    Show(UiICON_SUB, m.iconsub);
    Show(UiICON_R, m.iconR);
    Show(UiICON_L, m.iconL);
    // Moved at once, not tweened, and before WinOpenTween starts, which takes this place as its
    // base. Count 0 goes up 200 and count 2 goes up 200 - 90 = 110, so each further line sits 45
    // lower.
    if (m.MEMORY) transform()->localPosition.y += 200 - 45 * static_cast<float>(m.MEMORYCOUNT);
    if (m.up) transform()->localPosition.y += 90;

    // 3. clear
    for (const auto& t : {text, textType1, textType2, textMath})
        if (t) t->text.clear();
    // Only a tag that gets a word below is faded in again; the others stay invisible.
    for (const auto& plate : {type1, type2})
        if (auto g = LongLived::GroupOf(plate)) g->alpha = 0;

    // 4. the card's trait tags
    if (Ref<SPManager> card = ComponentOf<SPManager>(m.sb)) {
        std::string first, second;
        // The last flag set wins: a card with both OWRange and OWSelf shows SELF.
        if (card->OWRange) first = "EX";
        if (card->OWWise) first = "WISE";
        if (card->OWSelf) first = "SELF";
        if (textType1 && !first.empty()) textType1->fontSize = 22;
        std::string speed;
        // The speed word takes the first tag when there is no trait word, else the second. WISE
        // with QUICK fills both, QUICK alone fills the first, and NORMAL without a trait leaves
        // both empty and unopened.
        switch (card->Data.SPTYPE) {
            case ESPTYPE::QUICK:
                speed = word("QUICK");
                break;
            case ESPTYPE::HEAVY:
                speed = word("HEAVY");
                break;
            case ESPTYPE::DIRTY:
                speed = word("DIRTY");
                break;
            case ESPTYPE::NORMAL:
                break;
        }
        (first.empty() ? first : second) = speed;
        if (textType1) textType1->text = first;
        if (textType2) textType2->text = second;
        if (!first.empty()) OpenTag(type1, {m.FLG ? -210.0f : -206.0f, 9}, 0.3f, 0.1f);
        if (!second.empty()) OpenTag(type2, {m.FLG ? -289.0f : -291.0f, 9}, 0.4f, 0.2f);
    }

    // 5. open, 6. the text
    StartCoroutine(WinOpenTween(m.wait, m.MEMORY, m.union_, m.GET || m.info || m.mission));
    // Set before the headers, which may reword it, and before the link branch, which copies the
    // result.
    if (text) text->text = m.msg;

    // 7. the header of each kind that is set, later kinds over earlier ones
    const BannerKinds kinds{m.union_, m.abi, m.item, m.GET, m.info, m.mission, m.MEMORY, m.MEMORYCOUNT};
    const std::vector<BannerHeader> headers = BannerHeaders(kinds);
    // Done once, outside the loop, because all the headers share this one plate.
    if (!headers.empty() && opinfo) {
        LongLived::FadeGroup(LongLived::GroupOf(Ref<GameObject>(opinfo->gameObject())), 1, 0.1f);
        Tween::LocalMoveX(Ref<Transform>(opinfo->transform()),
                          opinfo->transform()->localPosition.x + (lang == ELANG::JAPANESE ? -210.0f : -230.0f), 0.1f)
            .SetEase(Ease::OutSine);
    }
    // A background, text colour or short plate set by one header stays if a later one leaves it
    // unset. The header word and the plate colour are replaced every time.
    for (const BannerHeader& h : headers) {
        if (texthitdata) texthitdata->text = h.header.empty() ? "" : word(h.header);
        if (opinfo) {
            if (h.plate == BannerHeader::Plate::Short) opinfo->sprite = opinfo_short;
            if (h.plate == BannerHeader::Plate::VeryShort) opinfo->sprite = opinfo_veryshort;
            opinfo->color = h.plateColor;
        }
        if (h.background)
            if (auto bg = GetComponent<Image>()) bg->color = *h.background;
        if (h.textColor && text) text->color = *h.textColor;
        // Built from m.msg and not from the text on screen, so a later header replaces an earlier
        // form instead of wrapping it again.
        if (text && h.textForm == BannerHeader::TextForm::Gained) text->text = word("@Aをゲット！", m.msg);
        if (text && h.textForm == BannerHeader::TextForm::Indented) text->text = " " + m.msg;
        if (h.slideText) Slide(text, -220, 0.05f, Ease::InBounce);
        if (h.fx == BannerHeader::Fx::Union) Play(UnionEffect);
        if (h.fx == BannerHeader::Fx::SoulFlow) Play(MemoryFX);
    }

    // 8. the ending slide
    if (m.LINK) {
        Play(LinkFX);
        if (auto bg = GetComponent<Image>()) bg->color = Color(0.2f, 0, 0, 1);
        if (linktext && text) {
            // The link text takes over the finished wording, header changes included, and the main
            // text is emptied so that the two don't show together. From a main text at x 340 it
            // goes to 340 - 185 = 155, and 6 lower.
            linktext->text = text->text;
            linktext->color = Color(0.925f, 0.7f, 0, 1);
            const Vector3 at = text->transform()->localPosition;
            text->text.clear();
            Slide(textMath, -230, 0.2f, Ease::InSine);
            Tween::LocalMove(Tr(linktext), {at.x - 185, at.y - 6, linktext->transform()->localPosition.z}, 0.1f)
                .SetEase(Ease::InSine);
        }
    } else if (!m.GET && !m.MEMORY) {
        // A soul-flow text is left out here because WinOpenTween already slides it by -230.
        Slide(textMath, -230, 0.2f, Ease::InSine);
        if (text) {
            const Vector3 at = text->transform()->localPosition;
            // On the enemy side the long-worded languages get a fixed height of 4; otherwise the
            // text keeps its own.
            const float y = !m.FLG && LongWordLanguage(lang) ? 4.0f : at.y;
            Tween::LocalMove(Tr(text), {at.x - 230, y, at.z}, 0.1f).SetEase(Ease::InSine);
        }
    }
}

// A soul-flow line stays at the height SetMessage gave it, while any other banner rises by 100,
// from 430 to 530 for a party one without `up`. The shift of 50 to the left is for a union, or for
// a get, info or mission banner in one of the LatinOrHindi languages.
Routine MessageManger::WinOpenTween(float wait, bool soulflow, bool union_, bool messageflg) {
    Ref<Transform> self(transform());
    const Vector3 at = transform()->localPosition;
    if (soulflow) {
        Tween::LocalMove(self, at, 0.2f).SetEase(Ease::OutSine);
        Slide(text, -230, 0.05f, Ease::InBounce);
    } else {
        const ELANG lang = GameManager ? GameManager->LANG : ELANG::JAPANESE;
        const bool shift = union_ || (LatinOrHindi(lang) && messageflg);
        Tween::LocalMove(self, {shift ? at.x - 50 : at.x, at.y + 100, at.z}, 0.2f).SetEase(Ease::OutSine);
    }
    // Kept so that Dim can stop this fade, whose later steps would otherwise overwrite the dimmed
    // alpha.
    openFade_ = LongLived::FadeGroup(GetComponent<CanvasGroup>(), 1, 0.3f);
    co_await Wait(wait);
    StartCoroutine(WinCloseTween());
}

// The rise and the fade start together after the pause and both last 0.5 s, so the banner has
// finished rising when Finish destroys it.
Routine MessageManger::WinCloseTween() {
    co_await Wait(0.5f);
    Tween::LocalMoveY(Ref<Transform>(transform()), transform()->localPosition.y + 180, 0.5f).SetEase(Ease::InCirc);
    // The callback runs later and checks this reference first, so Finish is not called on a banner
    // that is already gone.
    Ref<MessageManger> self(this);
    LongLived::FadeGroup(GetComponent<CanvasGroup>(), 0, 0.5f).OnComplete([self] {
        if (self) self->Finish();
    });
}

// Stops just the opening fade; the closing routine goes on and still takes the alpha to 0.
void MessageManger::Dim(float alpha) {
    openFade_.Kill();
    if (auto g = GetComponent<CanvasGroup>()) g->alpha = alpha;
}

void MessageManger::Finish() { Destroy(Ref<GameObject>(gameObject())); }

Routine MessageManger::Slow(float wait) {
    co_await Wait(wait);
    if (Ref<BattleManager> bm = LongLived::Director()) bm->StartCoroutine(bm->WaitSlow(0.01f, 0.03f));
}

// Adds to whatever the target already holds. The message is taken by value because the coroutine
// goes on after its caller has returned. Stepping by whole sequences keeps a multi-byte character
// from being split, and the target is checked on each turn since it can vanish during a wait.
Routine MessageManger::TypeText(Ref<Text> target, std::string msg, float wait) {
    co_await Wait(0.02f);
    for (size_t i = 0; i < msg.size();) {
        const size_t n = Utf16::SequenceLength(msg, i);
        if (target) target->text += msg.substr(i, n);
        i += n;
        co_await Wait(wait);
    }
}
