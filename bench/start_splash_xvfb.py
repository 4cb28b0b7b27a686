#!/usr/bin/env python3
"""Exec to the first painted splash frame of the real program, on an Xvfb display.

For each state of the service directory (answering on 127.0.0.1, refusing connections, and
accepting connections but never answering) the program is started from a scratch program
folder whose Moxaline.conf points at that directory; the time from exec until the screen
first shows anything but black (the Xvfb screen and the window before its splash are black)
is taken by polling the screen through libX11. Each case runs a few times; the program is ended
after each run.

    python3 bench/start_splash_xvfb.py build        # the build folder; needs Xvfb
"""
import ctypes
import ctypes.util
import http.server
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

RUNS = 5
GIVE_UP_S = 10.0
DISPLAY = ":97"


def hidden(build, address):
    tool = os.path.join(build, "tools", "hidetext", "hidetext")
    return subprocess.run([tool, "hide", "path", address], check=True, capture_output=True,
                          text=True).stdout.strip()


class Screen:
    """The Xvfb screen read through libX11: a whole-screen image costs a few milliseconds."""

    def __init__(self):
        self.x11 = ctypes.cdll.LoadLibrary(ctypes.util.find_library("X11"))
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.x11.XDestroyImage = None  # a macro in Xlib: the image's own destroy function is used
        self.display = self.x11.XOpenDisplay(DISPLAY.encode())
        if not self.display:
            raise SystemExit("cannot open display " + DISPLAY)
        self.root = self.x11.XDefaultRootWindow(self.display)

    def shows_something(self):
        image = self.x11.XGetImage(self.display, self.root, 0, 0, 1024, 768, 0xFFFFFFFF, 2)  # ZPixmap
        if not image:
            return False
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * image.contents.height)
        DESTROY(image.contents.f.destroy_image)(image)
        return data.count(0) != len(data)


class XImageFuncs(ctypes.Structure):
    _fields_ = [("create_image", ctypes.c_void_p), ("destroy_image", ctypes.c_void_p),
                ("get_pixel", ctypes.c_void_p), ("put_pixel", ctypes.c_void_p),
                ("sub_image", ctypes.c_void_p), ("add_pixel", ctypes.c_void_p)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("f", XImageFuncs)]


DESTROY = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.POINTER(XImage))


class DirectoryHandler(http.server.BaseHTTPRequestHandler):
    text = b"Google_Play_Link_Moxaline=https://play.example/moxaline#"

    def do_GET(self):
        self.send_response(200)
        self.send_header("Content-Type", "text/plain; charset=utf-8")
        self.send_header("Content-Length", str(len(self.text)))
        self.end_headers()
        self.wfile.write(self.text)

    def log_message(self, *args):
        pass


def answering():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), DirectoryHandler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server.server_address[1], server.shutdown


def refusing():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port, lambda: None


def never_answering():
    # Connections complete in the kernel's queue, and nothing is ever read or sent.
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(64)
    return s.getsockname()[1], s.close


def program_folder(build, port):
    folder = tempfile.mkdtemp(prefix="moxaline-start-")
    installed = os.path.join(build, "Moxaline")
    for name in ["Moxaline"] + ["Moxaline.cl%d" % n for n in range(4, 9)]:
        shutil.copy2(os.path.join(installed, name), folder)
    address = hidden(build, "http://127.0.0.1:%d/directory.txt" % port)
    with open(os.path.join(installed, "Moxaline.conf"), encoding="utf-8") as f:
        conf = [line if not line.startswith("DirectoryAddress=") else "DirectoryAddress=%s\n" % address
                for line in f]
    with open(os.path.join(folder, "Moxaline.conf"), "w", encoding="utf-8") as f:
        f.writelines(conf)
    return folder


def one_run(folder, screen):
    env = dict(os.environ, DISPLAY=DISPLAY, QT_QPA_PLATFORM="xcb")
    start = time.monotonic()
    game = subprocess.Popen([os.path.join(folder, "Moxaline")], cwd=folder, env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        while time.monotonic() - start < GIVE_UP_S:
            if screen.shows_something():
                return time.monotonic() - start
        return float("nan")
    finally:
        game.terminate()
        game.wait(timeout=10)
        while screen.shows_something():
            time.sleep(0.05)


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    xvfb = subprocess.Popen(["Xvfb", DISPLAY, "-screen", "0", "1024x768x24", "-br", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        screen = Screen()
        print("exec to first painted splash frame (Xvfb, %d runs each, seconds)" % RUNS)
        for name, make in (("answering", answering), ("refusing", refusing), ("never answering", never_answering)):
            port, stop = make()
            folder = program_folder(build, port)
            try:
                times = [one_run(folder, screen) for _ in range(RUNS)]
            finally:
                stop()
                shutil.rmtree(folder, ignore_errors=True)
            print("  directory %-16s min %.3f  median %.3f  max %.3f" %
                  (name + ":", min(times), sorted(times)[RUNS // 2], max(times)))
    finally:
        xvfb.terminate()
        xvfb.wait()


if __name__ == "__main__":
    main()
