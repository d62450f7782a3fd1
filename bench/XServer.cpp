/*
 * Starts Xvfb as a child process on the first Get() and learns its display number through a pipe.
 * Any failure on the way leaves the dummy driver's defaults in place; the destructor stops the
 * child.
 */
#include "bench/XServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

const XServer& XServer::Get() {
    static const XServer server;
    return server;
}

XServer::~XServer() {
    // kill() with pid 0 would signal this whole process group.
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
}

XServer::XServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    // Xvfb picks a free display and writes its number to the descriptor it is given.
    const std::string fd = std::to_string(fds[1]);
    const char* argv[] = {"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                          "1280x1100x24", "-nolisten",  "tcp",      nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    const int spawned = posix_spawnp(&pid_, "Xvfb", &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        // A failed spawn leaves the pid unspecified.
        pid_ = 0;
        ::close(fds[0]);
        return;
    }
    std::string display;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    // Waits up to 10 seconds per byte; a server that exits early ends the loop by end of file.
    while (display.find('\n') == std::string::npos && ::poll(&wait, 1, 10000) > 0 && ::read(fds[0], &c, 1) == 1)
        display += c;
    ::close(fds[0]);
    if (display.empty() || display.find('\n') == std::string::npos) return;
    // Drops the newline: "99\n" gives DISPLAY=:99.
    display.pop_back();
    environment = "DISPLAY=:" + display + " SDL_VIDEODRIVER=x11";
    label = "Xvfb window";
}
