// The card-table sub-commands of the authoring tool, run on a small assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "cards/authoring/CardAuthorTool.h"
#include "cards/records/SoulPanelAssets.h"

namespace {
// Each test gets a fresh folder named after the process id, so test processes running side by side
// don't overwrite each other's table.
class AuthorFixture : public ::testing::Test {
protected:
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("sv_cards_author_" + std::to_string(::getpid()));
    // The assets lie two levels below the root because the dump of outcsv lands in the folder
    // above them. That folder is still inside the root, so TearDown removes the dump too.
    std::filesystem::path assets = root / "data" / "assets";
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(assets / "cards");
        // The temporary stream is closed at the end of this statement, so the whole table is on
        // disk before a tool reads it. The rows start in the order SLASH, SHIRANUI, END.
        std::ofstream(assets / kSoulPanelObjectFile) << R"({"SPs": [
            {"NAME": "スラッシュ", "SPID": "SLASH", "ACT": "SLASH"},
            {"NAME": "不知火", "SPID": "SHIRANUI", "TotalHit": 3, "Mag": 1.2, "ELEMNT": "FLAME",
             "FXEXs": [{"ExHitNumber": 3, "ExORMag": 2, "ELEMNT": "ICE"}]},
            {"NAME": "", "SPID": "END"}
        ]})";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    // Points each command at the test folder. Tests of malformed arguments call CardAuthorTool
    // directly, since the pair added here would change what they check.
    int Run(std::vector<std::string> args) {
        args.push_back("--assets");
        args.push_back(assets.string());
        return CardAuthorTool(args);
    }
    // Reads the file again on each call, so the tests see what a tool wrote and not a copy in
    // memory. The reader returns an error, which makes a false result the good one.
    SoulPanelObject Table() {
        SoulPanelObject t;
        EXPECT_FALSE(ReadSoulPanelObject(assets, t));
        return t;
    }
};
}  // namespace

// SHIRANUI moves ahead of SLASH with a TotalMag of 44, which is ten times 1.2 + 1.2 + 2: two hits
// at the card's Mag and the third at the value of its FXEXs entry. The united element is that
// entry's ICE and not the card's own FLAME.
TEST_F(AuthorFixture, MagsetRewritesTheTableStrongestFirst) {
    ASSERT_EQ(Run({"magset"}), 0);
    SoulPanelObject t = Table();
    ASSERT_EQ(t.SPs.size(), 3u);
    EXPECT_EQ(t.SPs[0].SPID, ESPID::SHIRANUI);
    EXPECT_NEAR(t.SPs[0].TotalMag, 44, 1e-4);
    EXPECT_EQ(t.SPs[0].UNIONELEMENT, CharaData::EELEMNT::ICE);
    EXPECT_EQ(t.SPs[1].SPID, ESPID::SLASH);

    ASSERT_EQ(Run({"IDSort"}), 0);  // the tools' own spelling works too
    EXPECT_EQ(Table().SPs[0].SPID, ESPID::SLASH);
}

// A clip of 2.5 seconds gives a message wait of 2.3 and an enemy effect wait of 1.5. SHIRANUI has
// no ACT, so it is neither printed nor changed.
TEST_F(AuthorFixture, WaitSetReadsClipLengthsFromTheAssetsFolder) {
    std::filesystem::create_directories(assets / "Animations" / "animations");
    std::ofstream(assets / "Animations" / "animations" / "SLASH.json") << R"({"length": 2.5})";
    testing::internal::CaptureStdout();
    // The command is registered under this spelling, so correcting it here would break the test.
    ASSERT_EQ(Run({"wiatset"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "スラッシュ2.3\n");
    SoulPanelObject t = Table();
    EXPECT_NEAR(t.Find(ESPID::SLASH)->MsgWaitDuration, 2.3f, 1e-5);
    EXPECT_FLOAT_EQ(t.Find(ESPID::SLASH)->ENEMYEFFECTWAIT, 1.5f);
    EXPECT_FLOAT_EQ(t.Find(ESPID::SHIRANUI)->MsgWaitDuration, 0);  // no action clip named
}

TEST_F(AuthorFixture, ListingToolsLeaveTheTableFileUntouched) {
    auto before = std::filesystem::last_write_time(assets / kSoulPanelObjectFile);
    std::ifstream in(assets / kSoulPanelObjectFile);
    std::string original((std::istreambuf_iterator<char>(in)), {});

    testing::internal::CaptureStdout();
    // The END row has an empty name, so its line is nothing but dashes.
    ASSERT_EQ(Run({"checksprite"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "--スラッシュ--------------\n--不知火--------------\n----------------\n");

    auto cwd = std::filesystem::current_path();
    // The dump's place depends on the working directory. It is put back before the ASSERT below,
    // which could otherwise leave the test early and strand the later tests in a deleted folder.
    std::filesystem::current_path(assets);
    testing::internal::CaptureStdout();
    int rc = Run({"outcsv"});
    std::string out = testing::internal::GetCapturedStdout();
    std::filesystem::current_path(cwd);
    ASSERT_EQ(rc, 0);
    int dumps = 0;
    for (const auto& e : std::filesystem::directory_iterator(assets.parent_path()))
        if (e.path().filename().string().rfind("SOULBIT_", 0) == 0) ++dumps;
    EXPECT_EQ(dumps, 1) << out;

    std::ifstream again(assets / kSoulPanelObjectFile);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), original);
    // The time stamp can reveal a rewrite that happened to produce the same bytes.
    EXPECT_EQ(std::filesystem::last_write_time(assets / kSoulPanelObjectFile), before);
}

// Wrong usage returns 2, while a table that can't be read returns 1. The four cases are no
// command, an unknown one, `--assets` without its folder and a stray word.
TEST_F(AuthorFixture, BadArgumentsPrintUsageAndFail) {
    const std::vector<std::string> bad[] = {{}, {"nosuchtool"}, {"magset", "--assets"}, {"magset", "extra"}};
    for (const auto& args : bad) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(CardAuthorTool(args), 2);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("usage:"), std::string::npos);
    }
    EXPECT_TRUE(IsCardAuthorCommand("MAGset"));
    EXPECT_FALSE(IsCardAuthorCommand("itemcsv"));
}

// An unknown SPID makes the whole load fail, and the message names it. The file must keep its
// bytes, because a tool that saved a half-read table would lose the author's cards.
TEST_F(AuthorFixture, BrokenOrMissingTableFailsWithoutWriting) {
    std::ofstream(assets / kSoulPanelObjectFile) << R"({"SPs": [{"SPID": "NOSUCHCARD"}]})";
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"magset"}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NOSUCHCARD"), std::string::npos);
    std::ifstream in(assets / kSoulPanelObjectFile);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), R"({"SPs": [{"SPID": "NOSUCHCARD"}]})");

    std::filesystem::remove_all(assets / "cards");
    // Captured only to keep the expected error out of the test log.
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"idsort"}), 1);
    testing::internal::GetCapturedStderr();
}
