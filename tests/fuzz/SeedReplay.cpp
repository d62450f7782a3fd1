// Replays the checked-in seeds of every fuzz target: tests/fuzz/<target>/<input>. Run by `make test`.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

// clang-format off
#define SV_FUZZ_TARGETS(X) \
    X(slot) X(language) X(soulpanel) X(soulchain) X(items) X(chara) X(enemy) X(newgame) X(dungeon) X(town) \
    X(cutscenes) X(gamemanager) X(wordtables) X(animations) X(charamanager) X(itemmanager)
// clang-format on

#define SV_DECLARE(name) int Fuzz_##name(const uint8_t* data, size_t size);
// One list drives both expansions: slot becomes the declaration of Fuzz_slot here and the entry
// {"slot", &Fuzz_slot} in kTargets. A new name therefore needs a function and a seed folder of the
// same name.
SV_FUZZ_TARGETS(SV_DECLARE)

namespace {
struct Target {
    const char* name;
    int (*run)(const uint8_t*, size_t);
};
#define SV_ENTRY(name) Target{#name, &Fuzz_##name},
const Target kTargets[] = {SV_FUZZ_TARGETS(SV_ENTRY)};
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds <folder of seed folders>\n");
        return 2;
    }
    Debug::SetEcho(false);
    namespace fs = std::filesystem;
    int replayed = 0;
    for (const Target& t : kTargets) {
        fs::path dir = fs::path(argv[1]) / t.name;
        std::vector<fs::path> seeds;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.is_regular_file()) seeds.push_back(e.path());
        // An empty folder fails the run, so a target can't pass without having been exercised.
        if (seeds.empty()) {
            std::fprintf(stderr, "fuzz_seeds: %s has no seeds\n", dir.c_str());
            return 1;
        }
        // Directory iteration has no specified order; sorting makes runs repeat in the same
        // sequence.
        std::sort(seeds.begin(), seeds.end());
        for (const auto& p : seeds) {
            std::ifstream in(p, std::ios::binary);
            std::string bytes((std::istreambuf_iterator<char>(in)), {});
            std::printf("%s %s\n", t.name, p.filename().c_str());
            // A failed Require aborts, which need not flush stdout. Flushing first leaves the
            // failing seed as the last name printed.
            std::fflush(stdout);
            // The result is ignored, since targets report a broken property by aborting.
            t.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %d seeds\n", replayed);
    return 0;
}
