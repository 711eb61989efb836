#!/usr/bin/env python3
"""Writes assets/data/achievements.json and the English achievement texts of assets/i18n/English.json.

The tables below are where the achievements are designed: every list with its goals, ramping from the
first minutes of play to months of it, with rarity (how long the goal takes: 1 minutes, 2 an hour, 3 a
day, 4 a week, 5 a month, 6 months) and tier markers along the longer ramps. Run it after changing them:

    python3 tools/achievements/make_achievement_catalogue.py

With --check it writes nothing and fails when either file differs from what the tables give (CTest
i18n.achievementTexts), so a change to the tables cannot ship with stale texts.
"""

import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CATALOGUE = ROOT / "assets" / "data" / "achievements.json"
ENGLISH = ROOT / "assets" / "i18n" / "English.json"
PREFIX = "ACHIEVEMENT."

BUILDINGS = ["Farm", "Lumberyard", "Mine", "Tavern", "Blacksmith", "Barracks", "Dojo", "Market", "Artisan",
             "Gatehouse", "Stables", "Library", "Chemist", "Temple", "Citadel", "Treasury"]
BUILDING_TITLES = ["Fields of {0}", "Timber {0}", "Deep Seam {0}", "Full Tables {0}", "Ringing Anvils {0}",
                   "Drilled Ranks {0}", "Open Dojo {0}", "Busy Stalls {0}", "Fine Work {0}", "Iron Gate {0}",
                   "Swift Steeds {0}", "Long Shelves {0}", "Strange Brews {0}", "Quiet Bells {0}",
                   "High Walls {0}", "Heavy Coffers {0}"]
# Per-building lists in list order: Farm (25) to Citadel (39), then the Treasury (44).
BUILDING_LISTS = list(range(25, 40)) + [44]

# What a keen player reaches in 90 days of mixed play (`make pacing`: the headless autoplayer, six
# five-minute sessions a day, the lowest of three seeds). The economy's ramps are tuned against these, so
# that they pay out over the whole three months instead of all in the first week, and none asks for more
# than the game gives: gold in one ascension ends near 10^111, income near 10^98, the levels of all
# buildings together near 16,000, and each building's own level below; the most elixir one ascension
# pays follows from the gold, near 1.5·10^17. Each ramp's last goal lies at
# that reach: some players get there within the three months, the rest a little later on the same climb.
GOLD_REACHED_DECADE = 111
INCOME_REACHED_DECADE = 98
ELIXIR_IN_ONE_ASCENSION_REACHED = 1.5e17
BUILDING_LEVELS_TOTAL_REACHED = 16000
BUILDING_LEVEL_REACHED = [1165, 1165, 1160, 1145, 1130, 1115, 1090, 1065, 1030, 1005, 970, 930, 890, 845, 775,
                          685]

# Gold earned in one ascension, as powers of ten: the first hour (their income bonus helps towards the
# first ascension), the first days' fast climb from ascension to ascension, then a decade every few weeks
# while the runs grow only with the elixir bonus.
GOLD_DECADES = (2, 5, 9, 14, 20, 30, 45, 60, 75, 85, 100, 105, 108, 109, 110, 111)
# Gold per second as (mantissa, power of ten), on the same slope.
INCOME_TARGETS = ((1, 1), (1, 3), (1, 5), (1, 8), (1, 12), (1, 16), (1, 22), (1, 30), (1, 45), (1, 60), (1, 75),
                  (1, 85), (1, 92), (1, 95), (1, 97), (1, 98), (2, 98))
BUILDING_LEVELS_TOTAL = (10, 100, 250, 500, 1000, 2500, 5000, 10000, 13000, 15000, 16000)
# Elixir in one ascension: a power of 0.16 of the gold, so past the first week it climbs by halves.
ELIXIR_IN_ONE_ASCENSION = (1e3, 1e6, 1e9, 1e12, 1e16, 5e16, 1e17, 1.5e17)
# One building's levels: five for its first hours, then shares of what it reaches in 90 days. Late in the
# game every building stands at nearly the same share of its own reach, so the shares keep each ladder's
# pace alike however late the building opens.
BUILDING_LEVEL_FIRST = (1, 10, 25, 50, 100)
BUILDING_LEVEL_SHARES = (0.5, 0.75, 0.9, 0.95, 1.0)

# The ramps that count play itself grow with the kills, which after the first fortnight climb at an even
# 1,600 a day: 136,000 by day 90 of mixed play, 28% of them samurai, 18% spearmen, 19% hellhounds and 32%
# shieldbearers; about three in four by the katana, one in ten by the vortex, one in ten by the rope hook
# and one in forty a firefly; 62 coins picked up and 0.8 s on energy for each kill. Ascensions come every
# day or two in the first fortnight and then every ten to twenty days: 27-28 by day 90. Each ramp's last
# entries lie near day 90, and a few a month or two past it on the same climb.
ENEMY_KILLS = (100, 1000, 10000, 50000, 100000, 115000, 130000, 150000, 200000, 250000)
SAMURAI_KILLS = (100, 10000, 35000)
SPEARMAN_KILLS = (100, 10000, 22500)
HELLHOUND_KILLS = (100, 10000, 25000)
SHIELDBEARER_KILLS = (50, 5000, 40000)
KATANA_KILLS = (100, 1000, 10000, 50000, 100000, 150000)
VORTEX_KILLS = (50, 500, 2500, 7500, 15000)
ROPE_HOOK_KILLS = (10, 100, 1000, 5000, 15000)
FIREFLIES_DESTROYED = (1, 10, 100, 1000, 2500, 5000)
COINS_COLLECTED = (100, 1000, 10000, 50000, 200000, 1000000, 2500000, 5000000, 7500000, 10000000)
ENERGY_SECONDS = (600, 3600, 36000, 108000)
ASCENSIONS = (1, 3, 10, 20, 25, 30)


def building_levels(number):
    """The level goals of building `number`: the first few, then shares of its reach, by fives."""
    reach = BUILDING_LEVEL_REACHED[number]
    return list(BUILDING_LEVEL_FIRST) + [5 * round(share * reach / 5) for share in BUILDING_LEVEL_SHARES]


def check_ramps():
    """No ramp may go backwards or ask for more than the game reaches."""
    ramps = [("gold", GOLD_DECADES, GOLD_REACHED_DECADE),
             ("income", [p + (m > 1) / 2 for m, p in INCOME_TARGETS], INCOME_REACHED_DECADE + 0.5),
             ("building levels", BUILDING_LEVELS_TOTAL, BUILDING_LEVELS_TOTAL_REACHED),
             ("elixir in one ascension", ELIXIR_IN_ONE_ASCENSION, ELIXIR_IN_ONE_ASCENSION_REACHED)]
    ramps += [(BUILDINGS[n], building_levels(n), BUILDING_LEVEL_REACHED[n]) for n in range(len(BUILDINGS))]
    # The play counts have no ceiling, only a pace; they must climb all the same.
    ramps += [(name, goals, goals[-1]) for name, goals in (
        ("kills", ENEMY_KILLS), ("samurai", SAMURAI_KILLS), ("spearmen", SPEARMAN_KILLS),
        ("hellhounds", HELLHOUND_KILLS), ("shieldbearers", SHIELDBEARER_KILLS), ("katana", KATANA_KILLS),
        ("vortex", VORTEX_KILLS), ("rope hook", ROPE_HOOK_KILLS), ("fireflies", FIREFLIES_DESTROYED),
        ("coins", COINS_COLLECTED), ("energy", ENERGY_SECONDS), ("ascensions", ASCENSIONS))]
    for name, goals, most in ramps:
        assert all(a < b for a, b in zip(goals, goals[1:])), f"the {name} ramp must climb: {goals}"
        assert goals[-1] <= most, f"the {name} ramp ends at {goals[-1]}, past what the game reaches ({most})"
    income = [m * 10.0 ** p for m, p in INCOME_TARGETS]
    assert all(a < b for a, b in zip(income, income[1:])), "the income ramp must climb"

CATEGORIES = {
    "GENERAL": "General", "GOLD": "Gold", "COINS": "Coins and gems", "BUILDINGS": "Buildings",
    "BUILDINGLEVEL": "Building levels", "UPGRADES": "Research", "ASCENSION": "Ascension",
    "SPEEDSTEP": "Speed", "SLASH": "Katana", "ENERGY": "Energy", "HOOK": "Rope hook",
    "VORTEX": "Shuriken vortex", "ENEMIES": "Enemies", "FIREFLIES": "Fireflies", "CHALLENGES": "Challenges",
}

# Description templates: "{0}" is the target (and "{1}" the second part of a two-part target).
DESCRIPTIONS = {
    "MONEY.01": "Earn {0} {[gold]} in one ascension.",
    "MONEY.02": "Hold {0} {[gold]} at once.",
    "MONEY.03": "Reach an income of {0} {[gps]}.",
    "MONEY.04": "Make a single coin worth {0} {[gold]}.",
    "MONEY.05": "Pick up {0} coins.",
    "MONEY.06": "Pick up {0} emeralds.",
    "MONEY.07": "Pick up {0} sapphires.",
    "MONEY.08": "Pick up {0} rubies.",
    "MONEY.09": "Pick up {0} diamonds.",
    "BUILDINGS.01": "Buy {0} building levels with one press.",
    "BUILDINGS.02": "Own {0} building levels in all.",
    "BUILDINGS.04": "Open a Tavern before buying any research.",
    "UPGRADES.01": "Finish {0} research tiers.",
    "UPGRADES.03": "Finish a research tier without owning a single building.",
    "UPGRADES.04": "Finish a research tier while the first one is still unfinished.",
    "ELIXIR.01": "Gather {0} {[elixir]} over all your ascensions.",
    "ELIXIR.02": "Learn {0} skills.",
    "ELIXIR.03": "Ascend {0} times.",
    "ELIXIR.04": "Gather {0} {[elixir]} in a single ascension.",
    "ELIXIR.05": "Raise the elixir income bonus to +{0}% {[gps]}.",
    "ELIXIR.06": "Ascend for less than one {[elixir]}.",
    "ELIXIR.07": "Ascend once in every zone, in order.",
    "SPEEDSTEP.01": "Reach speed step {0}.",
    "SPEEDSTEP.02": "Stay at speed step {1} or above for {0} seconds without energy.",
    "SPEEDSTEP.03": "Stay at speed step {1} or above for {0} seconds with no building and no research.",
    "SLASH.01": "Cut down {0} enemies with the katana.",
    "SLASH.02": "Keep slashing for {0} seconds without a pause.",
    "HOOK.01": "Research the rope hook.",
    "HOOK.02": "Catch {0} enemies with the rope hook.",
    "HOOK.03": "Bring down {0} shieldbearers with the rope hook.",
    "HOOK.04": "Cut a shieldbearer with the katana first, then finish it with the rope hook.",
    "VORTEX.01": "Research the shuriken vortex.",
    "VORTEX.02": "Destroy {0} enemies with the shuriken vortex.",
    "VORTEX.03": "Destroy {0} targets with one shuriken vortex.",
    "VORTEX.04": "Destroy {0} fireflies with the shuriken vortex.",
    "ENERGY.01": "Research energy.",
    "ENERGY.02": "Run on energy for {0} in all.",
    "ENERGY.03": "Switch energy on with a full bar, then leave it alone for {0} after it runs out.",
    "ENERGY.04": "Press energy again and again with an empty bar.",
    "ENERGY.05": "Switch energy on with almost nothing left in the bar.",
    "ENERGY.06": "Switch energy on just before the bar is full.",
    "ENERGY.07": "Use both the rope hook and the shuriken vortex while energy is on.",
    "ENERGY.08": "Destroy {0} fireflies during one energy.",
    "ENERGY.09": "Keep energy finding enemies for {0} without a gap.",
    "ENEMIES.01": "Destroy {0} enemies.",
    "ENEMIES.02": "Destroy {0} samurai.",
    "ENEMIES.03": "Destroy {0} spearmen.",
    "ENEMIES.04": "Destroy {0} hellhounds.",
    "ENEMIES.05": "Destroy {0} shieldbearers.",
    "ENEMIES.06.0": "Meet a samurai in rare colours.",
    "ENEMIES.06.1": "Meet a hellhound in rare colours.",
    "ENEMIES.06.2": "Meet a spearman in rare colours.",
    "ENEMIES.06.3": "Meet a shieldbearer in rare colours.",
    "ENEMIES.07": "Tap past {0} enemies in a row to pick your own target.",
    "EVENTS.01": "Destroy {0} fireflies.",
    "EVENTS.02": "Set off {0} big coin drops.",
    "EVENTS.03": "Set off {0} firefly swarms.",
    "EVENTS.04": "Tap one firefly {0} times.",
    "EVENTS.05": "Catch a firefly the moment it appears.",
    "EVENTS.06": "Catch a firefly as it is about to escape.",
    "EVENTS.07": "Set off {0} gemstone fevers.",
    "EVENTS.08": "Let {0} fireflies escape in a row.",
    "TIME.01": "Play on {0} days in a row.",
    "TIME.02": "Play on {0} different days.",
    "TIME.03": "Collect the income banked while you were away {0} times.",
    "ACHIEVEMENTS.01": "Open the trophy wall.",
    "ACHIEVEMENTS.02": "Earn {0} achievements.",
    "ACHIEVEMENTS.03": "Find the hidden achievement.",
    "HOLIDAYS.12": "Play through every holiday of the year.",
    "GENERAL.01": "Let an ability wait ready for {0} seconds.",
    "GENERAL.02": "Keep using every ability without a pause for {0} seconds.",
    "GENERAL.03": "Pass through every zone in one ascension.",
    "GENERAL.04": "Start the game {0} times within a minute.",
    "GENERAL.05": "Let {0} hours pass without ever filling the away-income limit.",
    "GENERAL.06": "Visit the players' chat.",
    "GENERAL.07": "Visit the players' forum.",
    "GENERAL.08": "Change your look many times in quick succession.",
    "GENERAL.09": "Play in a second language.",
    "GENERAL.10": "Try another number notation.",
    "GENERAL.11": "Open every tab from the bottom up in one go.",
    "GENERAL.12": "Open the cloud saving menu.",
    "CHALLENGES.01": "Research the challenges.",
    "CHALLENGES.02": "Play every level of challenge pack {0}.",
    "CHALLENGES.03": "Win every star of challenge pack {0}.",
    "CHALLENGES.04": "Find {0} keys on fireflies.",
    "VIP.01": "Wear the Archangel.",
    "VIP.02": "Start your journey.",
}

# (ID, start (month, day), end (month, day): the day after the last, title, description).
HOLIDAYS = [
    (0, (12, 31), (1, 4), "First Sunrise", "Play over the New Year (31 December to 3 January)."),
    (1, (2, 2), (2, 5), "Beans at the Door", "Play at Setsubun (2 to 4 February)."),
    (2, (3, 3), (3, 5), "Doll Festival", "Play at Hinamatsuri (3 and 4 March)."),
    (3, (3, 25), (4, 11), "Blossom Viewing", "Play in the cherry-blossom season (25 March to 10 April)."),
    (4, (5, 5), (5, 6), "Carp Streamers", "Play on Children's Day (5 May)."),
    (5, (7, 7), (7, 8), "Star Festival", "Play at Tanabata (7 July)."),
    (6, (8, 13), (8, 17), "Lanterns for the Dead", "Play at Obon (13 to 16 August)."),
    (7, (9, 15), (9, 19), "Moon Viewing", "Play at Tsukimi (15 to 18 September)."),
    (8, (10, 31), (11, 1), "Night of Masks", "Play on Halloween (31 October)."),
    (9, (11, 15), (11, 16), "Seven, Five, Three", "Play at Shichi-Go-San (15 November)."),
    (10, (12, 21), (12, 23), "Longest Night", "Play at the winter solstice (21 and 22 December)."),
    (11, (12, 24), (12, 27), "Snow over the Pass", "Play over the winter holidays (24 to 26 December)."),
]


def rarity_for(position, count):
    """Rarity climbs with a list's ramp: its first entry 1, its last 6."""
    if count <= 1:
        return 1
    return 1 + round(5 * position / (count - 1))


def tier_for(position, count):
    """Ramps of five or more wear the tier markers 1..5 along their length; short ones none."""
    if count < 5:
        return 0
    return 1 + (5 * position) // count


def ramp(list_id, icon, goals, titles, rarities=None):
    """A list of one goal per title, in order of difficulty."""
    assert len(goals) == len(titles), f"list {list_id}: {len(goals)} goals for {len(titles)} titles"
    entries = []
    for position, (goal, title) in enumerate(zip(goals, titles)):
        rarity = rarities[position] if rarities else rarity_for(position, len(goals))
        entry = {"ID": position, "debugTitle": title, "icon": icon if isinstance(icon, str) else icon[position],
                 "rarity": rarity, "tier": tier_for(position, len(goals)), "goal": goal}
        entries.append(entry)
    return entries


def money(sub, value, power=0):
    goal = {"achievementType": "moneyCoins", "moneyCoins": sub, "moneyCoinsDouble": value}
    if power:
        goal["notationNr"] = power
    return goal


def count(kind, sub_key, sub, target_key, target, **extra):
    goal = {"achievementType": kind, sub_key: sub, target_key: target}
    goal.update(extra)
    return goal


def flag(kind, sub_key, sub, **extra):
    goal = {"achievementType": kind, sub_key: sub}
    goal.update(extra)
    return goal


def gems(sub, targets):
    return [count("moneyCoins", "moneyCoins", sub, "moneyCoinsInt", t) for t in targets]


def lists():
    L = {}
    L[0] = ("gold", ramp(0, "sprite-9",
        [money("moneyTotalDOU", 1, p) for p in GOLD_DECADES],
        ["Pocket Money", "Full Purse", "Merchant's Fortune", "Gold Baron", "Golden Valley", "Dragon's Hoard",
         "Treasure Fleet", "Province of Gold", "Golden Empire", "River of Gold", "Sea of Gold",
         "Golden Sky", "Beyond Counting", "Gold Without End", "Sun of Gold", "The Last Coin"]))
    L[1] = ("coins", ramp(1, "sprite-0",
        [money("coinValueDOU", 1, p) for p in (1, 2, 3, 5, 7, 10, 15, 20, 30, 50, 75, 100)],
        ["Heavier Coins", "Silver Strike", "Gold Strike", "Minted Fortune", "Coin of Lords", "Coin of Kings",
         "Coin of Emperors", "Coin of Legends", "A Coin Worth a Town", "A Coin Worth a Province",
         "A Coin Worth an Empire", "The Coin of Heaven"]))
    L[2] = ("coins", ramp(2, "sprite-0",
        [count("moneyCoins", "moneyCoins", "coinsCollectedINT", "moneyCoinsInt", t)
         for t in COINS_COLLECTED],
        ["Jingle", "Coin Collector", "Sack of Coins", "Cart of Coins", "Coin Rain", "Coin Storm",
         "Coin Flood", "Coin Mountain", "Coin Ocean", "Every Coin on the Road"]))
    L[3] = ("coins", ramp(3, "achievement-emerald", gems("emeraldsCollectedINT", (1, 25, 250, 2500, 25000, 250000)),
        ["Green Glint", "Emerald Pouch", "Emerald Chest", "Emerald Vault", "Emerald Hall", "Emerald City"]))
    L[4] = ("coins", ramp(4, "achievement-sapphire", gems("SapphiresCollectedINT", (1, 20, 200, 2000, 20000, 200000)),
        ["Blue Spark", "Sapphire Pouch", "Sapphire Chest", "Sapphire Vault", "Sapphire Hall", "Sapphire Sea"]))
    L[5] = ("coins", ramp(5, "achievement-ruby", gems("RubiesCollectedINT", (1, 15, 150, 1500, 15000, 150000)),
        ["Red Ember", "Ruby Pouch", "Ruby Chest", "Ruby Vault", "Ruby Hall", "Ruby Throne"]))
    L[6] = ("coins", ramp(6, "achievement-diamond", gems("DiamondsCollectedINT", (1, 10, 100, 1000, 10000)),
        ["First Diamond", "Diamond Pouch", "Diamond Chest", "Diamond Vault", "Diamond Crown"]))
    L[7] = ("gold", ramp(7, "sprite-10",
        [money("moneyPerSecondDOU", m, p) for m, p in INCOME_TARGETS],
        ["Trickle", "Steady Stream", "Brook of Gold", "River of Income", "Golden Flow", "Tide of Gold",
         "Golden Torrent", "Golden Cascade", "Golden Waterfall", "Flood of Income", "Income of a Kingdom",
         "Income of an Empire", "Income of the World", "Income of the Stars", "Income Beyond Measure",
         "Income of the Heavens", "Infinite Income"]))
    L[8] = ("buildings", ramp(8, "sprite-13",
        [count("buildings", "buildings", "buyBuildingQuantityAtOnceINT", "buildingInt", t)
         for t in (10, 25, 50, 100, 250, 500, 1000)],
        ["Bulk Order", "Wholesale", "Building Spree", "A Hundred at Once", "Master Builder",
         "Overnight Town", "A Thousand Roofs"]))
    L[9] = ("buildings", ramp(9, "sprite-13",
        [count("buildings", "buildings", "levelBuildingTotalINT", "buildingInt", t)
         for t in BUILDING_LEVELS_TOTAL],
        ["Hamlet", "Village", "Town", "Market Town", "City", "Great City", "Capital", "Metropolis",
         "Province", "Kingdom", "Empire of Roofs"]))
    L[10] = ("upgrades", ramp(10, "sprite-5",
        [count("upgrades", "upgrades", "finishTier", "upgradeTierToCheck", t) for t in (1, 3, 5, 10, 15, 20, 30, 40, 50)]
        + [flag("upgrades", "upgrades", "noBuildingTierFinish"), flag("upgrades", "upgrades", "skippingTier")],
        ["First Lesson", "Apprentice", "Journeyman", "Scholar", "Sage", "Master of Arts", "Grand Master",
         "Keeper of Scrolls", "Every Scroll Read", "Books Before Bricks", "Skipping Ahead"],
        [1, 2, 2, 3, 3, 4, 4, 5, 6, 2, 2]))
    L[11] = ("ascension", ramp(11, "sprite-6",
        [count("elixirAscension", "elixirAscension", "timesAscendedINT", "elixirAscensionInt", t)
         for t in ASCENSIONS]
        + [count("elixirAscension", "elixirAscension", "elixirLifetimeDOU", "elixirAscensionDouble", t)
           for t in (1e3, 1e6, 1e9, 1e15)]
        + [count("elixirAscension", "elixirAscension", "bonusMPSReachedFLO", "elixirAscensionFloat", t)
           for t in (0.5, 1.0, 5.0, 25.0)]
        + [flag("elixirAscension", "elixirAscension", "noElixirAscend"),
           flag("elixirAscension", "elixirAscension", "ascendEachZone")],
        ["Rebirth", "Thrice Reborn", "Wheel of Lives", "Old Soul", "Ageless", "Thirty Lives",
         "Elixir Flask", "Elixir Cask", "Elixir Lake", "Elixir Sea", "Half Again", "Twice the Gold",
         "Sixfold", "Twenty-Six Fold", "Empty Handed", "Tour of the Realm"],
        [2, 3, 4, 4, 5, 6, 2, 3, 4, 5, 2, 3, 4, 5, 2, 5]))
    L[12] = ("ascension", ramp(12, "element-aether",
        [count("elixirAscension", "elixirAscension", "skillsBoughtINT", "elixirAscensionInt", t)
         for t in (1, 5, 10, 20, 30, 40, 50, 55)],
        ["First Skill", "Quick Study", "Well Taught", "Adept", "Expert", "Virtuoso", "Master of Skills",
         "The Whole Tree"]))
    L[13] = ("ascension", ramp(13, "sprite-6",
        [count("elixirAscension", "elixirAscension", "elixirInOneAscensionDOU", "elixirAscensionDouble", t)
         for t in ELIXIR_IN_ONE_ASCENSION],
        ["Good Harvest", "Rich Harvest", "Great Distillation", "Alchemist's Dream", "Philosopher's Draught",
         "Elixir of Ages", "Elixir of Legends", "Elixir of the Gods"]))
    speed = [count("speedStep", "speedStep", "reachStep", "speedStepInt", t) for t in (3, 5, 8, 10, 12)]
    speed += [count("speedStep", "speedStep", "maintainSpeedStepFor", "speedStepInt", step, speedStepTimer=seconds)
              for step, seconds in ((5, 30), (8, 60), (10, 120), (12, 300))]
    speed += [count("speedStep", "speedStep", "noUpgradeSpeedStep", "speedStepInt", 3, speedStepTimer=10)]
    L[14] = ("speedStep", ramp(14, "speed", speed,
        ["Quick Feet", "Running Start", "Wind Runner", "Blur", "Faster than Sight", "Keeping the Pace",
         "Long Sprint", "Marathon of Blades", "Endless Dash", "Bare Feet, Fast Feet"],
        [1, 2, 3, 4, 5, 2, 3, 4, 5, 2]))
    L[15] = ("katanaSlash", ramp(15, "katana",
        [count("abilityKatanaSlash", "abilityKatanaSlash", "enemiesDestroyed", "abilityKatanaSlashInt", t)
         for t in KATANA_KILLS]
        + [count("abilityKatanaSlash", "abilityKatanaSlash", "katanaSpam", "abilityKatanaSlashFloat", t) for t in (10, 30)],
        ["First Blood", "Sharp Edge", "Thousand Cuts", "Sword Saint", "Blade of Legend", "Endless Cuts",
         "Flurry", "Storm of Steel"],
        [1, 2, 3, 4, 5, 6, 1, 2]))
    L[16] = ("ropeHook", ramp(16, "ropehook",
        [flag("abilityRopeHook", "abilityRopeHook", "ropeHookUnlocked")]
        + [count("abilityRopeHook", "abilityRopeHook", "enemiesDestroyed", "abilityRopeHookInt", t)
           for t in ROPE_HOOK_KILLS]
        + [count("abilityRopeHook", "abilityRopeHook", "shieldbearerDestroyed", "abilityRopeHookInt", t)
           for t in (1, 25, 250)]
        + [flag("abilityRopeHook", "abilityRopeHook", "shieldbearerReverse")],
        ["Hooked", "Reeling In", "Fisher of Men", "Grappler", "Master of the Rope", "The Long Reach",
         "Shield Breaker", "Shield Crusher", "Wall Breaker", "Backwards Is Forwards"],
        [1, 2, 3, 4, 5, 6, 2, 3, 4, 3]))
    L[17] = ("shurikenVortex", ramp(17, "vortex",
        [flag("abilityShurikenVortex", "abilityShurikenVortex", "shurikenVortexUnlocked")]
        + [count("abilityShurikenVortex", "abilityShurikenVortex", "enemiesDestroyedINT", "abilityShurikenVortexInt", t)
           for t in VORTEX_KILLS]
        + [count("abilityShurikenVortex", "abilityShurikenVortex", "destroyTonsOfEnemiesINT", "abilityShurikenVortexInt", t)
           for t in (3, 5, 8)]
        + [count("abilityShurikenVortex", "abilityShurikenVortex", "destroyFireflyINT", "abilityShurikenVortexInt", t)
           for t in (1, 25, 250)],
        ["Spinning Steel", "Whirlwind", "Cyclone", "Hurricane", "Tempest", "Eye of the Storm",
         "Three Birds", "Five at a Stroke", "Clean Sweep", "Moth to the Blade", "Lantern Breaker",
         "Night Without Lights"],
        [1, 2, 3, 4, 5, 6, 2, 3, 4, 2, 3, 4]))
    L[18] = ("enemies", ramp(18, "achievement-crossed-swords",
        [count("enemies", "enemies", "destroyEnemiesTotal", "enemiesInt", t)
         for t in ENEMY_KILLS],
        ["Skirmish", "Battle", "Campaign", "War", "Hundred Thousand Foes", "Scourge of the Roads",
         "Army of One", "Legend of the Roads", "Two Hundred Thousand Foes", "The Last Warrior"]))
    specific = []
    for sub, targets in (("destroySamurai", SAMURAI_KILLS), ("destroySpearman", SPEARMAN_KILLS),
                         ("destroyHellhounds", HELLHOUND_KILLS), ("destroyShieldbearer", SHIELDBEARER_KILLS)):
        specific += [count("enemies", "enemies", sub, "enemiesInt", t) for t in targets]
    specific += [count("enemies", "enemies", "enemyRandomDropINT", "enemiesInt", kind) for kind in (0, 1, 2, 3)]
    specific += [count("enemies", "enemies", "pickyNinja", "enemiesInt", t) for t in (10, 50)]
    L[19] = ("enemies", ramp(19, ["achievement-samurai"] * 3 + ["achievement-spears"] * 3 + ["achievement-wolf"] * 3 + ["achievement-shield"] * 3
                             + ["achievement-samurai", "achievement-wolf", "achievement-spears", "achievement-shield", "achievement-eye-target", "achievement-eye-target"],
        specific,
        ["Ronin Hunter", "Bane of Samurai", "Last of the Samurai", "Spear Breaker", "Bane of Spearmen",
         "No Spear Left", "Houndsbane", "Hound Master", "Silence of the Hounds", "Shield Cracker",
         "Bane of Shields", "No Shield Left", "Crimson Armour", "Silver Hound", "Painted Spear",
         "Gilded Shield", "Picky Ninja", "Very Picky Ninja"],
        [1, 3, 5, 1, 3, 5, 2, 3, 5, 2, 4, 6, 4, 4, 4, 4, 2, 3]))
    L[20] = ("general", ramp(20, ["achievement-present", "achievement-robe", "achievement-robe", "achievement-abacus", "achievement-conversation"],
        [flag("vipStore", "vipStore", "startUnlock"),
         count("general", "general", "skinChanger", "generalFloat", 3),
         count("general", "general", "skinChanger", "generalFloat", 10),
         flag("general", "general", "changeNotation"),
         flag("general", "general", "multilingual")],
        ["Your Journey Begins", "Quick Change", "Master of Disguise", "Counting Differently", "Polyglot"],
        [1, 1, 2, 1, 1]))
    L[21] = ("general", ramp(21, "achievement-belt",
        [flag("achievements", "achievements", "achievementsUnlocked")]
        + [count("achievements", "achievements", "achievementsCompletedTotalINT", "achievementsInt", t)
           for t in (10, 25, 50, 100, 200, 300)],
        ["Trophy Wall", "Orange Belt", "Yellow Belt", "Green Belt", "Blue Belt", "Brown Belt", "Black Belt"],
        [1, 2, 3, 4, 5, 6, 6]))
    events = [count("events", "events", "firefliesDestroyed", "eventsInt", t) for t in FIREFLIES_DESTROYED]
    events += [count("events", "events", "coinDropBigTriggered", "eventsInt", t) for t in (1, 10, 100)]
    events += [count("events", "events", "fireflySwarmTriggered", "eventsInt", t) for t in (1, 10, 100)]
    events += [count("events", "events", "fireflyGemstoneFeverTriggered", "eventsInt", t) for t in (1, 10, 100)]
    events += [count("events", "events", "spamTapFirefly", "eventsInt", t) for t in (5, 15)]
    events += [count("events", "events", "missedFireflies", "eventsInt", t) for t in (5, 20)]
    events += [flag("events", "events", "fireflyCameraTimingBefore"), flag("events", "events", "fireflyCameraTimingAfter")]
    L[22] = ("fireflies", ramp(22, ["achievement-lantern"] * 6 + ["achievement-coins-pile"] * 3 + ["achievement-butterfly"] * 3 + ["gem"] * 3
                             + ["achievement-fairy"] * 2 + ["achievement-sleepy"] * 2 + ["achievement-stopwatch"] * 2, events,
        ["First Light", "Lantern Bearer", "Lantern Festival", "Moth Catcher", "Firefly Hunter",
         "Darkness Falls", "Coin Shower", "Coin Downpour", "Coin Monsoon", "A Swarm!", "Swarm Chaser",
         "Queen of the Swarm", "Gem Fever", "Gem Delirium", "Gem Madness", "Tap Tap Tap", "Fifteen Taps",
         "Let Them Go", "Friend of Fireflies", "Quick Draw", "Last Moment"],
        [1, 1, 2, 3, 4, 6, 2, 3, 5, 2, 3, 5, 2, 3, 5, 1, 2, 1, 2, 3, 3]))
    days = [count("time", "time", "consecutiveDays", "timeInt", t) for t in (2, 7, 14, 30, 60, 100)]
    days += [count("time", "time", "differentDays", "timeInt", t) for t in (3, 10, 30, 60, 100, 200, 365)]
    days += [count("time", "time", "getDoubleReward", "timeInt", t) for t in (1, 10, 100)]
    L[23] = ("general", ramp(23, ["achievement-calendar"] * 13 + ["achievement-night"] * 3, days,
        ["Come Back Tomorrow", "A Week of Roads", "Fortnight", "A Month Unbroken", "Two Months Unbroken",
         "A Hundred Days Unbroken", "Regular", "Familiar Face", "A Month of Days", "Two Months of Days",
         "A Hundred Days", "Two Hundred Days", "A Year of Roads", "Welcome Back", "Restful Nights",
         "Sleeping Rich"],
        [2, 3, 4, 5, 6, 6, 2, 3, 4, 5, 5, 6, 6, 1, 3, 5]))
    L[24] = ("general", ramp(24, ["achievement-snowflake" if h[1][0] in (12, 1, 2) else "achievement-flower" for h in HOLIDAYS],
        [flag("IRLHolidays", "IRLHolidays", "holiday", IRLHolidayID=h[0], MonthDayStart=list(h[1]),
              MonthDayEnd=list(h[2])) for h in HOLIDAYS],
        [h[3] for h in HOLIDAYS], [4] * len(HOLIDAYS)))
    for number, list_id in enumerate(BUILDING_LISTS):
        L[list_id] = ("buildingLevel", ramp(list_id, f"building-{number:02d}",
            [count("buildings", "buildings", "levelBuildingInduvidualINT", "buildingInt", level, buildingIndex=number)
             for level in building_levels(number)],
            [BUILDING_TITLES[number]] * len(building_levels(number))))
    L[40] = ("energy", ramp(40, "energy",
        [flag("abilityEnergy", "abilityEnergy", "energyUnlocked")]
        + [count("abilityEnergy", "abilityEnergy", "energyTimeTotalFLOAT", "energyFloat", t) for t in ENERGY_SECONDS]
        + [count("abilityEnergy", "abilityEnergy", "energyUseAllAndBeAfkFLOAT", "energyFloat", 60),
           count("abilityEnergy", "abilityEnergy", "energySpamTapNoChargeINT", "energyInt", 10),
           flag("abilityEnergy", "abilityEnergy", "energyActivateAtMinimumFLOAT", abilityEnergyPercentStart=0,
                abilityEnergyPercentEnd=0.05),
           flag("abilityEnergy", "abilityEnergy", "energyActivateBeforeMaxFLOAT", abilityEnergyPercentStart=0.95,
                abilityEnergyPercentEnd=1.0),
           flag("abilityEnergy", "abilityEnergy", "energyUseBothSkills"),
           count("abilityEnergy", "abilityEnergy", "twoFirefliesWithEnergyINT", "energyInt", 2)]
        + [count("abilityEnergy", "abilityEnergy", "effectiveEnergy", "energyFloat", t) for t in (30, 120, 300)],
        ["Charged", "Ten Minutes of Fury", "An Hour of Fury", "Ten Hours of Fury", "Thirty Hours of Fury",
         "Let It Run", "Empty Presses", "Last Drop", "Almost Full", "All at Once", "Two in One Breath",
         "In the Flow", "Deep Flow", "Unbroken Flow"],
        [1, 2, 3, 4, 6, 2, 1, 2, 2, 3, 3, 2, 3, 5]))
    L[41] = ("general", ramp(41, ["achievement-hourglass"] * 2 + ["achievement-swirl"] * 2 + ["achievement-world", "achievement-cycle", "achievement-sands",
                             "achievement-sands", "achievement-conversation", "achievement-papers", "achievement-checklist", "achievement-magnifier", "achievement-laurel"],
        [count("general", "general", "skillOnCooldown", "generalFloat", t) for t in (60, 300)]
        + [count("general", "general", "spamAllAbilites", "generalFloat", t) for t in (10, 30)]
        + [flag("general", "general", "visitAllZones"),
           count("general", "general", "restartGame", "generalFloat", 3)]
        + [count("general", "general", "awayTimerCap", "generalFloat", t) for t in (24, 168)]
        + [flag("general", "general", "openDiscord"), flag("general", "general", "openReddit"),
           flag("general", "general", "openMenusInOrder"),
           flag("achievements", "achievements", "clickHiddenAchievement"),
           flag("IRLHolidays", "IRLHolidays", "holidaysAll")],
        ["Patience", "Zen Master", "Button Storm", "Hurricane Hands", "Wanderer", "Turn It Off and On",
         "Never Idle", "A Week Well Spent", "Join the Talk", "Read the Scrolls", "Bottom to Top",
         "Keen Eyes", "A Year of Festivals"],
        [2, 3, 2, 3, 4, 1, 3, 4, 1, 1, 2, 3, 6]))
    L[42] = ("challenges", ramp(42, ["sprite-11", "achievement-torii", "sprite-11", "sprite-11", "sprite-11"],
        [flag("challenges", "challenges", "challengeUnlock")]
        + [count("challenges", "challenges", "fireflyKeysGotten", "challengesInt", t) for t in (1, 10, 50, 100)],
        ["Trials Await", "A Key in the Dark", "Keyring", "Keeper of Keys", "Hundred Doors"],
        [2, 2, 3, 4, 5]))
    packs = [count("challenges", "challenges", "challengePackComplete", "challengesInt", p) for p in (1, 2, 3, 4)]
    packs += [count("challenges", "challenges", "challengePackPerfected", "challengesInt", p) for p in (1, 2, 3, 4)]
    L[43] = ("challenges", ramp(43, ["sprite-12"] * 8, packs,
        ["First Trials", "Second Trials", "Third Trials", "Fourth Trials", "Flawless First", "Flawless Second",
         "Flawless Third", "Flawless Fourth"],
        [3, 3, 4, 5, 4, 5, 5, 6]))
    return L


LIST_NAMES = [
    "achievementsGoldTotal", "achievementsCoinsValue", "achievementsCoinsTotal", "achievementsEmeraldTotal",
    "achievementsSapphireTotal", "achievementsRubyTotal", "achievementsDiamondTotal", "achievementsGoldPerSecond",
    "achievementsBuildingsBuyAtOnce", "achievementsBuildingLevelTotal", "achievementsUpgrades",
    "achievementsAscension", "achievementsSkillsTotal", "achievementsElixirInOneAscension", "achievementsSpeedStep",
    "achievementsKatanaSlash", "achievementsRopeHook", "achievementsShurikenVortex", "achievementsEnemiesTotal",
    "achievementsEnemiesSpecific", "achievementsCustom", "achievementsUnlockedTotal", "achievementsEvents",
    "achievementsTime", "achievementsHolidays"]
LIST_NAMES += [f"achievementsBuildingLevelInduavidual{name}" for name in BUILDINGS[:15]]
LIST_NAMES += ["achievementsEnergy", "achievementsGeneral", "achievementsChallengesGeneral",
               "achievementsChallengesPackProgress", "achievementsBuildingLevelInduavidualTreasury"]


def catalogue():
    check_ramps()
    designed = lists()
    result = []
    for list_id, name in enumerate(LIST_NAMES):
        category, entries = designed[list_id]
        result.append({"listID": list_id, "name": name, "category": category, "achievements": entries})
    return {"lists": result}


def texts(document):
    result = {}
    for key, text in CATEGORIES.items():
        result[f"{PREFIX}CATEGORY.{key}"] = text
    for key, text in DESCRIPTIONS.items():
        result[f"{PREFIX}DESCRIPTION.{key}"] = text
    for holiday in HOLIDAYS:
        result[f"{PREFIX}DESCRIPTION.HOLIDAYS.{holiday[0]:02d}"] = holiday[4]
    for number, name in enumerate(BUILDINGS):
        result[f"{PREFIX}DESCRIPTION.BUILDINGS.INDUVIDUAL.{number:02d}"] = f"Raise the {name} to level {{0}}."
    for entry_list in document["lists"]:
        for entry in entry_list["achievements"]:
            goal = entry["goal"]
            if goal.get("buildings") == "levelBuildingInduvidualINT":
                key = f"{PREFIX}NAME.{entry_list['listID']:02d}00"
            else:
                key = f"{PREFIX}NAME.{entry_list['listID']:02d}{entry['ID']:02d}"
            result[key] = entry["debugTitle"]
    return result


def main():
    document = catalogue()
    catalogue_text = json.dumps(document, indent=1, ensure_ascii=False) + "\n"
    english = json.loads(ENGLISH.read_text())
    kept = {key: text for key, text in english.items()
            if not (key.startswith(PREFIX + "NAME.") or key.startswith(PREFIX + "DESCRIPTION.")
                    or key.startswith(PREFIX + "CATEGORY."))}
    kept.update(texts(document))
    english_text = json.dumps(dict(sorted(kept.items())), indent=2, ensure_ascii=False) + "\n"
    if "--check" in sys.argv[1:]:
        stale = [str(path) for path, text in ((CATALOGUE, catalogue_text), (ENGLISH, english_text))
                 if not path.exists() or path.read_text() != text]
        if stale:
            print(f"{', '.join(stale)} differ from the tables of {sys.argv[0]}: run it")
            return 1
        return 0
    CATALOGUE.write_text(catalogue_text)
    ENGLISH.write_text(english_text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
