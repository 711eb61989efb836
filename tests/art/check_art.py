#!/usr/bin/env python3
"""Checks the art of assets/art against its catalogue (assets/art/README.md).

  check_art.py catalogue   every catalogued id has its file, at its documented size, and every sprite is catalogued
  check_art.py svg         every SVG parses, keeps to the subset the front end draws, resolves its references, renders
  check_art.py tiling      every layer marked as tiling matches across its edges (and the checker sees a broken seam)
  check_art.py pivots      figures stand on their pivot; the ninja is about 1.6 units tall
  check_art.py palette     character art keeps to the palette, the dyes follow their shading rule, dye keys are used
  check_art.py frames      the animation frames are what their rigs make
  check_art.py references  every sprite the content names exists, and pivots.json holds each sprite where the catalogue says

Needs rsvg-convert (librsvg2-bin) for the checks that render.
"""
import json
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
import zlib
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
ART = ROOT / "assets" / "art"
DATA = ROOT / "assets" / "data"
FIXTURES = Path(__file__).resolve().parent / "fixtures"
UNITS = 100.0
SVG = "{http://www.w3.org/2000/svg}"
XLINK_HREF = "{http://www.w3.org/1999/xlink}href"

# What Qt's SVG renderer draws faithfully: no filters, masks, clip paths, patterns, text or images.
ALLOWED_ELEMENTS = {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "use",
                    "linearGradient", "radialGradient", "stop", "title", "desc"}
ALLOWED_ATTRIBUTES = {"id", "viewBox", "width", "height", "x", "y", "x1", "y1", "x2", "y2", "cx", "cy", "r", "rx",
                      "ry", "fx", "fy", "d", "points", "transform", "fill", "fill-opacity", "fill-rule", "stroke",
                      "stroke-width", "stroke-linecap", "stroke-linejoin", "stroke-opacity", "opacity", "offset",
                      "stop-color", "stop-opacity", "gradientUnits", "gradientTransform", "spreadMethod",
                      XLINK_HREF}
# A rig hides its optional parts; pose-frames removes them from the frames it writes.
RIG_ATTRIBUTES = {"display"}
COLOUR_ATTRIBUTES = ("fill", "stroke", "stop-color")
CHARACTER_FOLDERS = ("ninja", "enemy", "effect", "pickup", "projectile")
ZONE_COLOURS_MAX = 28


class Failures:
    def __init__(self):
        self.lines = []

    def add(self, text):
        self.lines.append(text)

    def finish(self, what):
        for line in self.lines:
            print(f"FAIL {line}")
        print(f"{what}: {'%d problem(s)' % len(self.lines) if self.lines else 'ok'}")
        return 1 if self.lines else 0


# ---------------------------------------------------------------- catalogue

def expand(pattern):
    """`a/{x,y}/run/{0..7}` → every id the braces stand for."""
    match = re.search(r"\{([^}]*)\}", pattern)
    if not match:
        return [pattern]
    inner = match.group(1)
    numeric = re.fullmatch(r"(\d+)\.\.(\d+)", inner)
    options = [str(i) for i in range(int(numeric.group(1)), int(numeric.group(2)) + 1)] if numeric \
        else inner.split(",")
    head, tail = pattern[:match.start()], pattern[match.end():]
    return [item for option in options for item in expand(head + option + tail)]


def catalogue(readme=ART / "README.md"):
    """{id: {"size": (w, h), "pivot": text, "tiles": text}} from the tables of the art README."""
    entries = {}
    for line in readme.read_text().splitlines():
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 4 or not re.fullmatch(r"`[^`]+`", cells[0]):
            continue
        size = re.fullmatch(r"([\d.]+)\s*×\s*([\d.]+)", cells[1])
        if not size:
            continue
        for sprite_id in expand(cells[0].strip("`")):
            entries[sprite_id] = {"size": (float(size.group(1)), float(size.group(2))), "pivot": cells[2],
                                  "tiles": cells[3]}
    return entries


def sprite_files():
    return {path.relative_to(ART).with_suffix("").as_posix(): path
            for path in ART.rglob("*.svg") if path.name != "rig.svg"}


def view_box(path):
    root = ET.parse(path).getroot()
    numbers = [float(value) for value in root.get("viewBox", "").replace(",", " ").split()]
    return numbers if len(numbers) == 4 else None


def check_catalogue():
    failures = Failures()
    entries = catalogue()
    files = sprite_files()
    if not entries:
        failures.add("the art README lists no sprite ids")
    for sprite_id, entry in sorted(entries.items()):
        path = files.get(sprite_id)
        if path is None:
            failures.add(f"{sprite_id}: catalogued but assets/art/{sprite_id}.svg is missing")
            continue
        box = view_box(path)
        want = (entry["size"][0] * UNITS, entry["size"][1] * UNITS)
        if box is None or abs(box[2] - want[0]) > 0.01 or abs(box[3] - want[1]) > 0.01:
            failures.add(f"{sprite_id}: viewBox {box} is not the catalogued {entry['size'][0]} × {entry['size'][1]} units")
    for sprite_id in sorted(set(files) - set(entries)):
        failures.add(f"{sprite_id}: the file exists but the art README does not catalogue it")
    return failures.finish("catalogue")


# ---------------------------------------------------------------- svg

def local_name(tag):
    return tag[len(SVG):] if tag.startswith(SVG) else tag


def check_svg_file(path, failures):
    where = path.relative_to(ROOT)
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as error:
        failures.add(f"{where}: does not parse: {error}")
        return
    if local_name(root.tag) != "svg" or view_box(path) is None:
        failures.add(f"{where}: needs an <svg> root with a viewBox")
    ids = {element.get("id") for element in root.iter() if element.get("id")}
    for element in root.iter():
        name = local_name(element.tag)
        if name not in ALLOWED_ELEMENTS:
            failures.add(f"{where}: <{name}> is outside the subset the front end draws")
        for attribute, value in element.attrib.items():
            if attribute not in ALLOWED_ATTRIBUTES and not (path.name == "rig.svg" and attribute in RIG_ATTRIBUTES):
                failures.add(f"{where}: <{name} {attribute}> is outside the subset the front end draws")
            for reference in re.findall(r"url\(#([^)]+)\)", value):
                if reference not in ids:
                    failures.add(f"{where}: url(#{reference}) names nothing in the file")
        href = element.get(XLINK_HREF)
        if href is not None and (not href.startswith("#") or href[1:] not in ids):
            failures.add(f"{where}: link {href} must name an element of the same file")
    result = subprocess.run(["rsvg-convert", "--zoom", "0.1", str(path)], capture_output=True)
    if result.returncode != 0:
        failures.add(f"{where}: rsvg-convert cannot render it: {result.stderr.decode(errors='replace').strip()}")


def check_svg():
    failures = Failures()
    paths = sorted(ART.rglob("*.svg"))
    if not paths:
        failures.add("no SVG files under assets/art")
    for path in paths:
        check_svg_file(path, failures)
    return failures.finish("svg")


# ---------------------------------------------------------------- rendering

def render(path, pixels_per_unit):
    """RGBA rows of the rendered sprite, one list of (r, g, b, a) tuples a row."""
    with tempfile.TemporaryDirectory() as folder:
        png = Path(folder) / "out.png"
        subprocess.run(["rsvg-convert", "--zoom", str(pixels_per_unit / UNITS), "-o", str(png), str(path)],
                       check=True)
        return decode_png(png.read_bytes())


def decode_png(data):
    """Decodes the 8-bit RGB or RGBA, non-interlaced PNG that rsvg-convert writes."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    position, chunks, header = 8, [], None
    while position < len(data):
        length, kind = struct.unpack(">I4s", data[position:position + 8])
        body = data[position + 8:position + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            chunks.append(body)
        position += 12 + length
    width, height, depth, colour_type, _, _, interlace = header
    if depth != 8 or colour_type not in (2, 6) or interlace:
        raise ValueError("expected 8-bit RGB or RGBA without interlacing")
    channels = 4 if colour_type == 6 else 3
    raw = zlib.decompress(b"".join(chunks))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 1:
            for i in range(channels, stride):
                line[i] = (line[i] + line[i - channels]) & 0xFF
        elif kind == 2:
            for i in range(stride):
                line[i] = (line[i] + previous[i]) & 0xFF
        elif kind == 3:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                line[i] = (line[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            for i in range(stride):
                a = line[i - channels] if i >= channels else 0
                b = previous[i]
                c = previous[i - channels] if i >= channels else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        if channels == 4:
            rows.append([tuple(line[x * 4:x * 4 + 4]) for x in range(width)])
        else:
            rows.append([tuple(line[x * 3:x * 3 + 3]) + (255,) for x in range(width)])
        previous = line
    return rows


def differs(p, q, tolerance=40):
    """Compares premultiplied colours: the colour of an almost transparent pixel means nothing."""
    def premultiplied(pixel):
        return [channel * pixel[3] / 255 for channel in pixel[:3]] + [pixel[3]]

    return max(abs(a - b) for a, b in zip(premultiplied(p), premultiplied(q))) > tolerance


def seam_mismatch(rows, axis):
    """Share of places along an edge where the picture jumps across the seam (last column to first, or
    last row to first) although it is smooth on both sides of it: a shape that stops at one edge and is
    missing at the other. A line that crosses the seam at a slant changes on both sides and is not a jump."""
    lines = rows if axis == "x" else [list(column) for column in zip(*rows)]
    jumps = sum(1 for line in lines
                if differs(line[-1], line[0]) and not differs(line[-2], line[-1]) and not differs(line[0], line[1]))
    return jumps / len(lines)


SEAM_TOLERANCE = 0.02  # share of edge pixels allowed to differ (anti-aliasing where an edge runs along the seam)


def check_tiling():
    failures = Failures()
    # The checker itself must tell a seamless tile from a broken one.
    if seam_mismatch(render(FIXTURES / "seamless-tile.svg", 20), "x") > SEAM_TOLERANCE:
        failures.add("tests/art/fixtures/seamless-tile.svg is seamless but the checker reports a seam")
    if seam_mismatch(render(FIXTURES / "broken-seam.svg", 20), "x") <= SEAM_TOLERANCE:
        failures.add("tests/art/fixtures/broken-seam.svg has a seam but the checker does not see it")
    tiled = {sprite_id: entry for sprite_id, entry in catalogue().items() if entry["tiles"] in ("x", "x, y")}
    if not tiled:
        failures.add("the art README marks no sprite as tiling")
    for sprite_id, entry in sorted(tiled.items()):
        path = ART / f"{sprite_id}.svg"
        if not path.exists():
            continue  # the catalogue check reports it
        rows = render(path, 20)
        for axis in ("x", "y") if entry["tiles"] == "x, y" else ("x",):
            share = seam_mismatch(rows, axis)
            if share > SEAM_TOLERANCE:
                failures.add(f"{sprite_id}: {share:.0%} of its {'left and right' if axis == 'x' else 'top and bottom'} "
                             f"edge pixels do not match")
    return failures.finish("tiling")


# ---------------------------------------------------------------- pivots

def opaque_bounds(rows, threshold=128):
    ys = [y for y, row in enumerate(rows) if any(pixel[3] >= threshold for pixel in row)]
    xs = [x for row in rows for x, pixel in enumerate(row) if pixel[3] >= threshold]
    return (min(xs), min(ys), max(xs), max(ys)) if xs else None


GROUND_TOLERANCE = 0.1  # units: a running frame may be in flight, a misplaced pivot is off by far more


def check_pivots():
    failures = Failures()
    scale = 40
    for sprite_id, entry in sorted(catalogue().items()):
        if entry["pivot"] != "feet":
            continue
        path = ART / f"{sprite_id}.svg"
        if not path.exists():
            continue
        rows = render(path, scale)
        bounds = opaque_bounds(rows)
        height = len(rows)
        if bounds is None:
            failures.add(f"{sprite_id}: renders empty")
            continue
        if height - 1 - bounds[3] > GROUND_TOLERANCE * scale:
            failures.add(f"{sprite_id}: nothing reaches the ground: the lowest pixel is "
                         f"{(height - 1 - bounds[3]) / scale:.2f} units above the pivot")
        width = len(rows[0])
        bottom = [x for y in range(max(0, bounds[3] - 2), bounds[3] + 1) for x, p in enumerate(rows[y]) if p[3] >= 128]
        if not any(abs(x - width / 2) <= 0.35 * width for x in bottom):
            failures.add(f"{sprite_id}: what touches the ground is far from the bottom centre")
    for select in sorted(ART.glob("ninja/*/select.svg")):
        rows = render(select, scale)
        bounds = opaque_bounds(rows)
        tall = (bounds[3] - bounds[1] + 1) / scale if bounds else 0
        if not 1.45 <= tall <= 1.8:
            failures.add(f"{select.relative_to(ROOT)}: the ninja stands {tall:.2f} units tall, not about 1.6")
    return failures.finish("pivots")


# ---------------------------------------------------------------- palette

HEX = re.compile(r"#[0-9A-Fa-f]{6}")


def colours_of(path):
    found = set()
    for element in ET.parse(path).getroot().iter():
        for attribute in COLOUR_ATTRIBUTES:
            value = element.get(attribute)
            if value and HEX.fullmatch(value):
                found.add(value.upper())
    return found


def shade(colour, factor):
    channels = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{int(channel * factor + 0.5):02X}" for channel in channels)


def check_palette():
    failures = Failures()
    palette = json.loads((ART / "palette.json").read_text())
    keys = [key.upper() for key in palette["dyeKeys"]]
    allowed = {colour.upper() for colour in palette["characters"].values()} | set(keys)
    if len(set(keys)) != 4:
        failures.add("palette.json needs four distinct dye keys")
    for key, factor in zip(keys[1:], (0.9, 0.8, 0.7)):
        if key != shade(keys[0], factor):
            failures.add(f"dye key {key} is not {factor} × the first key, as every dye's shades are")
    for folder in CHARACTER_FOLDERS:
        for path in sorted((ART / folder).rglob("*.svg")):
            for colour in sorted(colours_of(path) - allowed):
                failures.add(f"{path.relative_to(ROOT)}: {colour} is not in the character palette")
    for path in sorted((ART / "ninja").rglob("*.svg")):
        if path.name != "rig.svg" and not colours_of(path) & set(keys):
            failures.add(f"{path.relative_to(ROOT)}: uses no dye key, so no dye would recolour it")
    for zone in sorted(path for path in (ART / "zone").iterdir() if path.is_dir()):
        used = set().union(*(colours_of(path) for path in zone.glob("*.svg")))
        if len(used) > ZONE_COLOURS_MAX:
            failures.add(f"zone/{zone.name}: {len(used)} colours, more than the {ZONE_COLOURS_MAX} of a limited palette")
    dyes = json.loads((DATA / "dyes.json").read_text())["dyes"]
    if len(dyes) < 3:
        failures.add("dyes.json needs the three starter dyes")
    for position, dye in enumerate(dyes):
        if dye.get("index") != position:
            failures.add(f"dyes.json entry {position}: index {dye.get('index')} is not its position")
        if dye.get("nameKey") != f"CUSTOMIZATION.DYE.NAME.{position:02d}":
            failures.add(f"dyes.json entry {position}: nameKey {dye.get('nameKey')} is not the dye's name key")
        colours = [dye.get(f"color{letter}", "") for letter in "ABCD"]
        if not all(HEX.fullmatch(colour) for colour in colours):
            failures.add(f"dyes.json entry {position}: colours must be #RRGGBB")
            continue
        for letter, colour, factor in zip("BCD", colours[1:], (0.9, 0.8, 0.7)):
            if colour.upper() != shade(colours[0], factor):
                failures.add(f"dyes.json entry {position}: color{letter} {colour} is not {factor} × colorA")
    return failures.finish("palette")


# ---------------------------------------------------------------- frames

def check_frames():
    result = subprocess.run([sys.executable, str(ROOT / "tools" / "art" / "pose-frames"), "--check"],
                            capture_output=True, text=True)
    sys.stdout.write(result.stdout + result.stderr)
    print(f"frames: {'ok' if result.returncode == 0 else 'stale or broken; run tools/art/pose-frames'}")
    return result.returncode


# ---------------------------------------------------------------- references

SURFACE_BELOW_TOP = 0.3  # units: where a ground picture's walking surface lies below its top edge
PIVOT_POINTS = {"feet": (0.5, 1.0), "feet (overlay)": (0.5, 1.0), "bottom-left": (0.0, 1.0), "centre": (0.5, 0.5)}


def named_sprites(value, key="", parent=""):
    """Every text the content gives as a sprite: under "sprite", "atmosphere", or inside a "sprites" object."""
    if isinstance(value, dict):
        for child_key, child in value.items():
            yield from named_sprites(child, child_key, key)
    elif isinstance(value, list):
        for child in value:
            yield from named_sprites(child, key, parent)
    elif isinstance(value, str) and (key in ("sprite", "atmosphere") or parent == "sprites"):
        yield value


def pivot_of(sprite_id, pivots):
    """The longest matching prefix wins, as the front end reads pivots.json; the centre otherwise."""
    best, point = -1, (0.5, 0.5)
    for prefix, value in pivots.items():
        if sprite_id.startswith(prefix) and len(prefix) > best:
            best, point = len(prefix), tuple(value)
    return point


def check_references():
    failures = Failures()
    entries = catalogue()
    for path in sorted(DATA.glob("*.json")):
        for sprite_id in sorted(set(named_sprites(json.loads(path.read_text())))):
            if sprite_id not in entries:
                failures.add(f"{path.relative_to(ROOT)} names the sprite '{sprite_id}', which the art catalogue lacks")
    pivots = json.loads((ART / "pivots.json").read_text())
    for sprite_id, entry in sorted(entries.items()):
        if entry["pivot"] == "surface-left":
            want = (0.0, SURFACE_BELOW_TOP / entry["size"][1])
        elif entry["pivot"] in PIVOT_POINTS:
            want = PIVOT_POINTS[entry["pivot"]]
        else:
            failures.add(f"{sprite_id}: the catalogue's pivot '{entry['pivot']}' is not one the README defines")
            continue
        got = pivot_of(sprite_id, pivots)
        if any(abs(a - b) > 1e-6 for a, b in zip(got, want)):
            failures.add(f"{sprite_id}: pivots.json holds it at {got}, the catalogue's {entry['pivot']} is {want}")
    return failures.finish("references")


CHECKS = {"catalogue": check_catalogue, "svg": check_svg, "tiling": check_tiling, "pivots": check_pivots,
          "palette": check_palette, "frames": check_frames, "references": check_references}

if __name__ == "__main__":
    if len(sys.argv) != 2 or sys.argv[1] not in CHECKS:
        print(__doc__)
        sys.exit(2)
    sys.exit(CHECKS[sys.argv[1]]())
