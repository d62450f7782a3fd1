/*
 * Supplies the fuzz targets with shipped data, a scratch folder and a way to stop on a broken
 * property. The item catalogue and records are loaded on first use and shared by later inputs.
 * AssetsWith keeps a copy of the assets under the scratch folder and swaps one file per call, so
 * its state carries from one input to the next.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>

#include "engine/core/Debug.h"
#include "engine/io/TextFile.h"
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"
#include "shell/records/SoulDataAssets.h"

namespace fs = std::filesystem;

namespace fuzz {
namespace {
const fs::path kShipped = SV_SOURCE_DIR "/assets";

struct Shipped {
    ITEM::ItemObjects items;
    RecordAssets records;
};
const Shipped& Load() {
    static const Shipped data = [] {
        Debug::SetEcho(false);
        Shipped d;
        auto errors = ITEM::LoadItemObjects(kShipped, d.items);
        // Records are read against the items, so they are tried only once the items have loaded
        // without errors.
        if (errors.empty()) errors = LoadRecordAssets(kShipped, d.items, d.records);
        if (!errors.empty()) Require(false, "the shipped data loads", errors.front().Describe());
        return d;
    }();
    return data;
}
}  // namespace

const ITEM::ItemObjects& ShippedItems() { return Load().items; }
const RecordAssets& ShippedRecords() { return Load().records; }

const fs::path& ScratchDir() {
    static const fs::path dir = [] {
        // The process id keeps parallel runs apart, and the removal below clears what an earlier
        // process with the same id left.
        fs::path d = fs::temp_directory_path() / ("sv-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(d);
        fs::create_directories(d);
        std::atexit([] { std::error_code ec; fs::remove_all(ScratchDir(), ec); });
        return d;
    }();
    return dir;
}

fs::path AssetsWith(const std::string& relative, std::string_view bytes) {
    static const fs::path assets = [] {
        fs::path a = ScratchDir() / "assets";
        fs::copy(kShipped, a, fs::copy_options::recursive);
        return a;
    }();
    static std::string last;  // the file the previous input replaced
    // At most one file differs from the shipped set. If one input replaces A and the next replaces
    // B, A is copied back before B is written; a second input for A just overwrites it.
    if (!last.empty() && last != relative) fs::copy_file(kShipped / last, assets / last, fs::copy_options::overwrite_existing);
    last = relative;
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a loader opens it.
    std::ofstream(assets / relative, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return assets;
}

std::string_view Text(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

void Require(bool holds, const char* what, const std::string& detail) {
    if (holds) return;
    std::fprintf(stderr, "fuzz: %s does not hold\n%s\n", what, detail.c_str());
    std::abort();
}
}  // namespace fuzz

#ifdef SV_FUZZ_TARGET
int SV_FUZZ_TARGET(const uint8_t* data, size_t size);
// libFuzzer looks for this entry point by its C name, hence the extern "C".
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return SV_FUZZ_TARGET(data, size); }
#endif
