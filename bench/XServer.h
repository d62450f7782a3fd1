#pragma once
// An X server for the window benchmarks (Xvfb, when it is installed), started with the first benchmark that
// asks for it and stopped when the benchmarks end. Without it the game gets SDL's dummy video driver, which
// leaves the window system out.
#include <sys/types.h>

#include <string>

class XServer {
public:
    static const XServer& Get();
    ~XServer();
    // The game's environment: "DISPLAY=:N SDL_VIDEODRIVER=x11" or the dummy driver.
    std::string environment = "SDL_VIDEODRIVER=dummy";
    std::string label = "dummy video driver";

private:
    XServer();
    pid_t pid_ = 0;
};
