/* Watches a program start from outside, through the X server only: starts the command,
 * follows the top-level windows that are mapped (MapNotify, ConfigureNotify) and the screen's
 * DAMAGE events, and when the screen has been quiet for the quiet time reports, as one JSON
 * line, when the window of the wanted size was first mapped and when the last damage inside
 * its final rectangle came (both in ms from the start), with a hash of a snapshot of the
 * window's pixels. The program is left running; its pid is reported.
 *
 *   xprobe <width> <height> <quiet ms> <timeout ms> -- command [args...]
 *
 * With --after, it times what a command does to the screen instead (a click sent by xdotool):
 * the time from starting the command to the last damage inside the given screen rectangle,
 * once the screen has been quiet for the quiet time, as one JSON line.
 *
 *   xprobe --after <x> <y> <width> <height> <quiet ms> <timeout ms> -- command [args...]
 */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <sys/wait.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct rect {
    int x, y, w, h;
};

static int overlaps(struct rect a, struct rect b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

#define MAX_DAMAGES 200000
static struct rect damages[MAX_DAMAGES];
static double damage_times[MAX_DAMAGES];

static pid_t run(char** argv)
{
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_RDWR);
        dup2(devnull, 0);
        dup2(devnull, 1);
        dup2(devnull, 2);
        execvp(argv[0], argv);
        _exit(127);
    }
    return pid;
}

/* The next event, or 0 after waiting up to 20 ms for one. */
static int next_event(Display* dpy, XEvent* ev)
{
    if (!XPending(dpy)) {
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 20);
        return 0;
    }
    XNextEvent(dpy, ev);
    return 1;
}

static int watch_after(Display* dpy, int damage_event, int argc, char** argv)
{
    if (argc < 10 || strcmp(argv[8], "--") != 0) {
        fprintf(stderr,
                "usage: xprobe --after <x> <y> <width> <height> <quiet ms> <timeout ms> -- command...\n");
        return 2;
    }
    const struct rect where = {atoi(argv[2]), atoi(argv[3]), atoi(argv[4]), atoi(argv[5])};
    const double quiet = atof(argv[6]), timeout = atof(argv[7]);
    const double start = now_ms();
    const pid_t pid = run(argv + 9);
    double last_inside = -1, last_event = start;
    int inside = 0;
    for (;;) {
        const double t = now_ms();
        if (t - start > timeout || t - last_event > quiet) break;
        XEvent ev;
        if (!next_event(dpy, &ev)) continue;
        if (ev.type != damage_event + XDamageNotify) continue;
        const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&ev;
        const double at = now_ms();
        last_event = at;
        const struct rect area = {d->area.x, d->area.y, d->area.width, d->area.height};
        if (overlaps(area, where)) {
            last_inside = at;
            ++inside;
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    printf("{\"final_ms\": %.1f, \"damage_events\": %d}\n", last_inside < 0 ? -1 : last_inside - start,
           inside);
    return last_inside < 0 ? 1 : 0;
}

int main(int argc, char** argv)
{
    const int after = argc > 1 && strcmp(argv[1], "--after") == 0;
    if (!after && (argc < 7 || strcmp(argv[5], "--") != 0)) {
        fprintf(stderr, "usage: xprobe <width> <height> <quiet ms> <timeout ms> -- command [args...]\n");
        return 2;
    }
    const int want_w = after ? 0 : atoi(argv[1]), want_h = atoi(argv[2]);
    const double quiet = after ? 0 : atof(argv[3]), timeout = after ? 0 : atof(argv[4]);

    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xprobe: no display\n");
        return 2;
    }
    int damage_event, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_event, &damage_error)) {
        fprintf(stderr, "xprobe: no DAMAGE extension\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XDamageCreate(dpy, root, XDamageReportRawRectangles);
    XSync(dpy, False);
    while (XPending(dpy)) {
        XEvent ev;
        XNextEvent(dpy, &ev);
    }
    if (after) return watch_after(dpy, damage_event, argc, argv);

    const double start = now_ms();
    pid_t pid = run(argv + 6);

    Window target = 0;
    struct rect where = {0, 0, 0, 0};
    double map_time = -1, last_event = start;
    int count = 0;
    for (;;) {
        const double t = now_ms();
        if (t - start > timeout) break;
        if (target && t - last_event > quiet) break;
        XEvent ev;
        if (!next_event(dpy, &ev)) continue;
        const double at = now_ms();
        if (ev.type == damage_event + XDamageNotify) {
            const XDamageNotifyEvent* d = (const XDamageNotifyEvent*)&ev;
            if (count < MAX_DAMAGES) {
                damages[count] = (struct rect){d->area.x, d->area.y, d->area.width, d->area.height};
                damage_times[count++] = at;
            }
            last_event = at;
        } else if (ev.type == MapNotify || ev.type == ConfigureNotify) {
            Window w = ev.type == MapNotify ? ev.xmap.window : ev.xconfigure.window;
            XWindowAttributes a;
            if (XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable && a.width == want_w &&
                a.height == want_h) {
                if (!target) map_time = at;
                target = w;
                where = (struct rect){a.x, a.y, a.width, a.height};
            }
            last_event = at;
        }
    }

    double final_time = -1;
    int inside = 0;
    for (int i = 0; i < count; ++i) {
        if (target && overlaps(damages[i], where)) {
            final_time = damage_times[i];
            ++inside;
        }
    }
    uint64_t hash = 1469598103934665603ULL;
    if (target) {
        XImage* image = XGetImage(dpy, root, where.x, where.y, where.w, where.h, AllPlanes, ZPixmap);
        if (image) {
            for (int y = 0; y < where.h; ++y)
                for (int x = 0; x < where.w; ++x) {
                    hash ^= XGetPixel(image, x, y) & 0xFFFFFF;
                    hash *= 1099511628211ULL;
                }
            XDestroyImage(image);
        }
    }
    printf(
        "{\"pid\": %d, \"found\": %s, \"map_ms\": %.1f, \"final_ms\": %.1f, \"damage_events\": %d, "
        "\"x\": %d, \"y\": %d, \"snapshot\": \"%016llx\"}\n",
        (int)pid, target ? "true" : "false", map_time < 0 ? -1 : map_time - start,
        final_time < 0 ? -1 : final_time - start, inside, where.x, where.y, (unsigned long long)hash);
    XCloseDisplay(dpy);
    return target ? 0 : 1;
}
