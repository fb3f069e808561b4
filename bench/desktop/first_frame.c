/* first_frame: how long a desktop program takes to show its first drawn frame,
 * the way a user sees it: from exec to the first time a newly mapped top-level
 * window of at least 100 x 100 shows more than a few colours. Polls the X
 * server every 2 ms (Xvfb in the benchmarks; no window manager).
 *   first_frame [--timeout S] [--also-blank] -- PROGRAM ARGS...
 * Prints "mapped_ms=M first_frame_ms=F" (M: the window first mapped, blank or
 * not) and stops the program. Exit 1 on a timeout. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static int ignore_errors(Display* d, XErrorEvent* e) { (void)d; (void)e; return 0; }

/* Distinct colours among a grid of samples of the window, capped at 64. */
static int colours(Display* d, Window w, int width, int height) {
    XImage* img = XGetImage(d, w, 0, 0, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (!img) return 0;
    unsigned long seen[64];
    int n = 0;
    for (int y = 2; y < height && n < 64; y += 7)
        for (int x = 2; x < width && n < 64; x += 7) {
            unsigned long p = XGetPixel(img, x, y);
            int k = 0;
            while (k < n && seen[k] != p) k++;
            if (k == n) seen[n++] = p;
        }
    XDestroyImage(img);
    return n;
}

int main(int argc, char** argv) {
    double timeout = 20;
    int argi = 1;
    while (argi < argc && strcmp(argv[argi], "--") != 0) {
        if (strcmp(argv[argi], "--timeout") == 0 && argi + 1 < argc) timeout = atof(argv[++argi]);
        argi++;
    }
    if (argi + 1 >= argc) {
        fprintf(stderr, "usage: first_frame [--timeout S] -- PROGRAM ARGS...\n");
        return 2;
    }
    Display* d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "first_frame: no X display\n"); return 2; }
    XSetErrorHandler(ignore_errors);
    Window root = DefaultRootWindow(d), parent, *kids = NULL;
    unsigned nbefore = 0;
    XQueryTree(d, root, &root, &parent, &kids, &nbefore);
    Window before[256];
    if (nbefore > 256) nbefore = 256;
    memcpy(before, kids, nbefore * sizeof(Window));
    if (kids) XFree(kids);

    double start = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[argi + 1], argv + argi + 1);
        _exit(127);
    }
    double mapped = -1, first = -1;
    while (first < 0 && now_ms() - start < timeout * 1e3) {
        unsigned n = 0;
        kids = NULL;
        XQueryTree(d, root, &root, &parent, &kids, &n);
        for (unsigned i = 0; i < n && first < 0; i++) {
            int old = 0;
            for (unsigned k = 0; k < nbefore; k++) old |= before[k] == kids[i];
            XWindowAttributes a;
            if (old || !XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable) continue;
            if (a.width < 100 || a.height < 100) continue;
            if (mapped < 0) mapped = now_ms() - start;
            if (colours(d, kids[i], a.width, a.height) > 8) first = now_ms() - start;
        }
        if (kids) XFree(kids);
        if (waitpid(pid, NULL, WNOHANG) == pid) break;
        nanosleep(&(struct timespec){0, 2000000}, NULL);
    }
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(d);
    if (first < 0) { fprintf(stderr, "first_frame: no drawn window within %.0f s\n", timeout); return 1; }
    printf("mapped_ms=%.1f first_frame_ms=%.1f\n", mapped, first);
    return 0;
}
