// The learner's wait, seen from outside the program: starts a program on an X display, presses keys with
// XTest and times, through X DAMAGE, the first paint of the window each key opens and the repaint of the
// window that was in front when the key closing it is pressed. Also the CPU time of the X server and of the
// program over each step (until the display has gone quiet again).
//
// xwait [--label NAME] [--server-pid PID] [--repeat R] [--quiet MS] [--step OPEN[:CLOSE]]... -- PROGRAM ARGS
//
// A step opens a window with the key OPEN ("ctrl+w", "F6", "shift+F8", "space", or "click" for a click in
// the middle of the window in front), waits for it to paint and the display to go quiet, then closes it with
// CLOSE (Escape when left out; "none" leaves it open). A step "=KEY" only presses KEY and waits for the
// display to go quiet (F5 to end the test a list starts with, say); "~MS" waits MS milliseconds (for a list
// read in the background, while a clock that ticks keeps the display from going quiet). One tab-separated
// line on standard
// output for each measured phase:
//   label  step  phase  wait_ms  xserver_cpu_ms  program_cpu_ms
// phase "start" is the program's start up to its first painted window, "open" the key up to the first paint
// of a window that was not shown before it, "back" the closing key up to the first paint of the window that
// was in front before the step. CPU times are measured to the display's going quiet, in clock ticks (10 ms).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "xwait: %s\n", what.c_str());
    std::exit(2);
}

// utime + stime of a process in milliseconds; -1 when it has gone.
long cpuMs(pid_t pid)
{
    if (pid <= 0)
        return -1;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close = text.rfind(')'); // the command's name may hold blanks
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            utime = std::stol(field);
        if (index == 15)
            stime = std::stol(field);
    }
    return (utime + stime) * 1000 / sysconf(_SC_CLK_TCK);
}

// Whether pid is ancestor or one of its descendants (the program may be a script that starts another).
bool descendsFrom(pid_t pid, pid_t ancestor)
{
    for (int depth = 0; pid > 1 && depth < 32; ++depth) {
        if (pid == ancestor)
            return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            return false;
        std::istringstream fields(text.substr(close + 2));
        std::string state;
        pid_t parent = 0;
        fields >> state >> parent;
        pid = parent;
    }
    return false;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    // Windows come and go while they are watched; a request about one that has gone is no fault.
    return 0;
}

struct Watched
{
    Damage damage = 0;
    bool mapped = false;
    long pid = 0;       // of _NET_WM_PID, 0 until known
    int ofProgram = -1; // whether that is the program or a process it started; -1 until known
};

class XSession
{
public:
    explicit XSession(pid_t serverPid) : m_serverPid(serverPid)
    {
        m_display = XOpenDisplay(nullptr);
        if (!m_display)
            fail("cannot open the display");
        XSetErrorHandler(ignoreErrors);
        int error = 0;
        if (!XDamageQueryExtension(m_display, &m_damageEvent, &error))
            fail("the X server has no DAMAGE extension");
        int major = 0;
        int minor = 0;
        if (!XTestQueryExtension(m_display, &error, &error, &major, &minor))
            fail("the X server has no XTEST extension");
        m_root = DefaultRootWindow(m_display);
        m_pidAtom = XInternAtom(m_display, "_NET_WM_PID", False);
        m_activeAtom = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        XSelectInput(m_display, m_root, SubstructureNotifyMask);
        XSync(m_display, False);
    }

    void setProgram(pid_t pid) { m_program = pid; }
    // With XWAIT_TRACE set, every map, unmap and painted rectangle of the program's windows goes to standard
    // error, timed from the last mark.
    void mark(const char* what)
    {
        m_mark = Clock::now();
        trace(0, what, nullptr);
    }
    pid_t program() const { return m_program; }
    long serverCpu() const { return cpuMs(m_serverPid); }

    // Handles the events that arrive until the deadline or until done() says so; false on the deadline.
    template <typename Done> bool pumpUntil(Clock::time_point deadline, Done done)
    {
        for (;;) {
            while (XPending(m_display)) {
                XEvent event;
                XNextEvent(m_display, &event);
                handle(event);
                if (done())
                    return true;
            }
            if (done())
                return true;
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0)
                return false;
            pollfd fd{ConnectionNumber(m_display), POLLIN, 0};
            poll(&fd, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // Waits until none of the program's windows has been painted for quietMs (at most maxMs).
    void waitQuiet(int quietMs, int maxMs)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(maxMs);
        while (Clock::now() < end) {
            const auto quietEnd = m_lastPaint + std::chrono::milliseconds(quietMs);
            if (Clock::now() >= quietEnd)
                return;
            pumpUntil(std::min(quietEnd, end), [] { return false; });
        }
    }

    // Handles every event the server has sent so far, so that none of them is taken for an answer to the
    // next key.
    void catchUp()
    {
        XSync(m_display, False);
        pumpUntil(Clock::now(), [] { return false; });
    }

    std::set<Window> shownWindows()
    {
        std::set<Window> shown;
        for (auto& [window, watched] : m_windows)
            if (watched.mapped && isProgram(window, watched))
                shown.insert(window);
        return shown;
    }

    bool isShown(Window window) const
    {
        const auto it = m_windows.find(window);
        return it != m_windows.end() && it->second.mapped;
    }

    Window activeWindow()
    {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        Window active = 0;
        if (XGetWindowProperty(m_display, m_root, m_activeAtom, 0, 1, False, XA_WINDOW, &type, &format,
                               &count, &after, &data) == Success &&
            data) {
            if (count == 1)
                active = *reinterpret_cast<Window*>(data);
            XFree(data);
        }
        return active;
    }

    // Waits until one of the program's windows is in front (the window manager has activated it).
    Window waitActiveProgramWindow(int maxMs)
    {
        const auto end = Clock::now() + std::chrono::milliseconds(maxMs);
        for (;;) {
            const Window active = activeWindow();
            if (active && m_windows.count(active) && isProgram(active, m_windows[active]))
                return active;
            if (Clock::now() >= end)
                return 0;
            pumpUntil(std::min(end, Clock::now() + std::chrono::milliseconds(10)), [] { return false; });
        }
    }

    // The time of the first paint, after now, of a program window that matches.
    template <typename Matches> bool waitPaint(int maxMs, Matches matches)
    {
        m_wanted = matches;
        m_found = false;
        const bool found =
            pumpUntil(Clock::now() + std::chrono::milliseconds(maxMs), [this] { return m_found; });
        m_wanted = nullptr;
        return found;
    }

    void press(const std::string& key, Window front)
    {
        if (key == "click") {
            XWindowAttributes attributes;
            Window child = 0;
            int x = 0;
            int y = 0;
            XGetWindowAttributes(m_display, front, &attributes);
            XTranslateCoordinates(m_display, front, m_root, attributes.width / 2, attributes.height / 2, &x,
                                  &y, &child);
            XTestFakeMotionEvent(m_display, -1, x, y, CurrentTime);
            XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
            XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
            XFlush(m_display);
            return;
        }
        std::vector<KeyCode> codes;
        std::string rest = key;
        for (std::string::size_type plus; (plus = rest.find('+')) != std::string::npos && plus > 0;) {
            const std::string modifier = rest.substr(0, plus);
            rest = rest.substr(plus + 1);
            const KeySym sym = modifier == "ctrl"    ? XK_Control_L
                               : modifier == "shift" ? XK_Shift_L
                               : modifier == "alt"   ? XK_Alt_L
                                                     : NoSymbol;
            if (sym == NoSymbol)
                fail("unknown modifier in " + key);
            codes.push_back(XKeysymToKeycode(m_display, sym));
        }
        const KeySym sym = XStringToKeysym(rest.c_str());
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(m_display, sym);
        if (!code)
            fail("unknown key " + key);
        codes.push_back(code);
        for (KeyCode pressed : codes)
            XTestFakeKeyEvent(m_display, pressed, True, CurrentTime);
        for (auto it = codes.rbegin(); it != codes.rend(); ++it)
            XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
        XFlush(m_display);
    }

    bool isProgram(Window window, Watched& watched)
    {
        if (!watched.pid) {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0;
            unsigned long after = 0;
            unsigned char* data = nullptr;
            if (XGetWindowProperty(m_display, window, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                   &count, &after, &data) == Success &&
                data) {
                if (count == 1)
                    watched.pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
                XFree(data);
            }
        }
        if (!watched.pid)
            return false;
        if (watched.ofProgram < 0)
            watched.ofProgram = descendsFrom(static_cast<pid_t>(watched.pid), m_program);
        return watched.ofProgram == 1;
    }

private:
    void trace(Window window, const char* what, const XRectangle* area)
    {
        if (!m_trace)
            return;
        std::fprintf(stderr, "%8.1f %#10lx %s", msSince(m_mark), window, what);
        if (area)
            std::fprintf(stderr, " %dx%d+%d+%d", area->width, area->height, area->x, area->y);
        std::fputc('\n', stderr);
    }

    void handle(const XEvent& event)
    {
        if (event.type == CreateNotify) {
            // A new top-level window (before the window manager reparents it): watch it and its paints.
            const XCreateWindowEvent& created = event.xcreatewindow;
            if (created.parent != m_root || created.override_redirect)
                return;
            XSelectInput(m_display, created.window, StructureNotifyMask);
            m_windows[created.window].damage = XDamageCreate(
                m_display, created.window, m_trace ? XDamageReportRawRectangles : XDamageReportNonEmpty);
        } else if (event.type == MapNotify) {
            if (auto it = m_windows.find(event.xmap.window); it != m_windows.end()) {
                it->second.mapped = true;
                trace(it->first, "map", nullptr);
            }
        } else if (event.type == UnmapNotify) {
            if (auto it = m_windows.find(event.xunmap.window); it != m_windows.end()) {
                it->second.mapped = false;
                trace(it->first, "unmap", nullptr);
            }
        } else if (event.type == DestroyNotify) {
            m_windows.erase(event.xdestroywindow.window);
        } else if (event.type == m_damageEvent + XDamageNotify) {
            const auto& damaged = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (!m_trace)
                XDamageSubtract(m_display, damaged.damage, None, None);
            auto it = m_windows.find(damaged.drawable);
            if (it == m_windows.end() || !isProgram(it->first, it->second))
                return;
            m_lastPaint = Clock::now();
            trace(it->first, "paint", &damaged.area);
            if (m_wanted && m_wanted(it->first))
                m_found = true;
        }
    }

    ::Display* m_display = nullptr;
    Window m_root = 0;
    int m_damageEvent = 0;
    Atom m_pidAtom = 0;
    Atom m_activeAtom = 0;
    pid_t m_serverPid = 0;
    pid_t m_program = 0;
    std::map<Window, Watched> m_windows;
    Clock::time_point m_lastPaint = Clock::now();
    std::function<bool(Window)> m_wanted;
    bool m_found = false;
    bool m_trace = std::getenv("XWAIT_TRACE") != nullptr;
    Clock::time_point m_mark = Clock::now();
};

struct Step
{
    std::string name;
    std::string open;
    std::string close;
};

void print(const std::string& label, const std::string& step, const char* phase, double ms, long server,
           long program)
{
    std::printf("%s\t%s\t%s\t%.1f\t%ld\t%ld\n", label.c_str(), step.c_str(), phase, ms, server, program);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    std::string label = "program";
    pid_t serverPid = 0;
    int repeat = 1;
    int quietMs = 400;
    const int maxMs = 30000;
    std::vector<Step> steps;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string option = argv[first];
        if (option == "--") {
            ++first;
            break;
        }
        if (first + 1 >= argc)
            fail("missing value after " + option);
        const std::string value = argv[++first];
        if (option == "--label") {
            label = value;
        } else if (option == "--server-pid") {
            serverPid = std::atoi(value.c_str());
        } else if (option == "--repeat") {
            repeat = std::atoi(value.c_str());
        } else if (option == "--quiet") {
            quietMs = std::atoi(value.c_str());
        } else if (option == "--step") {
            const auto colon = value.find(':');
            steps.push_back({value, value.substr(0, colon),
                             colon == std::string::npos ? "Escape" : value.substr(colon + 1)});
        } else {
            fail("unknown option " + option);
        }
    }
    if (first >= argc)
        fail("usage: xwait [--label NAME] [--server-pid PID] [--repeat R] [--quiet MS] "
             "[--step OPEN[:CLOSE]]... -- PROGRAM ARGS");

    XSession display(serverPid);
    const long server0 = display.serverCpu();
    const auto started = Clock::now();
    const pid_t program = fork();
    if (program < 0)
        fail("cannot start the program");
    if (program == 0) {
        execvp(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    display.setProgram(program);
    auto stop = [&](int status) {
        kill(program, SIGTERM);
        waitpid(program, nullptr, 0);
        return status;
    };
    if (!display.waitPaint(maxMs, [](Window) { return true; }))
        return stop((std::fprintf(stderr, "xwait: %s painted no window\n", argv[first]), 1));
    const double startMs = msSince(started);
    display.waitQuiet(quietMs, maxMs);
    print(label, "-", "start", startMs, display.serverCpu() - server0, cpuMs(program));

    for (int round = 0; round < repeat; ++round) {
        for (const Step& step : steps) {
            const Window front = display.waitActiveProgramWindow(maxMs);
            if (!front)
                return stop((std::fprintf(stderr, "xwait: no window of the program is in front\n"), 1));
            if (step.name[0] == '~') {
                display.pumpUntil(Clock::now() + std::chrono::milliseconds(std::atoi(step.name.c_str() + 1)),
                                  [] { return false; });
                continue;
            }
            if (step.name[0] == '=') {
                display.press(step.name.substr(1), front);
                display.waitQuiet(quietMs, maxMs);
                continue;
            }
            display.catchUp();
            const std::set<Window> before = display.shownWindows();
            long server = display.serverCpu();
            long own = cpuMs(program);
            auto pressed = Clock::now();
            display.mark(step.open.c_str());
            display.press(step.open, front);
            if (!display.waitPaint(maxMs, [&](Window window) { return !before.count(window); }))
                return stop((std::fprintf(stderr, "xwait: %s opened no window\n", step.open.c_str()), 1));
            const double openMs = msSince(pressed);
            display.waitQuiet(quietMs, maxMs);
            print(label, step.name, "open", openMs, display.serverCpu() - server, cpuMs(program) - own);
            if (step.close == "none")
                continue;

            const Window opened = display.waitActiveProgramWindow(maxMs);
            if (!opened || opened == front)
                return stop(
                    (std::fprintf(stderr, "xwait: the window %s opened is not in front\n", step.open.c_str()),
                     1));
            server = display.serverCpu();
            own = cpuMs(program);
            pressed = Clock::now();
            display.mark(step.close.c_str());
            display.press(step.close, opened);
            // Only once the closed window has gone: the window behind may have painted meanwhile (a clock).
            if (!display.waitPaint(
                    maxMs, [&](Window window) { return window == front && !display.isShown(opened); }))
                return stop(
                    (std::fprintf(stderr, "xwait: %s brought nothing back\n", step.close.c_str()), 1));
            const double backMs = msSince(pressed);
            display.waitQuiet(quietMs, maxMs);
            print(label, step.name, "back", backMs, display.serverCpu() - server, cpuMs(program) - own);
        }
    }
    return stop(0);
}
