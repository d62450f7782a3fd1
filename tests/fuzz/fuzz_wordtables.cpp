// The shell's word tables as the boot loader reads them.
#include "shell/ShellAssets.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_wordtables(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(ShellAssets::kWordsFile, fuzz::Text(data, size));
    ShellAssets shell;
    if (!LoadShellAssets(assets, shell).empty()) return 0;
    fuzz::RequireRoundTrip(shell.words, EnumForm::Name, [](const OrderedJson& d, WordTables& out) {
        return !ReadRecord(d, out, EnumForm::Name);
    });
    return 0;
}
