"""Whole quizzes killed at random moments: the --quizzes mode of kill_loop.py.

Each round starts the headless app (desktop build: options in their stored order) on one
documents folder and takes the 80-question random set of 學測 詞彙題 by keys: a new quiz, or the
stored one continued where it stopped, every question answered with a letter that depends
only on the quiz and the position, and the quiz ended on the results screen. The app is killed
after a random delay, started once more (start-up completes what the kill cut short), and the
folder is checked against what the answers given must have left:

- torn files: a documents file that is not whole (JSON that does not decode, a key file that
  is not a number);
- leftovers: a temporary file still there after the next start;
- answers counted twice (or lost): "sumAllNum" and "sumRightNum" against the answers stored;
- stars and hearts: "saveProgress.json" and "pastExam.json" against replaying every answer
  in order (a right answer adds a star up to three, a wrong one clears them and, with
  autoSaveWrong, gives the heart);
- records lost or kept twice: every ended quiz has exactly one record in "statistics.json".
"""
import json
import os
import random
import signal
import subprocess
import sys
import tempfile
import time
import zlib

QUESTIONS = 80
LETTERS = "abcd"
CATEGORY_KEY = "學測_詞彙題"


def letter(quiz_number, position):
    """The option every attempt at this question of this quiz chooses."""
    return LETTERS[zlib.crc32(f"{quiz_number}:{position}".encode()) % len(LETTERS)]


def read_json(docs, name):
    try:
        with open(os.path.join(docs, name), encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def read_key(docs, name):
    try:
        with open(os.path.join(docs, name), encoding="utf-8") as f:
            return f.read()
    except OSError:
        return "0"


def replies_of(docs):
    """Position -> option number of the stored reply map (positions only)."""
    stored = read_json(docs, "repliedOptions.json")
    out = {}
    if isinstance(stored, dict):
        for k, v in stored.items():
            if k.isdigit() and isinstance(v, int):
                out[int(k)] = v
    return out


def torn(docs, torn_files):
    # The writer loop's own checks (its marker in saveProgress.json, its titles) do not apply.
    return [(n, why) for n, why in torn_files(docs) if why != "not the whole table" and n != "select0"]


def quiz_script(continuing, answered, now_num):
    lines = ["wait 500", "tap 詞彙題", "wait 400"]
    lines += ["tap 繼 續 測 驗" if continuing else "tap 隨機試題", "wait 400"]
    return lines


def answer_lines(quiz_number, answered, start):
    """Keys from `start` to the end: each open question answered, then the next; ended."""
    lines = []
    first_open = min([p for p in range(1, QUESTIONS + 1) if p not in answered] or [QUESTIONS])
    position = start
    while position > first_open:
        lines += ["key left", "wait 40"]
        position -= 1
    for p in range(position, QUESTIONS + 1):
        if p not in answered:
            lines += [f"key {letter(quiz_number, p)}", "wait 40"]
        if p < QUESTIONS:
            lines += ["key right", "wait 40"]
    lines += ["tap 結束測驗", "wait 200", "tap YES", "wait 1500", "wait 60000"]
    return lines


class Oracle:
    """What the answers given so far must have left in the folder."""

    def __init__(self):
        self.answers = []  # (question id, right) in the order they were given
        self.ended = {}  # quiz id -> (right, wrong)

    def expected(self, current):
        answers = self.answers + current
        stars, hearts = {}, {}
        for qid, right in answers:
            if right:
                stars[qid] = min(stars.get(qid, 0) + 1, 3)
            else:
                stars.pop(qid, None)
                hearts[qid] = 1
        return len(answers), sum(1 for _, r in answers if r), stars, hearts


def answers_of(quiz_set, quiz_number, positions):
    out = []
    for p in sorted(positions):
        record = quiz_set[p - 1]
        out.append((record["N"], letter(quiz_number, p).upper() == record["R"].upper()))
    return out


def run_quiz_rounds(app, rounds, seed, max_delay, torn_files, temporaries):
    rng = random.Random(seed)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    work = tempfile.mkdtemp(prefix="vornic-kill-quizzes-")
    docs = os.path.join(work, "docs")
    os.mkdir(docs)
    for name, value in {"select0": "學測", "autoSaveWrong": "1", "openTimes": "1"}.items():
        with open(os.path.join(docs, name), "w", encoding="utf-8") as f:
            f.write(value)
    script = os.path.join(work, "round.vs")
    starter = os.path.join(work, "start.vs")
    with open(starter, "w") as f:
        f.write("wait 500\n")
    launches = [0]

    def launch(path):
        launches[0] += 1
        # Each launch its own wall clock: quizzes are named by their launch.
        now = str(1766400000 + launches[0] * 100)
        return subprocess.Popen([app, "--headless", "--script", path, "--documents", docs, "--now", now,
                                 "--platform", "Win"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)

    oracle = Oracle()
    numbers = {}  # quiz id -> the quiz's number (which letters it answers with)
    next_number = 1
    in_quiz = 0
    killed = torn_rounds = leftover_rounds = twice = lost = star_rounds = heart_rounds = 0
    records_lost = records_twice = ended = 0
    seen_records = set()
    last_excess = 0
    started = time.monotonic()
    for r in range(rounds):
        summary = read_json(docs, "continueQuiz.json")
        continuing = isinstance(summary, dict) and summary.get("quizId") in numbers
        if continuing:
            quiz_id = summary["quizId"]
            number = numbers[quiz_id]
            answered = replies_of(docs)
            start = max(1, min(int(summary.get("nowNum", 1)), QUESTIONS))
        else:
            quiz_id, number, answered, start = None, next_number, {}, 1
            next_number += 1
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(quiz_script(continuing, answered, start) + answer_lines(number, answered, start)) + "\n")

        p = launch(script)
        time.sleep(rng.uniform(0.05, max_delay))
        if p.poll() is None:
            p.send_signal(signal.SIGKILL)
            killed += 1
        p.wait()
        if torn(docs, torn_files):
            torn_rounds += 1
            print(f"round {r}: torn after the kill: {torn(docs, torn_files)}", file=sys.stderr)
        s = launch(starter)
        s.wait()
        left = temporaries(docs)
        if left:
            leftover_rounds += 1
            print(f"round {r}: left after the next start: {left}", file=sys.stderr)
        if torn(docs, torn_files):
            torn_rounds += 1

        # Which quiz the round ran, and what of it is stored.
        quiz_set = read_json(docs, "continueQuizArray.json")
        summary = read_json(docs, "continueQuiz.json")
        if not continuing and isinstance(summary, dict) and summary.get("quizId"):
            quiz_id = summary["quizId"]
            numbers[quiz_id] = number
        stats = read_json(docs, "statistics.json") or {}
        records = [x for x in stats.get(CATEGORY_KEY, []) if isinstance(x, dict)]
        by_quiz = {}
        for x in records:
            by_quiz.setdefault(x.get("q"), []).append(x)
        for q, xs in by_quiz.items():
            if len(xs) > 1 and q not in seen_records:
                records_twice += 1
                print(f"round {r}: quiz {q} recorded {len(xs)} times", file=sys.stderr)
        new = [q for q in by_quiz if q and q not in seen_records]
        if not new and p.returncode == -signal.SIGKILL:
            in_quiz += 1
        current = []
        if new:
            # The round's quiz ended: every question answered once.
            q = new[0]
            if q not in numbers:
                numbers[q] = number
            seen_records.add(q)
            oracle.answers += answers_of(quiz_set, numbers[q], range(1, QUESTIONS + 1))
            ended += 1
        elif quiz_id and isinstance(summary, dict) and summary.get("quizId") == quiz_id:
            stored = replies_of(docs)
            current = answers_of(quiz_set, number, stored.keys())
            for pos, option in stored.items():
                if LETTERS[option - 1] != letter(number, pos):
                    print(f"round {r}: position {pos} holds another reply", file=sys.stderr)
        elif continuing and quiz_id not in seen_records:
            records_lost += 1
            print(f"round {r}: quiz {quiz_id} gone without a record", file=sys.stderr)
            numbers.pop(quiz_id, None)

        count, right, stars, hearts = oracle.expected(current)
        sum_all = float(read_key(docs, "sumAllNum") or 0)
        sum_right = float(read_key(docs, "sumRightNum") or 0)
        excess = sum_all - count
        if excess > last_excess:
            twice += int(excess - last_excess)
            print(f"round {r}: sumAllNum {sum_all:g}, answers stored {count}", file=sys.stderr)
        elif excess < last_excess:
            lost += int(last_excess - excess)
            print(f"round {r}: sumAllNum {sum_all:g}, answers stored {count}", file=sys.stderr)
        last_excess = excess
        if sum_right != right:
            print(f"round {r}: sumRightNum {sum_right:g}, right answers stored {right}", file=sys.stderr)
        if (read_json(docs, "saveProgress.json") or {}) != stars:
            star_rounds += 1
            print(f"round {r}: stars differ from the answers given", file=sys.stderr)
        if (read_json(docs, "pastExam.json") or {}) != hearts:
            heart_rounds += 1
            print(f"round {r}: hearts differ from the answers given", file=sys.stderr)

    print(f"rounds: {rounds}, killed: {killed} ({in_quiz} before their quiz ended), quizzes ended: {ended},"
          f" answers given: {len(oracle.answers)}"
          f" (+{len(current)} in the open quiz), {time.monotonic() - started:.0f} s")
    print(f"rounds with a torn documents file: {torn_rounds}")
    print(f"rounds with a leftover temporary file after the next start: {leftover_rounds}")
    print(f"answers counted twice: {twice}; answers lost: {lost}")
    print(f"rounds whose stars / hearts did not follow from the answers: {star_rounds} / {heart_rounds}")
    print(f"quiz records lost: {records_lost}; kept twice: {records_twice}")
    print(f"documents folder: {docs}")
    bad = torn_rounds + leftover_rounds + twice + lost + star_rounds + heart_rounds + records_lost + records_twice
    return 0 if bad == 0 else 1
