#!/usr/bin/python3
"""Writes every clip of the game from its sources and the catalogue the game reads.

    tools/audio/make_audio.py            effects, music, catalogue and the loudness report
    tools/audio/make_audio.py effects    only the sound effects (effects.json)
    tools/audio/make_audio.py music      only the themes (music.json, rendered with fluidsynth)
    tools/audio/make_audio.py report     only the loudness report of the shipped files
    tools/audio/make_audio.py measure F  the loudness of a recording, whole and per five seconds

Effects are written as 16-bit mono WAV, themes as OGG Vorbis. Effects are mastered to one loudness of their loudest 400 ms, themes to one integrated loudness, both
under a peak ceiling; the mix between sounds is the catalogue's per-clip volume. Needs python3-numpy,
python3-scipy, vorbis-tools, sox, and for the music fluidsynth and fluid-soundfont-gm.
"""

import json
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import loudness  # noqa: E402
import synth  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(HERE))
ASSETS = os.path.join(ROOT, "assets")
CATALOGUE = os.path.join(ASSETS, "data", "audio.json")
REPORT = os.path.join(ROOT, "docs", "audio-loudness.md")

EFFECT_TARGET_LUFS = -16.0
MUSIC_TARGET_LUFS = -18.0
PEAK_CEILING_DB = -1.0


def file_name(container):
    # "abilityKatanaSlash" -> "ability-katana-slash"
    return re.sub(r"(?<=[a-z0-9])([A-Z])", r"-\1", container).lower()


def master(samples, target, measure):
    gain = 10 ** ((target - measure(samples)) / 20)
    samples = samples * gain
    peak = np.abs(samples).max()
    ceiling = 10 ** (PEAK_CEILING_DB / 20)
    if peak > ceiling:
        samples = samples * (ceiling / peak)
    return samples


def write_wav(samples, path):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    channels = 1 if samples.ndim == 1 else samples.shape[1]
    with wave.open(path, "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(synth.RATE)
        out.writeframes((np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())


def write_ogg(samples, path, quality):
    with tempfile.NamedTemporaryFile(suffix=".wav", delete=False) as handle:
        temporary = handle.name
    try:
        write_wav(samples, temporary)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        # Fixed serial and no comments from the encoder's clock, so the same sources give the same bytes.
        subprocess.run(["oggenc", "-Q", "-q", str(quality), "--serial", "1", "--discard-comments",
                        "-o", path, temporary], check=True)
    finally:
        os.remove(temporary)


def read_audio(path):
    """Decodes any clip to floats (frames × channels) through sox."""
    raw = subprocess.run(["sox", path, "-t", "raw", "-e", "signed", "-b", "16", "-r", str(synth.RATE), "-"],
                         check=True, capture_output=True).stdout
    channels = int(subprocess.run(["soxi", "-c", path], check=True, capture_output=True, text=True).stdout)
    return np.frombuffer(raw, dtype="<i2").astype(np.float64).reshape(-1, channels) / 32768


def load_catalogue():
    if os.path.exists(CATALOGUE):
        with open(CATALOGUE, encoding="utf-8") as handle:
            return json.load(handle)["clips"]
    return {}


def save_catalogue(clips):
    document = {
        "comment": "Written by tools/audio/make_audio.py: every clip the game plays by container name, its "
                   "file under assets/, the loudness it plays at (0 to 1) and its length in seconds.",
        "clips": dict(sorted(clips.items())),
    }
    with open(CATALOGUE, "w", encoding="utf-8") as handle:
        json.dump(document, handle, indent=2)
        handle.write("\n")


def make_effects(clips):
    with open(os.path.join(HERE, "effects.json"), encoding="utf-8") as handle:
        effects = json.load(handle)["effects"]
    for seed, (name, effect) in enumerate(sorted(effects.items())):
        samples = master(synth.render(effect, seed), EFFECT_TARGET_LUFS, loudness.momentary_max)
        # Effects stay uncompressed: the low-latency player of the window plays only plain WAV, and
        # short clips are small anyway.
        relative = os.path.join("audio", "sfx", file_name(name) + ".wav")
        write_wav(samples, os.path.join(ASSETS, relative))
        clips[name] = {"file": relative, "volume": effect["mix"], "length": round(len(samples) / synth.RATE, 3)}
        print(f"effect {name}: {len(samples) / synth.RATE:.2f} s")


def make_music(clips):
    import compose  # fluidsynth is needed only here

    for name, theme in compose.themes().items():
        samples = compose.render(theme)
        samples = master(samples, MUSIC_TARGET_LUFS, loudness.integrated)
        relative = os.path.join("audio", "music", file_name(name) + ".ogg")
        write_ogg(samples, os.path.join(ASSETS, relative), quality=1)
        clips[name] = {"file": relative, "volume": theme.get("mix", 1.0),
                       "length": round(len(samples) / synth.RATE, 3)}
        print(f"music {name}: {len(samples) / synth.RATE:.1f} s")


def report(clips):
    lines = ["# Loudness of the shipped sounds", "",
             "Written by `tools/audio/make_audio.py report`. Effects are written as 16-bit mono WAV, themes as OGG Vorbis. Effects are mastered to "
             f"{EFFECT_TARGET_LUFS:g} LUFS over their loudest 400 ms, themes to {MUSIC_TARGET_LUFS:g} LUFS "
             f"integrated (ITU-R BS.1770), both with peaks at or under {PEAK_CEILING_DB:g} dBFS; the game "
             "then plays each at its catalogue volume (music at a further 0.6).", "",
             "| Clip | File | Length (s) | Size (KB) | Loudness (LUFS) | Peak (dBFS) | Volume |",
             "|---|---|---|---|---|---|---|"]
    total = 0
    for name, clip in sorted(clips.items()):
        path = os.path.join(ASSETS, clip["file"])
        samples = read_audio(path)
        music = clip["file"].startswith(os.path.join("audio", "music"))
        measured = loudness.integrated(samples) if music else loudness.momentary_max(samples)
        size = os.path.getsize(path)
        total += size
        lines.append(f"| {name} | {clip['file']} | {clip['length']:.2f} | {size / 1024:.0f} | {measured:.1f} | "
                     f"{loudness.peak_db(samples):.1f} | {clip['volume']:g} |")
    lines += ["", f"Total: {len(clips)} files, {total / 1024 / 1024:.2f} MB.", ""]
    with open(REPORT, "w", encoding="utf-8") as handle:
        handle.write("\n".join(lines))
    print(f"report: {len(clips)} files, {total / 1024 / 1024:.2f} MB")


def measure(path):
    samples = read_audio(path)
    seconds = len(samples) / synth.RATE
    print(f"{path}: {seconds:.1f} s, {loudness.integrated(samples):.1f} LUFS integrated, "
          f"peak {loudness.peak_db(samples):.1f} dBFS")
    step = 5 * synth.RATE
    for start in range(0, len(samples) - step + 1, step):
        part = samples[start:start + step]
        print(f"  {start // synth.RATE:3d} s: {loudness.integrated(part):6.1f} LUFS, peak {loudness.peak_db(part):5.1f} dBFS")


def main(argv):
    what = argv[1] if len(argv) > 1 else "all"
    if what == "measure" and len(argv) == 3:
        measure(argv[2])
        return 0
    if what not in ("all", "effects", "music", "report"):
        print(__doc__)
        return 2
    clips = load_catalogue()
    if what in ("all", "effects"):
        make_effects(clips)
    if what in ("all", "music"):
        make_music(clips)
    if what != "report":
        save_catalogue(clips)
    if what in ("all", "report"):
        report(clips)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
