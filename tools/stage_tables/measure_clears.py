#!/usr/bin/env python3
"""Plays the first stages of the normal table with burrowbay_autoplay and writes what each clear
scored (moves-left bonus included), the measure generate.py draws those stages' star scores from.

    scripts/build default burrowbay burrowbay_autoplay
    python3 tools/stage_tables/measure_clears.py      # rewrites tools/stage_tables/clear_scores.json
    python3 tools/stage_tables/generate.py
    python3 tools/stage_tables/measure_clears.py --stars   # plays again: the stars the game gave, a table

Each run starts from a fresh save whose stages before the one played hold a star, so the map opens
at it; it plays the stage with the first legal swap (one seed) or a drawn one (every seed).
"""
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.path.join(ROOT, "build", "default", "app_main")
OUT = os.path.join(ROOT, "tools", "stage_tables", "clear_scores.json")
STAGES = range(1, 31)
SEEDS = range(1, 21)
FRAMES = 20000
ENDING = re.compile(r"autoplay: stage (\d+) (cleared: score (\d+), stars (\d)(, moves left (\d+) of (\d+)| \(timed\))|not cleared: score (\d+)|did not end)")


def fresh_save(top):
    # The save a first start makes; every run copies it.
    path = os.path.join(top, "template")
    subprocess.run([os.path.join(BIN, "burrowbay"), "--data-dir", path, "--frames", "60"], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return path


def play(top, template, stage, seed, drawn):
    data = os.path.join(top, "s%d_%d_%d" % (stage, seed, drawn))
    shutil.copytree(template, data, ignore=shutil.ignore_patterns("burrowbay.lock"))
    db = sqlite3.connect(os.path.join(data, "DB", "UserDB.bytes"))
    db.executemany("INSERT INTO Tbl_Stage (Game_Mode, Stage_Id, Stage_Data) VALUES(0, ?, 1)",
                   [(s,) for s in range(1, stage)])
    db.commit()
    db.close()
    args = [os.path.join(BIN, "burrowbay_autoplay"), "--score", "--stage", str(stage), "--seed", str(seed),
            "--data-dir", data, "--frames", str(FRAMES)] + (["--random"] if drawn else [])
    out = subprocess.run(args, capture_output=True, text=True).stdout
    shutil.rmtree(data)
    m = ENDING.search(out)
    if not m:
        raise RuntimeError("stage %d seed %d: no ending in %r" % (stage, seed, out))
    play = {"seed": seed, "pick": "random" if drawn else "first"}
    if m.group(8):
        play.update(lost=int(m.group(8)))
    if m.group(3):
        play.update(score=int(m.group(3)), stars=int(m.group(4)))
        if m.group(6):
            play.update(left=int(m.group(6)), moves=int(m.group(7)))
    return stage, play


def main():
    top = tempfile.mkdtemp(prefix="measure_clears.")
    try:
        template = fresh_save(top)
        jobs = [(st, seed, True) for st in STAGES for seed in SEEDS] + [(st, 1, False) for st in STAGES]
        with ThreadPoolExecutor(max_workers=int(os.environ.get("JOBS", "4"))) as pool:
            results = list(pool.map(lambda j: play(top, template, *j), jobs))
    finally:
        shutil.rmtree(top)
    by_stage = {}
    for stage, p in results:
        by_stage.setdefault(str(stage), []).append(p)
    if "--stars" in sys.argv:
        print_stars(by_stage)
        return
    with open(OUT, "w", encoding="utf-8") as f:
        f.write("{\n" + ",\n".join('"%s": %s' % (k, json.dumps(v)) for k, v in by_stage.items()) + "\n}\n")
    for k, v in by_stage.items():
        scores = sorted(p["score"] for p in v if "score" in p)
        print("stage %s: %d of %d cleared, scores %s" % (k, len(scores), len(v), scores[:1] + scores[-1:]), file=sys.stderr)


def print_stars(by_stage):
    total = [0, 0, 0, 0]
    print("| stage | runs | not cleared | 1 star | 2 stars | 3 stars |\n|---|---|---|---|---|---|")
    for k, v in by_stage.items():
        n = [sum(1 for p in v if p.get("stars", 0) == s) for s in range(4)]
        total = [a + b for a, b in zip(total, n)]
        print("| %s | %d | %d | %d | %d | %d |" % (k, len(v), *n))
    print("| all | %d | %d | %d | %d | %d |" % (sum(total), *total))


if __name__ == "__main__":
    main()
