// soulvessel: the game, in a window or headless.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"

int main(int argc, char** argv) {
    AppOptions options;
    if (auto bad = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::cerr << "soulvessel: " << *bad << "\n" << AppOptions::Usage();
        return 2;
    }
    if (options.help) {
        std::cout << AppOptions::Usage();
        return 0;
    }
    return 0;
}
