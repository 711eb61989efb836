#!/usr/bin/env python3
"""Writes assets/data/research.json, the research catalogue, from the design table below.

The table is where research is designed: what each tier offers, in which order the game's features
open, and how prices and effects grow. Run it after changing the table:

    python3 tools/research/make_research_catalogue.py

(--check: fail when research.json is out of date instead of writing it.)

The intended pacing it aims for is written down in docs/pacing.md.
"""

import json
import math
import pathlib
import sys

# Short names for the bonus vocabulary: (upgradeType, sub-type field, sub-type).
GPS = ("gps", "upgradeGps")
COIN = ("coin", "upgradeCoin")
ELIXIR = ("elixir", "upgradeElixir")
BUILDING = ("building", "upgradeBuilding")
UPGRADES = ("upgrades", "upgradeUpgrades")
ENEMY = ("enemy", "upgradeEnemy")
FIREFLY = ("firefly", "upgradeFirefly")
EVENT = ("fireflyEvent", "upgradeFireflyEvent")
SPEED = ("speedStep", "upgradeSpeedStep")
SLASH = ("katanaSlash", "upgradeKatanaSlash")
VORTEX = ("shurikenVortex", "upgradeShurikenVortex")
HOOK = ("ropeHook", "upgradeRopeHook")
ENERGY = ("energy", "upgradeEnergy")
CRITICAL = ("critical", "upgradeCritical")


# Bonuses whose shown amount the catalogue writes: (factor from the amount to the figure, its unit).
AUTHORED_VISUAL = {"CoinExtraDropChance": (100, "%"), "AwayDuration": (1, " min"), "EnergyTimerMax": (1, " s"),
                   "EnergyTimeGotPerEnemy": (1, " s"), "CriticalMultiplier": (1, "×")}
# Level steps with no amount of their own, and the figure each step shows: a building cost step takes
# 10% off every building price.
STEP_VISUAL = {"BuildingCostDecreaseLevel": (10.0, "%")}


def up(title, kind, sub_type, x=0.0, steps=1, growth=2.0, price=0, permanent=False, visual_ending=None):
    """One upgrade: `x` per step, `steps` steps, each step `growth` times the price of the one before.
    `price` is a hand-set first price (honoured in tiers 0 and 1 only)."""
    variable = {"upgradeType": kind[0], kind[1]: sub_type}
    if x:
        variable["incrementBy"] = x
    if visual_ending:
        variable["incrementByVisualEnding"] = visual_ending
    if x and sub_type in AUTHORED_VISUAL:
        factor, unit = AUTHORED_VISUAL[sub_type]
        variable["incrementByVisual"] = round(x * factor, 4)
        variable["incrementByVisualEnding"] = unit
    if sub_type in STEP_VISUAL:
        variable["incrementByVisual"], variable["incrementByVisualEnding"] = STEP_VISUAL[sub_type]
    entry = {"debugTitle": title, "maxStep": steps, "priceMultiplier": growth, "upgradeVariable": variable}
    if price:
        entry["priceBase"] = price
    if permanent:
        entry["permanentUpgrade"] = True
    return entry


def income(title, x, steps, growth=1.6):
    return up(title, GPS, "GpsMod", x, steps, growth, visual_ending="%")


def coin_value(title, x, steps, growth=1.7):
    return up(title, COIN, "CoinBaseValue", x, steps, growth, visual_ending="%")


def tier(power, leeway, upgrades, enemy=None):
    """A tier: prices grow by `power` from one upgrade to the next (they start at 10 to the tier's price
    exponent, see `assign_notations`); it opens `leeway` steps before every step of the earlier tiers is
    bought (from the first ascension on, and always from tier 2 on)."""
    entry = {"pricePowerBy": power, "leevayToUnlockPoints": leeway, "upgrades": upgrades}
    if enemy:
        entry["enemyType"] = enemy
    return entry


TIERS = [
    # 0 — the first minutes: the ninja learns to run faster with every hit, and the farms pay more.
    tier(1.5, 0, [
        up("Swift feet", SPEED, "SpeedStepUnlocked", price=5, permanent=True),
        up("Well-fed farmers", GPS, "GpsMod", 0.5, 2, 3.0, price=20, visual_ending="%"),
        up("Heavier purses", COIN, "CoinBaseValue", 0.5, 2, 3.0, price=30, visual_ending="%"),
        up("Loose change", COIN, "CoinExtraDropChance", 0.25, 1, price=80),
        up("Crop rotation", GPS, "GpsMod", 1.0, 1, price=200, visual_ending="%"),
    ]),
    # 1 — coins follow the income, and a fast run pays: the two ideas the whole game rests on.
    tier(1.4, 2, [
        up("Merchant's eye", COIN, "CoinValueGpsValuePercent", 0.04, 1, price=500, visual_ending="%"),
        up("Momentum", SPEED, "SpeedStepCoinMultiplierUnlocked", price=900, permanent=True),
        income("Irrigation", 0.5, 3),
        up("Longer blade", SLASH, "KatanaSlashSlashRangeLevel", price=2500),
        up("Crowded roads", ENEMY, "EnemyWaveDensityLevel", price=4000),
        coin_value("Gilded coins", 0.25, 2),
    ]),
    # 2 — spearmen join the samurai; the first achievements count.
    tier(1.45, 2, [
        up("Trophy wall", ELIXIR, "AchievementsUnlocked", permanent=True),
        up("Spearmen's pay", ENEMY, "EnemySpearmanExtraCoinDropped", 1, 2, 1.8),
        income("Sawmills", 0.5, 3),
        up("Renown", GPS, "GpsExtraForAchievements", 0.01, 3, 2.0, visual_ending="%"),
        up("Second wind", SPEED, "SpeedStepMaxMod", 1, 1),
        # A longer watch, not a richer one: the star upgrades' away share and top speed step already
        # bring an hour away to half of an hour of play.
        up("Night watch", GPS, "AwayDuration", 60, 1, 2.0),
    ], enemy="spearman"),
    # 3 — fireflies appear and can be cut down for coin showers.
    tier(1.45, 3, [
        up("Lanterns in the dusk", FIREFLY, "FireflyUnlocked", permanent=True),
        up("Glittering swarm", EVENT, "EventCoinDropMultiplier", 0.5, 2, 2.0, visual_ending="%"),
        income("Deep shafts", 0.5, 3),
        coin_value("Minted silver", 0.25, 2),
        up("Busy roads", ENEMY, "EnemySpawnRateLevel"),
        up("Guild of builders", BUILDING, "BuildingGpsForEveryBuildingLevelMultiplier", 0.002, 2, 2.2, visual_ending="%"),
    ]),
    # 4 — the shuriken vortex: the first ability.
    tier(1.45, 3, [
        up("Storm of steel", VORTEX, "ShurikenVortexUnlocked", permanent=True),
        up("Lucky strikes", COIN, "CoinExtraDropChance", 0.25, 2, 2.0),
        income("Ale and song", 0.5, 4),
        up("Slower fireflies", FIREFLY, "FireflySpeedLevel"),
        up("Master masons", BUILDING, "BuildingCostDecreaseLevel"),
        up("Faster feet", SPEED, "SpeedStepMaxMod", 1, 1),
    ]),
    # 5 — hellhounds; finished tiers begin to pay.
    tier(1.5, 4, [
        up("Hound bounties", ENEMY, "EnemyHoundExtraCoinDropped", 1, 1, 1.8),
        up("Scholars' stipend", GPS, "GpsExtraForCompletedUpgradeTier", 0.02, 2, 2.0, visual_ending="%"),
        income("Forged tools", 0.6, 4),
        up("Longer nights", GPS, "AwayDuration", 120, 2, 2.0),
        coin_value("Stamped gold", 0.25, 2),
        up("Bigger fireflies", FIREFLY, "FireflySizeLevel"),
    ], enemy="hellhound"),
    # 6 — research gets long: buy a whole tier at once. The first gemstones.
    tier(1.5, 4, [
        up("Quartermaster", UPGRADES, "UpgradeBuyAllUnlocked", permanent=True),
        up("Green glint", COIN, "CoinChanceForEmerald", 0.01, 3, 2.0, visual_ending="%"),
        up("Jeweller's loupe", COIN, "GemstoneValueIncrease", 0.25, 2, 2.2, visual_ending="%"),
        income("Drill yards", 0.6, 4),
        up("Wide swing", SLASH, "KatanaSlashSlashRangeLevel"),
        up("Surefooted", SPEED, "SpeedStepDeteriorationByHitLevel"),
    ]),
    # 7 — the rope hook, and fireflies that bring a gemstone fever.
    tier(1.5, 5, [
        up("Grappling line", HOOK, "RopeHookUnlocked", permanent=True),
        up("Fever glow", EVENT, "EventUnlockGemstoneFever", permanent=True),
        up("Relentless", SPEED, "SpeedStepIncreaseByHitMod", 1, 1),
        income("Dojo discipline", 0.6, 4),
        coin_value("Temple offerings", 0.25, 2),
        up("Sharper eyes", COIN, "CoinValueGpsValuePercent", 0.02, 2, 2.2, visual_ending="%"),
    ]),
    # 8 — challenges and keys; every day played counts.
    tier(1.5, 5, [
        up("Trials of the mountain", ELIXIR, "ChallengesUnlocked", permanent=True),
        up("Seasoned", GPS, "DaysSinceStartBonus", 0.005, 3, 2.0, visual_ending="%"),
        income("Gate tolls", 0.7, 5),
        coin_value("Toll coins", 0.25, 2),
        up("Cheaper scaffolds", BUILDING, "BuildingCostDecreaseLevel"),
        up("Night watch II", GPS, "AwayIncomePercentBonus", 0.2, 1, 2.0, visual_ending="%"),
    ]),
    # 9 — shieldbearers; energy, the second way to speed.
    tier(1.5, 5, [
        up("Shield breakers", ENEMY, "EnemyShieldBearerExtraCoinDropped", 1, 2, 1.8),
        up("Inner fire", ENERGY, "EnergyUnlocked", permanent=True),
        income("Artisan quarter", 0.7, 4),
        up("Crowded valleys", ENEMY, "EnemyWaveDensityLevel"),
        up("Swift hook", HOOK, "RopeHookCooldownLevel", 3, 2, 2.0),
        up("Firefly nests", FIREFLY, "FireflyRespawnLevel"),
    ], enemy="shieldBearer"),
    # 10 — ascension: the first reset opens, about three quarters of an hour in.
    tier(1.55, 6, [
        up("The way beyond", ELIXIR, "AscensionUnlocked", permanent=True),
        up("Essence of gold", ELIXIR, "MpsBonusUnlocked", permanent=True),
        up("Blue glint", COIN, "CoinChanceForSapphire", 0.006, 3, 2.0, visual_ending="%"),
        income("Market days", 0.7, 4),
        up("Vortex gold", VORTEX, "ShurikenVortexGoldMultiplier", 1, 3, 2.0),
        up("Guild halls", BUILDING, "BuildingGpsForEveryBuildingMilestoneMultiplier", 0.01, 2, 2.2, visual_ending="%"),
    ]),
    # 11 — firefly swarms and the critical slash. It opens two steps before tier 10 is done: the first run
    # waits for its ascension here, and the wait must not go quiet for ten minutes.
    tier(1.55, 8, [
        up("Swarm song", EVENT, "EventUnlockFireflySwarm", permanent=True),
        up("Killing blow", CRITICAL, "CriticalUnlocked", permanent=True),
        income("Stud farms", 0.8, 5),
        up("Hound bounties II", ENEMY, "EnemyHoundExtraCoinDropped", 1, 1, 1.8),
        up("Deep breath", ENERGY, "EnergyTimerMax", 15, 3, 2.0),
        up("Hook reach", HOOK, "RopeHookRange", 0.15, 2, 2.0, visual_ending="%"),
    ]),
    # 12 — elements after the first ascensions; research gets cheaper.
    tier(1.55, 7, [
        up("The five elements", ELIXIR, "ElementUnlocked", permanent=True),
        up("Clever clerks", UPGRADES, "UpgradeCostDecreaseLevel"),
        income("Libraries", 0.8, 5),
        up("Red glint", COIN, "CoinChanceForRuby", 0.004, 3, 2.0, visual_ending="%"),
        up("Steady rhythm", SPEED, "SpeedStepMaxMod", 1, 2, 2.5),
        coin_value("Scribed notes", 0.25, 2),
    ]),
    # 13 — the amber store and the fireflies that carry keys.
    tier(1.6, 9, [
        up("Dragon's hoard", ELIXIR, "AmberStoreUnlocked", permanent=True),
        up("Key bearers", EVENT, "EventUnlockKeyDrop", permanent=True),
        income("Alchemy", 0.9, 5),
        up("Quick vortex", VORTEX, "ShurikenVortexCooldownLevel"),
        up("Hunger", ENERGY, "EnergyTimeGotPerEnemy", 0.5, 3, 2.0),
        up("Crowded passes", ENEMY, "EnemySpawnRateLevel"),
    ]),
    # 14 — rainbow fireflies, bigger events, challenge gold.
    tier(1.6, 8, [
        up("Rainbow wings", FIREFLY, "FireflyRainbowUnlocked", permanent=True),
        up("Omens", EVENT, "EventBigMoreCommon", 0.2, 3, 2.0, visual_ending="%"),
        up("Champion's purse", ELIXIR, "ChallengesGoldMultiplier", 0.25, 3, 2.0, visual_ending="%"),
        income("Temple gardens", 0.9, 5),
        up("Precise cuts", CRITICAL, "CriticalChance", 0.01, 3, 2.0, visual_ending="%"),
        up("Hook gold", HOOK, "RopeHookGoldMultiplier", 1, 3, 2.0),
    ]),
]


# The late tiers' income step. Every income bonus multiplies into one single-precision product, which
# must stay far below its largest value (3.4e38) with the whole catalogue, the skills and the aether
# levels bought: past it the income turns infinite.
LATE_INCOME = 0.4


def late_tier(number):
    """Tiers 15 and on: the features are all open; each tier deepens them and keeps income rising.
    Every fourth tier brings a level bonus (caps are kept in mind), the others income and coins."""
    rotation = number % 4
    upgrades = [
        income(f"Prosperity {number}", LATE_INCOME, 5, 1.7),
        up(f"Patronage {number}", GPS, "GpsExtraForAchievements", 0.005, 2, 2.0, visual_ending="%"),
    ]
    if number % 10 == 0:
        upgrades.append(up(f"Scholarship {number}", GPS, "GpsExtraForCompletedUpgradeTier", 0.01, 2, 2.0,
                           visual_ending="%"))
    extras = {
        0: [up(f"Critical edge {number}", CRITICAL, "CriticalMultiplier", 0.5, 2, 2.2),
            up(f"Vortex gold {number}", VORTEX, "ShurikenVortexGoldMultiplier", 1, 2, 2.2)],
        1: [up(f"Guild halls {number}", BUILDING, "BuildingGpsForEveryBuildingMilestoneMultiplier", 0.01, 2, 2.2,
               visual_ending="%"),
            up(f"Hook gold {number}", HOOK, "RopeHookGoldMultiplier", 1, 2, 2.2)],
        2: [up(f"Guild of builders {number}", BUILDING, "BuildingGpsForEveryBuildingLevelMultiplier", 0.001, 2, 2.2,
               visual_ending="%"),
            up(f"Endurance {number}", ENERGY, "EnergyTimerMax", 10, 2, 2.2)],
        3: [coin_value(f"Coinage {number}", 0.2, 2, 1.8),
            coin_value(f"Bounties {number}", 0.1, 2, 2.0)],
    }[rotation]
    upgrades += extras
    return upgrades


# Level bonuses with caps, placed once each among the late tiers: (tier, upgrade).
LATE_LEVELS = {
    16: up("Sure grip", SPEED, "SpeedStepDeteriorationByHitLevel"),
    17: up("Keen edge", SLASH, "KatanaSlashSlashRangeLevel"),
    18: up("Drowsy fireflies", FIREFLY, "FireflySpeedLevel"),
    19: up("Cheaper scaffolds II", BUILDING, "BuildingCostDecreaseLevel"),
    20: up("Clever clerks II", UPGRADES, "UpgradeCostDecreaseLevel"),
    21: up("Packed valleys", ENEMY, "EnemyWaveDensityLevel"),
    22: up("Glowing nests", FIREFLY, "FireflyRespawnLevel"),
    23: up("White glint", COIN, "CoinChanceForDiamond", 0.002, 3, 2.0, visual_ending="%"),
    24: up("Quicker vortex", VORTEX, "ShurikenVortexCooldownLevel"),
    25: up("Swift hook II", HOOK, "RopeHookCooldownLevel", 3, 2, 2.2),
    26: up("Cheaper scaffolds III", BUILDING, "BuildingCostDecreaseLevel"),
    27: up("Clever clerks III", UPGRADES, "UpgradeCostDecreaseLevel"),
    28: up("Busy passes", ENEMY, "EnemySpawnRateLevel"),
    29: up("Great fireflies", FIREFLY, "FireflySizeLevel"),
    30: up("Unshaken", SPEED, "SpeedStepDeteriorationByHitLevel"),
    31: up("Precise cuts II", CRITICAL, "CriticalChance", 0.01, 3, 2.2, visual_ending="%"),
    32: up("Cheaper scaffolds IV", BUILDING, "BuildingCostDecreaseLevel"),
    33: up("Clever clerks IV", UPGRADES, "UpgradeCostDecreaseLevel"),
    34: up("Teeming valleys", ENEMY, "EnemyWaveDensityLevel"),
    35: up("Hook reach II", HOOK, "RopeHookRange", 0.15, 3, 2.2, visual_ending="%"),
    36: up("Swarming nests", FIREFLY, "FireflyRespawnLevel"),
    37: up("Relentless II", SPEED, "SpeedStepIncreaseByHitMod", 1, 1),
    # The Treasury: the last building, for the long game.
    38: up("Royal treasury", BUILDING, "BuildingTreasuryUnlock"),
    39: up("Cheaper scaffolds V", BUILDING, "BuildingCostDecreaseLevel"),
    40: up("Clever clerks V", UPGRADES, "UpgradeCostDecreaseLevel"),
    41: up("Endless roads", ENEMY, "EnemySpawnRateLevel"),
    42: up("Slowest fireflies", FIREFLY, "FireflySpeedLevel"),
    43: up("Hunger II", ENERGY, "EnergyTimeGotPerEnemy", 0.5, 2, 2.2),
    44: up("Jeweller's loupe II", COIN, "GemstoneValueIncrease", 0.25, 3, 2.2, visual_ending="%"),
    45: up("Clever clerks VI", UPGRADES, "UpgradeCostDecreaseLevel"),
    46: up("Green glint II", COIN, "CoinChanceForEmerald", 0.01, 2, 2.2, visual_ending="%"),
    47: up("Swarming nests II", FIREFLY, "FireflyRespawnLevel"),
    48: up("Glittering swarm II", EVENT, "EventCoinDropMultiplier", 0.5, 3, 2.2, visual_ending="%"),
    49: up("Second breath", SPEED, "SpeedStepMaxMod", 1, 2, 2.5),
}

# Price exponents. Every tier multiplies what a run earns: were the next tier cheaper than that
# multiple, research would pay for itself and run away from the buildings; were it much dearer, play
# would stall. So each tier costs what its predecessor multiplies the earnings by, plus a margin that
# the buildings and the time spent earn. The margin grows with the tier: the elixir bonus and the
# skills multiply every later run, and a margin that stayed flat would let each run after an ascension
# race through the catalogue. Checked against the intended pacing with the headless autoplay
# (docs/pacing.md).
FIRST_DERIVED_NOTATION = 3
PRICE_MARGIN_DECADES = 1.25
PRICE_MARGIN_GROWTH = 0.12
PRICE_MARGIN_GROWS_FROM = 13
PRICE_MARGIN_MOST = 2.4
# From this tier on every building is owned and new levels add little: the elixir bonus must carry the
# runs, and it can only carry a thin margin.
LAST_BUILDING_TIER = 27
PRICE_MARGIN_LATE = 0.95
# With that thin margin all the way the catalogue was done within five days of six short sessions and
# nothing but wind levels followed. The tiers up to the Treasury cost more again, so the research lasts
# into the second week; once the Treasury is owned the runs grow only with the elixir bonus and a long
# run's time, and the margin narrows again to keep the last tiers a few days apart, not weeks (1.9
# before the Treasury left tier 38 three weeks after tier 37).
SLOW_TIERS_FROM = 30
PRICE_MARGIN_SLOW = 1.6
TREASURY_TIER = 38
PRICE_MARGIN_AFTER_TREASURY = 0.7

# Kills earn most of a run's gold once the coins follow the income, so the coin bonuses count in full
# and the multipliers of some kills (gemstones, the abilities, critical slashes) by half.
FULL_WEIGHT = {"GpsMod", "CoinBaseValue"}
HALF_WEIGHT = {"GemstoneValueIncrease", "EventCoinDropMultiplier", "CriticalMultiplier",
               "ShurikenVortexGoldMultiplier", "RopeHookGoldMultiplier"}


def income_multiple(entry):
    """How many decades a whole tier multiplies the earnings by."""
    decades = 0.0
    for upgrade in entry["upgrades"]:
        variable = upgrade["upgradeVariable"]
        total = variable.get("incrementBy", 0) * upgrade["maxStep"]
        sub_type = next((value for key, value in variable.items() if key.startswith("upgrade") and
                         key != "upgradeType"), None)
        if sub_type in FULL_WEIGHT:
            decades += math.log10(1 + total)
        elif sub_type in HALF_WEIGHT:
            decades += 0.5 * math.log10(1 + total)
    return decades


def price_margin(number):
    """The decades a tier costs beyond what the tier before multiplies the earnings by. From the
    ascension tier on the margin grows, while new buildings still lift a run; once every building is
    owned, only a thin margin keeps each run after an ascension reaching further than the last; the
    tiers up to the Treasury are dearer again, so that research lasts into the second week."""
    if number >= TREASURY_TIER:
        return PRICE_MARGIN_AFTER_TREASURY
    if number >= SLOW_TIERS_FROM:
        return PRICE_MARGIN_SLOW
    if number >= LAST_BUILDING_TIER:
        return PRICE_MARGIN_LATE
    grown = PRICE_MARGIN_DECADES + PRICE_MARGIN_GROWTH * max(0, number - PRICE_MARGIN_GROWS_FROM)
    return min(grown, PRICE_MARGIN_MOST)


# The income bonus per achievement earned counts for the achievements a player holds by then.
ACHIEVEMENTS_COUNTED = 50


def achievement_share(entry):
    return sum(upgrade["upgradeVariable"].get("incrementBy", 0) * upgrade["maxStep"] for upgrade in entry["upgrades"]
               if upgrade["upgradeVariable"].get("upgradeGps") == "GpsExtraForAchievements")


def assign_notations(tiers):
    notation = float(FIRST_DERIVED_NOTATION)
    share = 0.0
    for entry in tiers:
        number = entry["tier"]
        if number < 2:
            entry["basePriceNotation"] = number + 1
            continue
        if number > 2:
            previous = tiers[number - 1]
            # One sum of shares multiplies the income: a tier adds what it raises that sum by.
            added = achievement_share(previous)
            achievements = math.log10((1 + (share + added) * ACHIEVEMENTS_COUNTED) / (1 + share * ACHIEVEMENTS_COUNTED))
            share += added
            notation += income_multiple(previous) + achievements + price_margin(number)
        entry["basePriceNotation"] = int(round(notation))


def catalogue():
    tiers = []
    for number, entry in enumerate(TIERS):
        tiers.append(dict(entry, tier=number))
    for number in range(len(TIERS), 50):
        upgrades = late_tier(number)
        if number in LATE_LEVELS:
            upgrades.append(LATE_LEVELS[number])
        tiers.append(dict(tier(1.6, 8, upgrades), tier=number))
    assign_notations(tiers)
    for entry in tiers:
        for index, upgrade in enumerate(entry["upgrades"]):
            upgrade["index"] = index
    ordered = []
    for entry in tiers:
        keys = ["tier", "leevayToUnlockPoints", "basePriceNotation", "pricePowerBy"]
        if "enemyType" in entry:
            keys.append("enemyType")
        tier_out = {key: entry[key] for key in keys}
        tier_out["upgrades"] = [
            {key: upgrade[key] for key in ["index", "debugTitle", "maxStep", "priceBase", "priceMultiplier",
                                           "permanentUpgrade", "upgradeVariable"] if key in upgrade}
            for upgrade in entry["upgrades"]]
        ordered.append(tier_out)
    return {
        "comment": "Research tiers. Written by tools/research/make_research_catalogue.py from its design table; "
                   "edit the table and run it again. The intended pacing is in docs/pacing.md.",
        "tiers": ordered,
    }


# Away income per hour is the buildings' hour times the extra coins per kill, the top speed step and the
# away share (with its bonuses). Even taken twice with the double-income button it must never beat
# leaving the game open, so with every research step, every skill and every star upgrade bought it stays
# at half of it. The sums and the product follow the game: extra coins and speed steps add up, the steps
# of one away-share bonus add up (three steps of +10 % are +30 %), and different bonuses multiply.
AWAY_SHARE_BASE = 0.0035
AWAY_PER_BUILDING_INCOME_MOST = 0.5
SPEED_STEPS_WITHOUT_BONUS = 4
EXTRA_COINS = {"EnemySamuraiExtraCoinDropped", "EnemyHoundExtraCoinDropped", "EnemySpearmanExtraCoinDropped",
               "EnemyShieldBearerExtraCoinDropped", "CoinExtraDropChance"}


def away_per_building_income(upgrades):
    """What an hour away pays for every gold an hour of the buildings pays, with `upgrades` (research
    steps, skills and star upgrades, each as its variable and how many times it is bought) in place."""
    extra = 0.0
    speed_steps = SPEED_STEPS_WITHOUT_BONUS
    share_factor = 1.0
    for variable, times in upgrades:
        step = variable.get("incrementBy", 0)
        sub_type = next((value for key, value in variable.items() if key.startswith("upgrade") and
                         key != "upgradeType"), None)
        if sub_type in EXTRA_COINS:
            extra += step * times
        elif sub_type == "SpeedStepMaxMod":
            speed_steps += step * times
        elif sub_type == "AwayIncomePercentBonus":
            share_factor *= 1 + step * times
    return extra * speed_steps * AWAY_SHARE_BASE * share_factor


def bought_outside_research():
    """Every skill once and every star upgrade at its last step: what a player can own beside research."""
    data = pathlib.Path(__file__).resolve().parents[2] / "assets" / "data"
    skills = json.loads((data / "skills.json").read_text(encoding="utf-8"))["skills"]
    rows = json.loads((data / "star-upgrades.json").read_text(encoding="utf-8"))["rows"]
    upgrades = [(skill["upgradeVariable"], 1) for skill in skills]
    upgrades += [(button["upgradeVariable"], max(button["maxStep"], 1)) for row in rows for button in row["buttons"]]
    return upgrades


def check_away_income(document):
    upgrades = bought_outside_research()
    for entry in document["tiers"]:
        upgrades += [(upgrade["upgradeVariable"], upgrade["maxStep"]) for upgrade in entry["upgrades"]]
        ratio = away_per_building_income(upgrades)
        if ratio > AWAY_PER_BUILDING_INCOME_MOST:
            raise SystemExit(f"tier {entry['tier']}: away income would pay {ratio:.2f} of the buildings' own hour "
                             f"(at most {AWAY_PER_BUILDING_INCOME_MOST})")
    return ratio


# Decades of the income product the catalogue may use, and those left for aether's levels (a hundred
# levels of +100 % each are two decades).
INCOME_PRODUCT_DECADES_MOST = 36
AETHER_DECADES = 2


def check_income_product(document):
    skills_path = pathlib.Path(__file__).resolve().parents[2] / "assets" / "data" / "skills.json"
    skills = json.loads(skills_path.read_text(encoding="utf-8"))["skills"]
    decades = AETHER_DECADES
    for skill in skills:
        if skill["upgradeVariable"].get("upgradeGps") == "GpsMod":
            decades += math.log10(1 + skill["upgradeVariable"].get("incrementBy", 0))
    for entry in document["tiers"]:
        for upgrade in entry["upgrades"]:
            variable = upgrade["upgradeVariable"]
            if variable.get("upgradeGps") == "GpsMod":
                decades += math.log10(1 + variable.get("incrementBy", 0) * upgrade["maxStep"])
    if decades > INCOME_PRODUCT_DECADES_MOST:
        raise SystemExit(f"the income bonuses multiply to 10^{decades:.1f}, more than 10^{INCOME_PRODUCT_DECADES_MOST}")
    return decades


def write(path, check_only):
    document = catalogue()
    check_away_income(document)
    check_income_product(document)
    text = json.dumps(document, indent=1, ensure_ascii=False) + "\n"
    if check_only:
        if not path.exists() or path.read_text(encoding="utf-8") != text:
            print(f"{path} is out of date: run tools/research/make_research_catalogue.py", file=sys.stderr)
            return 1
        return 0
    path.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    root = pathlib.Path(__file__).resolve().parents[2]
    sys.exit(write(root / "assets" / "data" / "research.json", "--check" in sys.argv[1:]))
