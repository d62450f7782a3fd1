// Every dialog kind opened with one context: what the player sees (body, buttons, labels, look) and what the
// back key does on it.
#include <map>
#include <optional>
#include <string>

#include "dialogs/ConfirmKinds.h"
#include "engine/io/EnumTraits.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

using E = ECONFIRM;
using B = ECLOSE;

// Groups the kinds by the colours and panels that ExpectView checks. Check, Page and Dictionary
// share the same clear window and differ only in which extra panel is shown.
enum class View { Reset, Dark, Check, Dictionary, Page };
enum class Buttons { OkCancel, Close };

// What one kind is expected to show. The defaults describe a plain question, so a table row states
// only what differs from that.
struct Look {
    std::string body;
    Buttons buttons = Buttons::OkCancel;
    View view = View::Reset;
    B back = B::CONFIRM_CANCEL;
    float closeY = -140;
    std::string ok = "OK", cancel = "CANCEL", close = "CLOSE";
};

Look Question(std::string body, View view = View::Reset) { return {std::move(body), Buttons::OkCancel, view}; }
// A dialog with CLOSE alone; its back key means CONFIRM_CLOSE, and y is the height at which the
// button must stand.
Look Notice(std::string body, View view, float y = -140) {
    return {std::move(body), Buttons::Close, view, B::CONFIRM_CLOSE, y};
}

// The expected look of each kind that has a text or layout of its own, built once on first use.
// The bodies are what the context from Everything() yields: SLOT 2 gives スロット2, and the event's
// name gives ホテル. Kinds without a row are left to Expected().
const std::map<E, Look>& Looks() {
    static const std::map<E, Look> looks = [] {
        std::map<E, Look> m;
        m[E::TILTE] =
            Question("タイトルにもどりますか?\n\n(セーブしていないゲームのしんこうはうしなわれます)", View::Dark);
        m[E::SAVE] = Question("スロット2にセーブしますか？");
        m[E::LOAD] = Question("スロット2をロードしますか？");
        m[E::DELETE] = Question("スロット2のデータをさくじょしますか？");
        m[E::DELETE2] = Question("ほんとうにさくじょしてよろしいですか？", View::Dark);
        // The labels are swapped on this second question: the OK button reads CANCEL and the other
        // reads OK. The back key therefore means CONFIRM_OK, which is the button that reads
        // CANCEL.
        m[E::DELETE2].back = B::CONFIRM_OK;
        m[E::DELETE2].ok = "CANCEL";
        m[E::DELETE2].cancel = "OK";
        m[E::NEW] = Question("あたらしいストーリーをかいししますか？");
        // The soul-limit road says what it asks at every step.
        m[E::SOULOVER] = Question("ソウルリミットにたっしました\nいまのソウルをスロットにセーブしますか？", View::Dark);
        m[E::SOULOVER_SAVE] = Question("スロット2にソウルセーブしますか？");
        m[E::SOULOVER_FIN] = Question("セーブせずにタイトルにもどりますか？", View::Dark);
        m[E::ROOM_EXIT] = Question("マップへもどりますか？");
        m[E::EVENT] = Question("ホテルへむかいますか？");
        // The context carries no art, so the [@A] mark stays in the text unreplaced.
        m[E::SKILLBOOK] = Question("アーツ[@A]\nをしゅうとくしますか？");
        m[E::OPTION] = Notice("", View::Check, -800);
        m[E::ENHANCE] = Question("ENHANCE TEXT");
        m[E::ENHANCE_DETAIL] = Question("ENHANCE TEXT");
        m[E::ENHANCE_DETAIL].ok = "REMOVE";
        m[E::ENHANCE_DETAIL].cancel = "CLOSE";
        m[E::ENHANCE_CLEAR] = Question("ENHANCE TEXT", View::Dark);
        // No bonus is given in the context either: the cost reads 0 and [@B] stays as it is.
        m[E::SYNCBONUS] =
            Question("ソウルフラグメントを<color=\"#AA00AA\">0</color>しょうひして\n[@B]をかくとくしますか？");
        m[E::SYNCBONUS_DISCRIPTION] = Notice("MESSAGE", View::Reset);
        m[E::ALERT_CLOSE] = Notice("MESSAGE", View::Dark);
        m[E::CHECK] = Notice("CHECK TEXT", View::Check, -600);
        // Q_NO is a room talk's question of the default kind: it shows what it asks.
        for (E e : {E::GATE, E::BOSS, E::CHECK_CUT, E::CHECK_CUT_RESUME, E::ROOM_EXIT_DISCOVER, E::Q_SUBMISSION,
                    E::CHECK_SWITCH, E::Q_QUICKHEAL, E::Q_NO})
            m[e] = Question("CHECK TEXT");
        m[E::BREAKTIME] = Question("きゅうそくするジカンをセッテイしてください\n1ジカン(+HP10% +SP10%)\n", View::Dark);
        m[E::SAVEDE] = Notice("セーブしました", View::Reset);
        m[E::FORCE_EXIT] = Question("ただちにマップへもどりますか？\n(15フンけいかします)");
        // The warning about too much gear is missing from this text because the shipped record
        // stays below its threshold.
        m[E::ROOM_EVENT] = Question("なにかがうごめいている\n\nこのさきにすすみますか？", View::Dark);
        // The two count kinds add five line breaks after the message, while the two ONLY kinds
        // below show it bare.
        m[E::SHOP_BUY_COUNT] = Question("MESSAGE\n\n\n\n\n");
        m[E::SHOP_SEL_COUNT] = Question("MESSAGE\n\n\n\n\n");
        m[E::SHOP_SEL_ONLY] = Question("MESSAGE");
        m[E::SHOP_BUY_ONLY] = Question("MESSAGE");
        m[E::GAMEMODE] = Question("", View::Dark);
        m[E::NOAUTOSAVE] = Notice(
            "<color=\"#FF1010\">このゲームにはオートセーブきのうはありません\nこまめにセーブしてください</color>\n\n\n"
            "ぜんかいよみこんだセーブデータで\nさいごにいどうしたタイミングからさいかいできる\nCONTINUEきのうはあります"
            "\n"
            "(つねにうわがきされます)",
            View::Check, -300);
        m[E::NOAUTOSAVE].close = "OK";
        m[E::CONTINUE] = Question("ちょくぜんにいどうしたばしょからさいかいしますか？");
        m[E::DUST] = Question("MESSAGE");
        m[E::ARTS_DISCRIPTION] = Notice("MESSAGE", View::Reset);
        m[E::TIME_UP_FORCE_EXIT] =
            Notice("たんさくかのうなジカンをこえました\nエリアからりだつします", View::Check, -600);
        m[E::MISION] = Notice("MESSAGE", View::Dark);
        m[E::ARTS_TO_AWAKE] = Question("MESSAGE", View::Dark);
        m[E::AWAKE_TO_ARTS] = Question("MESSAGE", View::Dark);
        m[E::GAMEOVER] =
            Notice("CONTINUEをせんたくすると\nちょくぜんにいどうしたタイミングからさいかいできます", View::Dark);
        m[E::LIBRARY] = Notice("", View::Check, -800);
        m[E::LANGUAGE] = Notice("", View::Check, -600);
        m[E::DICTIONARY] = Notice("", View::Dictionary, -500);
        m[E::RESERVE] = Question("MESSAGE");
        return m;
    }();
    return looks;
}

// Tells whether a kind is a tutorial page. The soul bit page and the four arts pages are named
// apart from the lookup in TutorialPanelOf; the range test relies on TR_ARTS_1 to TR_ARTS_4 lying
// next to each other in the enum, as any kind valued between them would count as a page.
bool IsPage(E e) { return TutorialPanelOf(e) || e == E::TR_SB_1 || (e >= E::TR_ARTS_1 && e <= E::TR_ARTS_4); }

// The table wins over the page test, and whatever is in neither is expected to be the neutral
// question with an empty body. A new kind that has a text or a look therefore needs a row in
// Looks().
Look Expected(E e) {
    if (auto it = Looks().find(e); it != Looks().end()) return it->second;
    if (IsPage(e)) return Notice("", View::Page, -830);
    return Question("");  // the reset dialog
}

class DialogKinds : public DialogScene {
protected:
    // Fills the context so that one value serves every kind; a kind picks out what it needs. msg
    // and checkmsg differ on purpose of the checks: a body built from the wrong one fails.
    ConfirmManager::Context Everything() {
        ConfirmManager::Context c;
        c.SLOT = 2;
        c.msg = "MESSAGE";
        c.checkmsg = "CHECK TEXT";
        c.enhance = "ENHANCE TEXT";
        event.NAME = "ホテル";
        // Points at the fixture's member, which outlives the returned context; a local event would
        // be gone by the time the dialog opens.
        c.ev = &event;
        return c;
    }
    // Compares the window's colours with the palette in the GameManager, then checks that the
    // tutorial panel and the dictionary text are shown for their own view and hidden for all the
    // others.
    void ExpectView(View view) {
        const Color clear(0, 0, 0, 0);
        switch (view) {
            case View::Reset:
                EXPECT_EQ(dialog->UiBASE->color, gm->COLROR_Y);
                EXPECT_EQ(dialog->UiBASE_BACK->color, gm->COLROR_BLUEDARK3);
                EXPECT_EQ(dialog->UiSG1->color, gm->COLROR_WB);
                break;
            case View::Dark:
                EXPECT_EQ(dialog->UiBASE->color, gm->COLROR_Y);
                EXPECT_EQ(dialog->UiBASE_BACK->color, gm->COLROR_BLUEDARK3);
                EXPECT_EQ(dialog->UiSG4->color, clear);
                break;
            case View::Check:
            case View::Page:
            case View::Dictionary:
                EXPECT_EQ(dialog->UiBASE->color, clear);
                EXPECT_EQ(dialog->UiBASE_BACK->color, clear);
                EXPECT_EQ(dialog->UiSG2->color, clear);
                break;
        }
        // The medal has the same colour in every view, so this check stands outside the switch.
        EXPECT_EQ(dialog->UiMEDAL->color, gm->COLROR_BLUEDARK);
        EXPECT_EQ(Shown(dialog->UiTutorial), view == View::Page);
        EXPECT_EQ(Shown(dialog->DICTIONARY_TEXT->gameObject()), view == View::Dictionary);
    }
    EV::Event event;
};

// Opens all kinds one after another on the same dialog, so each Open must also undo the buttons,
// labels, colours and panels of the kind before it.
TEST_F(DialogKinds, EveryKindShowsItsBodyButtonsLookAndBackKeyMeaning) {
    const auto kinds = EnumTraits<ECONFIRM>::Entries();
    // A fixed count, because a new kind that happens to look neutral would otherwise pass without
    // anyone having decided its look.
    ASSERT_EQ(kinds.size(), 136u);
    for (const auto& entry : kinds) {
        SCOPED_TRACE(std::string(entry.name));
        const Look want = Expected(entry.value);
        // Empties the back-key stack so that the size checked below counts the entries of this
        // Open alone.
        back->SetClear();
        Ask(entry.value, Everything());

        EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, want.body);
        const bool question = want.buttons == Buttons::OkCancel;
        EXPECT_EQ(Shown(dialog->UiOK), question);
        EXPECT_EQ(Shown(dialog->UiCANCEL), question);
        EXPECT_EQ(Shown(dialog->UiCLOSE), !question);
        if (question) {
            EXPECT_EQ(dialog->UiOK_TEXT->text, want.ok);
            EXPECT_EQ(dialog->UiCANCEL_TEXT->text, want.cancel);
        } else {
            EXPECT_EQ(dialog->UiCLOSE_TEXT->text, want.close);
            // The height is checked only for CLOSE dialogs, where the default is -140 and kinds
            // such as OPTION put the button lower, at -800.
            EXPECT_EQ(dialog->UiCLOSE->transform()->localPosition.y, want.closeY);
        }
        ExpectView(want.view);
        // Must be an ASSERT: back() on an empty vector on the next line would be undefined.
        ASSERT_EQ(back->eCLOSEs.size(), 1u) << "one back-key entry per Open";
        EXPECT_EQ(back->eCLOSEs.back(), want.back);
    }
}

// Casts numbers that belong to no kind and expects the empty question, the same result that
// Expected() falls back to.
TEST_F(DialogKinds, AnyValueWithoutAKindGetsTheNeutralLook) {
    for (int v : {36, 99, 200, 250}) {
        SCOPED_TRACE(v);
        back->SetClear();
        // ALERT_CLOSE has a message, a CLOSE button and the dark view, so text, buttons and
        // colours all have something to be reset from.
        Ask(ECONFIRM::ALERT_CLOSE, Everything());  // a look to reset from
        // Drops the entry that ALERT_CLOSE pushed; without this the stack would hold two and the
        // size check would fail.
        back->SetClear();
        Ask(static_cast<ECONFIRM>(v), Everything());
        EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, "");
        EXPECT_TRUE(Shown(dialog->UiOK) && Shown(dialog->UiCANCEL));
        EXPECT_FALSE(Shown(dialog->UiCLOSE));
        EXPECT_EQ(dialog->UiOK_TEXT->text, "OK");
        ExpectView(View::Reset);
        ASSERT_EQ(back->eCLOSEs.size(), 1u);
        EXPECT_EQ(back->eCLOSEs.back(), B::CONFIRM_CANCEL);
    }
}

TEST_F(DialogKinds, DialogTextsFollowTheLanguage) {
    // Set before Ask, since the texts are chosen while the dialog opens.
    gm->LANG = ELANG::ENGLISH;
    Ask(E::SAVE, Everything());
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, "Save to slot 2?");
    EXPECT_EQ(dialog->UiOK_TEXT->text, "OK");
    Ask(E::DELETE2);
    EXPECT_EQ(dialog->UiCONFIRM_TEXT->text, "Do you really want to delete it?");
}

// Starts from a mode other than NORMAL in both the dialog and the GameManager, so that a reset of
// just one of the two is noticed.
TEST_F(DialogKinds, GameModeQuestionAlwaysOpensOnNormal) {
    for (EGAMEMODE before : {EGAMEMODE::EASY, EGAMEMODE::HARD}) {
        dialog->GAMEMODE = before;
        gm->GAMEMODE = before;
        Ask(E::GAMEMODE);
        EXPECT_EQ(dialog->GAMEMODE, EGAMEMODE::NORMAL);
        EXPECT_EQ(gm->GAMEMODE, EGAMEMODE::NORMAL);
        EXPECT_EQ(dialog->UiOPT_GAMEMODE_NORMAL->GetComponent<Image>()->sprite, dialog->RadioCheckImage);
        EXPECT_EQ(dialog->UiOPT_GAMEMODE_HARD->GetComponent<Image>()->sprite, dialog->RadioImage);
        EXPECT_TRUE(Shown(dialog->UiGAMEMODE));
        // Spoils the mode again to show that opening an unrelated kind resets the dialog's own
        // copy as well.
        dialog->GAMEMODE = before;
        Ask(E::ALERT_CLOSE);
        EXPECT_EQ(dialog->GAMEMODE, EGAMEMODE::NORMAL) << "every Open starts from NORMAL";
        EXPECT_FALSE(Shown(dialog->UiGAMEMODE));
    }
}

// A null es and an empty list mean different things: null keeps the two groups from the GATE call,
// while a pointer to an empty list replaces them with none.
TEST_F(DialogKinds, EnemyGroupsStayUntilAListIsGiven) {
    std::vector<EV::ENEMYIDPOSGROUP> groups(2);
    ConfirmManager::Context gate;
    gate.es = &groups;
    Ask(E::GATE, gate);
    ASSERT_EQ(dialog->ES.size(), 2u);
    Ask(E::ALERT_CLOSE);
    EXPECT_EQ(dialog->ES.size(), 2u) << "no list given: the earlier groups stay";
    std::vector<EV::ENEMYIDPOSGROUP> none;
    ConfirmManager::Context empty;
    empty.es = &none;
    Ask(E::BOSS, empty);
    EXPECT_TRUE(dialog->ES.empty());
}

// Tests both sides of the threshold. The three extra items bring the record to 98 entries when 95
// are held, so the absence of the warning there proves that the extras are not counted.
TEST_F(DialogKinds, RoomEventWarnsFromNinetySixGearHeld) {
    auto gear = [](int uid, ITEM::EITEMTYPE type, ITEM::EROLL roll) {
        ITEM::ItemData i;
        i.UID = uid;
        i.TYPE = type;
        i.EROLL = roll;
        return i;
    };
    const std::string warning = "ギアのしょじすうじょうげんをこえると";
    for (int held : {95, 96}) {
        SCOPED_TRACE(held);
        // The shipped items would shift the count, and so would those of the previous round.
        record->itemDatas.clear();
        for (int i = 0; i < held; ++i)
            record->itemDatas.push_back(gear(1000 + i, ITEM::EITEMTYPE::WEAPON, ITEM::EROLL::BALANCE));
        // Not counted: the gear box, the low ids, the second armour.
        record->itemDatas.push_back(gear(5000, ITEM::EITEMTYPE::ACCE, ITEM::EROLL::OTH1));
        record->itemDatas.push_back(gear(500, ITEM::EITEMTYPE::ARMOR_A, ITEM::EROLL::BALANCE));
        record->itemDatas.push_back(gear(5001, ITEM::EITEMTYPE::ARMOR_B, ITEM::EROLL::BALANCE));
        Ask(E::ROOM_EVENT);
        EXPECT_EQ(dialog->UiCONFIRM_TEXT->text.find(warning) != std::string::npos, held >= 96);
    }
}

// Opens the page twice, first with the opening flag, which limits it to three card kinds, then
// without it for the full list.
TEST_F(DialogKinds, SoulBitPageListsItsCardKindsInOrder) {
    ConfirmManager::Context opening;
    opening.opening = true;
    Ask(E::TR_SB_1, opening);
    engine.Step();
    auto rows = dialog->SBVIEWContent->transform()->children();
    ASSERT_EQ(rows.size(), 3u);
    const char* names[] = {"[スラッシュ]", "[ガード]", "[チャージ]"};
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(rows[i]->Find("UiNAME")->gameObject()->GetComponent<Text>()->text, names[i]);
    EXPECT_TRUE(Shown(dialog->UiTR_SB) && Shown(dialog->UiTRARTS));

    Ask(E::TR_SB_1);
    engine.Step();
    size_t live = 0;
    for (Transform* row : dialog->SBVIEWContent->transform()->children())
        if (row->gameObject()->activeSelf()) ++live;
    // If the three earlier rows had stayed active, the count would be 25 instead of 22.
    EXPECT_EQ(live, 22u) << "the earlier rows went with the reset";
}

TEST_F(DialogKinds, ArtsPageShowsTheFaceAndOnlyTheCharactersSwitchedOnArts) {
    // Each art is made from two SLASH and one HEAT; the arguments vary only what the page filters,
    // sorts or marks by.
    auto art = [](int uid, int learner, bool on, float mag, ESPID to) {
        ITEM::ItemData i;
        i.UID = uid;
        i.ITEMID = 0;
        i.TYPE = ITEM::EITEMTYPE::UNION;
        i.LEARNINGID = learner;
        i.UNIONSWITCH = on;
        i.TOTALMAG = mag;
        i.SOULUNION.FromSPIDs = {{ESPID::SLASH, 2}, {ESPID::HEAT, 1}};
        i.SOULUNION.ToSPID = to;
        return i;
    };
    // Only 2000 and 2001 may appear: 2002 is switched off and 2003 belongs to learner 3. Both
    // would be easy to spot, as their totals of 2 and 0 would sort them between or before the
    // other two. 2000 comes first in the record but last on the page, because its total of 3 is
    // above the 1 of 2001.
    record->itemDatas = {art(2000, 8, true, 3, ESPID::XROSEDGE), art(2001, 8, true, 1, ESPID::POWERSLASH),
                         art(2002, 8, false, 2, ESPID::POWERSLASH), art(2003, 3, true, 0, ESPID::POWERSLASH)};
    // The default context names no learner, and the page then lists the arts of character 8.
    Ask(E::TR_ARTS_1);
    engine.Step();
    EXPECT_TRUE(Shown(dialog->UiFACE_MASK));
    EXPECT_EQ(dialog->UiFACE_MASK->transform()->localPosition.y, 395);
    std::vector<Transform*> rows;
    for (Transform* row : dialog->SBVIEWContent->transform()->children())
        if (row->gameObject()->activeSelf()) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u) << "Yakumo's switched-on arts only";
    // Lower total magnification first; the unique mark only on the unique art.
    EXPECT_FALSE(rows[0]->Find("UiUNIQUE")->gameObject()->activeSelf());
    EXPECT_TRUE(rows[1]->Find("UiUNIQUE")->gameObject()->activeSelf());
    // One panel is made per unit of soul bit, 2 + 1 = 3; one per FromSPIDs entry would give 2.
    EXPECT_EQ(rows[1]->Find("UiSBPANEL")->children().size(), 3u) << "two SLASH and one HEAT";

    ConfirmManager::Context nobody;
    // No art in the record has learner 9, so the list must be empty, with the rows of the previous
    // page gone too, while the face is still shown.
    nobody.ARTSLERANID = 9;
    Ask(E::TR_ARTS_3, nobody);
    engine.Step();
    size_t live = 0;
    for (Transform* row : dialog->SBVIEWContent->transform()->children())
        if (row->gameObject()->activeSelf()) ++live;
    EXPECT_EQ(live, 0u);
    EXPECT_TRUE(Shown(dialog->UiFACE_MASK));
}

// The title depends on missionmainflg alone. The second call leaves the flag at its default, which
// counts as a main mission.
TEST_F(DialogKinds, MissionTitleIsTheSameInEveryLanguage) {
    for (ELANG lang : {ELANG::JAPANESE, ELANG::ENGLISH, ELANG::KOREAN}) {
        gm->LANG = lang;
        ConfirmManager::Context sub;
        sub.missionmainflg = false;
        Ask(E::MISION, sub);
        EXPECT_EQ(dialog->UiTilleText->text, "SUB MISSION");
        Ask(E::MISION);
        EXPECT_EQ(dialog->UiTilleText->text, "MISSION");
    }
}

// Calls SetCloseOnly directly after a question was opened. While the first argument is false the
// height is ignored and the button stands at -140; when it is true the given height is used.
TEST_F(DialogKinds, CloseOnlyPlacesCloseLowOnlyWhenAskedAndKeepsAGivenLabel) {
    Ask(E::SAVE);
    dialog->SetCloseOnly(false, -800, "");
    EXPECT_EQ(dialog->UiCLOSE->transform()->localPosition.y, -140);
    dialog->SetCloseOnly(true, -800, "");
    EXPECT_EQ(dialog->UiCLOSE->transform()->localPosition.y, -800);
    dialog->SetCloseOnly(true, -300, "ＯＫだよ");
    EXPECT_EQ(dialog->UiCLOSE_TEXT->text, "ＯＫだよ");
    EXPECT_EQ(dialog->eCLOSE, B::CONFIRM_CLOSE);
}

// The window is switched on first so that hiding it can be observed. Opening another kind without
// the flag must take the mission button away again.
TEST_F(DialogKinds, ReferenceTabsShowTheMissionButtonAndHideTheWindow) {
    menu->UiMISSION_WINDOW->SetActive(true);
    ConfirmManager::Context fromTab;
    fromTab.missionwindowflg_library = true;
    Ask(E::LIBRARY, fromTab);
    EXPECT_TRUE(menu->UiMISSION_BUTTON->activeSelf());
    EXPECT_FALSE(menu->UiMISSION_WINDOW->activeSelf());
    Ask(E::ALERT_CLOSE);
    EXPECT_FALSE(menu->UiMISSION_BUTTON->activeSelf());
}

}  // namespace
