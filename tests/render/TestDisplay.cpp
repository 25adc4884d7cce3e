/*
 * Finds out once per process what kind of window GL tests can open. EnsureDisplay runs the probes
 * in order and keeps the first answer in a static. Each probe starts SDL's video subsystem under a
 * hint for one driver, then shuts it down and resets the hint, so the real window starts from a
 * clean state. An Xvfb started on the way is remembered by its pid and stopped when the process
 * exits.
 */
#include "TestDisplay.h"

#include <SDL2/SDL.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {
namespace {

pid_t g_xvfb = 0;

void StopXvfb() {
    if (g_xvfb > 0) {
        kill(g_xvfb, SIGTERM);
        waitpid(g_xvfb, nullptr, 0);
        g_xvfb = 0;
    }
}

bool DisplayWorks() {
    if (!std::getenv("DISPLAY")) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

// Starts Xvfb on a free display it picks itself (-displayfd) and points DISPLAY at it.
bool StartXvfb() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        int devnull = open("/dev/null", 1);
        if (devnull >= 0) { dup2(devnull, 1); dup2(devnull, 2); }
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only when Xvfb can't be started. _exit keeps the child from running the exit
        // handlers it inherited from the test process.
        _exit(127);
    }
    // With this end left open, the read below would never see end of file if Xvfb died without
    // writing a number.
    close(fds[1]);
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) {
        waitpid(pid, nullptr, 0);
        return false;
    }
    g_xvfb = pid;
    std::atexit(StopXvfb);
    setenv("DISPLAY", (":" + number).c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    return DisplayWorks();
}

bool OffscreenWorks() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    bool ok = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return ok;
}

} // namespace

engine::WindowMode EnsureDisplay() {
    static engine::WindowMode mode = [] {
        // The final 0 keeps a driver the caller has already chosen.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        if (DisplayWorks() || StartXvfb()) return engine::WindowMode::Windowed;
        if (OffscreenWorks()) return engine::WindowMode::Offscreen;
        return engine::WindowMode::Headless;
    }();
    return mode;
}

engine::WindowSettings TestWindowSettings(engine::WindowMode mode, int width, int height) {
    engine::WindowSettings settings;
    settings.mode = mode;
    settings.width = width;
    settings.height = height;
    settings.vsync = false;
    settings.frameCap = 0;
    settings.resizable = false;
    return settings;
}

} // namespace testing_support
