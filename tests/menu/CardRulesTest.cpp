// The rules behind the party and vessel cards, on plain records: bar alert colouring, the play-time text,
// the stat label rows, taking equipment off and the reserve swap.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "menu/rules/BarAlert.h"
#include "menu/rules/EquipRemoval.h"
#include "menu/rules/PlayTimeText.h"
#include "menu/rules/ReserveSwap.h"
#include "menu/rules/StatusRows.h"

using T = ITEM::EITEMTYPE;
using M = MAIN::EquipMenu;

TEST(BarAlert, BlinksBelowTheLowerLineAndTakesTheAlertColourBelowTheUpperOne) {
    // Both limits are exclusive: at a maximum of 100, 29 blinks but 30 only takes the alert
    // colour, and 39 has that colour but 40 is normal. A maximum of 0 must give the normal look,
    // although its value of 0 would otherwise be below both lines.
    struct Case {
        float value, max;
        BarLook look;
    };
    const std::vector<Case> cases = {{29, 100, BarLook::Blinking}, {30, 100, BarLook::Alert},
                                     {39, 100, BarLook::Alert},    {40, 100, BarLook::Normal},
                                     {100, 100, BarLook::Normal},  {0, 100, BarLook::Blinking},
                                     {0, 0, BarLook::Normal}};
    for (const Case& c : cases) EXPECT_EQ(BarAlertLook(c.value, c.max), c.look) << c.value << " of " << c.max;
}

TEST(PlayTimeText, HoursAndMinutesEachAtLeastTwoDigits) {
    // Seconds are dropped, not rounded: 3725 is one hour, two minutes and five seconds, shown as
    // 01:02. Hours may grow past two digits, as 360000 / 3600 = 100 shows, and a negative time
    // reads as zero.
    const std::vector<std::pair<long long, std::string>> cases = {
        {3600 + 120 + 5, "01:02"}, {59, "00:00"}, {360000, "100:00"}, {0, "00:00"}, {-5, "00:00"}, {61, "00:01"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(PlayTimeText(seconds), text) << seconds;
}

namespace {
// A made-up English table, enough to tell a looked-up caption from a base one.
std::string English(const std::string& s) {
    static const std::map<std::string, std::string> words = {
        {"H P", "HP"}, {"ほのお", "FIRE"}, {"しゃげき", "SHOT"}, {"か ぜ", "WIND"}, {"SLOT", "SLOTS"}};
    // A word missing from the table comes back unchanged, which is why some captions below stay as
    // they are in the English rows.
    auto it = words.find(s);
    return it == words.end() ? s : it->second;
}
std::string Japanese(const std::string& s) { return s; }

CData Sample() {
    CData c;
    // The values are picked so that a sum shows in the text: 40 + 5 gives "45" and 12 + 3 gives
    // "15". 1.5 and 0.25 are exact in binary, so their sum prints as "1.75" without a rounding
    // tail.
    c.MAXHP = 40;
    c.HPX = 5;
    c.MAXSP = 30;
    c.ATK = 12;
    c.ATKX = 3;
    c.BS = 2;
    c.ELEMF_ATK = 1.5f;
    c.ELEMFX_ATK = 0.25f;
    c.ELEMI_ATK = 1;
    return c;
}

// Reduces the rows to their captions in order, so one comparison covers the count, the order and
// the empty spacers.
std::vector<std::string> Captions(const std::vector<IBUTTON::StatusData>& rows) {
    std::vector<std::string> out;
    for (const auto& r : rows) out.push_back(r.Type);
    return out;
}
}  // namespace

TEST(StatusRows, TheSheetsAreasHoldTheirRowsWithSpacersInJapaneseAndEnglish) {
    const CData c = Sample();
    // The lookup function is passed in, so the same record can be laid out in either language
    // without any global language setting.
    const auto base = StatusRows::Base(c, Japanese);
    EXPECT_EQ(Captions(base),
              (std::vector<std::string>{"H P", "S P", "ITEM", "SLOT", "", "ATK", "DEF", "PSY", "TEC", "SPD"}));
    EXPECT_EQ(base[0].Data, "45");
    EXPECT_EQ(base[2].Data, "2");
    EXPECT_EQ(base[4].Data, "") << "the fifth row is an invisible spacer";
    EXPECT_EQ(base[5].Data, "15");
    EXPECT_EQ(Captions(StatusRows::Base(c, English)),
              (std::vector<std::string>{"HP", "S P", "ITEM", "SLOTS", "", "ATK", "DEF", "PSY", "TEC", "SPD"}))
        << "ITEM is never looked up";

    const auto element = StatusRows::Element(c, English);
    // Only fire and wind are in the made-up table, so the other three captions keep their base
    // text. The two empty strings at the end are spacer rows and count towards the layout.
    EXPECT_EQ(Captions(element), (std::vector<std::string>{"FIRE", "こおり", "でんき", "WIND", "だいち", "", ""}));
    EXPECT_EQ(element[0].Data, "1.75");
    EXPECT_EQ(element[1].Data, "1");

    // The card shows just the five stats, without the spacer that stands before them in the base
    // area.
    EXPECT_EQ(Captions(StatusRows::Card(c, Japanese)), (std::vector<std::string>{"ATK", "DEF", "PSY", "TEC", "SPD"}));
}

TEST(StatusRows, WeaknessRowsCarryTheirMarksCrushesFirst) {
    using W = CharaData::EWEAK;
    // The four entries cover four different marks: WEAK gives a cross, HIGH_REGIST three circles,
    // INVAILD a dash and NO an empty mark. A row with an empty mark is still listed.
    const std::vector<CharaData::WeakCrush> crushes = {{W::WEAK, CharaData::ECRUSH::SHOT},
                                                       {W::HIGH_REGIST, CharaData::ECRUSH::NO}};
    const std::vector<CharaData::WeakElement> elements = {{W::INVAILD, CharaData::EELEMNT::OTHER},
                                                          {W::NO, CharaData::EELEMNT::HEAL}};
    const auto rows = StatusRows::Weakness(crushes, elements, English);
    EXPECT_EQ(Captions(rows), (std::vector<std::string>{"SHOT", "サイキック", "ど く", "いやし"}));
    std::vector<std::string> marks;
    for (const auto& r : rows) marks.push_back(r.WRData);
    EXPECT_EQ(marks, (std::vector<std::string>{"×", "◯◯◯", "-", ""}));
    // A value with no caption must give an empty text, and empty lists must give no rows.
    EXPECT_EQ(StatusRows::CrushCaption(static_cast<CharaData::ECRUSH>(42)), "");
    EXPECT_TRUE(StatusRows::Weakness({}, {}, Japanese).empty());
}

namespace {
// The mark is stored in EXP and the wearer's id in EQUIPID, where 0 stands for unworn. ITEMID is
// derived from the uid, so 1001 gives 2001; uids that differ by a multiple of 100 share one.
ITEM::ItemData Gear(std::int64_t uid, T type, int wearer, M slot, int mark) {
    ITEM::ItemData d;
    d.UID = uid;
    d.ITEMID = 2000 + static_cast<int>(uid % 100);
    d.TYPE = type;
    d.EQUIPID = wearer;
    d.equipMenu = slot;
    d.EXP = mark;
    d.AMOUNT = 1;
    return d;
}

// A record with the vessel (id 100) and one member (id 8, position 1) wearing a main weapon, its own sub
// weapon, both armours and a soul driver, each held twice.
struct Wardrobe {
    SoulDataRecord r;
    std::shared_ptr<CData> member = std::make_shared<CData>();

    Wardrobe() {
        r.ID = 100;
        member->ID = 8;
        member->TARGETFLG = member->PARTYinFLG = true;
        // This position is also the mark on the worn weapons, armours and soul driver below; the
        // ability and the vessel's core carry 0.
        member->PARTYSEQ = 1;
        auto vessel = std::make_shared<CData>();
        vessel->TARGETFLG = true;
        r.CDats = {vessel, member};
        Wear(member->WEAPON_M, Gear(1001, T::WEAPON, 8, M::MW, 1));
        Wear(member->WEAPON_S, Gear(1005, T::WEAPON, 8, M::SW, 1));
        // Its uid equals the member's id, 8, and it lies unworn with mark 100. The sub weapon test
        // expects exactly this item to return to the slot.
        r.itemDatas.push_back(Gear(8, T::WEAPON, 0, M::SW, 100));  // the member's own sub weapon
        Wear(member->ARMOR_A, Gear(1002, T::ARMOR_A, 8, M::AR1, 1));
        Wear(member->ARMOR_B, Gear(1003, T::ARMOR_B, 8, M::AR2, 1));
        Wear(member->ACCE_2, Gear(1004, T::SOULDRIVER, 8, M::AC2, 1));
        Wear(member->SOUL_1, Gear(1006, T::SOULFUL, 8, M::SF, 0));
        Wear(r.SOULBIT2, Gear(1007, T::SOULBIT, 100, M::SB2, 0));
    }
    // Stores two independent copies, one in the slot and one in the inventory, so a change to one
    // does not show in the other. The tests therefore check both after a removal.
    void Wear(ITEM::ItemData& slot, const ITEM::ItemData& item) {
        slot = item;
        r.itemDatas.push_back(item);
    }
    // Dereferences the result unchecked, so uid must be in the inventory. The reference is good
    // only until itemDatas next grows.
    const ITEM::ItemData& Inv(std::int64_t uid) { return *ITEM::FindByUID(r.itemDatas, uid); }
};
}  // namespace

TEST(EquipRemoval, TakingOffEmptiesTheSlotAndLeavesBothCopiesUnworn) {
    struct Case {
        const char* what;
        std::int64_t uid;
        bool fromSlot;  // the slot copy is handed over, else the inventory copy
        int mark;
    };
    // Rows hand over either copy, because the outcome must not depend on which one the caller
    // holds. Gear ends with mark 100; the ability had mark 0 and keeps it.
    const std::vector<Case> cases = {{"main weapon, slot copy", 1001, true, 100},
                                     {"main weapon, inventory copy", 1001, false, 100},
                                     {"second armour", 1003, true, 100},
                                     {"soul driver", 1004, false, 100},
                                     {"ability (no mark of its own)", 1006, false, 0}};
    for (const Case& c : cases) {
        // TakeOff changes the record, so each row needs a freshly dressed member.
        Wardrobe w;
        ITEM::ItemData* slot = nullptr;
        // The slot has to be found by uid before the call, because an emptied slot has uid 0
        // afterwards.
        for (ITEM::ItemData* s : {&w.member->WEAPON_M, &w.member->ARMOR_B, &w.member->ACCE_2, &w.member->SOUL_1})
            if (s->UID == c.uid) slot = s;
        ASSERT_TRUE(slot) << c.what;
        ITEM::ItemData* handed = c.fromSlot ? slot : ITEM::FindByUID(w.r.itemDatas, c.uid);
        const Removal out = TakeOff(w.r, *handed);
        EXPECT_EQ(slot->UID, 0) << c.what << ": the slot is empty";
        ASSERT_EQ(out.wearers.size(), 1u) << c.what;
        EXPECT_EQ(out.wearers[0]->ID, 8) << c.what;
        EXPECT_EQ(w.Inv(c.uid).EQUIPID, 0) << c.what;
        EXPECT_EQ(w.Inv(c.uid).EXP, c.mark) << c.what;
    }
}

TEST(EquipRemoval, TheSubWeaponGoesBackToTheMembersOwnAndVesselCoresEmpty) {
    Wardrobe w;
    // A local copy is handed over, neither the slot nor the inventory entry, so the call has to
    // find and update both by itself. It also stays unchanged when the slot is refilled.
    ITEM::ItemData worn = w.member->WEAPON_S;
    TakeOff(w.r, worn);
    EXPECT_EQ(w.member->WEAPON_S.UID, 8) << "the member's own sub weapon is back";
    // The own weapon goes from mark 100 to 1, the member's PARTYSEQ, in the slot and in the
    // inventory alike, while the removed weapon 1005 goes the other way, from 1 to 100.
    EXPECT_EQ(w.member->WEAPON_S.EXP, 1) << "marked with the wearer's position";
    EXPECT_EQ(w.Inv(8).EQUIPID, 8);
    EXPECT_EQ(w.Inv(8).EXP, 1);
    EXPECT_EQ(w.Inv(1005).EXP, 100);
    EXPECT_EQ(w.Inv(1005).EQUIPID, 0);

    // A core sits in the record's own slot and not in a member's, so the result says so through
    // its vessel flag.
    const Removal core = TakeOff(w.r, w.r.SOULBIT2);
    EXPECT_TRUE(core.vessel);
    EXPECT_EQ(w.r.SOULBIT2.UID, 0);
    EXPECT_EQ(w.Inv(1007).EQUIPID, 0);

    // This item is in no slot and not in the inventory. No wearer is reported, yet the object
    // handed in still has its mark changed from 3 to 100.
    ITEM::ItemData loose = Gear(1500, T::ARMOR_B, 0, M::AR2, 3);
    EXPECT_TRUE(TakeOff(w.r, loose).wearers.empty()) << "nobody wears it";
    EXPECT_EQ(loose.EXP, 100) << "its mark is still rewritten, the second armour as gear";
}

namespace {
// The list shares its members with the record through shared_ptr, so a change made through one is
// seen through the other. Reserve members are in the record only.
struct Party {
    SoulDataRecord r;
    std::vector<std::shared_ptr<CData>> list;

    std::shared_ptr<CData> Add(int id, int opt, bool in, int seq) {
        auto c = std::make_shared<CData>();
        c->ID = id;
        c->OPT = opt;
        c->TARGETFLG = true;
        c->PARTYinFLG = in;
        c->PARTYSEQ = seq;
        // A fixed low value that would reveal a refill during the swap.
        c->HP = 7;
        r.CDats.push_back(c);
        if (in) list.push_back(c);
        return c;
    }
    void Wear(CData& c, ITEM::ItemData& slot, std::int64_t uid, T type, M menu) {
        // The mark is the wearer's position at this moment, so gear has to be put on before the
        // swap that is meant to rewrite it.
        slot = Gear(uid, type, c.ID, menu, c.PARTYSEQ);
        r.itemDatas.push_back(slot);
    }
};
}  // namespace

TEST(ReserveSwap, TheReserveMemberTakesTheLeaversSeatAndTheLeaversGearIsMarkedAsTheReserves) {
    Party p;
    p.Add(8, 1, true, 0);
    auto leaver = p.Add(3, 1, true, 1);
    // Two reserve members are present, ids 5 and 6 in that order, so the test can tell which one
    // is picked: the swap must take 6.
    p.Add(5, 2, false, 2);  // an earlier reserve member
    auto incoming = p.Add(6, 2, false, 2);
    p.Wear(*leaver, leaver->WEAPON_M, 1100, T::WEAPON, M::MW);
    p.Wear(*leaver, leaver->ARMOR_B, 1101, T::ARMOR_B, M::AR2);

    // Member 3 leaves seat 1. Member 6 takes over that position, the party flag and OPT 1, while
    // member 3 gets OPT 2 and stays in the record with its gear on.
    const ReserveSwapResult swap = SwapReserve(p.r, p.list, 3);
    ASSERT_EQ(swap.incoming, incoming) << "the later of two reserve members comes in";
    EXPECT_EQ(swap.seat, 1);
    EXPECT_EQ(incoming->PARTYSEQ, 1);
    EXPECT_TRUE(incoming->PARTYinFLG);
    EXPECT_EQ(incoming->OPT, 1);
    EXPECT_EQ(incoming->HP, 7) << "not refilled";
    // The entry is replaced where it stands, so the other members keep their places in the list.
    EXPECT_EQ(p.list[1], incoming) << "the newcomer takes the leaver's place in the list";
    EXPECT_FALSE(leaver->PARTYinFLG);
    EXPECT_EQ(leaver->OPT, 2);
    EXPECT_EQ(leaver->WEAPON_M.EQUIPID, 3) << "the leaver keeps wearing its gear";
    // Each piece exists twice, and both copies must carry the reserve mark: the inventory entries
    // are checked here and the slots after the loop.
    for (std::int64_t uid : {1100, 1101}) {
        EXPECT_EQ(ITEM::FindByUID(p.r.itemDatas, uid)->EXP, kReserveMark) << uid << ": the inventory copy";
    }
    EXPECT_EQ(leaver->WEAPON_M.EXP, kReserveMark);
    EXPECT_EQ(leaver->ARMOR_B.EXP, kReserveMark) << "the second armour is marked like the first";
}

TEST(ReserveSwap, WithoutAReserveMemberNothingChanges) {
    Party p;
    p.Add(8, 1, true, 0);
    auto member = p.Add(3, 1, true, 1);
    // Both members are in the party, so no one can come in. The swap must find this out before it
    // touches the leaver, whose flag, OPT and place in the list are checked next.
    const ReserveSwapResult swap = SwapReserve(p.r, p.list, 3);
    EXPECT_FALSE(swap.incoming);
    EXPECT_TRUE(member->PARTYinFLG) << "nobody leaves the party for a reserve that isn't there";
    EXPECT_EQ(member->OPT, 1);
    EXPECT_EQ(p.list.size(), 2u);

    // The opposite case: a reserve member is waiting, but id 42 is not in the party. The reserve's
    // OPT must still be 2, so it was not moved in for a leaver that does not exist.
    Party q;
    q.Add(8, 1, true, 0);
    auto reserve = q.Add(6, 2, false, 2);
    EXPECT_FALSE(SwapReserve(q.r, q.list, 42).incoming) << "no such party member";
    EXPECT_EQ(reserve->OPT, 2);
}
