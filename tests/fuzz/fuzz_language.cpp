// The language file as the game reads it when it starts.
#include <fstream>

#include "engine/io/SaveFile.h"
#include "engine/io/TextFile.h"
#include "shell/GameManager.h"
#include "shell/LanguageTable.h"
#include "tests/fuzz/FuzzSupport.h"

// Writes the input to a scratch language file and loads it through the save store. A name that
// loads must survive being saved, loaded and saved again, with the same value and the same file
// text. Input that does not load ends the run quietly.
int Fuzz_language(const uint8_t* data, size_t size) {
    static const std::string folder = (fuzz::ScratchDir() / "language").string();
    SaveFile store(folder);
    const std::string path = store.PathOf(GameManager::kLanguageFile);
    std::filesystem::create_directories(folder);
    // The folder is shared by all runs in the process, so truncation keeps the tail of a longer
    // earlier input out of this one.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::string name;
    if (store.Load(GameManager::kLanguageKey, name, GameManager::kLanguageFile)) {
        (void)LanguageTable::RowOfLocaleName(name);
        fuzz::Require(static_cast<bool>(store.Save(GameManager::kLanguageKey, name, GameManager::kLanguageFile)),
                      "an accepted language saves");
        std::string first, second, back;
        TextFile::ReadAll(path, first);
        fuzz::Require(static_cast<bool>(store.Load(GameManager::kLanguageKey, back, GameManager::kLanguageFile)) &&
                          back == name,
                      "a saved language loads back the same");
        fuzz::Require(static_cast<bool>(store.Save(GameManager::kLanguageKey, back, GameManager::kLanguageFile)),
                      "a loaded language saves");
        TextFile::ReadAll(path, second);
        // Compares two saved texts, not the input, which may be laid out differently.
        fuzz::Require(first == second, "the language file saves and loads back to the same text");
    }
    return 0;
}
