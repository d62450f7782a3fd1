// The kind line under a card's name: the speed type wins over the stat class; other classes print nothing.
#include <gtest/gtest.h>

#include <string_view>

#include "cards/rules/CardFaceKind.h"

namespace {

TEST(CardFaceKind, TheSpeedTypeWinsThenTheStatClass) {
    const struct {
        ESPTYPE type;
        ESPSTATUS status;
        std::string_view line;
    } cases[] = {
        {ESPTYPE::QUICK, ESPSTATUS::ATK, "QUICK"}, {ESPTYPE::HEAVY, ESPSTATUS::PSY, "HEAVY"},
        {ESPTYPE::DIRTY, ESPSTATUS::OTD, "DIRTY"}, {ESPTYPE::NORMAL, ESPSTATUS::ATK, "ATK"},
        {ESPTYPE::NORMAL, ESPSTATUS::DEF, "DEF"},  {ESPTYPE::NORMAL, ESPSTATUS::PSY, "PSY"},
        {ESPTYPE::NORMAL, ESPSTATUS::TEC, "TEC"},  {ESPTYPE::NORMAL, ESPSTATUS::SPD, "SPD"},
        {ESPTYPE::NORMAL, ESPSTATUS::OTD, ""},     {ESPTYPE::NORMAL, ESPSTATUS::OTIt, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CardFaceKind(c.type, c.status), c.line) << c.line;
}

}  // namespace
