// The battle storage's refusals of an ability, in their order, and the abilities whose cost is fixed.
#include <gtest/gtest.h>

#include <string>

#include "items/rules/AbilityUseRules.h"

using ABI = ITEM::ESOULABITYPE;

namespace {

// The id counts as much as the kind here, because 4621, 4622, 4646, 4652 and 4690 have
// expectations of their own in the tables below.
ITEM::ItemData Ability(int id, ABI kind, int cost) {
    ITEM::ItemData d;
    d.ITEMID = id;
    d.TYPE = ITEM::EITEMTYPE::SOULFUL;
    d.SOULABILITY.ESOULABITYPE = kind;
    d.SOULABILITY.SPCOST = cost;
    return d;
}

// A member with plenty of SP at 30 % HP.
AbilityUser User() {
    AbilityUser u;
    // 50 SP covers the costs used below and 30 of 100 HP is under the 40 % trigger, so a refusal
    // comes from a case's tweak or from the ability's own condition.
    u.SP = 50;
    u.HP = 30;
    u.MAXHP = 100;
    return u;
}

}  // namespace

TEST(AbilityUseRules, RefusalsComeInTheirOrderWithTheirArguments) {
    struct Case {
        const char* what;
        ITEM::ItemData ability;
        // A plain function pointer, so a tweak must be a lambda that captures nothing.
        void (*tweak)(AbilityUser&);
        // A and B are the texts for the message's @A and @B: 125 minutes give 125 / 60 = "2" and
        // 125 % 60 = "5".
        std::string message, A, B;  // message "" : the ability goes ahead
    };
    const auto alt = Ability(4007, ABI::ALTANATE, 20);
    const Case cases[] = {
        {"an ability the member can pay", Ability(4006, ABI::ADD, 10), [](AbilityUser&) {}, "", "", ""},
        {"an ability the member can't pay", Ability(4006, ABI::ADD, 10), [](AbilityUser& u) { u.SP = 9; },
         "SPがフソクしている！", "", ""},
        {"the alternation at 39 % HP", alt, [](AbilityUser& u) { u.HP = 39; }, "", "", ""},
        {"the alternation at 41 % HP", alt, [](AbilityUser& u) { u.HP = 41; },
         "いまはしようできない！[トリガー:HP<40%]", "", ""},
        {"the alternation at full HP in debug mode", alt,
         [](AbilityUser& u) {
             // Full HP would fail the HP<40% trigger, so the case passes only because debug mode
             // lifts that condition.
             u.HP = 100;
             u.debug = true;
         },
         "", "", ""},
        {"the alternation at full HP in the tutorial's second stage", alt,
         [](AbilityUser& u) {
             u.HP = 100;
             u.alternationStage2 = true;
         },
         "", "", ""},
        {"a soul error before everything", alt,
         [](AbilityUser& u) {
             // Three refusals apply at once: the soul error, the alternate form and 0 SP against a
             // cost of 20. Expecting the first one's message pins the order.
             u.ANTI_ALT = true;
             u.ALT_FLG = true;
             u.SP = 0;
         },
         "ソウルエラーのこうかでしようできない！", "", ""},
        {"already in the alternate form", alt, [](AbilityUser& u) { u.ALT_FLG = true; }, "いまはしようできない！", "",
         ""},
        {"125 minutes of cool-down", alt, [](AbilityUser& u) { u.ALT_COOLTIME_MINUTE = 125; },
         "いまはしようできない！[リキャストまで:@Aジカン@Bフン]", "2", "5"},
        {"59 minutes of cool-down", alt, [](AbilityUser& u) { u.ALT_COOLTIME_MINUTE = 59; },
         "いまはしようできない！[リキャストまで:@Aジカン@Bフン]", "0", "59"},
        {"4646 with exactly 10 SP, whatever its catalogue cost", Ability(4646, ABI::ADD, 40),
         [](AbilityUser& u) { u.SP = 10; }, "", "", ""},
        {"4646 with 9 SP", Ability(4646, ABI::ADD, 1), [](AbilityUser& u) { u.SP = 9; }, "SPがフソクしている！", "",
         ""},
        {"4652 with 15 SP", Ability(4652, ABI::ADD, 1), [](AbilityUser& u) { u.SP = 15; }, "SPがフソクしている！", "",
         ""},
        {"4621 with every other member alive", Ability(4621, ABI::BUFF, 5), [](AbilityUser&) {},
         "[@A]のこうかはありません", "NAME", ""},
        {"4621 with another member down", Ability(4621, ABI::BUFF, 5), [](AbilityUser& u) { u.otherMemberDown = true; },
         "", "", ""},
        {"4622 with 5 selectable cards", Ability(4622, ABI::BUFF, 5), [](AbilityUser& u) { u.SELECT = 5; },
         "[@A]のこうかはありません", "NAME", ""},
        {"4622 overclocked", Ability(4622, ABI::BUFF, 5), [](AbilityUser& u) { u.OVERCLOCK = true; },
         "いまはしようできない！", "", ""},
        {"4622 overclocked without the SP", Ability(4622, ABI::BUFF, 5),
         [](AbilityUser& u) {
             // OVERCLOCK alone gives the other message, as the case above shows. With 0 SP against
             // a cost of 5 the SP message wins, so the cost is checked before this ability's own
             // condition.
             u.OVERCLOCK = true;
             u.SP = 0;
         },
         "SPがフソクしている！", "", ""},
        {"4690 reinforced", Ability(4690, ABI::BUFF, 5), [](AbilityUser& u) { u.REINFORCE = true; },
         "いまはしようできない！", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh member for each case, since the tweak writes to it.
        AbilityUser u = User();
        c.tweak(u);
        auto no = AbilityRefusal(c.ability, u, "NAME");
        if (c.message.empty()) {
            // An empty result means no refusal. The streamed text is evaluated only when the
            // expectation fails, so an empty result isn't dereferenced.
            EXPECT_FALSE(no) << no->message;
            continue;
        }
        // ASSERT rather than EXPECT, because the lines below dereference the result. A missing
        // refusal ends the test here and the remaining cases don't run.
        ASSERT_TRUE(no);
        EXPECT_EQ(no->message, c.message);
        EXPECT_EQ(no->A, c.A);
        EXPECT_EQ(no->B, c.B);
    }
}

TEST(AbilityUseRules, FixedCostsOverrideTheCatalogue) {
    struct Case {
        int id, catalogue, cost;
    };
    // The catalogue costs lie on both sides of the fixed ones: 3 and 30 both become 10 or 16, so
    // neither a minimum nor a maximum would pass. 4006 has no fixed cost and keeps its 10.
    const Case cases[] = {{4646, 3, 10}, {4651, 30, 10}, {4647, 3, 16}, {4652, 30, 16}, {4006, 10, 10}};
    for (const auto& c : cases) EXPECT_EQ(AbilityCost(Ability(c.id, ABI::ADD, c.catalogue)), c.cost) << c.id;
}
