#!/usr/bin/env python3
"""Writes assets/data/research.json, the research catalogue, from the design table below.

The table is where research is designed: what each tier offers, in which order the game's features
open, and how prices and effects grow. Run it after changing the table:

    python3 tools/research/make_research_catalogue.py

The intended pacing it aims for is written down in docs/pacing.md.
"""

import json
import math
import pathlib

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
        up("Spearmen's pay", ENEMY, "EnemySpearmanExtraCoinDropped", 2, 3, 1.8),
        income("Sawmills", 0.5, 3),
        up("Renown", GPS, "GpsExtraForAchievements", 0.01, 3, 2.0, visual_ending="%"),
        up("Second wind", SPEED, "SpeedStepMaxMod", 1, 1),
        up("Night watch", GPS, "AwayIncomePercentBonus", 0.25, 2, 2.0, visual_ending="%"),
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
        up("Hound bounties", ENEMY, "EnemyHoundExtraCoinDropped", 1, 3, 1.8),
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
        up("Night watch II", GPS, "AwayIncomePercentBonus", 0.25, 3, 2.0, visual_ending="%"),
    ]),
    # 9 — shieldbearers; energy, the second way to speed.
    tier(1.5, 5, [
        up("Shield breakers", ENEMY, "EnemyShieldBearerExtraCoinDropped", 3, 3, 1.8),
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
    # 11 — firefly swarms and the critical slash.
    tier(1.55, 6, [
        up("Swarm song", EVENT, "EventUnlockFireflySwarm", permanent=True),
        up("Killing blow", CRITICAL, "CriticalUnlocked", permanent=True),
        income("Stud farms", 0.8, 5),
        up("Hound bounties II", ENEMY, "EnemyHoundExtraCoinDropped", 2, 3, 1.8),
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


LATE_INCOME = 0.6
LATE_INCOME_GROWTH = 0.02


def late_tier(number):
    """Tiers 15 and on: the features are all open; each tier deepens them and keeps income rising.
    Every fourth tier brings a level bonus (caps are kept in mind), the others income and coins."""
    rotation = number % 4
    upgrades = [
        income(f"Prosperity {number}", LATE_INCOME + LATE_INCOME_GROWTH * (number - 15), 5, 1.7),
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
            up(f"Bounties {number}", ENEMY, "EnemySpearmanExtraCoinDropped", 2, 2, 2.0)],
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

# Price exponents. Every tier multiplies the income: were the next tier cheaper than that multiple of
# this one, research would pay for itself and run away from the buildings; were it much dearer, play
# would stall. So each tier costs what its predecessor multiplies the income by, plus a few decades
# more that the buildings and the time spent earn (`PRICE_DECADES_BEYOND_BONUS`). Checked against the
# intended pacing with `vellomir-headless economy` and its autoplay (docs/pacing.md).
FIRST_DERIVED_NOTATION = 3
PRICE_DECADES_BEYOND_BONUS = 1.1


def income_multiple(entry):
    """How many times over a whole tier multiplies the income: its income bonuses in full, its coin
    bonuses by half in decades (kills earn about as much as the buildings)."""
    decades = 0.0
    for upgrade in entry["upgrades"]:
        variable = upgrade["upgradeVariable"]
        total = variable.get("incrementBy", 0) * upgrade["maxStep"]
        if variable.get("upgradeGps") == "GpsMod":
            decades += math.log10(1 + total)
        elif variable.get("upgradeCoin") == "CoinBaseValue":
            decades += 0.5 * math.log10(1 + total)
    return decades


def assign_notations(tiers):
    notation = float(FIRST_DERIVED_NOTATION)
    for entry in tiers:
        number = entry["tier"]
        if number < 2:
            entry["basePriceNotation"] = number + 1
            continue
        if number > 2:
            previous = tiers[number - 1]
            notation += income_multiple(previous) + PRICE_DECADES_BEYOND_BONUS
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


def write(path):
    text = json.dumps(catalogue(), indent=1, ensure_ascii=False)
    path.write_text(text + "\n", encoding="utf-8")


if __name__ == "__main__":
    root = pathlib.Path(__file__).resolve().parents[2]
    write(root / "assets" / "data" / "research.json")
