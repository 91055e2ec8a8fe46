#!/usr/bin/env python3
"""Presses and releases keys, named by their X key symbols, one after the
other through the XTEST extension of the server named by DISPLAY.

  xtest_keys.py Down Down Return
"""
import ctypes
import sys
import time


def main():
    x11 = ctypes.CDLL("libX11.so.6")
    xtst = ctypes.CDLL("libXtst.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XStringToKeysym.restype = ctypes.c_ulong
    x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
    x11.XKeysymToKeycode.restype = ctypes.c_ubyte
    x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
    display = x11.XOpenDisplay(None)
    if not display:
        raise SystemExit("no display")
    for name in sys.argv[1:]:
        keysym = x11.XStringToKeysym(name.encode())
        code = x11.XKeysymToKeycode(display, keysym) if keysym else 0
        if not code:
            raise SystemExit("no key " + name)
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XSync(display, 0)
        # The program reads each key before the next arrives.
        time.sleep(0.2)
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
