// Starts the program under Xvfb, finds its window, checks its size and that it is drawn, then sends
// the window manager's close request and expects a clean exit with status 0.
//   close_request_check <program> <width> <height> [program arguments...]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Handed on to the child, so it sees the same DISPLAY as this program and opens its window where
// the search looks.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Searches depth first and returns the first window with exactly this title. It must go below the
// direct children of the root, because a window manager may put a program's window inside a frame
// of its own.
std::optional<Window> find_window(Display* dpy, Window parent, const char* title)
{
    Window root_ret = 0, parent_ret = 0;
    Window* children = nullptr;
    unsigned int n = 0;
    // A window can vanish between being listed and being queried; a failed query counts as not
    // found, and the caller tries again.
    if (!XQueryTree(dpy, parent, &root_ret, &parent_ret, &children, &n)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < n && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(dpy, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0) found = children[i];
            XFree(name);
        }
        if (!found) found = find_window(dpy, children[i], title);
    }
    // The list belongs to the caller and is null when there are no children. The loop ends on a
    // match without returning, so this line is reached in that case too.
    if (children) XFree(children);
    return found;
}

// Distinct colours in a grid of samples: a blank or single-colour window has one.
int distinct_colours(Display* dpy, Window w, int width, int height)
{
    // The server refuses an image of a window that isn't viewable, so the caller checks the map
    // state first.
    XImage* img = XGetImage(dpy, w, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!img) return 0;
    std::vector<unsigned long> seen;
    for (int y = 0; y < height; y += 4) {
        for (int x = 0; x < width; x += 4) {
            const unsigned long p = XGetPixel(img, x, y);
            bool known = false;
            for (unsigned long s : seen) known = known || s == p;
            if (!known) seen.push_back(p);
            // Ends only the current row, so the result can pass 17. The caller just needs to know
            // whether there are at least 3, and the limit keeps the list short for a colourful
            // window.
            if (seen.size() > 16) break;
        }
    }
    XDestroyImage(img);
    return static_cast<int>(seen.size());
}

// User and system time of a process, in seconds.
double cpu_seconds(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return -1.0;
    // The read leaves one byte free for the terminator that the string functions need.
    char buf[2048] = {};
    const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    // Fields after the command name, which is in parentheses and may hold blanks.
    const char* p = std::strrchr(buf, ')');
    if (!p) return -1.0;
    unsigned long utime = 0, stime = 0;
    // Starts at the state letter, two characters after the parenthesis. The eleven starred fields
    // are skipped and not counted by sscanf, so a full match gives 2.
    if (std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2) return -1.0;
    // The kernel counts in clock ticks: at 100 ticks a second, 12 ticks are 0.12 s.
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Polls with WNOHANG, because a blocking waitpid could not keep to the limit. A true result means
// that the child has been reaped and status is filled in; on false the child still has to be dealt
// with.
bool wait_for_exit(pid_t pid, std::chrono::seconds limit, int& status)
{
    const auto until = Clock::now() + limit;
    while (Clock::now() < until) {
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int fail(pid_t child, const char* what)
{
    std::fprintf(stderr, "FAILED: %s\n", what);
    // Zero stands for no child yet. It must not reach kill, where a pid of 0 means the caller's
    // whole process group. After the kill the child is reaped so that none is left behind.
    if (child > 0) {
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
    }
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <program> <width> <height> [args...]\n", argv[0]);
        return 2;
    }
    const int want_w = std::atoi(argv[2]);
    const int want_h = std::atoi(argv[3]);
    // By convention the first entry is the program itself, and the list must end with a null
    // pointer. The width and height are meant for this check and are not passed on.
    std::vector<char*> child_argv = {argv[1]};
    for (int i = 4; i < argc; ++i) child_argv.push_back(argv[i]);
    child_argv.push_back(nullptr);

    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) return fail(0, "no X display");

    pid_t child = 0;
    // Returns an error number instead of setting errno, and takes the path as given without
    // searching PATH.
    if (posix_spawn(&child, argv[1], nullptr, nullptr, child_argv.data(), environ) != 0) return fail(0, "couldn't start the program");

    std::optional<Window> win;
    const auto until = Clock::now() + std::chrono::seconds(30);
    while (!win && Clock::now() < until) {
        win = find_window(dpy, DefaultRootWindow(dpy), "Stickwise");
        if (!win) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!win) return fail(child, "no window titled Stickwise appeared");

    XWindowAttributes attrs{};
    int colours = 0;
    const auto drawn_until = Clock::now() + std::chrono::seconds(30);
    while (Clock::now() < drawn_until) {
        // Read again on each pass, since the window may still be unmapped or change its size. The
        // checks after the loop use the last reading.
        XGetWindowAttributes(dpy, *win, &attrs);
        if (attrs.map_state == IsViewable) colours = distinct_colours(dpy, *win, attrs.width, attrs.height);
        if (colours >= 3) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (attrs.width != want_w || attrs.height != want_h) {
        std::fprintf(stderr, "window is %dx%d, expected %dx%d\n", attrs.width, attrs.height, want_w, want_h);
        return fail(child, "wrong window size");
    }
    if (colours < 3) return fail(child, "the window shows nothing drawn");

    // An idle window sleeps: with nothing to show it draws no frames. The start-up port scan may
    // still be asking for repaints, so give it a moment first.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const double cpu_before = cpu_seconds(child);
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    const double cpu_used = cpu_seconds(child) - cpu_before;
    // The limit is a tenth of one core over the 1.5 s. A negative first reading means that the
    // process's times could not be read, which fails too.
    if (cpu_before < 0.0 || cpu_used > 0.15) {
        std::fprintf(stderr, "used %.3f s of CPU in 1.5 s of idling\n", cpu_used);
        return fail(child, "the idle window keeps working");
    }

    XClassHint hint{};
    if (!XGetClassHint(dpy, *win, &hint)) return fail(child, "no window class");
    // The comparison comes before the two strings are freed, and the failure is reported only
    // after that, so they are released either way.
    const bool class_ok = hint.res_class && std::strcmp(hint.res_class, "Stickwise") == 0;
    XFree(hint.res_name);
    XFree(hint.res_class);
    if (!class_ok) return fail(child, "the window class is not Stickwise");

    XEvent ev{};
    // The request is a client message of type WM_PROTOCOLS with WM_DELETE_WINDOW as its first
    // value. It goes straight to the window, so no window manager has to be running. Format 32
    // means that the data is read as longs.
    ev.xclient.type = ClientMessage;
    ev.xclient.window = *win;
    ev.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, *win, False, NoEventMask, &ev);
    // Xlib buffers its output, and the next step waits for the process without calling Xlib.
    // Without the flush the request might never leave this program.
    XFlush(dpy);

    int status = 0;
    if (!wait_for_exit(child, std::chrono::seconds(30), status)) return fail(child, "the program did not close on the close request");
    XCloseDisplay(dpy);
    // The exit code means something only after a normal exit; a child ended by a signal is shown
    // as -1. The child is already reaped here, so fail, which would signal its pid, is not used.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "FAILED: the program ended with status %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : -1);
        return 1;
    }
    std::printf("closed cleanly: %dx%d\n", attrs.width, attrs.height);
    return 0;
}
