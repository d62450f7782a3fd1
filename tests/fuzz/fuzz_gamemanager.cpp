// The shell's authored values as the boot loader reads them.
#include "shell/ShellAssets.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_gamemanager(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(ShellAssets::kValuesFile, fuzz::Text(data, size));
    ShellAssets shell;
    if (!LoadShellAssets(assets, shell).empty()) return 0;
    fuzz::RequireRoundTrip(shell.values, EnumForm::Name, [](const OrderedJson& d, GameManagerAsset& out) {
        return !ReadRecord(d, out, EnumForm::Name);
    });
    return 0;
}
