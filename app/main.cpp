// soulvessel: the game, in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "app/Monkey.h"
#include "app/ScriptRunner.h"

// Modes are tried in a fixed order and the first that applies wins: help, monkey, script,
// headless, window. So a script runs the same with or without the headless option. Exit status 2
// means options that didn't parse, 3 game data that didn't boot and 1 a failed monkey run; a
// script's own status is passed through.
int main(int argc, char** argv) {
    AppOptions options;
    if (auto bad = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::cerr << "soulvessel: " << *bad << "\n" << AppOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << AppOptions::Usage();
        return 0;
    }

    if (options.monkeyFrames > 0) {
        MonkeyOptions monkey;
        monkey.frames = options.monkeyFrames;
        // seedGiven decides, not the value, so an explicit seed of 0 is kept and a missing one
        // becomes 1.
        monkey.seed = options.seedGiven ? options.seed : 1;
        monkey.saveDir = options.saveDir;
        std::cout << "monkey: seed " << monkey.seed << ", " << monkey.frames << " frames" << std::endl;
        MonkeyResult result = Monkey(monkey).Run();
        (result.ok ? std::cout : std::cerr) << result.Report();
        return result.ok ? 0 : 1;
    }

    Game game(options);
    std::string error;
    if (!game.Boot(error)) {
        std::cerr << "soulvessel: the game's data is broken:\n" << error << "\n";
        return 3;
    }
    if (!options.script.empty()) {
        Driver driver(game);
        return ScriptRunner::RunFile(options.script, driver, std::cout, std::cerr);
    }
    if (options.headless) {
        // Without a script there is nothing to drive: run until the game quits by itself.
        while (!game.quitRequested()) game.Frame();
        return 0;
    }
    game.RunWindow();
    return 0;
}
