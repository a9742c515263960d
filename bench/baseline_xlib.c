// SPDX-FileCopyrightText: 2026 the Kvadrel team <dev@kvadrel.cz>
//
// SPDX-License-Identifier: GPL-3.0-or-later

/* The lightest floor: a bare Xlib window of the same size that draws a time
 * string every 100 ms and nothing else. */
#include <X11/Xlib.h>

#include <poll.h>
#include <string.h>
#include <time.h>

int main(void)
{
    Display* display = XOpenDisplay(NULL);
    if (!display)
        return 1;
    const int screen = DefaultScreen(display);
    Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, 410, 270, 0,
        BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "Baseline Xlib");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    XFlush(display);
    GC gc = DefaultGC(display, screen);

    char text[16] = "";
    struct pollfd fd = { ConnectionNumber(display), POLLIN, 0 };
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
        }
        const time_t now = time(NULL);
        struct tm local;
        localtime_r(&now, &local);
        strftime(text, sizeof text, "%X", &local);
        XClearArea(display, window, 340, 255, 62, 13, False);
        XDrawString(display, window, gc, 340, 266, text, (int)strlen(text));
        XFlush(display);
        poll(&fd, 1, 100);
    }
}
