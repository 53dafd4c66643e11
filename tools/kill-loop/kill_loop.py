#!/usr/bin/env python3
"""Kills the app at random moments while it writes, then checks the documents folder.

Each round starts the headless app on one documents folder with a script that writes in a
loop (the chooser and home screen's own writes, the usage timer, and a large table through
the platform's documents write), kills it with SIGKILL after a random delay, checks that
every documents file is whole, starts the app once more (start-up removes what interrupted
writes left) and checks that no temporary file remains.

    tools/kill-loop/kill_loop.py build/src/platform/qt/vornic [--rounds 300] [--seed 1]

With --quizzes, each round takes whole 80-question quizzes instead (a new one, or the stored
one continued where it stopped), kills the app at a random moment, starts it once more and
checks what the answers left: torn files, leftovers, answers counted twice or lost, stars and
hearts that do not follow from the answers given, and quiz records lost or kept twice (see
quiz_rounds.py).

Exit status 0 when every check held. Not a test of the suite: it takes minutes.
"""
import argparse
import json
import math
import os
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

# The temporary name a documents write uses: the file's name, a dot and six letters or digits.
TEMPORARY = re.compile(r"^.+\.[A-Za-z0-9]{6}$")
TITLES = {"0", "指考"}
PAD = "x" * 200_000


def loop_script(cycles):
    lines = []
    for n in range(cycles):
        table = json.dumps({"round": n, "pad": PAD, "end": True}, separators=(",", ":"))
        lines += [
            # Each cycle starts on the chooser, below every rating-prompt count.
            "document select0 0", "document openTimes 1", "relaunch", "wait 500",
            "tap 指考", "wait 100",
            "drag 160,420 160,120 300", "wait 1500",
            "tap 閱讀測驗", "wait 100",
            "key back", "wait 100",
            "tap 更換類科", "wait 100",
            f"document saveProgress.json {table}",
            f"document rgbs.json [{n % 7 / 7},0.5,0.25]",
            "wait 10000",
        ]
    return "\n".join(lines) + "\n"


def torn_files(docs):
    """Names of documents files that are not whole, with why."""
    torn = []
    for name in sorted(os.listdir(docs)):
        path = os.path.join(docs, name)
        if TEMPORARY.match(name) or not os.path.isfile(path):
            continue
        with open(path, "rb") as f:
            data = f.read()
        try:
            text = data.decode("utf-8")
        except UnicodeDecodeError:
            torn.append((name, "not UTF-8"))
            continue
        if name.endswith(".json"):
            try:
                value = json.loads(text)
            except ValueError:
                torn.append((name, f"not JSON ({len(data)} bytes)"))
                continue
            if name == "saveProgress.json" and not (isinstance(value, dict) and value.get("end") is True):
                torn.append((name, "not the whole table"))
            if name == "rgbs.json" and not (isinstance(value, list) and len(value) == 3):
                torn.append((name, "not three numbers"))
        elif name == "select0":
            if text not in TITLES:
                torn.append((name, repr(text[:40])))
        else:
            try:
                if not math.isfinite(float(text)):
                    torn.append((name, repr(text[:40])))
            except ValueError:
                torn.append((name, repr(text[:40])))
    return torn


def temporaries(docs):
    return [n for n in os.listdir(docs) if TEMPORARY.match(n) or n.endswith(".part")]


def run(app, docs, script, extra_env):
    return subprocess.Popen([app, "--headless", "--script", script, "--documents", docs, "--now", "1766400000"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=extra_env)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("app")
    ap.add_argument("--rounds", type=int, default=300)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--max-delay", type=float, default=1.5, help="longest run before the kill, in seconds")
    ap.add_argument("--quizzes", action="store_true", help="kill whole quizzes with continues")
    args = ap.parse_args()
    if args.quizzes:
        from quiz_rounds import run_quiz_rounds
        return run_quiz_rounds(args.app, args.rounds, args.seed, args.max_delay, torn_files, temporaries)
    rng = random.Random(args.seed)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")

    work = tempfile.mkdtemp(prefix="vornic-kill-loop-")
    docs = os.path.join(work, "docs")
    os.mkdir(docs)
    writer = os.path.join(work, "loop.vs")
    with open(writer, "w") as f:
        f.write(loop_script(400))
    starter = os.path.join(work, "start.vs")
    with open(starter, "w") as f:
        f.write("wait 500\n")

    killed = left_temporary = torn_rounds = remaining = 0
    for r in range(args.rounds):
        p = run(args.app, docs, writer, env)
        time.sleep(rng.uniform(0.05, args.max_delay))
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
            killed += 1
        p.wait()
        torn = torn_files(docs)
        left = temporaries(docs)
        left_temporary += bool(left)
        if torn:
            torn_rounds += 1
            print(f"round {r}: torn after the kill: {torn}", file=sys.stderr)
        # The next start removes what the kill left.
        s = run(args.app, docs, starter, env)
        s.wait()
        after = temporaries(docs)
        torn = torn_files(docs)
        if after or torn:
            remaining += 1
            print(f"round {r}: after the next start: temporary {after}, torn {torn}", file=sys.stderr)

    print(f"rounds: {args.rounds}, killed mid-run: {killed}")
    print(f"rounds that left a temporary file at the kill: {left_temporary}")
    print(f"rounds with a torn documents file: {torn_rounds}")
    print(f"rounds with a temporary or torn file after the next start: {remaining}")
    print(f"documents folder: {docs}")
    return 0 if torn_rounds == 0 and remaining == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
