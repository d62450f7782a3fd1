// A save slot as the game reads it at start-up, on the slot screen and on continue.
#include <fstream>

#include "engine/io/RecordTextWriter.h"
#include "engine/io/SaveFile.h"
#include "engine/io/TextFile.h"
#include "shell/records/SoulDataAssets.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
std::string FirstError(const std::vector<RecordError>& errors) {
    return errors.empty() ? std::string() : errors.front().Describe();
}
}  // namespace

int Fuzz_slot(const uint8_t* data, size_t size) {
    static const std::string folder = (fuzz::ScratchDir() / "slot").string();
    static const std::string key = "SoulData1";
    SaveFile store(folder);
    const std::string path = store.PathOf(key);
    std::filesystem::create_directories(folder);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    // The game reads a slot flat; the parsed document must agree with it on every input.
    FlatJson doc;
    OrderedJson tree;
    const bool read = static_cast<bool>(store.ReadDocument(key, doc));
    fuzz::Require(read == static_cast<bool>(store.ReadDocument(key, tree)), "a slot reads flat as it parses");
    const FlatJson::Value slot = read ? doc.root().find(key) : FlatJson::Value();
    fuzz::Require(static_cast<bool>(slot) == (read && tree.contains(key)), "the slot's key is found flat");
    if (slot) {
        SoulDataRecord live = fuzz::ShippedRecords().newGame;
        SoulDataRecord parsed = live;
        const auto errors = ReadSoulData(slot, live, path, &fuzz::ShippedItems());
        const auto parsedErrors = ReadSoulData(tree[key], parsed, path, &fuzz::ShippedItems());
        fuzz::Require(FirstError(errors) == FirstError(parsedErrors), "a slot reads flat with the same errors",
                      FirstError(errors) + " / " + FirstError(parsedErrors));
        fuzz::Require(WriteRecordText(live) == WriteRecordText(parsed), "a slot reads flat to the same record");
        if (errors.empty()) {
            // Accepted: saved, loaded and saved again, it gives the same text.
            fuzz::Require(static_cast<bool>(store.Save(key, live, key)), "an accepted slot saves");
            std::string first, second;
            TextFile::ReadAll(path, first);
            FlatJson saved;
            fuzz::Require(static_cast<bool>(store.ReadDocument(key, saved)), "a saved slot reads");
            SoulDataRecord back;
            auto backErrors = ReadSoulData(saved.root().find(key), back, path, &fuzz::ShippedItems());
            fuzz::Require(backErrors.empty(), "a saved slot loads", FirstError(backErrors));
            fuzz::Require(static_cast<bool>(store.Save(key, back, key)), "a loaded slot saves");
            TextFile::ReadAll(path, second);
            fuzz::Require(first == second, "a slot saves and loads back to the same text");
        }
    }
    // Saving another key beside whatever the file holds keeps a readable file with that key.
    fuzz::Require(static_cast<bool>(store.Save("Other", 1, key)), "a key saves beside the input");
    fuzz::Require(store.KeyExists("Other", key), "the saved key is in the file");
    return 0;
}
