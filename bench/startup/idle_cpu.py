#!/usr/bin/env python3
"""CPU time the real window uses while nothing moves, per screen, under a virtual X server.

    xvfb-run -a -s '-screen 0 1600x1200x24 -nolisten tcp' bench/startup/idle_cpu.py VORNIC [SECONDS]

Each case launches the app on a new documents folder, taps its way to a screen (through the
X test extension, as a mouse would), lets it settle and then sums the CPU time of every thread
of the app's process (/proc/PID/task/*/schedstat, nanoseconds) over the measured seconds. The
web engine's helper processes left are counted beside it.
Peak memory (VmHWM) of the app's process is reported at the end of each case. The dictionary
address is whatever the binary was built with: build one with loopback dictionary settings
so that no page reaches outside the machine.
"""
import ctypes
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

x11 = ctypes.CDLL("libX11.so.6")
xtst = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
display = x11.XOpenDisplay(None)
if not display:
    sys.exit("needs an X server (run under xvfb-run)")


def window_geometry():
    """The app's window: the largest top-level window of that name (Qt keeps small helper
    windows under the application's name too)."""
    out = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    best = None
    for line in out.splitlines():
        found = re.search(r'"Vornic".*?(\d+)x(\d+)\+(-?\d+)\+(-?\d+)', line)
        if found:
            w, h, x, y = map(int, found.groups())
            if not best or w * h > best[2] * best[3]:
                best = (x, y, w, h)
    if not best:
        sys.exit("no window named Vornic")
    return best


def tap(x, y):
    """A click at content point (x, y) of the 320 x 480 stage."""
    left, top, w, h = window_geometry()
    px, py = left + int(x * w / 320), top + int(y * h / 480)
    xtst.XTestFakeMotionEvent(display, -1, px, py, 0)
    x11.XFlush(display)
    time.sleep(0.1)
    xtst.XTestFakeButtonEvent(display, 1, 1, 0)
    x11.XFlush(display)
    time.sleep(0.05)
    xtst.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XFlush(display)


def thread_ns(pid):
    """CPU nanoseconds of each living thread of the process."""
    out = {}
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                out[int(task)] = int(f.read().split()[0])
        except OSError:
            pass
    return out


def cpu_used_ms(pids, seconds):
    """CPU time the processes' threads use over the seconds. Threads come and go (an idle
    thread pool lets its threads expire), so each thread counts from when it is first seen
    to when it is last seen, sampled often enough to catch most of a thread that ends."""
    first, last = {}, {}
    end = time.time() + seconds
    while True:
        for pid in pids():
            try:
                for tid, ns in thread_ns(pid).items():
                    first.setdefault(tid, ns if not first.get("started") else 0)
                    last[tid] = ns
            except OSError:
                pass
        first["started"] = True
        if time.time() >= end:
            break
        time.sleep(0.25)
    return sum(last[t] - first[t] for t in last) / 1e6


def children(pid):
    out = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True, text=True).stdout
    kids = [int(p) for p in out.split()]
    return kids + [g for k in kids for g in children(k)]


def peak_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmHWM:\s+(\d+)", f.read()).group(1))


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))


# Each case: documents to write, then taps with the pause after each (seconds).
CASES = [
    ("chooser (first launch)", {}, []),
    ("home", {"select0": "國中教育會考"}, []),
    ("paper list", {"select0": "國中教育會考"}, [((153, 170), 1.0)]),
    ("quiz", {"select0": "國中教育會考", "setting_random": "1"}, [((153, 170), 1.0), ((55, 111), 1.5)]),
    ("quiz after a page", {"select0": "國中教育會考", "setting_random": "1"},
     [((153, 170), 1.0), ((55, 111), 1.5), ((20, 72), 4.0), ((288, 17), 5.0)]),
]


def run(vornic, seconds):
    for label, documents, taps in CASES:
        docs = tempfile.mkdtemp()
        for name, text in documents.items():
            with open(os.path.join(docs, name), "w") as f:
                f.write(text)
        app = subprocess.Popen([vornic, "--documents", docs], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(2.5)
        for (x, y), pause in taps:
            tap(x, y)
            time.sleep(pause)
        time.sleep(1.0)
        used = cpu_used_ms(lambda: [app.pid], seconds)
        helpers = children(app.pid)
        print(f"{label:24s} app {used:8.2f} ms CPU in {seconds:.0f} s; web helper processes left: {len(helpers)};"
              f" app peak {peak_kb(app.pid) / 1024:.0f} MB, now {rss_kb(app.pid) / 1024:.0f} MB", flush=True)
        app.terminate()
        app.wait()
        shutil.rmtree(docs, ignore_errors=True)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    run(sys.argv[1], float(sys.argv[2]) if len(sys.argv) > 2 else 30)
