// The shell's authored values as the boot loader reads them. The game never writes them back, so an
// accepted file is only required to read into a shell the same way the boot check read it.
#include "shell/GameManager.h"
#include "shell/ShellAssets.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_gamemanager(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(ShellAssets::kValuesFile, fuzz::Text(data, size));
    ShellAssets shell;
    if (!LoadShellAssets(assets, shell).empty()) return 0;
    GameManager accepted;
    fuzz::Require(!accepted.ReadAuthoredValues(shell.values), "accepted values read into the shell");
    return 0;
}
