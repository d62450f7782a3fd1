// The shell's authored values as the boot loader checks them.
#include "shell/ShellAssets.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_gamemanager(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(ShellAssets::kValuesFile, fuzz::Text(data, size));
    ShellAssets shell;
    (void)LoadShellAssets(assets, shell);
    return 0;
}
