// The seeded monkey over the real game from the title: random taps, long presses, back keys and waits for
// 10,000 frames find no handler fault, no leak, no lock that is never released and no screen without a live
// button. `make monkey` runs the same monkey for longer through the game binary.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "app/Monkey.h"

TEST(Monkey, PlaysTenThousandFramesFromTheTitleWithoutAFault) {
    MonkeyOptions options;
    options.frames = 10000;
    options.seed = 35;
    options.saveDir =
        (std::filesystem::temp_directory_path() / ("sv-scenario-monkey-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(options.saveDir);
    MonkeyResult result = Monkey(options).Run();
    std::filesystem::remove_all(options.saveDir);
    EXPECT_TRUE(result.ok) << result.Report();
    EXPECT_EQ(result.framesRun, options.frames);
    // It got past the title's start button into the game.
    EXPECT_TRUE(result.tapped.count("UiStartButton")) << result.Report();
}
