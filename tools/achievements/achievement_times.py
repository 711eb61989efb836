#!/usr/bin/env python3
"""When the achievements of a long autoplayed game were earned, from the headless reports.

    python3 tools/achievements/achievement_times.py build/pacing [SEEDS...]

Reads mixed-SEED.json (the report's "achievements" member: every achievement earned, with the seconds of
the clock from the first session to when it was earned) for seeds 1, 7 and 42 unless told otherwise, and
prints two tables: for every kind of achievement how many of its entries were earned by day 1, 7, 30, 60
and 90, and for the ramps that follow the economy (gold, income, building levels, elixir) and those that
count play (kills, abilities, fireflies, coins, energy, ascensions) the day each entry was reached.
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "assets" / "data" / "achievements.json"
DAYS = (1, 7, 30, 60, 90)
EACH_BUILDING = "achievementsBuildingLevelInduavidual"
# The ramps that follow the economy, and how their targets read.
RAMPS = [("achievementsGoldTotal", "gold in one ascension"), ("achievementsGoldPerSecond", "gold a second"),
         ("achievementsBuildingLevelTotal", "building levels in all"),
         ("achievementsElixirInOneAscension", "elixir in one ascension")]
# The ramps that count play, and which of their entries: the kinds share a list with one-off goals.
COUNTS = [("achievementsEnemiesTotal", "kills", range(10)), ("achievementsEnemiesSpecific", "one kind's kills", range(12)),
          ("achievementsKatanaSlash", "katana kills", range(6)), ("achievementsShurikenVortex", "vortex kills", range(1, 6)),
          ("achievementsRopeHook", "rope-hook kills", range(1, 6)), ("achievementsEvents", "fireflies", range(6)),
          ("achievementsCoinsTotal", "coins picked up", range(10)), ("achievementsEnergy", "seconds on energy", range(1, 5)),
          ("achievementsAscension", "ascensions", range(6))]


def kind_of(name):
    return "BuildingLevel (each building)" if name.startswith(EACH_BUILDING) else name.removeprefix("achievements")


def target(goal):
    if "moneyCoinsDouble" in goal:
        mantissa = goal["moneyCoinsDouble"]
        return ("" if mantissa == 1 else f"{mantissa:g}·") + f"10^{goal.get('notationNr', 0)}"
    if "elixirAscensionDouble" in goal:
        return f"{goal['elixirAscensionDouble']:.3g}"
    for key, value in goal.items():
        if key.endswith(("Int", "Float")) and key != "buildingIndex":
            return f"{value:,}"
    return "?"


def day(seconds):
    return f"{seconds / 86400:.1f}" if seconds is not None else "never"


def main():
    out = Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build" / "pacing"
    seeds = [int(s) for s in sys.argv[2:]] or [1, 7, 42]
    catalogue = json.loads(CATALOGUE.read_text())["lists"]
    earned = {}
    for seed in seeds:
        report = json.loads((out / f"mixed-{seed}.json").read_text())
        earned[seed] = {(a["listID"], a["ID"]): a["clock"] for a in report.get("achievements", [])}

    kinds = {}
    for entry_list in catalogue:
        kinds.setdefault(kind_of(entry_list["name"]), []).extend(
            (entry_list["listID"], a["ID"]) for a in entry_list["achievements"])
    print("Achievements earned by day " + " / ".join(map(str, DAYS)) + ", by kind:\n")
    print("| kind | entries | " + " | ".join(f"seed {s}" for s in seeds) + " |")
    print("|---|---|" + "---|" * len(seeds))
    totals = {s: [0] * len(DAYS) for s in seeds}
    for kind, places in kinds.items():
        cells = []
        for seed in seeds:
            counts = [sum(1 for p in places if p in earned[seed] and earned[seed][p] <= d * 86400) for d in DAYS]
            totals[seed] = [t + c for t, c in zip(totals[seed], counts)]
            cells.append(" / ".join(map(str, counts)))
        print(f"| {kind} | {len(places)} | " + " | ".join(cells) + " |")
    count = sum(len(p) for p in kinds.values())
    print(f"| all | {count} | " + " | ".join(" / ".join(map(str, totals[s])) for s in seeds) + " |")

    by_name = {entry_list["name"]: entry_list for entry_list in catalogue}
    print("\nThe day each entry of the economy's ramps was reached:\n")
    print("| ramp | target | " + " | ".join(f"seed {s}" for s in seeds) + " |")
    print("|---|---|" + "---|" * len(seeds))
    for name, reads in RAMPS:
        entry_list = by_name[name]
        for a in entry_list["achievements"]:
            place = (entry_list["listID"], a["ID"])
            print(f"| {reads} | {target(a['goal'])} | "
                  + " | ".join(day(earned[s].get(place)) for s in seeds) + " |")
    for name, reads, places in COUNTS:
        entry_list = by_name[name]
        for position in places:
            a = entry_list["achievements"][position]
            place = (entry_list["listID"], a["ID"])
            print(f"| {reads} | {target(a['goal'])} | "
                  + " | ".join(day(earned[s].get(place)) for s in seeds) + " |")
    # Each building's ramp: by level, the day the first and the last of the buildings got there.
    buildings = [entry_list for entry_list in catalogue if entry_list["name"].startswith(EACH_BUILDING)]
    for position, a in enumerate(buildings[0]["achievements"]):
        cells = []
        for seed in seeds:
            times = sorted(earned[seed][(b["listID"], position)] for b in buildings
                           if (b["listID"], position) in earned[seed])
            cells.append(f"{len(times)}: {day(times[0])}–{day(times[-1])}" if times else "0")
        print(f"| one building's level (buildings: first–last day) | {target(a['goal'])} | "
              + " | ".join(cells) + " |")
    return 0


if __name__ == "__main__":
    sys.exit(main())
