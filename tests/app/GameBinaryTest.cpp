// Runs the game binary headless on small scripts, as a user would from the command line.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace {
// Starts the game as a child process and judges it by its exit status and its printed text. Each
// test gets a directory of its own, where Write puts a script and Exec runs the game with that
// directory as its working directory and the parent of its saves. The statuses form one scale: 0
// for a good run, 1 for a failed expectation in a script, 2 for a script or command line that
// can't be used, 3 for broken data. The data tests copy the assets, damage one file and point the
// game to the copy through SV_ASSETS_DIR, so the source tree is never changed.
struct RunResult {
    // Stays -1 when the shell can't be started or doesn't exit normally, a value that matches none
    // of the expected statuses.
    int status = -1;
    std::string output;  // stdout and stderr together
};

class GameBinary : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is what keeps the directories of different tests apart: GoogleTest's
        // seed is 0 unless the tests are shuffled.
        dir_ =
            fs::temp_directory_path() / ("sv-bin-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what a run that ended before TearDown may have left, so that no old screenshot or
        // save is taken for a new one.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The stream is a temporary, closed at the end of its statement, so the file is complete
    // before Exec starts the game. An existing file is overwritten, which lets the loops reuse
    // s.txt for each case.
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path p = dir_ / name;
        std::ofstream(p) << text;
        return p;
    }

    // Builds one shell line. The cd makes relative names such as s.txt and shot.png resolve inside
    // dir_, and the dummy drivers let SDL run without a display or sound device. env goes in front
    // as shell assignments, for this one command; env and args are inserted as they are, so
    // callers quote their own paths.
    RunResult Exec(const std::string& args, const std::string& env = {}) {
        std::string cmd = std::string("cd '") + dir_.string() + "' && " + env +
                          " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + SV_GAME_EXE + "' --save-dir '" +
                          (dir_ / "saves").string() + "' " + args + " 2>&1";
        RunResult r;
        FILE* p = popen(cmd.c_str(), "r");
        if (!p) return r;
        std::array<char, 4096> buf;
        // The pipe is read to its end before pclose: the child would block on a full pipe, and
        // pclose waits for the child.
        size_t n;
        while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
        int st = pclose(p);
        // pclose returns a wait status, not the exit code, so the code has to be taken out before
        // it can be compared with 0 to 3.
        r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
        return r;
    }

    fs::path dir_;
};
}  // namespace

TEST_F(GameBinary, ScriptExitStatusTellsPassFailAndScriptError) {
    struct Case {
        const char* script;
        int status;
        const char* message;  // part of the output, "" for none
    } cases[] = {
        {"# a comment\nwait 0.5\nframes 3\n", 0, ""},
        {"wait 0.1\nexpect-active NoSuchObject\n", 1, "s.txt:2: expected NoSuchObject to be active but"},
        {"wait 0.1\nexpect-log no line says this\n", 1, "s.txt:2: expected a log line containing"},
        {"frames 1\n\nfly away\n", 2, "s.txt:3: unknown command fly"},
        {"wait\n", 2, "s.txt:1: wait needs seconds"},
        {"tap\n", 2, "s.txt:1: tap needs an object name"},
        // The window benchmark reads this line.
        {"frame-times 0.1\n", 0, " a second, worst "},
        {"frame-times 0.1\n", 0, " ms of work a frame, worst work "},
        {"frame-times\n", 2, "s.txt:1: frame-times needs seconds"},
    };
    for (const auto& c : cases) {
        Write("s.txt", c.script);
        RunResult r = Exec("--script s.txt");
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << c.script << r.output;
    }
}

TEST_F(GameBinary, UnreadableScriptIsAScriptError) {
    RunResult r = Exec("--script missing.txt");
    EXPECT_EQ(r.status, 2);
    // No line was ever read, so the message carries line number 0.
    EXPECT_NE(r.output.find("missing.txt:0:"), std::string::npos) << r.output;
}

TEST_F(GameBinary, BadFlagsPrintUsageAndExitTwo) {
    for (const char* args : {"--bogus", "--seed", "--seed x", "--size 100", "--size 0x0", "--monkey", "--monkey 0",
                             "--monkey 10 --script s.txt"}) {
        RunResult r = Exec(args);
        EXPECT_EQ(r.status, 2) << args;
        // The status alone would not be enough: a missing script also exits with 2, and the last
        // case names an s.txt that this test never writes. The usage text shows that the flags
        // themselves were refused.
        EXPECT_NE(r.output.find("usage: soulvessel"), std::string::npos) << args << r.output;
    }
    RunResult help = Exec("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--script FILE"), std::string::npos);
}

TEST_F(GameBinary, MonkeyPrintsItsSeedAndFramesAndPassesOnACleanRun) {
    // The fixed seed is given so that the printed line can be compared in full. The peak memory
    // changes from run to run, so only its label is looked for.
    RunResult r = Exec("--monkey 300 --seed 9");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("monkey: seed 9, 300 frames"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("monkey: no fault"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("monkey: screens reached: title"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("monkey: memory: peak "), std::string::npos) << r.output;
}

TEST_F(GameBinary, ScreenshotIsAPngOfTheRequestedSizeWithContent) {
    Write("s.txt", "wait 1\nscreenshot shot.png\n");
    RunResult r = Exec("--size 270x500 --script s.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_TRUE(fs::exists(dir_ / "shot.png"));

    SDL_Surface* loaded = IMG_Load((dir_ / "shot.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // IMG_Load keeps whatever pixel format the file has. The conversion makes every pixel four
    // bytes, which the uint32_t reads below depend on.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a new surface, so the loaded one is freed at once, before an assertion
    // can leave the test.
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 270);
    EXPECT_EQ(s->h, 500);
    std::set<uint32_t> colours;
    // Looks at every fifth pixel both ways, 54 x 100 = 5400 samples. Rows are stepped by pitch / 4
    // and not by the width, since SDL may pad a row.
    for (int y = 0; y < s->h; y += 5)
        for (int x = 0; x < s->w; x += 5)
            colours.insert(static_cast<const uint32_t*>(s->pixels)[y * (s->pitch / 4) + x]);
    SDL_FreeSurface(s);
    EXPECT_GT(colours.size(), 1u) << "the picture is one flat colour";
}

TEST_F(GameBinary, DumpWritesTheSceneTree) {
    Write("s.txt", "frames 2\ndump tree.json\n");
    RunResult r = Exec("--script s.txt");
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(dir_ / "tree.json");
    std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("\"name\""), std::string::npos);
    EXPECT_NE(text.find("\"active\""), std::string::npos);
}

TEST_F(GameBinary, BrokenShippedDataStopsTheGameWithTheFileAndEntry) {
    // A copy of the shipped data in which one card record names a kind that doesn't exist.
    fs::path assets = dir_ / "assets";
    fs::copy(fs::path(SV_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    fs::path cards = assets / "cards" / "SoulPanelObject.json";
    std::ifstream in(cards);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    in.close();
    const std::string kind = "\"SPID\": \"PUNCH\"";
    auto at = text.find(kind);
    // If the data is laid out differently some day, the test stops here instead of running the
    // game on an undamaged copy. Only the first match is replaced.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, kind.size(), "\"SPID\": \"NO_SUCH_CARD\"");
    std::ofstream(cards) << text;

    Write("s.txt", "frames 1\n");
    RunResult r = Exec("--script s.txt", "SV_ASSETS_DIR='" + assets.string() + "'");
    EXPECT_EQ(r.status, 3) << r.output;
    EXPECT_NE(r.output.find("SoulPanelObject.json"), std::string::npos) << r.output;
}

TEST_F(GameBinary, EveryBrokenShippedFileStopsTheGameWithExitThreeNamingFileAndEntry) {
    // An untouched copy taken once; each case below starts again from it, so the damage of one
    // case doesn't reach the next.
    fs::path shipped = dir_ / "shipped";
    fs::copy(fs::path(SV_SOURCE_DIR) / "assets", shipped, fs::copy_options::recursive);
    auto read = [](const fs::path& p) {
        std::ifstream in(p);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // Each case changes one file of a fresh copy: a text edit, or a key dropped (JSON pointer).
    const struct {
        const char* file;
        // Inserting "x" keeps the edited text valid JSON: "LV": 5 becomes "LV": 1e400, "x": 5,
        // with the old value moved to a key of its own. 1e400 is beyond the largest double, about
        // 1.8e308, so it can't be held as a number.
        const char* find;  // replaced by `with`; null: drop the key at `with`
        const char* with;
        const char* expected;
    } cases[] = {
        {"chara/Chara.json", "\"ID\": 0", "\"ID\": 1e400", "1e400"},
        {"enemy/EnemyObject.json", "\"LV\": ", "\"LV\": 1e400, \"x\": ", "1e400"},
        {"soul/SoulData0.json", "\"YEN\": ", "\"YEN\": 1e400, \"x\": ", "1e400"},
        {"shell/GameManager.json", "{", "", "GameManager.json"},
        {"shell/GameManager.json", "\"DAY_COLOR_FRONT\": {", "\"DAY_COLOR_FRONT\": 7, \"x\": {", "DAY_COLOR_FRONT"},
        {"shell/WordTables.json", "\"BASEWORD\": \"", "\"BASEWORD\": 5, \"x\": \"", "CCHANGEs[0].BASEWORD"},
        {"shell/WordTables.json", nullptr, "/CTALKS/0/ID", "CTALKS[0].ID is missing"},
        {"cards/SoulPanelObject.json", nullptr, "/SPs/0/NAME", "SPs[0].NAME is missing"},
        {"cards/SoulChainObject.json", nullptr, "/SCs/0/ToSPID", "SCs[0].ToSPID is missing"},
        {"cards/SoulChainObject.json", nullptr, "/SCs", "SCs is missing"},
        {"chara/Chara.json", nullptr, "/Charas/0/ID", "Charas[0].ID is missing"},
        {"chara/CharaManager.json", nullptr, "/PartyItems_DEBUG", "PartyItems_DEBUG is missing"},
        {"chara/CharaManager.json", "[6001,", "[\"6001\",", "PartyItems_DEBUG[0] expects an item id"},
        // Town event 2 is where the opening's cut goes back to.
        {"world/TownObject.json", nullptr, "/MAPs/0/Events/1", "goes back to town event 2"},
        {"cutscenes/CutSceneObject.json", nullptr, "/CSs/0/NAME", "CSs[0].NAME is missing"},
        {"soul/SoulData0.json", nullptr, "/itemDatas", "itemDatas is missing"},
        {"soul/SoulData0.json", nullptr, "/itemDatas/0/UID", "itemDatas[0].UID is missing"},
        {"soul/SoulData0.json", "\"UID\": 1000", "\"UID\": 0", "itemDatas[0].UID is 0"},
        {"shell/GameManager.json", nullptr, "/SelectSE", "SelectSE is missing"},
        {"shell/GameManager.json", nullptr, "/DAY_COLOR_FRONT", "DAY_COLOR_FRONT is missing"},
        {"shell/WordTables.json", nullptr, "/CCHANGEs", "CCHANGEs is missing"},
    };
    Write("s.txt", "frames 1\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.with);
        fs::path assets = dir_ / "assets";
        // The copy has no overwrite option and would throw on files that are already there, so the
        // old tree goes first.
        fs::remove_all(assets);
        fs::copy(shipped, assets, fs::copy_options::recursive);
        const fs::path file = assets / c.file;
        std::string text = read(file);
        if (c.find) {
            auto at = text.find(c.find);
            ASSERT_NE(at, std::string::npos);
            text.replace(at, std::strlen(c.find), c.with);
        } else {
            // The ordered type keeps the keys in file order, so apart from spacing the rewritten
            // file differs only by the dropped key.
            auto doc = nlohmann::ordered_json::parse(text);
            auto pointer = nlohmann::ordered_json::json_pointer(c.with);
            // An entry is erased through its parent. For /MAPs/0/Events/1 that is the Events
            // array, which needs the number 1; for /CTALKS/0/ID it is an object, which needs the
            // key "ID".
            auto& parent = doc[pointer.parent_pointer()];
            if (parent.is_array())
                parent.erase(std::stoul(pointer.back()));
            else
                parent.erase(pointer.back());
            text = doc.dump(2);
        }
        std::ofstream(file, std::ios::trunc) << text;
        RunResult r = Exec("--script s.txt", "SV_ASSETS_DIR='" + assets.string() + "'");
        EXPECT_EQ(r.status, 3) << r.output;
        EXPECT_NE(r.output.find(file.filename().string()), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    }
}

TEST_F(GameBinary, EveryBrokenAnimationFileStopsTheGameWithExitThreeNamingFileAndEntry) {
    fs::path shipped = dir_ / "shipped";
    fs::copy(fs::path(SV_SOURCE_DIR) / "assets", shipped, fs::copy_options::recursive);
    enum class Break { Delete, Empty, Truncate, NotObject, Overflow, WrongType, DropStates, DropClipLength };
    const struct {
        Break how;
        const char* expected;
    } breaks[] = {
        {Break::Delete, "is missing"},
        {Break::Empty, "is not valid JSON"},
        {Break::Truncate, "is not valid JSON"},
        {Break::NotObject, "does not hold an object"},
        {Break::Overflow, "1e400"},
        {Break::WrongType, "clips[0].length expects a number"},
        {Break::DropStates, "states is missing"},
        {Break::DropClipLength, "clips[0].length is missing"},
    };
    Write("s.txt", "frames 1\n");
    // Three files with eight kinds of damage each make 24 runs of the game.
    for (const char* name : {"BattleChara.json", "CutChara.json", "PopupText.json"}) {
        for (const auto& b : breaks) {
            SCOPED_TRACE(std::string(name) + " " + b.expected);
            fs::path assets = dir_ / "assets";
            fs::remove_all(assets);
            fs::copy(shipped, assets, fs::copy_options::recursive);
            const fs::path file = assets / "animations" / name;
            std::ifstream in(file);
            std::string text((std::istreambuf_iterator<char>(in)), {});
            in.close();
            // Parsed while the text is still whole. Some cases then edit the text and others edit
            // doc, and only the latter are dumped back into text after the switch.
            auto doc = nlohmann::ordered_json::parse(text);
            const std::string length = "\"length\": ";
            switch (b.how) {
                case Break::Delete:
                    fs::remove(file);
                    break;
                case Break::Empty:
                    text.clear();
                    break;
                case Break::Truncate:
                    // Half of the file has lost at least the closing brace of its outer object, so
                    // it can't parse.
                    text.resize(text.size() / 2);
                    break;
                case Break::NotObject:
                    // Still valid JSON, but with an array outermost, so this reaches the check for
                    // an object and not the parser's error.
                    text = "[" + text + "]";
                    break;
                case Break::Overflow:
                    // Changes the first length in the file and moves its old value to "x". Should
                    // the key not be found, replace throws and the test fails.
                    text.replace(text.find(length), length.size(), length + "1e400, \"x\": ");
                    break;
                case Break::WrongType:
                    doc["clips"][0]["length"] = "long";
                    break;
                case Break::DropStates:
                    doc.erase("states");
                    break;
                case Break::DropClipLength:
                    doc["clips"][0].erase("length");
                    break;
            }
            if (b.how == Break::WrongType || b.how == Break::DropStates || b.how == Break::DropClipLength)
                text = doc.dump(2);
            // Writing after a Delete would create the file again, and the game would no longer
            // find it missing.
            if (b.how != Break::Delete) std::ofstream(file, std::ios::trunc) << text;
            RunResult r = Exec("--script s.txt", "SV_ASSETS_DIR='" + assets.string() + "'");
            EXPECT_EQ(r.status, 3) << r.output;
            EXPECT_NE(r.output.find(name), std::string::npos) << r.output;
            EXPECT_NE(r.output.find(b.expected), std::string::npos) << r.output;
        }
    }
}
