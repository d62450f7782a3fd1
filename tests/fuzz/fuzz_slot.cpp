// A save slot as the game reads it at start-up, on the slot screen and on continue.
#include <fstream>

#include "engine/io/SaveFile.h"
#include "engine/io/TextFile.h"
#include "shell/records/SoulDataAssets.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_slot(const uint8_t* data, size_t size) {
    static const std::string folder = (fuzz::ScratchDir() / "slot").string();
    static const std::string key = "SoulData1";
    SaveFile store(folder);
    const std::string path = store.PathOf(key);
    std::filesystem::create_directories(folder);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    OrderedJson doc;
    if (store.ReadDocument(key, doc) && doc.contains(key)) {
        SoulDataRecord live = fuzz::ShippedRecords().newGame;
        if (ReadSoulData(doc[key], live, path, &fuzz::ShippedItems()).empty()) {
            // Accepted: saved, loaded and saved again, it gives the same text.
            fuzz::Require(static_cast<bool>(store.Save(key, live, key)), "an accepted slot saves");
            std::string first, second;
            TextFile::ReadAll(path, first);
            OrderedJson saved;
            fuzz::Require(static_cast<bool>(store.ReadDocument(key, saved)), "a saved slot reads");
            SoulDataRecord back;
            auto errors = ReadSoulData(saved[key], back, path, &fuzz::ShippedItems());
            fuzz::Require(errors.empty(), "a saved slot loads", errors.empty() ? "" : errors.front().Describe());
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
