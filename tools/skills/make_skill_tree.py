#!/usr/bin/env python3
"""Writes assets/data/skills.json, the skill tree and the elements, from the table below.

Each row of TREE: id, column of the tree, lane (height in it), working title, icon, bonus type,
sub-type, amount, the skills it leads to. A column's skills sit three price rows after the column before
(ROWS_PER_COLUMN), so that one ascension buys a column or two and the tree lasts through many. Income runs along the middle lane; coins and the blade above
it, buildings, research and gemstones below it. Every skill of a row costs the same, give or take its
fluctuation, so a player weighs the branches against each other, not the prices.

Usage: tools/skills/make_skill_tree.py [--check]   (--check: fail when skills.json is out of date)"""

import json
import pathlib
import sys

SUBTYPE_FIELD = {
    "gps": "upgradeGps", "coin": "upgradeCoin", "elixir": "upgradeElixir", "building": "upgradeBuilding",
    "speedStep": "upgradeSpeedStep", "energy": "upgradeEnergy", "critical": "upgradeCritical",
}
PERCENT = {"GpsMod", "CoinBaseValue", "GpsExtraForCompletedUpgradeTier", "DaysSinceStartBonus",
           "CoinChanceForEmerald", "CoinChanceForSapphire", "CoinChanceForRuby", "CoinChanceForDiamond",
           "GemstoneValueIncrease", "CriticalChance", "BuildingGpsForEveryBuildingLevelMultiplier",
           "BuildingGpsForEveryBuildingMilestoneMultiplier", "InfiniteBonusGps", "InfiniteBonusCoin"}

AUTHORED_PERCENT = {"InfiniteBonusGps", "InfiniteBonusCoin"}
# The other bonuses whose shown amount is written here: (factor from the amount to the figure, its unit).
AUTHORED_VISUAL = {"CoinExtraDropChance": (100, "%"), "EnergyTimerMax": (1, " s"), "EnergyTimeGotPerEnemy": (1, " s"),
                   "CriticalMultiplier": (1, "×")}

G, C, K, B = "sprite-10", "sprite-0", "katana", "sprite-13"
TREE = [
    (0, 0, 0, "Awakening", G, "gps", "GpsMod", 0.25, [1, 2, 3]),
    (1, 1, -1, "Golden palms", C, "coin", "CoinBaseValue", 0.25, [4]),
    (2, 1, 0, "Rice terraces", G, "gps", "GpsMod", 0.25, [5]),
    (3, 1, 1, "Steady hands", B, "building", "BuildingGpsForEveryBuildingLevelMultiplier", 0.002, [6]),
    (4, 2, -1, "Deep pockets", C, "coin", "CoinExtraDropChance", 0.25, [7]),
    (5, 2, 0, "Master builders", G, "gps", "GpsMod", 0.3, [8]),
    (6, 2, 1, "Tier scholars", "sprite-5", "gps", "GpsExtraForCompletedUpgradeTier", 0.02, [9]),
    (7, 3, -1, "Keen edge", K, "critical", "CriticalChance", 0.01, [10]),
    (8, 3, 0, "Harvest moon", G, "gps", "GpsMod", 0.3, [11, 12]),
    (9, 3, 1, "Long memory", "sprite-9", "gps", "DaysSinceStartBonus", 0.005, [13]),
    (10, 4, -1, "Heavy blade", K, "critical", "CriticalMultiplier", 0.5, [14]),
    (11, 4, 0, "River trade", G, "gps", "GpsMod", 0.35, [15]),
    (12, 4, -2, "Endless gold", G, "elixir", "InfiniteBonusGps", 0.02, []),
    (13, 4, 1, "Gem polish", "gem", "coin", "GemstoneValueIncrease", 0.25, [16]),
    (14, 5, -1, "Spirit runner", "speed", "speedStep", "SpeedStepMaxMod", 1, [17]),
    (15, 5, 0, "Guild charter", G, "gps", "GpsMod", 0.35, [18, 19]),
    (16, 5, 1, "Emerald eye", "gem", "coin", "CoinChanceForEmerald", 0.01, [20]),
    (17, 6, -1, "Coin rain", C, "coin", "CoinBaseValue", 0.5, [21]),
    (18, 6, 0, "Silk road", G, "gps", "GpsMod", 0.4, [22]),
    (19, 6, 2, "Endless coin", C, "elixir", "InfiniteBonusCoin", 0.01, []),
    (20, 6, 1, "Milestone banners", B, "building", "BuildingGpsForEveryBuildingMilestoneMultiplier", 0.01, [23]),
    (21, 7, -1, "Second wind", "speed", "energy", "EnergyTimerMax", 15, [24]),
    (22, 7, 0, "Lantern festival", G, "gps", "GpsMod", 0.4, [25]),
    (23, 7, 1, "Sapphire eye", "gem", "coin", "CoinChanceForSapphire", 0.006, [26]),
    (24, 8, -1, "Sharper focus", K, "critical", "CriticalChance", 0.02, [27]),
    (25, 8, 0, "Imperial mint", G, "gps", "GpsMod", 0.5, [28]),
    (26, 8, 1, "Scholar's lamp", "sprite-5", "gps", "GpsExtraForCompletedUpgradeTier", 0.03, [29]),
    (27, 9, -1, "Killing stroke", K, "critical", "CriticalMultiplier", 1.0, [30]),
    (28, 9, 0, "Granary of plenty", G, "gps", "GpsMod", 0.5, [31]),
    (29, 9, 1, "Master masons", B, "building", "BuildingGpsForEveryBuildingLevelMultiplier", 0.004, [32]),
    (30, 10, -1, "Gilded coins", C, "coin", "CoinBaseValue", 0.75, [33]),
    (31, 10, 0, "Harbour of ships", G, "gps", "GpsMod", 0.6, [34]),
    (32, 10, 1, "Ruby eye", "gem", "coin", "CoinChanceForRuby", 0.004, [35]),
    (33, 11, -1, "Sprinter", "speed", "speedStep", "SpeedStepMaxMod", 1, [36]),
    (34, 11, 0, "Golden age", G, "gps", "GpsMod", 0.6, [37]),
    (35, 11, 1, "Jeweller", "gem", "coin", "GemstoneValueIncrease", 0.5, [38]),
    (36, 12, -1, "Energy well", "speed", "energy", "EnergyTimeGotPerEnemy", 0.5, [39]),
    (37, 12, 0, "Dragon bank", G, "gps", "GpsMod", 0.75, [40]),
    (38, 12, 1, "Patient heart", "sprite-9", "gps", "DaysSinceStartBonus", 0.01, [41]),
    (39, 13, -1, "Loose purses", C, "coin", "CoinExtraDropChance", 0.5, [42]),
    (40, 13, 0, "Thousand fields", G, "gps", "GpsMod", 0.75, [43]),
    (41, 13, 1, "Victory banners", B, "building", "BuildingGpsForEveryBuildingMilestoneMultiplier", 0.02, [44]),
    (42, 14, -1, "Moon cleaver", K, "critical", "CriticalMultiplier", 1.5, [45]),
    (43, 14, 0, "Celestial court", G, "gps", "GpsMod", 1.0, [46]),
    (44, 14, 1, "Sage's library", "sprite-5", "gps", "GpsExtraForCompletedUpgradeTier", 0.05, [47]),
    (45, 15, -1, "Coin storm", C, "coin", "CoinBaseValue", 1.0, [48]),
    (46, 15, 0, "Empire of gold", G, "gps", "GpsMod", 1.0, [48, 49, 50]),
    (47, 15, 1, "Diamond eye", "gem", "coin", "CoinChanceForDiamond", 0.002, [50]),
    (48, 16, -1, "Dragon's hoard", C, "coin", "CoinBaseValue", 1.5, []),
    (49, 16, 0, "Heavenly river", G, "gps", "GpsMod", 1.25, [51]),
    (50, 16, 1, "Heart of the mountain", B, "building", "BuildingGpsForEveryBuildingLevelMultiplier", 0.01, []),
    (51, 17, 0, "Crown of stars", G, "gps", "GpsMod", 1.5, [52, 53]),
    (52, 18, -1, "Blade of dawn", K, "critical", "CriticalChance", 0.03, []),
    (53, 18, 0, "Eternal spring", G, "gps", "GpsMod", 2.0, [54]),
    (54, 19, 0, "Last light", G, "gps", "GpsMod", 3.0, [55, 56, 57]),
    # Past the first light, three long roads for the seasons after the research is done.
    (55, 20, -1, "Tide of coins", C, "coin", "CoinBaseValue", 1.0, [58]),
    (56, 20, 0, "Jade dynasty", G, "gps", "GpsMod", 0.5, [59]),
    (57, 20, 1, "Foundry fires", B, "building", "BuildingGpsForEveryBuildingLevelMultiplier", 0.01, [60]),
    (58, 21, -1, "Whetstone", K, "critical", "CriticalChance", 0.02, [61]),
    (59, 21, 0, "Cloud terraces", G, "gps", "GpsMod", 0.5, [62]),
    (60, 21, 1, "Scholar's tower", "sprite-5", "gps", "GpsExtraForCompletedUpgradeTier", 0.05, [63]),
    (61, 22, -1, "Thunder cleaver", K, "critical", "CriticalMultiplier", 2.0, [64]),
    (62, 22, 0, "Spice road", G, "gps", "GpsMod", 0.75, [65]),
    (63, 22, 1, "Lasting vigour", "speed", "energy", "EnergyTimerMax", 15, [66]),
    (64, 23, -1, "Rain of gold", C, "coin", "CoinBaseValue", 1.5, [67]),
    (65, 23, 0, "Silver rivers", G, "gps", "GpsMod", 0.75, [68]),
    (66, 23, 1, "Banner of ages", B, "building", "BuildingGpsForEveryBuildingMilestoneMultiplier", 0.02, [69]),
    (67, 24, -1, "Hawk's eye", K, "critical", "CriticalChance", 0.02, [70]),
    (68, 24, 0, "Golden lotus", G, "gps", "GpsMod", 1.0, [71]),
    (69, 24, 1, "Gem cutter", "gem", "coin", "GemstoneValueIncrease", 0.5, [72]),
    (70, 25, -1, "Storm blade", K, "critical", "CriticalMultiplier", 2.0, [73]),
    (71, 25, 0, "Pearl harbour", G, "gps", "GpsMod", 1.0, [74]),
    (72, 25, 1, "Old friends", "sprite-9", "gps", "DaysSinceStartBonus", 0.01, [75]),
    (73, 26, -1, "Treasure fleet", C, "coin", "CoinBaseValue", 2.0, [76]),
    (74, 26, 0, "Hall of plenty", G, "gps", "GpsMod", 1.0, [77]),
    (75, 26, 1, "Tireless", "speed", "energy", "EnergyTimeGotPerEnemy", 0.5, [78]),
    (76, 27, -1, "Falcon strike", K, "critical", "CriticalChance", 0.03, [79]),
    (77, 27, 0, "Sky granary", G, "gps", "GpsMod", 1.5, [80]),
    (78, 27, 1, "Grand masons", B, "building", "BuildingGpsForEveryBuildingLevelMultiplier", 0.02, [81]),
    (79, 28, -1, "Dragon cleaver", K, "critical", "CriticalMultiplier", 3.0, [82]),
    (80, 28, 0, "Phoenix court", G, "gps", "GpsMod", 1.5, [83]),
    (81, 28, 1, "Sage council", "sprite-5", "gps", "GpsExtraForCompletedUpgradeTier", 0.1, [84]),
    (82, 29, -1, "Sun mint", C, "coin", "CoinBaseValue", 3.0, []),
    (83, 29, 0, "Heaven's gate", G, "gps", "GpsMod", 2.0, []),
    (84, 29, 1, "Crown jewels", "gem", "coin", "GemstoneValueIncrease", 1.0, []),
]

ELEMENTS = [
    {"type": "aether", "icon": "element-aether", "priceMultiplier": 3, "priceSecondLevel": 1000000,
     "upgradeVariable": ("gps", "GpsMod", 1.0)},
    {"type": "wind", "icon": "element-wind", "upgradeVariable": ("coin", "CoinBaseValue", 0.25)},
    {"type": "fire", "icon": "element-fire", "upgradeVariable": ("critical", "CriticalMultiplier", 0.25)},
    {"type": "water", "icon": "element-water", "upgradeVariable": ("gps", "GpsExtraForCompletedUpgradeTier", 0.01)},
    {"type": "earth", "icon": "element-earth",
     "upgradeVariable": ("building", "BuildingGpsForEveryBuildingLevelMultiplier", 0.001)},
]


ROWS_PER_COLUMN = 3


def variable(kind, sub, amount):
    out = {"upgradeType": kind, SUBTYPE_FIELD[kind]: sub}
    if amount:
        out["incrementBy"] = amount
    if sub in PERCENT:
        out["incrementByVisualEnding"] = "%"
    if sub in AUTHORED_PERCENT:
        # These bonuses show the amount the author writes; a repeatable level is worth its amount.
        out["incrementByVisual"] = round(amount * 100, 6)
    if sub in AUTHORED_VISUAL:
        factor, unit = AUTHORED_VISUAL[sub]
        out["incrementByVisual"] = round(amount * factor, 4)
        out["incrementByVisualEnding"] = unit
    return out


def main():
    skills = []
    for number, (sid, column, lane, title, icon, kind, sub, amount, to) in enumerate(TREE):
        row = column * ROWS_PER_COLUMN
        # A small, fixed spread around the row's price so the branches do not all read the same.
        fluctuation = [0, 0.04, -0.03, 0.02][number % 4] if row > 2 else 0
        skill = {"id": sid, "row": row, "column": column, "lane": lane, "debugTitle": title, "icon": icon,
                 "upgradeVariable": variable(kind, sub, amount)}
        if fluctuation:
            skill["priceBaseFluctuation"] = fluctuation
        if to:
            skill["unlocks"] = [{"to": t, "anchorOut": "right", "anchorIn": "left"} for t in to]
        skills.append(skill)
    elements = []
    for element in ELEMENTS:
        out = dict(element)
        out["upgradeVariable"] = variable(*element["upgradeVariable"])
        elements.append(out)
    document = {
        "comment": "The skill tree and the elements. Written by tools/skills/make_skill_tree.py; edit its "
                   "table and run it again.",
        "skills": skills, "elements": elements}
    path = pathlib.Path(__file__).resolve().parents[2] / "assets" / "data" / "skills.json"
    text = json.dumps(document, indent=1) + "\n"
    if "--check" in sys.argv[1:]:
        if not path.exists() or path.read_text() != text:
            print(f"{path} is out of date: run tools/skills/make_skill_tree.py", file=sys.stderr)
            return 1
        return 0
    path.write_text(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
