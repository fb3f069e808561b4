#!/usr/bin/env python3
"""Asks an X window to close as a window manager does for its close button or
Alt+F4: a WM_DELETE_WINDOW client message (xdotool's windowclose destroys the
window instead, which no app can refuse).  close_window.py WINDOW_ID
With "maximize" after the id it asks the window manager to maximise the window
instead (a _NET_WM_STATE message to the root window, as a title bar's button).
"""
import ctypes
import ctypes.util
import sys


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class Event(ctypes.Union):
    _fields_ = [("client", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    x = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(Event)]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("close_window.py: no X display")
    window = int(sys.argv[1], 0)
    event = Event()
    event.client.type = 33  # ClientMessage
    event.client.window = window
    event.client.format = 32
    target, mask = window, 0
    if len(sys.argv) > 2 and sys.argv[2] == "maximize":
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        target = x.XDefaultRootWindow(display)
        mask = (1 << 19) | (1 << 20)  # SubstructureNotify | SubstructureRedirect
        event.client.message_type = x.XInternAtom(display, b"_NET_WM_STATE", 0)
        event.client.data[0] = 1  # add
        event.client.data[1] = x.XInternAtom(display, b"_NET_WM_STATE_MAXIMIZED_VERT", 0)
        event.client.data[2] = x.XInternAtom(display, b"_NET_WM_STATE_MAXIMIZED_HORZ", 0)
        event.client.data[3] = 1  # from an application
    else:
        event.client.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
        event.client.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
        event.client.data[1] = 0  # CurrentTime
    if not x.XSendEvent(display, target, 0, mask, ctypes.byref(event)):
        sys.exit("close_window.py: the message was not sent")
    x.XFlush(display)
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()
