#!/usr/bin/env python3
"""Generates the sample stage tables: the stage data asset (200 normal, 100 difficult stages), the
five old-map event sets and the six weekday tables, from one fixed seed.

    python3 tools/stage_tables/generate.py        # rewrites the two outputs below

Outputs (committed; the build does not run this script):
    assets/StageDataExtra.json            the normal and difficult tables
    stage_tables/StageTableSets.cpp       the event sets and the weekday records

The quoted records are kept verbatim; everything else is drawn within the counts and ranges the
event and weekday tables must keep (checked again by tests/stage_tables).

The star scores of the first stages of the normal table come from what autoplay clears of them
scored, moves-left bonus included (clear_scores.json, written by measure_clears.py); the other
stages with a move limit take the measured stages' typical ratios of star score to moves.
"""
import json
import os
import random
import sys

SEED = 20260401
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
W, H = 9, 11

# ---------------------------------------------------------------- event sets: targets
CHARS = ["g", "0", "1", "2", "3", "4", "5", "6", "7", "8", "a", "b", "c", "d", "e", "f", "h", "x", "y", "z",
         "!", "#", "$", "%", "&", "←", "→", "■", "□", "▲", "△", "▼", "③", "⑤"]
COUNTS = [  # stages of each set whose layout holds the character
    [30, 50, 50, 50, 50], [29, 48, 47, 49, 47], [21, 25, 32, 27, 29], [24, 40, 42, 46, 44], [14, 21, 28, 16, 24],
    [16, 23, 24, 22, 22], [5, 12, 15, 18, 9], [11, 7, 10, 11, 11], [12, 11, 18, 16, 15], [4, 7, 12, 11, 7],
    [8, 11, 11, 14, 8], [7, 11, 11, 12, 7], [3, 8, 5, 6, 6], [5, 12, 6, 9, 8], [5, 7, 12, 11, 8],
    [6, 21, 13, 18, 18], [4, 4, 3, 7, 2], [0, 3, 4, 4, 3], [1, 5, 5, 5, 3], [11, 18, 22, 20, 19],
    [4, 7, 5, 4, 8], [3, 3, 4, 2, 6], [4, 4, 6, 3, 6], [0, 2, 2, 1, 4], [5, 8, 9, 10, 10],
    [0, 1, 1, 0, 2], [0, 3, 1, 1, 2], [0, 4, 2, 2, 3], [0, 1, 1, 0, 2], [0, 1, 1, 0, 1],
    [0, 1, 0, 0, 0], [0, 0, 0, 0, 2], [0, 1, 2, 1, 1], [0, 0, 1, 0, 1]]
TARGET = [{c: COUNTS[i][s] for i, c in enumerate(CHARS)} for s in range(5)]
SPECIAL = set("←→■□▲△▼③⑤")
SPECIAL_STAGES = [set(), set(range(42, 51)), {40, 42, 46, 48, 49, 50}, {30, 42, 50}, {23, 30} | set(range(44, 51))]
SIZES = [30, 50, 50, 50, 50]
COLORS = [{11: 4, 19: 4, 4: 3, 27: 3}, {4: 4, 5: 4, 30: 4, 37: 4, 49: 4}, {18: 4, 43: 4, 46: 4},
          {13: 4, 14: 4, 37: 4, 49: 4}, {4: 4, 11: 4, 21: 4, 24: 4, 49: 4, 42: 3}]
MOVES = [(27, 11, 47), (45, 10, 69), (44, 13, 47), (48, 13, 69), (45, 11, 60)]
TIMED = [{2: (60, 6000), 5: (100, 18000), 22: (100, 55000)},
         {2: (40, 4500), 3: (60, 12000), 13: (45, 13000), 26: (58, 35500), 44: (110, 15000)},
         {2: (60, 6000), 5: (85, 15000), 24: (70, 16000), 40: (110, 20000), 46: (150, 48000), 49: (50, 15000)},
         {2: (40, 4500), 47: (58, 35500)},
         {1: (60, 6000), 2: (60, 6000), 19: (70, 10000), 35: (100, 55000), 46: (50, 15000)}]
OBJECTIVE = [{}, {5: (10, 8000), 22: (35, 12000), 23: (30, 45000), 39: (21, 12500)}, {19: (27, 20000), 27: (19, 11500)},
             {8: (16, 9000), 35: (35, 12000), 36: (31, 45000), 39: (23, 12500)}, {}]
STAR1 = [(7000, 220000), (6500, 70000), (8000, 58000), (8000, 60000), (5700, 220000)]
STAR2 = [(10000, 337000), (10000, 100000), (15000, 89000), (17000, 84000), (10000, 337000)]
CLEAR_STAGES = [9, 12, 12, 14, 9]
NON500_RECORDS = 17

PLUS_POINT = 3000  # the bonus of each move left at a clear
CLEAR_SCORES = os.path.join(ROOT, "tools", "stage_tables", "clear_scores.json")


def up500(v):
    return -(-int(v) // 500) * 500


def measured_stars(plays):
    """(2-star, 3-star) scores of one stage from its autoplay runs: 2 stars at the middle clear, 3 at
    the top sixth of clears. Where random play seldom clears, a clear already beats it: 2 stars above
    most of its games, 3 above its best with five moves to spare."""
    clears = sorted(p["score"] for p in plays if "score" in p)
    if len(clears) >= 5:
        star1, star2 = clears[len(clears) // 2], clears[len(clears) * 5 // 6]
    else:
        games = sorted(clears + [p["lost"] for p in plays if "lost" in p])
        star1, star2 = games[len(games) * 5 // 6], games[-1] + 5 * PLUS_POINT
    star1 = up500(star1 + 1)
    return star1, max(up500(star2 + 1), star1 + 500)


def read_clear_scores():
    with open(CLEAR_SCORES, encoding="utf-8") as f:
        return {int(k): v for k, v in json.load(f).items()}


def rec(nums, layout):
    return [str(n) for n in nums] + [layout]

Z = [0] * 10
VERBATIM = {
    (0, 1): rec([5, 21, 0, 15000, 24000, 0] + Z, "gggggggggg0000000gg0333330gg2121212g31212121300000000003330333000g000g00000000000g0000000gggggggggg"),
    (0, 2): rec([5, 0, 6000, 7000, 10000, 60] + Z, "ggggggggggg00000gg300030003303333303300333003300000003000000000g0003000ggg03330ggggg000gggggggggggg"),
    (0, 3): rec([5, 32, 0, 25000, 45000, 0, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0], "gggggggggggga00b00ggg000100gg0012h21g00111210g00111100026444620164444462644zzz446411111114ggggggggg"),
    (0, 27): rec([3, 23, 0, 220000, 337000, 0] + Z, "ggggggggggeg101zgggegz101gggeg101zgggegz101gggeg101zgggegz101gggeg101zgggegz101gggeg101zggggggggggg"),
    (1, 1): rec([5, 24, 0, 10700, 22900, 0] + Z, "ggggggggg000000000011111110030030030030030030g3003003g030030030030030030111111111000000000ggggggggg"),
    (1, 45): rec([5, 27, 0, 18000, 45000, 0] + Z, "ggggggggg→214z412→401ggg1040001g1000007fgf700007fgf700007fgf7000001g1000401ggg104←2eezee2←ggggggggg"),
    (2, 1): rec([5, 17, 0, 22000, 30000, 0] + Z, "ggggggggg000000000333333333011111110333333333011111110334444433000000000000000000003333300ggggggggg"),
    (2, 46): rec([4, 0, 48000, 58000, 70000, 150] + Z, "ggggggggggg8⑤0③8gg5g70g07g55g80008g55g70g07g55g80008g55g78087g5508777805500ggg0055g87778g5ggggggggg"),
}
# Whole-record copies: (set, stage) <- (set, stage).
FORCED_COPIES = {(3, 1): (0, 1), (3, 2): (1, 2), (3, 35): (1, 22), (3, 47): (1, 26),
                 (4, 1): (0, 2), (4, 2): (2, 2), (4, 35): (0, 22), (4, 42): (0, 27)}
COPY_TOTAL = {3: 10, 4: 9}
REUSED_TOTAL = {3: 40, 4: 39}
SHARED_LAYOUT = ((1, 33), (2, 44))

# ---------------------------------------------------------------- weekday tables
WEEKDAY_FRIDAY_VERBATIM = {
    0: rec([5, 57] + Z, "e0000000eg0000000g66666666625g555g52fgeg5gegf22g2f2g222222522222282528222222g2222222geg222222fgf222"),
    2: rec([5, 40, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0], "200ag000b1000g0j00g000d0g001111g0g00g111g0d00g0i0d0g00g00g00g00d00gk0d00200dg0g00g00g00g00g00g00g110l00g0g11"),
    3: rec([5, 35] + Z, "100ggg001011ggg110311ggg113ggggggggg011ggg110i22ggg22i011ggg110ggggggggg311ggg113100ggg001"),
    4: rec([5, 39, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0], "0a00b0c00000000000ge5e5e5eggg00000gg3g02220g30g42224g00g44044g00ggfffgg000gg0gg00004g0g400444g4g444"),
}
MONDAY_0 = rec([4, 20] + Z, "gggg1gggggggg1gggggggg1ggggg0000000gg0000000gg0000000gg0000000gg0000000ggggg1gggggggg1gggggggg1gggg")
MONDAY_MOVES = [20] * 3 + [30] * 16 + [35] * 2 + [40] * 5 + [45] + [50] * 17 + [60] * 6


class Gen:
    def __init__(self, seed):
        self.r = random.Random(seed)

    # A 9 x 11 layout holding exactly the characters of `chars`: wall rows at top and bottom, the
    # board filled with the plainest cell it may hold, the others placed in mirrored pairs.
    def layout(self, chars, rows=H, walls=True):
        r = self.r
        chars = list(chars)
        filler = next(c for c in ("0", "1", "2") if c in chars)
        grid = [[filler] * W for _ in range(rows)]
        top, bottom = (1, rows - 2) if walls else (0, rows - 1)
        if walls:
            grid[0] = ["g"] * W
            grid[rows - 1] = ["g"] * W
        else:
            if "g" in chars:
                x = r.randrange(W)
                grid[r.randrange(rows)][x] = "g"
        free = [(x, y) for y in range(top, bottom + 1) for x in range(W // 2 + 1)]
        r.shuffle(free)
        extras = [c for c in chars if c != filler and not (c == "g" and walls)]
        r.shuffle(extras)
        for c in extras:
            n = r.randint(1, 3) if c not in SPECIAL else 1
            for _ in range(n):
                if not free:
                    break
                x, y = free.pop()
                grid[y][x] = c
                grid[y][W - 1 - x] = c
        if walls and "g" in chars and r.random() < 0.5 and free:
            x, y = free.pop()
            grid[y][x] = grid[y][W - 1 - x] = "g"
        text = "".join("".join(row) for row in grid)
        assert set(text) == set(chars) | ({"g"} if walls else set()), (set(text), chars)
        return text

    def pick_columns(self, size, target, fixed, allowed_special):
        """Character sets of each stage (1-based dict) so that every character occurs in exactly
        target[c] stages; rows in `fixed` are given. Specials only on allowed stages."""
        r = self.r
        for _ in range(2000):
            sets = {s: set(fixed[s]) if s in fixed else {"g"} for s in range(1, size + 1)}
            ok = True
            for c in CHARS:
                if c == "g":
                    continue
                have = sum(1 for s in fixed if c in fixed[s])
                need = target[c] - have
                pool = [s for s in sets if s not in fixed and (c not in SPECIAL or s in allowed_special)]
                if need < 0 or need > len(pool):
                    ok = False
                    break
                for s in r.sample(pool, need):
                    sets[s].add(c)
            if not ok:
                continue
            if all(sets[s] & {"0", "1", "2"} for s in sets) and \
               all(any(ch in SPECIAL for ch in sets[s]) for s in allowed_special if s not in fixed):
                return sets
        raise RuntimeError("no character assignment")


def chars_of(layout):
    return set(layout)


def multiple(r, lo, hi, step):
    return step * r.randint(-(-lo // step), hi // step)


def make_numbers(g, s, stage, layout, clear, non500):
    """The sixteen numbers of stage `stage` of set `s`."""
    r = g.r
    colors = COLORS[s].get(stage, 5)
    moves, score, time = 0, 0, 0
    if stage in TIMED[s]:
        time, score = TIMED[s][stage]
    elif stage in OBJECTIVE[s]:
        moves, score = OBJECTIVE[s][stage]
    else:
        _, lo, hi = MOVES[s]
        moves = r.randint(lo, min(hi, 45))
    lo1, hi1 = STAR1[s]
    lo2, hi2 = STAR2[s]
    base = (moves if moves else time // 2) * r.randint(600, 1100)
    star1 = max(lo1, min(min(hi1, 60000), base), score)
    star1 = max(lo1, min(hi1, star1))
    star2 = int(star1 * r.uniform(1.4, 1.8))
    step = 50 if non500 else 500
    star1 = max(score, multiple(r, star1, star1 + 499, step)) if star1 + 499 <= hi1 else star1
    star1 = min(star1, hi1)
    star2 = max(lo2, min(hi2, star2))
    star2 = multiple(r, star2, min(hi2, star2 + 499), step) if star2 < hi2 else hi2
    if star2 <= star1:
        star2 = min(hi2, star1 + 5000)
    if non500 and star1 % 500 == 0 and star2 % 500 == 0:
        star1 = star1 + 50 if star1 + 50 < star2 and star1 + 50 <= hi1 else star1 - 50
    cl = [0, 0, 0, 0]
    if clear:
        a = r.randint(0, 2)
        b = r.randint(0, 1)
        c = r.randint(0, 1)
        if a + b + c == 0:
            a = 1
        cl = [r.randint(1, 4), a, b, c]
    return [colors, moves, score, star1, star2, time] + cl + [0] * 6


def fix_ranges(g, s, records, fixed_stages):
    """Puts the move and threshold extremes of set s on free stages."""
    r = g.r
    free = [k for k in records if k not in fixed_stages and k not in TIMED[s] and k not in OBJECTIVE[s]]
    r.shuffle(free)
    _, lo, hi = MOVES[s]
    lo1, hi1 = STAR1[s]
    lo2, hi2 = STAR2[s]
    def present(i, v):
        return any(int(records[k][i]) == v for k in records)
    if not present(1, lo):
        records[free.pop()][1] = str(lo)
    if not present(1, hi):
        records[free.pop()][1] = str(hi)
    if not present(3, lo1):
        k = free.pop()
        records[k][3] = str(lo1)
        records[k][4] = str(max(int(records[k][4]), lo1 + 3000))
    if not present(3, hi1):
        k = free.pop()
        records[k][3] = str(hi1)
        records[k][4] = str(hi2 if not present(4, hi2) else min(hi2, hi1 + 20000))
    if not present(4, hi2):
        k = free.pop()
        records[k][4] = str(hi2)
    if not present(4, lo2):
        k = free.pop()
        records[k][3] = str(lo1 if int(records[k][3]) >= lo2 else records[k][3])
        records[k][4] = str(lo2)


def non500(record):
    return any(int(record[i]) % 500 for i in (3, 4))


def build_event_sets(g):
    r = g.r
    sets = [dict() for _ in range(5)]
    layouts_of = [dict() for _ in range(5)]
    non500_stages = {(1, 1)}
    # Sets 0 to 2: fresh layouts.
    for s in range(3):
        fixed = {st: chars_of(v[16]) for (vs, st), v in VERBATIM.items() if vs == s}
        if s == 2:
            fixed[44] = chars_of(layouts_of[1][33])
        cs = g.pick_columns(SIZES[s], TARGET[s], fixed, SPECIAL_STAGES[s])
        for st in range(1, SIZES[s] + 1):
            if (s, st) in VERBATIM:
                layouts_of[s][st] = VERBATIM[(s, st)][16]
            elif s == 2 and st == 44:
                layouts_of[s][st] = layouts_of[1][33]
            else:
                layouts_of[s][st] = g.layout(sorted(cs[st]))
    # Which records break the multiple of 500 (besides set 1 stage 1 and set 4's 5700).
    ordinary = [(s, st) for s in range(3) for st in range(1, SIZES[s] + 1)
                if (s, st) not in VERBATIM and (s, st) not in FORCED_COPIES.values()]
    r.shuffle(ordinary)
    non500_stages |= set(ordinary[:NON500_RECORDS - 2])
    for s in range(3):
        clear_pool = [st for st in range(1, SIZES[s] + 1) if (s, st) not in VERBATIM]
        with_food = [st for st in clear_pool if set(layouts_of[s][st]) & set("abc")]
        need = CLEAR_STAGES[s] - sum(1 for (vs, st), v in VERBATIM.items() if vs == s and any(int(x) for x in v[6:10]))
        r.shuffle(with_food)
        clear = set(with_food[:need])
        if len(clear) < need:
            clear |= set(r.sample([st for st in clear_pool if st not in clear], need - len(clear)))
        for st in range(1, SIZES[s] + 1):
            if (s, st) in VERBATIM:
                sets[s][st] = list(VERBATIM[(s, st)])
            else:
                sets[s][st] = [str(v) for v in make_numbers(g, s, st, layouts_of[s][st], st in clear, (s, st) in non500_stages)] + [layouts_of[s][st]]
        fix_ranges(g, s, sets[s], {st for (vs, st) in VERBATIM if vs == s} | {st for (vs, st) in non500_stages if vs == s})
    # Sources copied whole must also fit the set they are copied into.
    for (ts, tst), (ss, sst) in FORCED_COPIES.items():
        src = sets[ss][sst]
        lo1, hi1 = STAR1[ts]
        lo2, hi2 = STAR2[ts]
        if (ss, sst) not in VERBATIM:
            s1 = min(max(int(src[3]), lo1, int(src[2])), hi1)
            s2 = min(max(int(src[4]), lo2, s1 + 3000), hi2)
            src[3], src[4] = str(s1 - s1 % 500), str(s2 - s2 % 500)
    # Sets 3 and 4: layouts from sets 0 to 2, whole copies, and a few new layouts.
    old_layouts = {}
    for s in range(3):
        for st, lay in layouts_of[s].items():
            old_layouts.setdefault(lay, (s, st))
    for s in (3, 4):
        size = SIZES[s]
        forced = {tst: src for (ts, tst), src in FORCED_COPIES.items() if ts == s}
        special_positions = SPECIAL_STAGES[s]
        new_count = size - REUSED_TOTAL[s]
        plain_positions = [st for st in range(1, size + 1) if st not in special_positions and st not in forced]
        r.shuffle(plain_positions)
        new_positions = set(special_positions) | set(plain_positions[:new_count - len(special_positions)])
        reuse_positions = [st for st in range(1, size + 1) if st not in new_positions]
        # Extra whole copies: ordinary source records that fit this set's stage.
        copies = dict(forced)
        used = {src for src in forced.values()}
        candidates = [st for st in reuse_positions if st not in forced and st not in TIMED[s] and st not in OBJECTIVE[s]]
        r.shuffle(candidates)
        _, lo, hi = MOVES[s]
        for st in candidates:
            if len(copies) >= COPY_TOTAL[s]:
                break
            want = COLORS[s].get(st, 5)
            pool = [(ss, sst) for ss in range(3) for sst in range(1, SIZES[ss] + 1)
                    if (ss, sst) not in used and (ss, sst) not in VERBATIM and not non500(sets[ss][sst])
                    and int(sets[ss][sst][0]) == want and lo <= int(sets[ss][sst][1]) <= hi
                    and int(sets[ss][sst][2]) == 0
                    and STAR1[s][0] <= int(sets[ss][sst][3]) <= STAR1[s][1]
                    and STAR2[s][0] <= int(sets[ss][sst][4]) <= STAR2[s][1]
                    and not set(sets[ss][sst][16]) & SPECIAL]
            if pool:
                src = r.choice(pool)
                copies[st] = src
                used.add(src)
        assert len(copies) == COPY_TOTAL[s], (s, len(copies))
        # Reused layouts for the other positions, searched until the new layouts can make up
        # every character count.
        target = TARGET[s]
        copy_layouts = {st: sets[ss][sst][16] for st, (ss, sst) in copies.items()}
        taken = set(copy_layouts.values())
        pool = [lay for lay in old_layouts if lay not in taken and not set(lay) & SPECIAL]
        free_positions = [st for st in reuse_positions if st not in copies]
        k = len(free_positions)

        def cost(chosen):
            total = 0
            for c in CHARS:
                n = sum(1 for lay in list(copy_layouts.values()) + chosen if c in lay)
                if n > target[c]:
                    total += n - target[c]
                deficit = target[c] - n
                limit = len(special_positions) if c in SPECIAL else new_count
                if deficit > limit:
                    total += deficit - limit
            return total
        chosen = r.sample(pool, k)
        best = cost(chosen)
        for _ in range(200000):
            if best == 0:
                break
            i = r.randrange(k)
            cand = r.choice(pool)
            if cand in chosen:
                continue
            trial = chosen[:]
            trial[i] = cand
            c = cost(trial)
            if c <= best:
                chosen, best = trial, c
        assert best == 0, (s, best)
        reused = dict(copy_layouts)
        for st, lay in zip(free_positions, chosen):
            reused[st] = lay
        fixed = {st: chars_of(lay) for st, lay in reused.items()}
        cs = g.pick_columns(size, target, fixed, special_positions)
        for st in range(1, size + 1):
            layouts_of[s][st] = reused[st] if st in reused else g.layout(sorted(cs[st]))
        # Numbers.
        clear_have = sum(1 for st in copies if any(int(x) for x in sets[copies[st][0]][copies[st][1]][6:10]))
        clear_pool = [st for st in range(1, size + 1) if st not in copies]
        with_food = [st for st in clear_pool if set(layouts_of[s][st]) & set("abc")]
        r.shuffle(with_food)
        need = CLEAR_STAGES[s] - clear_have
        clear = set(with_food[:need])
        if len(clear) < need:
            clear |= set(r.sample([st for st in clear_pool if st not in clear], need - len(clear)))
        for st in range(1, size + 1):
            if st in copies:
                sets[s][st] = list(sets[copies[st][0]][copies[st][1]])
            else:
                nums = make_numbers(g, s, st, layouts_of[s][st], st in clear, False)
                sets[s][st] = [str(v) for v in nums] + [layouts_of[s][st]]
                src = old_layouts.get(layouts_of[s][st])
                if src and sets[s][st][:16] == sets[src[0]][src[1]][:16]:
                    sets[s][st][1] = str(int(sets[s][st][1]) + 1)
        fix_ranges(g, s, sets[s], set(copies))
    return [[x for st in range(1, SIZES[s] + 1) for x in sets[s][st]] for s in range(5)]


def build_weekdays(g):
    r = g.r
    allowed = list("012345678abdefg")
    friday = {}
    for i in range(6):
        if i in WEEKDAY_FRIDAY_VERBATIM:
            friday[i] = WEEKDAY_FRIDAY_VERBATIM[i]
    lay1 = g.layout(sorted(set(r.sample(allowed, 6)) | {"0", "g", "*", "j"}))
    friday[1] = rec([5, 45] + Z, lay1)
    lay5 = g.layout(sorted(set(r.sample(allowed, 5)) | {"0", "g", "*"}))
    friday[5] = rec([5, 18, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0], lay5)
    fri = [x for i in range(6) for x in friday[i]]
    monday = [MONDAY_0]
    moves = MONDAY_MOVES[1:]
    r.shuffle(moves)
    seen = {MONDAY_0[12]}
    for i in range(1, 50):
        if i == 18:
            monday.append(list(monday[16]))
            continue
        while True:
            rows = [["g"] * W]
            for _ in range(H - 2):
                rows.append([r.choice("0000012") for _ in range(W)])
            rows.append(["g"] * W)
            for y in range(1, H - 1):
                for x in range(W // 2 + 1):
                    rows[y][W - 1 - x] = rows[y][x]
            if r.random() < 0.5:
                y = r.randrange(2, H - 2)
                rows[y][0] = rows[y][W - 1] = "g"
            lay = "".join("".join(row) for row in rows)
            if lay not in seen:
                seen.add(lay)
                break
        colors = 4 if i == 30 else 5
        monday.append(rec([colors, moves.pop()] + Z, lay))
    mon = [x for recd in monday for x in recd]
    return [fri[:13], mon, fri[:39], fri[:52], fri[:65], fri]


def normal_table(g, count, difficult):
    r = g.r
    palette_early = ["0", "1", "2", "3", "4", "g", "a", "b"]
    palette_late = palette_early + ["5", "6", "7", "8", "c", "d", "e", "f", "h", "x", "y", "z", "!", "#", "$", "&", "i", "n", "←", "→", "■", "③"]
    tutorial = {t.stageNo: t for t in TUTORIAL} if not difficult else {}
    measured = read_clear_scores() if not difficult else {}
    ratio1, ratio2 = move_ratios(measured)
    out = []
    for st in range(1, count + 1):
        if st in tutorial:
            lay = tutorial_layout(tutorial[st].first)
            colors = 1 + max(v for v in tutorial[st].first if v < 5)
        else:
            palette = palette_early if st < 20 and not difficult else palette_late
            chars = {"g", "0"} | set(r.sample(palette, r.randint(1, 4 if st < 40 else 6)))
            lay = g.layout(sorted(chars))
            colors = 4 if st < 15 and not difficult else 5
        timed = st > 8 and r.random() < 0.08
        moves = 0 if timed else (r.randint(14, 30) if difficult else r.randint(18, 40))
        time = r.choice([60, 80, 90, 100, 120]) if timed else 0
        score = multiple(r, 5000, 30000, 500) if timed else 0
        star1 = max(score, multiple(r, (moves or time // 2) * 700, (moves or time // 2) * 1100, 500)) + (5000 if difficult else 0)
        star2 = star1 + multiple(r, 5000, 40000, 500)
        # The draws above stay, so the rest of the table keeps its values.
        if st in measured:
            star1, star2 = measured_stars(measured[st])
            star1 = max(star1, score)
        elif moves:
            star1 = up500(moves * PLUS_POINT * ratio1)
            star2 = max(up500(star1 * ratio2), star1 + 5000)
        food = set(lay) & set("abc")
        cl = [0, 0, 0, 0]
        if food:
            cl = [r.randint(1, 3), r.randint(1, 2) if "a" in food else 0, 1 if "b" in food else 0, 1 if "c" in food else 0]
        release = [0] * 6
        if st > 20 and not timed and r.random() < 0.15:
            release[r.randrange(colors)] = r.choice([20, 30, 40, 50])
        out.append(rec([colors, moves, score, star1, star2, time] + cl + release, lay))
    return [x for recd in out for x in recd]


def move_ratios(measured):
    """Over the measured stages with a move limit: the middle ratio of 2-star score to the moves' whole
    bonus, and of 3-star score to 2-star score."""
    if not measured:
        measured = read_clear_scores()
    r1, r2 = [], []
    for plays in measured.values():
        moves = next((p["moves"] for p in plays if "moves" in p), 0)
        if not moves:
            continue
        s1, s2 = measured_stars(plays)
        r1.append(s1 / (moves * PLUS_POINT))
        r2.append(s2 / s1)
    r1.sort()
    r2.sort()
    return r1[len(r1) // 2], r2[len(r2) // 2]


class Tutorial:
    def __init__(self, stage_no, first):
        self.stageNo = stage_no
        self.first = first


def read_tutorials():
    # The preset colours of the tutorial stages, from the game's own table.
    path = os.path.join(ROOT, "stage", "StageData_Tutorial.cpp")
    text = open(path, encoding="utf-8").read()
    body = text[text.index("return {"):]
    import re
    entries = re.findall(r"\{(\d+),\s*\{([^}]*)\}", body)
    return [Tutorial(int(n), [int(v) for v in vals.replace("\n", " ").split(",")]) for n, vals in entries]


def tutorial_layout(first):
    # Walls where a whole row or column holds no preset colour; open cells everywhere else, so
    # every preset colour lands on a plain cell.
    rows = [first[y * W:(y + 1) * W] for y in range(H)]
    empty_row = [all(v == 0 for v in row) for row in rows]
    empty_col = [all(rows[y][x] == 0 for y in range(H) if not empty_row[y]) for x in range(W)]
    cells = []
    for y in range(H):
        for x in range(W):
            cells.append("g" if rows[y][x] == 0 and (empty_row[y] or empty_col[x]) else "0")
    return "".join(cells)


TUTORIAL = read_tutorials()


def cpp_strings(values, indent="    "):
    lines, line = [], indent
    for v in values:
        item = json.dumps(v, ensure_ascii=False) + ", "
        if len(line) + len(item) > 118:
            lines.append(line.rstrip())
            line = indent
        line += item
    lines.append(line.rstrip())
    return "\n".join(lines)


def main():
    g = Gen(SEED)
    events = build_event_sets(g)
    weekdays = build_weekdays(g)
    normal = normal_table(g, 200, False)
    difficult = normal_table(g, 100, True)
    asset = {"stageCount": 200, "stage": normal, "difficultStageCount": 100, "difficultStage": difficult}
    def table(values):  # one stage record a line
        lines = [json.dumps(values[i:i + 17], ensure_ascii=False)[1:-1] for i in range(0, len(values), 17)]
        return "[\n" + ",\n".join(lines) + "\n]"
    with open(os.path.join(ROOT, "assets", "StageDataExtra.json"), "w", encoding="utf-8") as f:
        f.write('{\n"stageCount": %d,\n"stage": %s,\n"difficultStageCount": %d,\n"difficultStage": %s\n}\n'
                % (asset["stageCount"], table(normal), asset["difficultStageCount"], table(difficult)))
    assert json.load(open(os.path.join(ROOT, "assets", "StageDataExtra.json"), encoding="utf-8")) == asset
    out = ["// Generated by tools/stage_tables/generate.py: sample stage tables. Do not edit by hand.",
           '#include "stage_tables/StageTableSets.h"', "", "namespace stagetables {", "", "namespace {", ""]
    for i, s in enumerate(events):
        out.append("const char* const kEventSet%d[] = {\n%s\n};" % (i, cpp_strings(s)))
    for i, w in enumerate(weekdays):
        out.append("const char* const kWeekday%d[] = {\n%s\n};" % (i, cpp_strings(w)))
    out += ["", "template <size_t n>", "std::vector<std::string> Table(const char* const (&texts)[n]) {",
            "    return std::vector<std::string>(texts, texts + n);", "}", "", "}  // namespace", "",
            "const std::vector<std::string>& EventSet(int set) {",
            "    static const std::vector<std::string> sets[5] = {Table(kEventSet0), Table(kEventSet1), Table(kEventSet2),",
            "                                                     Table(kEventSet3), Table(kEventSet4)};",
            "    return sets[set >= 0 && set < 5 ? set : 0];", "}", "",
            "const std::vector<std::string>& WeekdayRecords(int day) {",
            "    static const std::vector<std::string> days[6] = {Table(kWeekday0), Table(kWeekday1), Table(kWeekday2),",
            "                                                     Table(kWeekday3), Table(kWeekday4), Table(kWeekday5)};",
            "    return days[day >= 0 && day < 6 ? day : 0];", "}", "", "}  // namespace stagetables", ""]
    with open(os.path.join(ROOT, "stage_tables", "StageTableSets.cpp"), "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    check(events, weekdays)
    check_tutorials(normal)


def preset_runs(first, layout, colors):
    # The runs of three a tutorial's preset colours would stand in on its open cells, as the board
    # colours them (a preset special takes its colour; the colour block matches nothing).
    def colour(x, y):
        i = x + W * y
        if layout[i] != "0":
            return None
        v = first[i]
        return v if v < colors else {7: 0, 8: 1, 10: None, 11: 2}.get(v, v)
    out = []
    for y in range(H):
        for x in range(W):
            c = colour(x, y)
            if c is None:
                continue
            if x + 2 < W and colour(x + 1, y) == c and colour(x + 2, y) == c:
                out.append("row %d, columns %d-%d" % (y, x, x + 2))
            if y + 2 < H and colour(x, y + 1) == c and colour(x, y + 2) == c:
                out.append("column %d, rows %d-%d" % (x, y, y + 2))
    return out


def check_tutorials(normal):
    for t in TUTORIAL:
        r = normal[(t.stageNo - 1) * 17:t.stageNo * 17]
        runs = preset_runs(t.first, r[16], int(r[0]))
        assert not runs, "stage %d: preset colours stand in a run at %s" % (t.stageNo, "; ".join(runs))


def check(events, weekdays):
    recs = [[s[i:i + 17] for i in range(0, len(s), 17)] for s in events]
    allr = [tuple(x) for s in recs for x in s]
    assert len(allr) == 230 and len(set(allr)) == 211, len(set(allr))
    assert len({x[16] for x in allr}) == 150, len({x[16] for x in allr})
    assert sum(1 for x in allr if x[2] == "0") == 199
    assert sum(1 for x in allr if int(x[3]) % 500 or int(x[4]) % 500) == NON500_RECORDS, sum(1 for x in allr if int(x[3]) % 500 or int(x[4]) % 500)
    for s in range(5):
        for c in CHARS:
            n = sum(1 for x in recs[s] if c in x[16])
            assert n == TARGET[s][c], (s, c, n, TARGET[s][c])
        for k, x in enumerate(recs[s], 1):
            assert len(x[16]) == 99
            assert int(x[3]) < int(x[4])
    lay = {x[16] for x in allr}
    for w in weekdays:
        for i in range(12, len(w), 13):
            assert w[i] not in lay


if __name__ == "__main__":
    main()
