// SPDX-License-Identifier: GPL-3.0-or-later
/* Clicks at a point of the X screen at a precisely known time, after pinning
 * a growing recording's timeline to the same clock.
 * Usage: xclick FILE BYTES_PER_SECOND X Y
 * Watches FILE for 0.6 s: at wall time W it holds S bytes, so its first byte
 * was recorded no later than W - S/rate; the smallest bound is kept. Then it
 * presses and releases button 1 at X,Y and prints, in microseconds of the
 * wall clock: the first byte's time, the click's time, the longest gap
 * between two readings. */
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

static long long now_us(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (long long)ts.tv_sec * 1000000LL + ts.tv_nsec / 1000;
}

int main(int argc, char **argv)
{
    if (argc != 5) {
        fprintf(stderr, "usage: xclick FILE BYTES_PER_SECOND X Y\n");
        return 2;
    }
    const long long rate = atoll(argv[2]);
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "xclick: no display\n");
        return 1;
    }
    XTestFakeMotionEvent(dpy, -1, atoi(argv[3]), atoi(argv[4]), CurrentTime);
    XSync(dpy, False);

    long long first = -1, gap = 0, last = -1;
    const long long end = now_us() + 600000;
    while (now_us() < end) {
        struct stat st;
        const long long w = now_us();
        if (stat(argv[1], &st) == 0 && st.st_size > 0) {
            const long long t0 = w - (long long)st.st_size * 1000000LL / rate;
            if (first < 0 || t0 < first)
                first = t0;
        }
        if (last >= 0 && w - last > gap)
            gap = w - last;
        last = w;
        struct timespec pause = {0, 500000};
        nanosleep(&pause, NULL);
    }
    XTestFakeButtonEvent(dpy, 1, True, CurrentTime);
    XSync(dpy, False);
    const long long clicked = now_us();
    XTestFakeButtonEvent(dpy, 1, False, CurrentTime);
    XSync(dpy, False);
    XCloseDisplay(dpy);
    printf("%lld %lld %lld\n", first, clicked, gap);
    return 0;
}
