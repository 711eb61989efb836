#!/usr/bin/env python3
"""Writes assets/data/challenges.json, the six challenge packs of 25 levels each, from the ramp below.

A level is a fixed line of enemies run at one speed step. Inside a pack the speed step, the number of
enemies and the tightness of their groups rise level by level; each of the first four packs starts a
little above the end of the one before and brings in one more kind of enemy. The first level of pack 1
is a handful of samurai at a walking pace; the last levels of pack 4 are long, fast lines of every kind,
dense enough that a three-star run wants the upgraded abilities. The last two packs ask for something
else than speed: pack 5 is a march of long lines led by shieldbearers at a middling pace, where the
third star is a run without one miss in forty or fifty enemies; pack 6 is a hunt, fast and short, of
hounds and ronin charging in pairs and threes. Every pattern is drawn from a fixed seed per level,
so the file is the same at every run and a change of the ramp shows as a change of the numbers.

A level the game's own check finds unfair (`vellomir-headless challenge-check`: the ideal play, a slash on
the very frame an enemy is in reach, must cut every enemy down) is drawn again, with a little more room
between its enemies, until it passes: `--tune BUILD/vellomir-headless` runs that loop and keeps the
redraws each level needed in tuning.json beside this script, so the file is written the same without it.

Usage: tools/challenges/make_challenges.py [--check | --tune HEADLESS]
    --check  fail when assets/data/challenges.json is out of date
    --tune   write, check every level with HEADLESS and redraw the failing ones until all pass"""

import json
import pathlib
import random
import re
import subprocess
import sys

LEVELS = 25
# Per pack: stars of the tiles before it that open it, the speed steps of its first and last level,
# its enemy counts (first, last), the gaps between enemies in units (widest, tightest), the kinds it
# uses with their weights, the share of levels run without the rope hook and, where a pack sets it, the
# weights of pairs and trios at its last level (they grow from none at its first).
PACKS = [
    dict(pack=1, stars=0, steps=(1, 6), count=(4, 14), gap=(4.0, 2.4),
         kinds={"samurai": 6, "spearman": 2}, noRope=1.0),
    dict(pack=2, stars=45, steps=(4, 10), count=(10, 20), gap=(3.4, 2.0),
         kinds={"samurai": 5, "spearman": 3, "hellhound": 2}, noRope=0.5),
    dict(pack=3, stars=110, steps=(8, 14), count=(14, 26), gap=(3.0, 1.7),
         kinds={"samurai": 4, "spearman": 3, "hellhound": 3, "shieldbearer": 2}, noRope=0.3),
    dict(pack=4, stars=180, steps=(12, 20), count=(18, 34), gap=(2.6, 1.4),
         kinds={"samurai": 3, "spearman": 3, "hellhound": 3, "shieldbearer": 3, "ronin": 2}, noRope=0.2),
    dict(pack=5, stars=250, steps=(5, 11), count=(30, 48), gap=(3.4, 2.5),
         kinds={"samurai": 3, "spearman": 2, "hellhound": 1, "shieldbearer": 3, "ronin": 1}, noRope=0.4,
         groups=(0.4, 0.1)),
    dict(pack=6, stars=320, steps=(9, 17), count=(16, 30), gap=(3.2, 2.2),
         kinds={"samurai": 2, "spearman": 2, "hellhound": 3, "shieldbearer": 1, "ronin": 2}, noRope=0.5,
         groups=(0.8, 0.5)),
]
# Shapes a line is built of: a lone enemy, a pair, a trio (the runner cuts through them one by one).
GROUPS = [(1, 1.0), (2, 1.0), (3, 1.0)]
# Room a kind needs before it: the hound and the ronin charge the runner and close the gap themselves.
ROOM_BEFORE = {"hellhound": 1.7, "ronin": 1.9}
# Room after the shieldbearer, who takes two cuts.
ROOM_AFTER = {"shieldbearer": 1.5}
FIRST_ENEMY_AT = 6.0
# Each redraw of a level widens its gaps by this factor.
REDRAW_ROOM = 1.06
TUNING = pathlib.Path(__file__).with_name("tuning.json")


def ramp(first, last, t):
    return first + (last - first) * t


def level_key(pack, index):
    return f"{pack}-{index + 1:02d}"


def make_level(pack_ramp, index, redraws):
    t = index / (LEVELS - 1)
    redraw = redraws.get(level_key(pack_ramp["pack"], index), 0)
    rng = random.Random(pack_ramp["pack"] * 1000 + index + 7919 * redraw)
    step = round(ramp(*pack_ramp["steps"], t))
    count = round(ramp(*pack_ramp["count"], t))
    gap = ramp(*pack_ramp["gap"], t) * REDRAW_ROOM ** redraw
    kinds = list(pack_ramp["kinds"])
    weights = [pack_ramp["kinds"][k] for k in kinds]
    # Groups come in as the pack goes on: early levels are single enemies only.
    pairs, trios = pack_ramp.get("groups", (0.6, 0.3 if pack_ramp["pack"] > 1 else 0.0))
    group_weights = [1.0, ramp(0.0, pairs, t), ramp(0.0, trios, t)]
    enemies, x = [], FIRST_ENEMY_AT
    while len(enemies) < count:
        size, tight = rng.choices(GROUPS, weights=group_weights)[0]
        size = min(size, count - len(enemies))
        for member in range(size):
            kind = rng.choices(kinds, weights=weights)[0]
            if index == 0 and pack_ramp["pack"] == 1:
                kind = "samurai"  # a new player's first level
            if enemies:
                x += gap * (ROOM_BEFORE.get(kind, 1.0) - 1.0)
            enemies.append({"enemy": kind, "x": round(x, 2)})
            x += gap * (tight if member < size - 1 else 1.0) * ROOM_AFTER.get(kind, 1.0)
        x += gap * rng.uniform(0.0, 0.4)
    no_rope = rng.random() < pack_ramp["noRope"]
    return {"speedStep": step, "ropeHook": not no_rope,
            "course": {"name": f"challenge-{pack_ramp['pack']}-{index + 1:02d}", "end": enemies[-1]["x"],
                       "enemies": enemies}}


def catalogue(redraws):
    return {
        "comment": "Written by tools/challenges/make_challenges.py: edit the ramp there, not here. Per pack: "
                   "the stars of the tiles before it that open it, then 25 levels, each a fixed line of enemies "
                   "(x in world units from the course's start) run at one speed step; the finish lies past the "
                   "last enemy.",
        "packs": [{"pack": pack_ramp["pack"], "starsNeededToUnlock": pack_ramp["stars"],
                   "levels": [make_level(pack_ramp, i, redraws) for i in range(LEVELS)]} for pack_ramp in PACKS],
    }


def render(data):
    # One level a line keeps the file readable and its diffs small.
    lines = ["{", f'  "comment": {json.dumps(data["comment"])},', '  "packs": [']
    for p, pack in enumerate(data["packs"]):
        lines.append(f'    {{"pack": {pack["pack"]}, "starsNeededToUnlock": {pack["starsNeededToUnlock"]}, "levels": [')
        for i, level in enumerate(pack["levels"]):
            comma = "," if i < len(pack["levels"]) - 1 else ""
            lines.append("      " + json.dumps(level, separators=(", ", ": ")) + comma)
        lines.append("    ]}" + ("," if p < len(data["packs"]) - 1 else ""))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


def read_redraws():
    return json.loads(TUNING.read_text(encoding="utf-8")) if TUNING.exists() else {}


def tune(target, headless):
    redraws = read_redraws()
    for round_number in range(1, 31):
        target.write_text(render(catalogue(redraws)), encoding="utf-8")
        report = subprocess.run([headless, "challenge-check", str(target)], capture_output=True, text=True).stdout
        failing = re.findall(r"^(\d+-\d\d) .*FAILS$", report, re.MULTILINE)
        print(f"round {round_number}: {len(failing)} levels fail {' '.join(failing)}")
        if not failing:
            return 0
        for key in failing:
            redraws[key] = redraws.get(key, 0) + 1
        TUNING.write_text(json.dumps(dict(sorted(redraws.items())), indent=2) + "\n", encoding="utf-8")
    return 1


def main():
    target = pathlib.Path(__file__).resolve().parents[2] / "assets" / "data" / "challenges.json"
    if "--tune" in sys.argv[1:]:
        return tune(target, sys.argv[sys.argv.index("--tune") + 1])
    text = render(catalogue(read_redraws()))
    if "--check" in sys.argv[1:]:
        if not target.exists() or target.read_text(encoding="utf-8") != text:
            print(f"{target} is out of date: run tools/challenges/make_challenges.py", file=sys.stderr)
            return 1
        return 0
    target.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
