/*
 * Runs PickBarkLine over a small set of talk records with scripted random draws, and checks the
 * line together with its wait, its talkspan and the use of the draws. Talks() supplies the
 * records, and each Case the arguments, the draws and the expected result. A line comes out only
 * when the chance succeeds and the speaker's first record in that language has a filled pool for a
 * battle moment; otherwise the line is empty and the wait is 0.
 */
#include "cutscenes/rules/BarkLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using T = CUT::ETALKTIMING;

namespace {

std::vector<CTALKDATA> Talks() {
    CTALKDATA jp;
    jp.ID = 8;
    jp.TALK_BATTLE_READYs = {"いくぞ！", "まけない"};
    jp.TALK_BATTLE_WINs = {"よし"};
    jp.TALK_BATTLE_LINKDs = {"つなぐ"};
    jp.TALK_ITEM_MEDIC = {"くすり"};
    // Copied before its own pool is set, so the English record still holds the Japanese lines for
    // the other moments.
    CTALKDATA en = jp;
    en.LANG = ELANG::ENGLISH;
    en.TALK_BATTLE_READYs = {"Here we go!"};
    CTALKDATA later = jp;  // a second record of the same speaker is never read
    later.TALK_BATTLE_ATTACKs = {"later"};
    return {jp, en, later};
}

struct Case {
    const char* what;
    ELANG lang;
    int id;
    T moment;
    float prob;
    // Order matters: the first draw is held against prob, the second picks the line, and a third,
    // where one is taken, sets the wait. With prob 0.8, 0.5 passes and 0.6 picks the second of two
    // lines.
    std::initializer_list<double> draws;
    std::string line;
    float wait, talkspan;
};

TEST(BarkLine, ChanceRecordAndMomentChooseTheLineAndItsTiming) {
    const Case cases[] = {
        {"second line, delay of a battle start",
         ELANG::JAPANESE,
         8,
         T::TALK_BATTLE_READYs,
         0.8f,
         {0.5, 0.6, 0.4},
         "まけない",
         0.2f,
         0.15f},
        {"the chance fails", ELANG::JAPANESE, 8, T::TALK_BATTLE_READYs, 0.8f, {0.81}, "", 0, 0.15f},
        {"chance 1 always speaks", ELANG::JAPANESE, 8, T::TALK_BATTLE_WINs, 1, {1.0, 0.0, 1.0}, "よし", 1, 0.5f},
        {"chance 0 speaks only on a draw of 0",
         ELANG::JAPANESE,
         8,
         T::TALK_BATTLE_LINKDs,
         0,
         {0.0, 0.0},
         "つなぐ",
         0.01f,
         0.05f},
        {"the player's language",
         ELANG::ENGLISH,
         8,
         T::TALK_BATTLE_READYs,
         1,
         {0.0, 0.0, 0.0},
         "Here we go!",
         0,
         0.15f},
        {"first record only: the later one's pool is not read",
         ELANG::JAPANESE,
         8,
         T::TALK_BATTLE_ATTACKs,
         1,
         {0.0},
         "",
         0,
         0.15f},
        {"no record of the speaker", ELANG::JAPANESE, 3, T::TALK_BATTLE_READYs, 1, {0.0}, "", 0, 0.15f},
        {"no record in the language", ELANG::FRENCH, 8, T::TALK_BATTLE_READYs, 1, {0.0}, "", 0, 0.15f},
        {"an item moment never barks", ELANG::JAPANESE, 8, T::TALK_ITEM_MEDIC, 1, {0.0}, "", 0, 0.15f},
    };
    for (const Case& c : cases) {
        RandomSource random;
        random.Script(c.draws);
        const BarkLine b = PickBarkLine(Talks(), c.lang, c.id, c.moment, c.prob, random);
        EXPECT_EQ(b.line, c.line) << c.what;
        EXPECT_FLOAT_EQ(b.wait, c.wait) << c.what;
        EXPECT_FLOAT_EQ(b.talkspan, c.talkspan) << c.what;
        // The cases without a matching record still script one draw, so the chance has to be drawn
        // even when nothing can be said.
        EXPECT_EQ(random.scriptedLeft(), 0u) << c.what << ": draws taken";
    }
}

}  // namespace
