/*
 * Prepares the confirm dialog for each kind of question, notice, panel or tutorial page: body
 * text, button labels, view and closing action. A table built once maps an ECONFIRM value to a
 * set-up function, which works on the ConfirmManager and reads the caller's inputs from a Context.
 * Set-ups leave alone whatever they do not need, so the dialog's reset has to run before them.
 * Tutorial pages that show a single panel share one function and find their panel through kPanels.
 */
#include "dialogs/ConfirmKinds.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "battle/CharaFace.h"
#include "battle/records/CharaObject.h"
#include "dialogs/rules/TutorialSoulBits.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "items/records/EROLL.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "shell/records/ESE.h"

namespace {
using E = ECONFIRM;
using M = ConfirmManager;
using Ctx = ConfirmManager::Context;

// The limit is inclusive: in RoomEvent 95 pieces of gear add no warning, 96 do.
constexpr int kGearWarning = 96;

std::string Digits(int v) { return std::to_string(v); }

// Writes the body and nothing else, so the buttons stay as the reset or the calling set-up left
// them.
void OkCancelBody(M& d, const std::string& body) { d.UiCONFIRM_TEXT->text = body; }

// CLOSE only where the reset placed it.
void CloseOnly(M& d) {
    d.UiOK->SetActive(false);
    d.UiCANCEL->SetActive(false);
    d.UiCLOSE->SetActive(true);
    // Goes together with hiding the two buttons: the dialog must not close as an OK or CANCEL that
    // is no longer on screen.
    d.eCLOSE = ECLOSE::CONFIRM_CLOSE;
}

void TitleStrip(M& d, const std::string& title) {
    d.UiTitle->SetActive(true);
    d.UiTilleText->text = title;
}

// An empty reference or an object without a Canvas is passed over, so callers need not test first.
void SortingOrder(const Ref<GameObject>& go, int order) {
    if (!go) return;
    if (Ref<Canvas> canvas = go->GetComponent<Canvas>()) canvas->sortingOrder = order;
}

void Show(const Ref<GameObject>& go) {
    if (go) go->SetActive(true);
}

// The kinds whose body the caller built.
template <std::string M::*Field>
void TakenUnchanged(M& d, const Ctx&) {
    d.UiCONFIRM_TEXT->text = d.*Field;
}

// ---- questions and notices ----

void Tilte(M& d, const Ctx&) {
    d.SetDarkView();
    d.SetBodyColor(d.GameManager->COLROR_ALERT);
    OkCancelBody(d, d.Word("タイトルにもどりますか?\n\n(セーブしていないゲームのしんこうはうしなわれます)"));
}
// SELECTSLOT must be set before the set-up runs. It replaces @A in the wording, so with slot 2 the
// line asks about slot 2.
void Save(M& d, const Ctx&) { OkCancelBody(d, d.Word("スロット@Aにセーブしますか？", Digits(d.SELECTSLOT))); }
void Load(M& d, const Ctx&) { OkCancelBody(d, d.Word("スロット@Aをロードしますか？", Digits(d.SELECTSLOT))); }
void Delete(M& d, const Ctx&) {
    OkCancelBody(d, d.Word("スロット@Aのデータをさくじょしますか？", Digits(d.SELECTSLOT)));
}
// The button on the right keeps the slot and the back key acts as it.
void Delete2(M& d, const Ctx&) {
    d.SetDarkView();
    d.SetBodyColor(d.GameManager->COLROR_ALERT);
    // Only the labels change places, not the buttons: a press under the word CANCEL still arrives
    // as the OK answer. Handlers for this kind have to be read the other way round.
    d.UiOK_TEXT->text = d.Word("CANCEL");
    d.UiCANCEL_TEXT->text = d.Word("OK");
    OkCancelBody(d, d.Word("ほんとうにさくじょしてよろしいですか？"));
    d.eCLOSE = ECLOSE::CONFIRM_OK;
}
// After a soul-limit loss each question of the road says what it asks.
void SoulOver(M& d, const Ctx&) {
    d.SetDarkView();
    OkCancelBody(d, d.Word("ソウルリミットにたっしました\nいまのソウルをスロットにセーブしますか？"));
}
void SoulOverSave(M& d, const Ctx&) {
    OkCancelBody(d, d.Word("スロット@Aにソウルセーブしますか？", Digits(d.SELECTSLOT)));
}
void SoulOverFin(M& d, const Ctx&) {
    d.SetDarkView();
    OkCancelBody(d, d.Word("セーブせずにタイトルにもどりますか？"));
}
void New(M& d, const Ctx&) { OkCancelBody(d, d.Word("あたらしいストーリーをかいししますか？")); }
void RoomExit(M& d, const Ctx&) { OkCancelBody(d, d.Word("マップへもどりますか？")); }
void Event(M& d, const Ctx& c) {
    // The event is kept in the dialog because OK is pressed later, after the Context was passed
    // in. Without an event, eventdata keeps its former value and the name is empty.
    if (c.ev) d.eventdata = *c.ev;
    const std::string name = c.ev ? d.GameManager->ConvT_EVENT(c.ev->NAME) : std::string();
    OkCancelBody(d, d.Word("@Aへむかいますか？", name));
}
void Skillbook(M& d, const Ctx&) {
    // With no item chosen the name is empty and the brackets stand around nothing.
    const std::string name = d.Item ? d.GameManager->ConvT_ItemName(d.Item->ITEMID) : std::string();
    OkCancelBody(d, d.Word("アーツ[@A]\nをしゅうとくしますか？", name));
}
void Enhance(M& d, const Ctx& c) { OkCancelBody(d, c.enhance); }
void EnhanceDetail(M& d, const Ctx& c) {
    // The buttons keep their roles under other words: the OK answer of this kind is the removal,
    // the CANCEL answer just closes.
    d.UiOK_TEXT->text = d.Word("REMOVE");
    d.UiCANCEL_TEXT->text = d.Word("CLOSE");
    OkCancelBody(d, c.enhance);
}
void EnhanceClear(M& d, const Ctx& c) {
    d.SetDarkView();
    OkCancelBody(d, c.enhance);
}
void SyncBonus(M& d, const Ctx& c) {
    SortingOrder(d.SFManager, 130);
    const std::string name = c.syncBonus ? d.GameManager->ConvT_ItemName(c.syncBonus->item.ITEMID) : std::string();
    // The arguments fill the marks in order: the fragment cost d.SF goes to @A, the item name to
    // @B. Swapping them would colour the name and put the number in the brackets.
    OkCancelBody(d, d.Word("ソウルフラグメントを<color=\"#AA00AA\">@A</color>しょうひして\n[@B]をかくとくしますか？",
                           Digits(d.SF), name));
}
void SyncBonusDescription(M& d, const Ctx& c) {
    std::string title;
    if (c.skill) {
        switch (c.skill->item.TYPE) {
            case ITEM::EITEMTYPE::USE:
                title = d.Word("STATUS UP");
                break;
            case ITEM::EITEMTYPE::SOULFUL:
                title = d.Word("ABILITY");
                break;
            case ITEM::EITEMTYPE::UNION:
                title = d.Word("ARTS");
                break;
            default:
                break;
        }
    }
    // The strip is switched on even when no case matched or no skill was given; its title is then
    // empty, which also clears a title left from an earlier opening.
    TitleStrip(d, title);
    CloseOnly(d);
    d.UiCONFIRM_TEXT->text = c.msg;
}
void AlertClose(M& d, const Ctx& c) {
    d.SetDarkView();
    CloseOnly(d);
    d.UiCONFIRM_TEXT->text = c.msg;
}
void Check(M& d, const Ctx& c) {
    d.SetCheckView();
    d.SetCloseOnly(true, -600, "");
    d.UiCONFIRM_TEXT->text = c.checkmsg;
}
void Savede(M& d, const Ctx&) {
    d.GameManager->PlaySE(ESE::SAVE, 1, true);
    d.SetCloseOnly(false, -300, "");
    d.UiCONFIRM_TEXT->text = d.Word("セーブしました");
}
void ForceExit(M& d, const Ctx&) { OkCancelBody(d, d.Word("ただちにマップへもどりますか？\n(15フンけいかします)")); }
// The body is built in two steps: underflg picks the opening text, then the gear count may append
// a warning to either one.
void RoomEvent(M& d, const Ctx& c) {
    d.SetDarkView();
    std::string body = c.underflg ? d.Word(
                                        "<color=\"#FF1010\">このさきにすすむとDDOベースポイントの\nショップやクエストが"
                                        "りようできなくなります</color>\n\nこのさきにすすみますか？")
                                  : d.Word("なにかがうごめいている\n\nこのさきにすすみますか？");
    int gear = 0;
    // Without a record the count stays 0 and the warning is left out.
    if (SoulData* record = d.Record())
        gear = static_cast<int>(std::count_if(record->itemDatas.begin(), record->itemDatas.end(), [](const auto& i) {
            using T = ITEM::EITEMTYPE;
            // A weapon, armour or accessory counts from UID 1000 upwards unless its EROLL is OTH1:
            // UID 1000 counts, UID 999 does not.
            return i.UID >= 1000 && (i.TYPE == T::WEAPON || i.TYPE == T::ARMOR_A || i.TYPE == T::ACCE) &&
                   i.EROLL != ITEM::EROLL::OTH1;
        }));
    if (gear >= kGearWarning)
        body += d.Word(
            "\n\n<color=\"#FF1010\">ギアのしょじすうじょうげんをこえると\nバトルしゅうりょうごてにはいりません</"
            "color>");
    OkCancelBody(d, body);
}
void GameMode(M& d, const Ctx&) {
    d.SetDarkView();
    // Opening the page puts the mode back to NORMAL in both the dialog and the GameManager, and
    // the radio images below are set to match. Changing the default means changing all of these
    // together, or the marked button would differ from the mode in force.
    d.GAMEMODE = EGAMEMODE::NORMAL;
    d.GameManager->GAMEMODE = EGAMEMODE::NORMAL;
    auto radio = [&](const Ref<GameObject>& go, bool on) {
        if (Ref<Image> img = ComponentOf<Image>(go)) img->sprite = on ? d.RadioCheckImage : d.RadioImage;
    };
    radio(d.UiOPT_GAMEMODE_EASY, false);
    radio(d.UiOPT_GAMEMODE_NORMAL, true);
    radio(d.UiOPT_GAMEMODE_HARD, false);
    // The prompt is found by its child name, so renaming that child in the layout leaves its text
    // unset without any error.
    if (Transform* prompt = d.UiGAMEMODE ? d.UiGAMEMODE->transform()->Find("UiGAMEMODE_TEXT") : nullptr)
        if (Ref<Text> t = prompt->gameObject()->GetComponent<Text>()) t->text = d.Word(M::kGameModePrompt);
    Show(d.UiGAMEMODE);
}
void NoAutoSave(M& d, const Ctx&) {
    d.SetCheckView();
    d.SetCloseOnly(true, -300, d.Word("OK"));
    d.UiCONFIRM_TEXT->text = d.Word(
        "<color=\"#FF1010\">このゲームにはオートセーブきのうはありません\nこまめにセーブしてください</color>\n\n\n"
        "ぜんかいよみこんだセーブデータで\nさいごにいどうしたタイミングからさいかいできる\nCONTINUEきのうはあります\n"
        "(つねにうわがきされます)");
}
void Continue(M& d, const Ctx&) { OkCancelBody(d, d.Word("ちょくぜんにいどうしたばしょからさいかいしますか？")); }
void ArtsDescription(M& d, const Ctx& c) {
    TitleStrip(d, d.Word("ARTS"));
    CloseOnly(d);
    d.UiCONFIRM_TEXT->text = c.msg;
}
// Offers no choice. The departure announced here is carried out by DungeonAnswers::Close when the
// notice is dismissed.
void TimeUpForceExit(M& d, const Ctx&) {
    d.SetCheckView();
    d.SetCloseOnly(true, -600, "");
    d.UiCONFIRM_TEXT->text = d.Word("たんさくかのうなジカンをこえました\nエリアからりだつします");
}
void Mision(M& d, const Ctx& c) {
    TitleStrip(d, c.missionmainflg ? "MISSION" : "SUB MISSION");
    d.UiCONFIRM_TEXT->text = c.msg;
    d.SetDarkView();
    CloseOnly(d);
}
// Serves both directions, ARTS_TO_AWAKE and AWAKE_TO_ARTS; the caller tells them apart by the text
// it leaves in MSG.
void Conversion(M& d, const Ctx&) {
    d.SetDarkView();
    d.UiCONFIRM_TEXT->text = d.MSG;
}
void GameOver(M& d, const Ctx&) {
    d.SetDarkView();
    CloseOnly(d);
    d.UiCONFIRM_TEXT->text = d.Word("CONTINUEをせんたくすると\nちょくぜんにいどうしたタイミングからさいかいできます");
}
void Library(M& d, const Ctx&) {
    d.SetCheckView();
    Show(d.UiLIBRARYPANEL);
    d.SetCloseOnly(true, -800, "");
}
void Language(M& d, const Ctx&) {
    d.SetCheckView();
    Show(d.UiLANGUAGE);
    d.SetCloseOnly(true, -600, "");
}
void Dictionary(M& d, const Ctx& c) {
    d.SetDictionaryView();
    if (d.DICTIONARY_TEXT) d.DICTIONARY_TEXT->text = c.msg;
}

// ---- the panels of the options, rest, quick-heal and shop kinds: opened here, worked by their own screens ----

void Option(M& d, const Ctx&) {
    d.SetCheckView();
    d.SetCloseOnly(true, -800, "");
    d.ShowOptions();
    // The options panel carries the content, so the body is emptied; otherwise the last question's
    // text would remain in it.
    d.UiCONFIRM_TEXT->text = "";
    Show(d.UiOPTIONUI);
}
void BreakTime(M& d, const Ctx& c) {
    Show(d.UiBREAK);
    d.SetDarkView();
    float hours = c.defaulthealvalue;
    if (d.UiBREAKSlider) {
        // The maximum is set before the value, since a slider holds its value within its range.
        // The hours are then read back, so healvalue and the label follow what the slider
        // accepted.
        d.UiBREAKSlider->SetMaxValue(12);
        d.UiBREAKSlider->SetValue(c.defaulthealvalue);
        hours = d.UiBREAKSlider->value();
    }
    // Ten points for each hour: 6 hours give a healvalue of 60.
    d.healvalue = hours * 10;
    d.ShowRestHours(hours);
    if (d.UiBREAKTIME) d.UiBREAKTIME->text = "";
}
// Sets the count widgets both ways, on and off, because the panel is shared: a one-unit kind
// opened after a count kind would otherwise still show the amount and its buttons. The total is
// shown in either case.
void PricePanel(M& d, bool counts) {
    Show(d.UiBUYSELPANEL);
    for (const Ref<GameObject>* w : {&d.UiBUYSEL_AMMOUNTBACK, &d.UiBUYSEL_PLS_BUTTON, &d.UiBUYSEL_MIN_BUTTON,
                                     &d.UiBUYSEL_PLS10_BUTTON, &d.UiBUYSEL_MIN10_BUTTON})
        if (*w) (*w)->SetActive(counts);
    for (const Ref<Text>* t : {&d.UiBUYSEL_AMMOUNT, &d.UiBUYSEL_STORAGEAMMOUNT})
        if (*t) (*t)->gameObject()->SetActive(counts);
    if (d.UiBUYSEL_TOTALYEN) d.UiBUYSEL_TOTALYEN->gameObject()->SetActive(true);
}
void QuickHeal(M& d, const Ctx& c) {
    // A price of zero needs no price panel, so only the message is set.
    if (d.Yen == 0) {
        d.UiCONFIRM_TEXT->text = c.checkmsg;
        return;
    }
    if (Ref<GameObject> yen = GameObject::Find("YenManager")) SortingOrder(yen, 130);
    d.UiBUYSEL_TOTALYEN->text = Digits(d.Yen);
    d.UiCONFIRM_TEXT->text = c.checkmsg + "\n";
    PricePanel(d, false);
    SoulData* record = d.Record();
    // The test is strict: a price of 500 with 500 in hand passes, with 499 it brings up the notice
    // and the alert colour.
    if (record && d.Yen > record->YEN) {
        d.StartCoroutine(d.ShowERROR(d.Word("おかねがたりません"), 1.0f));
        d.UiBUYSEL_TOTALYEN->color = d.GameManager->COLROR_ALERT;
    }
}
// The shop kinds: the price, the owned-count line, the count (a first unit already chosen where it can be).
void ShopPrices(M& d, int count, int unit) {
    SortingOrder(d.YenManager, 130);
    d.BUYSELAMMOUNT = count;
    d.BUYSELYEN = unit;
    // One unit at 300 gives a total of 300; a count of 0 gives 0 whatever the price.
    d.BUYSELTOTALYEN = count * unit;
    if (d.UiBUYSEL_AMMOUNT) d.UiBUYSEL_AMMOUNT->text = Digits(d.BUYSELAMMOUNT);
    d.UiBUYSEL_TOTALYEN->text = Digits(d.BUYSELTOTALYEN);
}
void ShopBuyCount(M& d, const Ctx& c) {
    // Has to come before TouchPls, which takes the count on from 0. Run afterwards, it would put
    // the count and total back to zero.
    ShopPrices(d, 0, c.syncBonus ? c.syncBonus->item.BUYC : 0);
    if (c.syncBonus) d.SetHaveLine(c.syncBonus->item, true);
    d.TouchPls();
    d.UiCONFIRM_TEXT->text = c.msg + std::string(5, '\n');
    PricePanel(d, true);
}
void ShopSellCount(M& d, const Ctx& c) {
    ShopPrices(d, 0, d.Item ? d.Item->SELC : 0);
    if (d.UiBUYSEL_STORAGE) d.UiBUYSEL_STORAGE->text = d.Word("[しょじすう:@A]", Digits(d.Item ? d.Item->AMOUNT : 0));
    d.TouchPls();
    // Written again after TouchPls, so the label shows the total as that call left it.
    d.UiBUYSEL_TOTALYEN->text = Digits(d.BUYSELTOTALYEN);
    d.UiCONFIRM_TEXT->text = c.msg + std::string(5, '\n');
    PricePanel(d, true);
}
void ShopSellOne(M& d, const Ctx& c) {
    d.UiCONFIRM_TEXT->text = c.msg;
    // A single piece needs no stepping: the count starts at 1 and the total is the item's SELC at
    // once.
    ShopPrices(d, 1, d.Item ? d.Item->SELC : 0);
    PricePanel(d, false);
}
void ShopBuyOne(M& d, const Ctx& c) {
    SortingOrder(d.YenManager, 130);
    if (c.syncBonus) d.SetHaveLine(c.syncBonus->item, false);
    // Only the arts confirmation moves the body text. The position is not put back here, so that
    // is left to the reset.
    if (c.artsconfirm) d.UiCONFIRM_TEXT->gameObject()->transform()->localPosition = {0, 110, 0};
    d.UiCONFIRM_TEXT->text = c.msg;
    ShopPrices(d, 0, c.syncBonus ? c.syncBonus->item.BUYC : 0);
    d.TouchPls();
    PricePanel(d, false);
}

// ---- tutorial pages ----

constexpr std::pair<E, Ref<GameObject> M::*> kPanels[] = {
    {E::TR_SB_2, &M::UiTR_SBTYPE},
    {E::TR_SB_3, &M::UiTR_AP},
    {E::TR_SB_4, &M::UiTR_BURST},
    {E::TR_SB_5, &M::UiTR_WRI},
    {E::TR_SB_6, &M::UiTR_SBSP},
    {E::TR_SB_7, &M::UiTR_SBBAD},
    {E::TR_SB_8, &M::UiTR_SBGOOD},
    {E::TR_SB_9, &M::UiTR_RELOAD},
    {E::TR_SB_10, &M::UiTR_SBBADSPECIAL},
    {E::TR_ARTS_5, &M::UiTR_ARTS_5},
    {E::TR_ARTS_6, &M::UiTR_ARTS_6},
    {E::TR_ABI, &M::UiTR_ABI},
    {E::TR_ABI_8, &M::UiTR_ABI_8},
    {E::TR_BATTLEITEM_1, &M::UiTR_BATTLEITEM},
    {E::TR_OPTION, &M::UiTR_OPTION},
    {E::TR_SF, &M::UiTR_SOULFLOW},
    {E::TR_GEAR, &M::UiTR_GEAR},
    {E::TR_SOULDRIVER, &M::UiTR_DRIVER},
    {E::TR_SOULDRIVER_1, &M::UiTR_DRIVERBONUS},
    {E::TR_SOULDRIVER_3, &M::UiTR_DRIVERLINK},
    {E::TR_ENHANCE, &M::UiTR_ENHANCE},
    {E::TR_ENHANCE_1, &M::UiTR_CB},
    {E::TR_DUNGEON, &M::UiTR_DUNGEON},
    {E::TR_MOBILE, &M::UiTR_MOBILE},
    {E::TR_MAIN, &M::UiTR_MAP},
    {E::TR_MAIN_1, &M::UiTR_REST},
    {E::TR_MAIN_2, &M::UiTR_NAVI},
    {E::TR_CB, &M::UiTR_CB},
    {E::TR_SB_2_1, &M::UiTR_SBTYPE_DIRTY},
    {E::TR_BOSS, &M::UiTR_BOSS},
};

// The panel is picked by d.eCONFIRM, which must already hold the page's kind. For a kind without a
// row in kPanels just the tutorial view is set.
void PanelPage(M& d, const Ctx&) {
    d.SetTRView();
    if (auto part = TutorialPanelOf(d.eCONFIRM)) Show(d.*part);
}

void SoulBitPage(M& d, const Ctx& c) {
    d.SetTRView();
    Show(d.UiTR_SB);
    Show(d.UiTRARTS);
    // What the page lists depends on c.opening, not on the kind: each soul bit kind returned for
    // it is opened in turn.
    for (ESPID kind : TutorialSoulBitKinds(c.opening)) d.Open_TR_SB(kind);
}

void ArtsPage(M& d, const Ctx& c) {
    d.SetTRView();
    Show(d.UiTR_ARTS);
    if (d.UiFACE_MASK) {
        // Taken by reference, so the assignment moves the mask itself. Its x is kept while y and z
        // are fixed.
        auto& p = d.UiFACE_MASK->transform()->localPosition;
        p = {p.x, 395, 0};
        d.UiFACE_MASK->SetActive(true);
    }
    if (d.UiFACE && d.COBJ) {
        // The face is looked up by the learner's id; if no character matches, the former sprite
        // stays.
        for (const auto& chara : d.COBJ->Charas)
            if (chara.ID == c.ARTSLERANID) d.UiFACE->sprite = CharaFace(&chara, d.Word(chara.NAME), {200, 200});
    }
    Show(d.UiTRARTS);
    // Read after the face and frame are up, so a missing record still gives a page, just without
    // arts.
    SoulData* record = d.Record();
    if (!record) return;
    // Pointers are sorted in place of the items, which leaves the order of the player's inventory
    // untouched. They stay valid only as long as itemDatas is not changed, so nothing in the loop
    // below may add or remove items.
    std::vector<const ITEM::ItemData*> arts;
    for (const auto& item : record->itemDatas) arts.push_back(&item);
    // Weakest first by TOTALMAG, and stable: values 30, 10, 30 come out as 10, then the two 30s in
    // their inventory order.
    std::stable_sort(arts.begin(), arts.end(), [](auto* a, auto* b) { return a->TOTALMAG < b->TOTALMAG; });
    for (const ITEM::ItemData* item : arts) {
        // Lists an item only if it is a UNION of this learner with UNIONSWITCH on; failing any one
        // of the three tests skips it.
        if (item->LEARNINGID != c.ARTSLERANID || item->TYPE != ITEM::EITEMTYPE::UNION || !item->UNIONSWITCH) continue;
        d.Open_TR_ARTS("[" + d.GameManager->ConvT_ItemName(item->ITEMID) + "]",
                       d.GameManager->ConvT_ItemDescB(item->ITEMID), item->SOULUNION.FromSPIDs,
                       IsUniqueArts(item->SOULUNION.ToSPID));
    }
}

// Must stay above the highest ECONFIRM value registered in BuildTable, because the table is
// indexed there without a range check.
constexpr int kKinds = 200;

std::array<ConfirmSetUp, kKinds> BuildTable() {
    // Value-initialised, so a kind that is not registered below reads as null.
    std::array<ConfirmSetUp, kKinds> t{};
    // A second entry for the same kind replaces the first, so the order of the calls matters if a
    // kind is listed twice.
    auto set = [&t](E e, ConfirmSetUp f) { t[static_cast<size_t>(e)] = f; };
    set(E::TILTE, Tilte);
    set(E::SAVE, Save);
    set(E::LOAD, Load);
    set(E::DELETE, Delete);
    set(E::DELETE2, Delete2);
    set(E::NEW, New);
    set(E::SOULOVER, SoulOver);
    set(E::SOULOVER_SAVE, SoulOverSave);
    set(E::SOULOVER_FIN, SoulOverFin);
    set(E::ROOM_EXIT, RoomExit);
    set(E::EVENT, Event);
    set(E::SKILLBOOK, Skillbook);
    set(E::OPTION, Option);
    set(E::ENHANCE, Enhance);
    set(E::ENHANCE_DETAIL, EnhanceDetail);
    set(E::ENHANCE_CLEAR, EnhanceClear);
    set(E::SYNCBONUS, SyncBonus);
    set(E::SYNCBONUS_DISCRIPTION, SyncBonusDescription);
    set(E::ALERT_CLOSE, AlertClose);
    set(E::CHECK, Check);
    // A room talk's question (Q_NO, the kind a question line has by default) shows the line it asks.
    for (E e : {E::GATE, E::BOSS, E::CHECK_CUT, E::CHECK_CUT_RESUME, E::ROOM_EXIT_DISCOVER, E::Q_SUBMISSION,
                E::CHECK_SWITCH, E::Q_NO})
        set(e, TakenUnchanged<&M::CHECKMSG>);
    set(E::BREAKTIME, BreakTime);
    set(E::SAVEDE, Savede);
    set(E::FORCE_EXIT, ForceExit);
    set(E::ROOM_EVENT, RoomEvent);
    set(E::Q_QUICKHEAL, QuickHeal);
    set(E::SHOP_BUY_COUNT, ShopBuyCount);
    set(E::SHOP_SEL_COUNT, ShopSellCount);
    set(E::SHOP_SEL_ONLY, ShopSellOne);
    set(E::SHOP_BUY_ONLY, ShopBuyOne);
    set(E::GAMEMODE, GameMode);
    set(E::NOAUTOSAVE, NoAutoSave);
    set(E::CONTINUE, Continue);
    set(E::DUST, TakenUnchanged<&M::MSG>);
    set(E::ARTS_DISCRIPTION, ArtsDescription);
    set(E::TIME_UP_FORCE_EXIT, TimeUpForceExit);
    set(E::MISION, Mision);
    set(E::ARTS_TO_AWAKE, Conversion);
    set(E::AWAKE_TO_ARTS, Conversion);
    set(E::GAMEOVER, GameOver);
    set(E::LIBRARY, Library);
    set(E::LANGUAGE, Language);
    set(E::DICTIONARY, Dictionary);
    set(E::RESERVE, TakenUnchanged<&M::MSG>);
    // A new row in kPanels is enough to register a single-panel page; it needs no line of its own
    // here.
    for (const auto& [page, part] : kPanels) set(page, PanelPage);
    set(E::TR_SB_1, SoulBitPage);
    // The four pages share one function, as their content comes from c.ARTSLERANID and not from
    // the page's kind.
    for (E e : {E::TR_ARTS_1, E::TR_ARTS_2, E::TR_ARTS_3, E::TR_ARTS_4}) set(e, ArtsPage);
    return t;
}
}  // namespace

// The table is built on the first call and kept. Values from 0 to 199 are looked up; -1 or 200
// gives null, as does a kind in range without a set-up, so the result has to be tested before it
// is called.
ConfirmSetUp ConfirmSetUpOf(ECONFIRM e) {
    static const std::array<ConfirmSetUp, kKinds> kTable = BuildTable();
    const int v = static_cast<int>(e);
    if (v < 0 || v >= kKinds) return nullptr;
    return kTable[static_cast<size_t>(v)];
}

// Returns a pointer to a member, which the caller applies to its own dialog. Null for kinds
// outside kPanels, among them TR_SB_1 and TR_ARTS_1, whose pages open several parts. Two pages may
// share a panel, as TR_ENHANCE_1 and TR_CB do with UiTR_CB.
Ref<GameObject> ConfirmManager::*TutorialPanelOf(ECONFIRM e) {
    for (const auto& [page, part] : kPanels)
        if (page == e) return part;
    return nullptr;
}
