/*
 * Fills the enemy info panel from the Status of one enemy and keeps its break percentage up to
 * date. SetData clears the panel, remembers the enemy in C, writes its texts and icons, then hands
 * it to the BreakManager on the same object. Later calls work from C and shownPercent, so SetData
 * has to come first: without a Status on C, UpdateMaxvalue and the plain SetBreak return at once.
 */
#include "battle/EnemyInfoManager.h"

#include <string>

#include "battle/Blinker.h"
#include "battle/BreakManager.h"
#include "battle/Status.h"
#include "battle/WRIIconManager.h"
#include "battle/rules/BreakPercent.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"

namespace {
// Colour of the gauge's fill while the break value is below its maximum.
constexpr Color kFill(0.925f, 0.7f, 0, 1);

Ref<Status> StatusOf(const Ref<GameObject>& g) { return ComponentOf<Status>(g); }

void Blink(const Ref<Blinker>& b, bool on) {
    if (b) b->SetEnabled(on);
}
}  // namespace

void EnemyInfoManager::Awake() { Reset(); }

// Also the first step of SetData, so nothing of the previous enemy stays when the new one lacks a
// Status or has fewer weaknesses.
void EnemyInfoManager::Reset() {
    GameManager = GameObject::Find("GameManager");
    for (const auto& t : {NameData, LV, LvData})
        if (t) t->text.clear();
    for (const auto& icon : {SLASH, STRIKE, THRUST, SHOT, FLAME, FREEZ, THUNDER, STORM, GRAND, LUMINUS, DARK, HEAL})
        if (icon) icon->SetIcon(CharaData::EWEAK::NO);
    // The next CountTo starts from this number, so it goes back to 0 together with the text.
    shownPercent = 0;
    if (BREAKDATA) BREAKDATA->text = "0%";
}

// Switching off also restores the text's plain colour, from the GameManager if it is found and
// from the Palette otherwise.
void EnemyInfoManager::BlinkText(bool on) {
    Ref<Blinker> blink = ComponentOf<Blinker>(BREAKDATA);
    if (!on && BREAKDATA) {
        Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
        BREAKDATA->color = gm ? gm->COLROR_Y : Palette::COLROR_Y;
    }
    Blink(blink, on);
}

void EnemyInfoManager::SetData(Ref<GameObject> E) {
    Reset();
    C = E;
    Ref<Status> s = StatusOf(E);
    // An enemy without character data leaves the panel blank, and the gauge below is not touched.
    if (!s || !s->charaData) return;
    const CData& r = *s->charaData;
    if (NameData) NameData->text = r.NAME;
    if (LV) LV->text = "Lv";
    if (LvData) LvData->text = std::to_string(r.LV);
    using CR = CharaData::ECRUSH;
    // The record lists only some kinds; the others keep the NO icon from Reset. A kind with no
    // icon here gives an empty reference and is skipped.
    for (const auto& w : r.WEAKCRUSHs) {
        Ref<WRIIconManager> icon = w.eCRUSH == CR::SLASH    ? SLASH
                                   : w.eCRUSH == CR::THRUST ? THRUST
                                   : w.eCRUSH == CR::STRIKE ? STRIKE
                                   : w.eCRUSH == CR::SHOT   ? SHOT
                                                            : Ref<WRIIconManager>();
        if (icon) icon->SetIcon(w.eWEAK);
    }
    using EL = CharaData::EELEMNT;
    // The element names differ from the icon fields: ICE goes to FREEZ, VOLT to THUNDER, WIND to
    // STORM, GROUND to GRAND and LIGHT to LUMINUS.
    for (const auto& w : r.WEAKELEMENTs) {
        Ref<WRIIconManager> icon = w.eELEMNT == EL::FLAME    ? FLAME
                                   : w.eELEMNT == EL::ICE    ? FREEZ
                                   : w.eELEMNT == EL::VOLT   ? THUNDER
                                   : w.eELEMNT == EL::WIND   ? STORM
                                   : w.eELEMNT == EL::GROUND ? GRAND
                                   : w.eELEMNT == EL::LIGHT  ? LUMINUS
                                   : w.eELEMNT == EL::DARK   ? DARK
                                   : w.eELEMNT == EL::HEAL   ? HEAL
                                                             : Ref<WRIIconManager>();
        if (icon) icon->SetIcon(w.eWEAK);
    }
    Ref<BreakManager> gauge = GetComponent<BreakManager>();
    // The maximum goes in before the value, so the value is set against this enemy's range.
    if (gauge && gauge->UiBREAKSLIDER) {
        gauge->UiBREAKSLIDER->SetMaxValue(static_cast<float>(s->MAXBREAK));
        gauge->UiBREAKSLIDER->SetValue(static_cast<float>(s->BREAK));
    }
    // Written at once, without counting, because this number belongs to another enemy than the
    // last one shown.
    shownPercent = BreakPercent(s->BREAK, s->MAXBREAK);
    if (BREAKDATA) BREAKDATA->text = std::to_string(shownPercent);
    BlinkText(shownPercent == 100);
    if (gauge && gauge->UiFill) {
        const bool full = s->MAXBREAK == s->BREAK;
        Blink(gauge->UiFill->GetComponent<Blinker>(), full);
        // A full gauge is left to its Blinker; only a partly filled one gets the fixed colour.
        if (!full) gauge->UiFill->color = kFill;
    }
    if (gauge) {
        gauge->CHARA = E;
        gauge->ON = true;
    }
}

// A is matched by PARTYSEQ, not by object, and a change to an enemy other than the one shown is
// ignored.
void EnemyInfoManager::UpdateMaxvalue(Ref<GameObject> A) {
    Ref<Status> a = StatusOf(A), shown = StatusOf(C);
    if (!a || !shown || !a->charaData || !shown->charaData || a->charaData->PARTYSEQ != shown->charaData->PARTYSEQ)
        return;
    if (Ref<BreakManager> gauge = GetComponent<BreakManager>(); gauge && gauge->UiBREAKSLIDER)
        gauge->UiBREAKSLIDER->SetMaxValue(static_cast<float>(a->MAXBREAK));
}

void EnemyInfoManager::CountTo(int percent) {
    if (!BREAKDATA) return;
    // shownPercent moves to the target before the tween has run. A call for 90 during a count from
    // 40 to 70 therefore starts at 70, not at the number on screen.
    const int from = shownPercent;
    shownPercent = percent;
    Ref<Text> t = BREAKDATA;
    Tween::Counter(Ref<Object>(t), from, percent, 0.2f, false, [t](const std::string& s) {
        if (t) t->text = s;
    });
}

// Does nothing while BREAKTURN is not 0, so the percentage stays as it is during those turns.
void EnemyInfoManager::SetBreak() {
    Ref<Status> s = StatusOf(C);
    if (!s || s->BREAKTURN != 0) return;
    BlinkText(false);
    CountTo(BreakPercent(s->BREAK, s->MAXBREAK));
}

void EnemyInfoManager::SetBreak(int i) {
    CountTo(100);
    BlinkText(i == 100);
}
