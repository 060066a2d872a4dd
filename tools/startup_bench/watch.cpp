// Starts a program and watches the X server for its top-level windows:
//   startup_watch MAPS SETTLE_MS program [arguments...]
// prints the milliseconds from the start to the first window's MapNotify, and the
// program's resident memory (VmRSS, kB) SETTLE_MS after the MAPS-th top-level map;
// then ends the program. Exits 1 when the maps do not come within 30 seconds.
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

static double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static long ResidentKb(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* f = std::fopen(path, "r");
    if (!f) return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(f);
    return kb;
}

// Waits for the next MapNotify of a child of the root window, until the deadline;
// returns false on timeout.
static bool NextTopLevelMap(Display* display, Window root, double deadline) {
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root) return true;
        }
        const double left = deadline - NowMs();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, static_cast<int>(left) + 1);
    }
}

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s MAPS SETTLE_MS program [arguments...]\n", argv[0]);
        return 2;
    }
    const int maps = std::atoi(argv[1]);
    const int settleMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = NowMs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[3], argv + 3);
        _exit(127);
    }
    const double deadline = start + 30000;
    double firstMap = -1;
    bool ok = true;
    for (int i = 0; i < maps && ok; ++i) {
        ok = NextTopLevelMap(display, root, deadline);
        if (ok && i == 0) firstMap = NowMs() - start;
    }
    long rssKb = -1;
    if (ok) {
        // Lets the windows paint before the memory is read.
        usleep(static_cast<useconds_t>(settleMs) * 1000);
        rssKb = ResidentKb(pid);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!ok) {
        std::fprintf(stderr, "%s: no window mapped in time\n", argv[3]);
        return 1;
    }
    std::printf("%.1f %ld\n", firstMap, rssKb);
    return 0;
}
