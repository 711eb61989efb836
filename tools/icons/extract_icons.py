#!/usr/bin/env python3
"""Writes the interface icons into assets/icons/ from the game-icons set (CC BY 3.0).

  extract_icons.py ICONS_JSON [OUT_DIR]

ICONS_JSON is icons.json of the npm package @iconify-json/game-icons (`npm pack @iconify-json/game-icons`,
then unpack it). Each icon is one path on a 512-unit square; we give it the colour it has in the game.
The table below is the whole list: rerun the tool after changing it and commit the SVG files.
"""
import json
import sys
from pathlib import Path

# Our name -> (name in the set, fill colour). The inline icons of the texts are named by their sprite
# index ("sprite-9"); the buildings by their index in the catalogue.
ICONS = {
    "sprite-0": ("coins", "#f6c945"),              # coin
    "sprite-5": ("scroll-unfurled", "#8fd3ff"),    # research
    "sprite-6": ("round-bottom-flask", "#c77dff"),  # elixir
    "sprite-7": ("tv", "#ffffff"),                 # advertisement
    "sprite-8": ("crystal-shine", "#ff9f1c"),      # amber
    "sprite-9": ("two-coins", "#f6c945"),          # gold
    "sprite-10": ("receive-money", "#7ee081"),     # gold per second
    "sprite-11": ("key", "#ffd166"),               # key
    "sprite-12": ("round-star", "#ffd166"),        # star
    "sprite-13": ("castle", "#e9d8a6"),            # buildings
    "sprite-14": ("round-star", "#5c5c5c"),        # empty star
    "building-00": ("wheat", "#f2d16b"),
    "building-01": ("axe-in-log", "#c58b4e"),
    "building-02": ("mine-wagon", "#a0a0a0"),
    "building-03": ("beer-stein", "#f0b84a"),
    "building-04": ("anvil-impact", "#b8c4cc"),
    "building-05": ("barracks-tent", "#9fbf6b"),
    "building-06": ("pagoda", "#e76f51"),
    "building-07": ("shop", "#f4a261"),
    "building-08": ("palette", "#e9c46a"),
    "building-09": ("stone-tower", "#bdb2a2"),
    "building-10": ("horseshoe", "#d4a373"),
    "building-11": ("book-pile", "#90be6d"),
    "building-12": ("bubbling-flask", "#80ed99"),
    "building-13": ("temple-gate", "#ff6b6b"),
    "building-14": ("castle", "#cdb4db"),
    "building-15": ("open-treasure-chest", "#ffd166"),
    "katana": ("katana", "#e0f2ff"),
    "speed": ("running-ninja", "#ffffff"),
    "pause": ("pause-button", "#ffffff"),
    "menu": ("hamburger-menu", "#ffffff"),
    "close": ("cancel", "#ffffff"),
    "lock": ("padlock", "#d9d9d9"),
    "done": ("check-mark", "#7ee081"),
    "hand": ("pointing", "#ffe8c2"),
    "vortex": ("shuriken", "#d7c4ff"),
    "ropehook": ("grapple", "#f2d6a2"),
    "energy": ("lightning-trio", "#ffe066"),
    # Achievements: the icon an earned achievement shows (the belt is white so that each rank tints it).
    "achievement-abacus": ("abacus", "#e9c46a"),
    "achievement-belt": ("belt", "#ffffff"),
    "achievement-butterfly": ("butterfly", "#b8ff6a"),
    "achievement-calendar": ("calendar", "#8fd3ff"),
    "achievement-checklist": ("checklist", "#d9d9d9"),
    "achievement-coins-pile": ("coins-pile", "#f6c945"),
    "achievement-conversation": ("conversation", "#8fd3ff"),
    "achievement-crossed-swords": ("crossed-swords", "#e0f2ff"),
    "achievement-cycle": ("cycle", "#7ee081"),
    "achievement-diamond": ("cut-diamond", "#e8f6ff"),
    "achievement-emerald": ("emerald", "#3ddc84"),
    "achievement-eye-target": ("eye-target", "#ff6b6b"),
    "achievement-fairy": ("fairy", "#ffe066"),
    "achievement-flower": ("flower-emblem", "#ffb7c5"),
    "achievement-hourglass": ("hourglass", "#f2d6a2"),
    "achievement-lantern": ("lantern-flame", "#ffd166"),
    "achievement-laurel": ("laurel-crown", "#ffd166"),
    "achievement-magnifier": ("magnifying-glass", "#d7c4ff"),
    "achievement-night": ("night-sleep", "#a0b4ff"),
    "achievement-papers": ("papers", "#f2e8cf"),
    "achievement-present": ("present", "#ff6b6b"),
    "achievement-robe": ("robe", "#cdb4db"),
    "achievement-ruby": ("fire-gem", "#ff4d6d"),
    "achievement-samurai": ("samurai-helmet", "#e76f51"),
    "achievement-sands": ("sands-of-time", "#e9c46a"),
    "achievement-sapphire": ("saphir", "#4d8dff"),
    "achievement-shield": ("shield", "#b8c4cc"),
    "achievement-sleepy": ("sleepy", "#a0b4ff"),
    "achievement-snowflake": ("snowflake-1", "#e0f2ff"),
    "achievement-spears": ("spears", "#c58b4e"),
    "achievement-stopwatch": ("stopwatch", "#d9d9d9"),
    "achievement-swirl": ("swirl-string", "#ffe066"),
    "achievement-torii": ("temple-gate", "#ff6b6b"),
    "achievement-wolf": ("wolf-head", "#9e9e9e"),
    "achievement-world": ("world", "#7ee081"),
}


def main(argv):
    if len(argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    source = json.loads(Path(argv[1]).read_text(encoding="utf-8"))
    out = Path(argv[2]) if len(argv) > 2 else Path(__file__).resolve().parents[2] / "assets" / "icons"
    out.mkdir(parents=True, exist_ok=True)
    size = source.get("width", 512)
    missing = []
    for name, (icon, colour) in sorted(ICONS.items()):
        entry = source["icons"].get(icon)
        if entry is None:
            missing.append(icon)
            continue
        body = entry["body"].replace("currentColor", colour)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
               f'viewBox="0 0 {size} {size}">{body}</svg>\n')
        (out / f"{name}.svg").write_text(svg, encoding="utf-8")
    if missing:
        print("Not in the set: " + ", ".join(missing), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
