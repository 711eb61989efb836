#!/usr/bin/env python3
"""Writes assets/data/star-upgrades.json, the star upgrade grid, from the table below, and the English
titles of its buttons into assets/i18n/English.json ("UPGRADE.NAME.STAR." + row and position in two
digits each).

Each row opens once that many stars have been spent on star upgrades (ROWS: the stars, then its
buttons). A button: working title, icon, bonus type, sub-type, amount a step, steps. Every step of any
button costs the same stars (5, 6, … 19, then 20 each), so the early rows are where a player starts
and the later ones reward the stars of the harder packs. Bonuses are ones the research also gives,
so a star upgrade is felt in the run and in the challenges at once.

Usage: tools/stars/make_star_upgrades.py [--check]   (--check: fail when the files are out of date)"""

import json
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "research"))
# The figure a bonus shown as authored reads (minutes, seconds, a percentage of a chance), as research writes it.
from make_research_catalogue import AUTHORED_VISUAL  # noqa: E402

SUBTYPE_FIELD = {
    "gps": "upgradeGps", "coin": "upgradeCoin", "elixir": "upgradeElixir", "energy": "upgradeEnergy",
    "critical": "upgradeCritical", "speedStep": "upgradeSpeedStep", "fireflyEvent": "upgradeFireflyEvent",
}
PERCENT = {"GpsMod", "CoinBaseValue", "AwayIncomePercentBonus", "GemstoneValueIncrease", "CriticalChance",
           "ChallengesGoldMultiplier"}

ROWS = [
    (0, [("Starlit fields", "sprite-10", "gps", "GpsMod", 0.10, 3),
         ("Star-struck coins", "sprite-0", "coin", "CoinBaseValue", 0.10, 3),
         ("Trial purse", "sprite-11", "elixir", "ChallengesGoldMultiplier", 0.25, 3)]),
    (15, [("Night breath", "energy", "energy", "EnergyTimerMax", 5, 3),
          ("Keen starlight", "katana", "critical", "CriticalChance", 0.01, 3),
          # Longer dreams, not a richer share: with the research's share, the extra coins and "Star runner"
          # a richer one would let an hour away pay more than half an hour of the buildings.
          ("Long dreams", "sprite-10", "gps", "AwayDuration", 60, 3)]),
    (45, [("Constellation", "sprite-10", "gps", "GpsMod", 0.15, 3),
          ("Polished stars", "gem", "coin", "GemstoneValueIncrease", 0.10, 3),
          ("Second breath", "energy", "energy", "EnergyTimeGotPerEnemy", 0.2, 3)]),
    (90, [("Falling stars", "sprite-0", "coin", "CoinExtraDropChance", 0.05, 3),
          ("Comet strike", "katana", "critical", "CriticalMultiplier", 0.5, 2),
          ("Champion's purse", "sprite-11", "elixir", "ChallengesGoldMultiplier", 0.5, 3)]),
    (150, [("Milky way", "sprite-10", "gps", "GpsMod", 0.25, 4),
           ("Golden comets", "sprite-0", "coin", "CoinBaseValue", 0.25, 4),
           ("Star runner", "speed", "speedStep", "SpeedStepMaxMod", 1, 2)]),
]


def button(row, position, entry):
    title, icon, kind, subtype, amount, steps = entry
    variable = {"upgradeType": kind, SUBTYPE_FIELD[kind]: subtype, "incrementBy": amount}
    if subtype in PERCENT:
        variable["incrementByVisualEnding"] = "%"
    elif subtype in AUTHORED_VISUAL:
        factor, unit = AUTHORED_VISUAL[subtype]
        variable["incrementByVisual"] = round(amount * factor, 4)
        variable["incrementByVisualEnding"] = unit
    return {"id": position, "debugTitle": title, "icon": icon, "maxStep": steps, "upgradeVariable": variable}


def catalogue():
    return {
        "comment": "The star upgrades. Written by tools/stars/make_star_upgrades.py; edit its table and run it again.",
        "rows": [{"unlockMilestone": stars, "buttons": [button(r, p, e) for p, e in enumerate(entries)]}
                 for r, (stars, entries) in enumerate(ROWS)],
    }


def titles():
    return {f"UPGRADE.NAME.STAR.{r:02d}{p:02d}": e[0] for r, (_, entries) in enumerate(ROWS) for p, e in enumerate(entries)}


def main():
    root = pathlib.Path(__file__).resolve().parents[2]
    data = root / "assets" / "data" / "star-upgrades.json"
    english = root / "assets" / "i18n" / "English.json"
    data_text = json.dumps(catalogue(), indent=1) + "\n"
    table = json.loads(english.read_text(encoding="utf-8"))
    table = {k: v for k, v in table.items() if not k.startswith("UPGRADE.NAME.STAR.")}
    table.update(titles())
    english_text = json.dumps(table, indent=2, ensure_ascii=False, sort_keys=True) + "\n"
    if "--check" in sys.argv[1:]:
        stale = [p for p, t in ((data, data_text), (english, english_text))
                 if not p.exists() or p.read_text(encoding="utf-8") != t]
        for path in stale:
            print(f"{path} is out of date: run tools/stars/make_star_upgrades.py", file=sys.stderr)
        return 1 if stale else 0
    data.write_text(data_text, encoding="utf-8")
    english.write_text(english_text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
