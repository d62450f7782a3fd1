// A talking room object: talk mode, the party and the object facing each other, one line after another in
// balloons over the object, questions through the dialog steering the lines that follow, and the end.
#include <algorithm>

#include "battle/BattleManager.h"
#include "cutscenes/CutSceneHubs.h"
#include "cutscenes/FukidashiManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/YenManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/DungeonHubs.h"
#include "world/ObjectManager.h"

using CUT::ECUTID;
using DUN::ESTORYCATEGORY;

namespace {

template <class T>
Ref<T> Part(const Ref<GameObject>& g) {
    return ComponentOf<T>(g);
}

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

const Quaternion kUnturned{0, 0, 0, 0};
const Quaternion kTurned{0, -180, 0, 0};

// A negative x scale means the picture is mirrored; a missing object counts as not mirrored.
bool FlippedX(const Ref<GameObject>& g) { return g && g->transform()->localScale.x < 0; }

bool Answer(ESTORYCATEGORY c) {
    return c == ESTORYCATEGORY::A_YSE || c == ESTORYCATEGORY::A_NO || c == ESTORYCATEGORY::A_OTHER;
}

// Languages whose balloons open to the side with room for them.
bool LatinGroup(ELANG l) {
    return l == ELANG::ENGLISH || l == ELANG::FRENCH || l == ELANG::DEUTSCH || l == ELANG::ITALIAN ||
           l == ELANG::BRAZILIAN || l == ELANG::SPAINISH || l == ELANG::HINDI;
}

void TalkIcons(BattleManager& bm, bool on) {
    for (const Ref<GameObject>& obj : bm.ROOMOBJs)
        if (auto o = Part<ObjectManager>(obj); o && o->TALKICON) o->TALKICON->SetActive(on);
}

}  // namespace

// Sets up talk mode and leaves the first line to StartTalk. A selected object without an
// ObjectManager changes nothing. The mode set here is undone in EndTalk, so a new switch needs its
// counterpart there.
void BattleManager::StartObjectTalk() {
    Ref<GameObject> obj = SELECTOBJECT;
    Ref<ObjectManager> o = Part<ObjectManager>(obj);
    if (!o) return;
    STORYINDEX = 0;
    TALKINDEX = 0;
    Show(EventButton, true);
    DUNGEONTALK = true;
    Show(TALK_TAP_LABEL, true);
    DungeonHubs::Fade(UiMAPPANEL, 0.2f, 0);
    if (auto g = DungeonHubs::GroupOf(UiMAPPANEL)) g->alpha = 0.2f;
    if (auto g = DungeonHubs::GroupOf(UiFLOOR)) g->alpha = 0.2f;
    // Both rotations are saved before either figure turns, because EndTalk puts them back.
    BKTALKOBJROTATION = obj->transform()->localRotation;
    if (DCHARA) BKDCHARAROTATION = DCHARA->transform()->localRotation;
    const bool partyLeft = DCHARA && DCHARA->transform()->localPosition.x < obj->transform()->localPosition.x;
    if (DCHARA) DCHARA->transform()->localRotation = partyLeft ? kTurned : kUnturned;
    if (o->TALKFLIP) {
        const bool flipped = FlippedX(obj);
        // A mirrored picture needs the opposite rotation to face the same way. With the party on
        // the left, a plain object stays unturned and a mirrored one is turned; with the party on
        // the right it is the reverse.
        obj->transform()->localRotation = partyLeft == flipped ? kTurned : kUnturned;
    }
    // Clears the answer left by an earlier talk, which would otherwise make StartTalk skip ahead
    // to an answer line.
    bkstorycate = ESTORYCATEGORY::NO;
    StartCoroutine(StartTalk());
}

// Handles a single line per call, with the place kept in STORYINDEX and TALKINDEX between calls.
// Running out of scripts or lines, or losing the object, ends the talk. The references into
// TalkScripts are taken after the only wait, so they are not held across a suspension.
Routine BattleManager::StartTalk() {
    co_await NextFrame();
    Destroy(ActiveFukidashi);
    Ref<SoulData> record = CutHubs::Record();
    if (record) std::erase(record->CLEAREVENTs, ECUTID::NONE);
    Ref<GameObject> obj = SELECTOBJECT;
    Ref<ObjectManager> o = Part<ObjectManager>(obj);
    if (!o) {
        EndTalk();
        co_return;
    }
    const auto& scripts = o->TalkScripts;
    auto inRange = [&scripts](int i) { return i >= 0 && i < static_cast<int>(scripts.size()); };
    // Passes over scripts whose cancelling cut has been cleared and stops at the first that still
    // applies. If scripts 0 and 1 are cancelled and script 2 has NONE, STORYINDEX becomes 2.
    if (inRange(STORYINDEX) && scripts[static_cast<size_t>(STORYINDEX)].CANCEL_CLEARCUT != ECUTID::NONE)
        while (inRange(STORYINDEX) && scripts[static_cast<size_t>(STORYINDEX)].CANCEL_CLEARCUT != ECUTID::NONE &&
               DungeonHubs::Cleared(scripts[static_cast<size_t>(STORYINDEX)].CANCEL_CLEARCUT))
            ++STORYINDEX;
    if (!inRange(STORYINDEX)) {
        EndTalk();
        co_return;
    }
    const auto& lines = scripts[static_cast<size_t>(STORYINDEX)].STORY;
    // While an answer is in force, only lines of its category are shown. With the lines QUESTION,
    // A_YSE, A_NO, A_NO and the answer A_NO, the talk goes from 0 to 2, then 3, and ends at 4.
    if (Answer(bkstorycate))
        while (TALKINDEX < static_cast<int>(lines.size()) && lines[static_cast<size_t>(TALKINDEX)].STORY != bkstorycate)
            ++TALKINDEX;
    if (TALKINDEX < 0 || TALKINDEX >= static_cast<int>(lines.size())) {
        EndTalk();
        co_return;
    }
    const DUN::Story& line = lines[static_cast<size_t>(TALKINDEX)];
    Show(TALK_TAP_LABEL, true);
    Ref<::MainManager> menu = CutHubs::Menu();
    Ref<::GameManager> gm = CutHubs::Shell();
    switch (line.STORY) {
        // Shop, box and question open their own screen and make no balloon. This routine then
        // finishes, and the talk goes on only with another call to NextTalk or EndTalk.
        case ESTORYCATEGORY::SHOP:
            Show(EventButton, false);
            if (menu) {
                std::vector<int> goods;
                for (const auto& it : line.items) goods.push_back(ITEM::ItemMonoRefId(it));
                menu->ShowShop(goods, line.shop_sel_flg);
            }
            break;
        case ESTORYCATEGORY::BOX:
            Show(EventButton, false);
            if (menu) menu->ShowBox();
            break;
        case ESTORYCATEGORY::QUESTION: {
            Show(EventButton, false);
            Show(TALK_TAP_LABEL, false);
            // The yen counter appears only for a question with a price, and the flag tells EndTalk
            // that it has to be hidden again.
            if (line.Value != 0 && menu && menu->YenCounter) {
                if (auto yen = menu->YenCounter->GetComponent<YenManager>()) yen->Show();
                showenmanagaer = true;
            }
            ConfirmManager::Context c;
            c.checkmsg = line.text;
            c.yen = line.Value;
            DungeonHubs::Ask(line.eCONFIRM, c);
            break;
        }
        default: {
            MissionStart(line.add_CLEARCUT);
            TalkIcons(*this, false);
            FlipTalk(obj);
            if (!line.image.empty())
                if (auto img = obj->GetComponent<Image>()) img->sprite = Sprite::Load(line.image);
            if (audioSource && CUTTALKSE) audioSource->PlayOneShot(CUTTALKSE, gm ? gm->GetVolume(1) : 1);
            Ref<GameObject> balloon = Instantiate(Fukidashi, transform());
            Ref<FukidashiManager> f = Part<FukidashiManager>(balloon);
            if (!f) break;
            balloon->tag = "fukidashi";
            if (f->Canvas) f->Canvas->sortingOrder = 90;
            // The balloon sits 30 above the object's upper half: an object 80 high gives 40 + 30 =
            // 70, and one without a rectangle gives 25 + 30 = 55.
            const float half = RectTransform::Of(obj.get()) ? RectTransform::Of(obj.get())->size().y / 2 : 25;
            Vector3 at = obj->transform()->localPosition + Vector3{0, half + 30, 0};
            bool flip = false;
            CUT::ETALKFUKIDASHITYPE shape = CUT::ETALKFUKIDASHITYPE::M;
            if (gm && LatinGroup(gm->LANG)) {
                shape = CUT::ETALKFUKIDASHITYPE::NORMAL;
                // Near the left side the balloon moves 50 to the right and is flipped: x -120
                // becomes -70, while exactly -50 stays as it is.
                if (at.x < -50) {
                    at.x += 50;
                    flip = true;
                }
            }
            balloon->transform()->localPosition = at;
            f->SetSprite(f->CheckSize(line.text, shape), flip);
            PrevFukidashi = ActiveFukidashi;
            ActiveFukidashi = balloon;
            f->StartCoroutine(f->StartWaitTalk(line.talkanme, line.text, 0, false, true));
            break;
        }
    }
}

// Does not check the range; stepping past the last line is how StartTalk learns that the talk is
// over.
void BattleManager::NextTalk() {
    TALKINDEX += 1;
    StartCoroutine(StartTalk());
}

// Also reached when the selected object is gone, so the steps that need it are guarded while the
// party and the panels are restored regardless.
void BattleManager::EndTalk() {
    Ref<::MainManager> menu = CutHubs::Menu();
    if (showenmanagaer && menu && menu->YenCounter)
        if (auto yen = menu->YenCounter->GetComponent<YenManager>()) yen->Hide();
    showenmanagaer = false;
    Destroy(ActiveFukidashi);
    Ref<GameObject> obj = SELECTOBJECT;
    Ref<ObjectManager> o = Part<ObjectManager>(obj);
    if (o) o->PlayAnimation();
    DUNGEONTALK = false;
    Show(EventButton, false);
    Show(SkipButton, false);
    Show(TALK_TAP_LABEL, false);
    if (auto g = DungeonHubs::GroupOf(UiMAPPANEL)) g->alpha = 1;
    if (auto g = DungeonHubs::GroupOf(UiFLOOR)) g->alpha = 1;
    TalkIcons(*this, true);
    if (DCHARA) DCHARA->transform()->localRotation = BKDCHARAROTATION;
    if (o && o->TALKFLIP) obj->transform()->localRotation = BKTALKOBJROTATION;
    StartCoroutine(SceneWaitOpen(0, true, 9));
}

// Mirrors by scale under TALK_FLIP, a different flag from TALKFLIP, which turns by rotation.
// Taking the absolute value first lets it run for every line without flipping back and forth: an x
// scale of 1.2 gives 1.2 with the party on the left and -1.2 otherwise.
void BattleManager::FlipTalk(Ref<GameObject> obj) {
    Ref<ObjectManager> o = Part<ObjectManager>(obj);
    if (!o) return;
    BkFlip = FlippedX(obj);
    if (!o->TALK_FLIP) return;
    const bool partyLeft = DCHARA && DCHARA->transform()->localPosition.x < obj->transform()->localPosition.x;
    Vector3 s = obj->transform()->localScale;
    const float x = std::abs(s.x);
    obj->transform()->localScale = {partyLeft ? x : -x, s.y, s.z};
}
