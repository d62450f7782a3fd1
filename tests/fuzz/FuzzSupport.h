#pragma once
// What the fuzz targets share. Each target is a function `int Fuzz_<name>(const uint8_t*, size_t)` in
// tests/fuzz/fuzz_<name>.cpp, run by libFuzzer (`make fuzz`) or over the seeds in tests/fuzz/<name>/
// (the fuzz-seeds test). A target reads the input the way the game reads that file; the game must neither
// crash nor hang on it, and whatever it accepts must write and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/BoundedJson.h"
#include "engine/io/Record.h"

namespace ITEM {
class ItemObjects;
}
struct RecordAssets;

namespace fuzz {
// The shipped item catalogue and character records, read once.
const ITEM::ItemObjects& ShippedItems();
const RecordAssets& ShippedRecords();

// A folder of this process for files the target writes.
const std::filesystem::path& ScratchDir();
// A copy of the shipped assets folder (made once) in which `relative` holds `bytes`; the previous input's
// file is put back first.
std::filesystem::path AssetsWith(const std::string& relative, std::string_view bytes);

std::string_view Text(const uint8_t* data, size_t size);

// Stops the run (a crash for libFuzzer, a failure for the seed replay) when a property doesn't hold.
void Require(bool holds, const char* what, const std::string& detail = {});

// The accepted record written with its reader's enumeration form, read back with `read` and written again
// must give the same text.
template <class T, class Read>
void RequireRoundTrip(const T& accepted, EnumForm form, Read read) {
    const std::string first = WriteRecord(accepted, form).dump();
    OrderedJson again;
    Require(static_cast<bool>(BoundedJson::Parse(first, again, "written")), "an accepted record writes JSON");
    T back{};
    Require(read(again, back), "an accepted record reads back", first.substr(0, 400));
    const std::string second = WriteRecord(back, form).dump();
    Require(first == second, "an accepted record reads back to the same text", first.substr(0, 400));
}
}  // namespace fuzz
