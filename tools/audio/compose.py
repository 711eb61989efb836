"""Composes Vellomir's themes from music.json as MIDI and renders them with fluidsynth.

Each theme is built from a seed: a scale, a chord cycle, a motif-based melody (phrases A A' B A''), an
arpeggio, a pad, a bass and a drum pattern. The loop is rendered with a tail that is folded back into
its beginning, so the theme loops without a seam.
"""

import json
import os
import random
import subprocess
import tempfile
import wave

import numpy as np

HERE = os.path.dirname(os.path.abspath(__file__))
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
TICKS = 480  # per beat
TAIL_SECONDS = 4.0

SCALES = {
    "major-pentatonic": [0, 2, 4, 7, 9],
    "minor-pentatonic": [0, 3, 5, 7, 10],
    "yo": [0, 2, 5, 7, 9],
    "in": [0, 1, 5, 7, 8],
    "hirajoshi": [0, 2, 3, 7, 8],
}

# Sixteenth-note rhythms of one bar for the melody (1 = a note starts, 0 = the last note holds).
RHYTHMS = [
    [1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0],
    [1, 0, 1, 0, 1, 0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 0],
    [1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0],
    [1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0],
    [1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0],
    [1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1, 0, 1, 0, 0, 0],
]

# Drum patterns over one bar of sixteenths: GM percussion key -> velocities (0 = silent).
DRUMS = {
    "woodblock": {76: [90, 0, 0, 0, 50, 0, 0, 0, 70, 0, 0, 0, 50, 0, 40, 0],
                  77: [0, 0, 0, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0],
                  35: [70, 0, 0, 0, 0, 0, 0, 0, 55, 0, 0, 0, 0, 0, 0, 0]},
    "hand-drums": {60: [80, 0, 40, 0, 0, 0, 60, 0, 80, 0, 40, 0, 0, 0, 60, 0],
                   61: [0, 0, 0, 0, 70, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 50],
                   69: [30, 20, 30, 20, 30, 20, 30, 20, 30, 20, 30, 20, 30, 20, 30, 20]},
    "taiko": {35: [110, 0, 0, 0, 0, 0, 0, 0, 100, 0, 0, 90, 0, 0, 0, 0],
              41: [0, 0, 0, 0, 90, 0, 0, 0, 0, 0, 0, 0, 90, 0, 70, 0],
              75: [0, 0, 60, 0, 0, 0, 60, 0, 0, 0, 60, 0, 0, 0, 60, 0]},
    "mist": {45: [60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 45, 0, 0, 0, 0, 0],
             82: [0, 0, 25, 0, 0, 0, 25, 0, 0, 0, 25, 0, 0, 0, 25, 0]},
    "forge": {35: [120, 0, 0, 90, 0, 0, 110, 0, 120, 0, 0, 90, 0, 0, 110, 0],
              41: [0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 0, 0, 100, 0, 80, 80],
              67: [70, 0, 0, 0, 0, 0, 0, 0, 70, 0, 0, 0, 0, 0, 0, 0],
              42: [50, 30, 50, 30, 50, 30, 50, 30, 50, 30, 50, 30, 50, 30, 50, 30]},
    "dojo": {35: [120, 0, 0, 0, 110, 0, 0, 0, 120, 0, 0, 0, 110, 0, 0, 0],
             38: [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0],
             41: [0, 0, 90, 0, 0, 0, 90, 90, 0, 0, 90, 0, 0, 90, 100, 110],
             75: [70, 0, 70, 0, 70, 0, 70, 0, 70, 0, 70, 0, 70, 0, 70, 0]},
}


def themes():
    with open(os.path.join(HERE, "music.json"), encoding="utf-8") as handle:
        return json.load(handle)["themes"]


def note_of(theme, degree, octave=0):
    scale = SCALES[theme["scale"]]
    steps, index = divmod(degree, len(scale))
    return theme["key"] + 12 * (steps + octave) + scale[index]


def phrase(rng, theme, chords, bars):
    """One melodic phrase as (sixteenth, degree, sixteenths held) over `bars` bars."""
    notes = []
    degree = rng.choice([0, 2, 4])
    for bar in range(bars):
        rhythm = rng.choice(RHYTHMS[: theme.get("rhythms", len(RHYTHMS))])
        starts = [i for i, hit in enumerate(rhythm) if hit]
        for position, start in enumerate(starts):
            end = starts[position + 1] if position + 1 < len(starts) else 16
            root = chords[bar % len(chords)]
            if start == 0:
                degree = root + rng.choice([0, 2, 4])  # strong beats land on the chord
            else:
                degree += rng.choice([-2, -1, -1, 1, 1, 2, 0])
            degree = max(-2, min(degree, 9))
            notes.append((bar * 16 + start, degree, end - start))
    last_start, _, held = notes[-1]
    notes[-1] = (last_start, chords[(bars - 1) % len(chords)], held)  # phrases end at rest on the root
    return notes


def vary(rng, notes):
    varied = []
    for start, degree, held in notes:
        if rng.random() < 0.3:
            degree += rng.choice([-1, 1])
        varied.append((start, degree, held))
    return varied


class Track:
    def __init__(self, channel, program, volume, pan=64):
        self.channel, self.events = channel, []
        if channel != 9:
            self.events.append((0, bytes([0xC0 | channel, program])))
        self.events.append((0, bytes([0xB0 | channel, 7, volume])))
        self.events.append((0, bytes([0xB0 | channel, 10, pan])))
        self.events.append((0, bytes([0xB0 | channel, 91, 50])))  # a touch of the sound font's reverb

    def note(self, tick, key, ticks, velocity):
        key = max(0, min(127, key))
        self.events.append((tick, bytes([0x90 | self.channel, key, max(1, min(127, velocity))])))
        self.events.append((tick + max(1, ticks), bytes([0x80 | self.channel, key, 0])))

    def chunk(self):
        data, now = bytearray(), 0
        for tick, message in sorted(self.events, key=lambda event: (event[0], event[1][0] & 0xF0 != 0x80)):
            data += variable_length(tick - now) + message
            now = tick
        data += variable_length(0) + bytes([0xFF, 0x2F, 0])
        return b"MTrk" + len(data).to_bytes(4, "big") + data


def variable_length(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def compose(theme):
    rng = random.Random(theme["seed"])
    bars, sixteenth = theme["bars"], TICKS // 4
    cycle = theme["chords"]
    chords = [cycle[(bar // theme.get("barsPerChord", 1)) % len(cycle)] for bar in range(bars)]
    tracks = []
    tempo = Track(15, 0, 0)
    tempo.events = [(0, bytes([0xFF, 0x51, 3]) + int(60_000_000 / theme["tempo"]).to_bytes(3, "big"))]
    # A last silent event past the loop, so that the render keeps the ringing of the last notes.
    tail_ticks = int(TAIL_SECONDS * theme["tempo"] / 60 * TICKS)
    tempo.events.append((bars * 16 * sixteenth + tail_ticks, bytes([0xBF, 121, 0])))
    tracks.append(tempo)

    parts = theme["parts"]
    if "lead" in parts:
        part = parts["lead"]
        lead = Track(0, part["program"], part.get("volume", 100), part.get("pan", 64))
        quarter = bars // 4
        a = phrase(rng, theme, chords[:quarter], quarter)
        b = phrase(rng, theme, chords[quarter * 2: quarter * 3], quarter)
        form = [a, vary(rng, a), b, vary(rng, a)]
        for section, notes in enumerate(form):
            for start, degree, held in notes:
                if part.get("rests", 0) and rng.random() < part["rests"]:
                    continue
                tick = (section * quarter * 16 + start) * sixteenth
                velocity = part.get("velocity", 90) + rng.randint(-8, 8) + (10 if start % 16 == 0 else 0)
                lead.note(tick, note_of(theme, degree, part.get("octave", 1)), held * sixteenth - 10, velocity)
        tracks.append(lead)
    if "arp" in parts:
        part = parts["arp"]
        arp = Track(1, part["program"], part.get("volume", 80), part.get("pan", 40))
        step = part.get("step", 2)
        shape = part.get("shape", [0, 2, 4, 2])
        for bar in range(bars):
            for i in range(16 // step):
                degree = chords[bar] + shape[i % len(shape)]
                arp.note((bar * 16 + i * step) * sixteenth, note_of(theme, degree, part.get("octave", 0)),
                         step * sixteenth - 10, part.get("velocity", 70) + rng.randint(-6, 6))
        tracks.append(arp)
    if "pad" in parts:
        part = parts["pad"]
        pad = Track(2, part["program"], part.get("volume", 70), part.get("pan", 88))
        for bar in range(bars):
            for tone in (0, 2, 4):
                pad.note(bar * 16 * sixteenth, note_of(theme, chords[bar] + tone, part.get("octave", 0)),
                         16 * sixteenth - 20, part.get("velocity", 60))
        tracks.append(pad)
    if "bass" in parts:
        part = parts["bass"]
        bass = Track(3, part["program"], part.get("volume", 90), 64)
        hits = part.get("hits", [0, 8])
        for bar in range(bars):
            for i, hit in enumerate(hits):
                end = hits[i + 1] if i + 1 < len(hits) else 16
                degree = chords[bar] + (4 if i % 2 and part.get("fifths") else 0)
                bass.note((bar * 16 + hit) * sixteenth, note_of(theme, degree, part.get("octave", -1)),
                          (end - hit) * sixteenth - 20, part.get("velocity", 85))
        tracks.append(bass)
    if "drums" in parts:
        part = parts["drums"]
        drums = Track(9, 0, part.get("volume", 90))
        pattern = DRUMS[part["pattern"]]
        for bar in range(bars):
            for key, velocities in pattern.items():
                for i, velocity in enumerate(velocities):
                    if velocity:
                        drums.note((bar * 16 + i) * sixteenth, key, sixteenth, velocity + rng.randint(-6, 6))
        tracks.append(drums)

    header = b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big") + len(tracks).to_bytes(2, "big")
    return header + TICKS.to_bytes(2, "big") + b"".join(track.chunk() for track in tracks)


def render(theme):
    """The theme as stereo floats, exactly its loop long, with the tail folded into the beginning."""
    midi = compose(theme)
    with tempfile.TemporaryDirectory() as folder:
        midi_path, wav_path = os.path.join(folder, "theme.mid"), os.path.join(folder, "theme.wav")
        with open(midi_path, "wb") as handle:
            handle.write(midi)
        subprocess.run(["fluidsynth", "-ni", "-q", "-g", "0.5", "-r", str(RATE), "-F", wav_path, SOUND_FONT,
                        midi_path], check=True, capture_output=True)
        with wave.open(wav_path, "rb") as rendered:
            frames = rendered.readframes(rendered.getnframes())
            channels = rendered.getnchannels()
    samples = np.frombuffer(frames, dtype="<i2").astype(np.float64).reshape(-1, channels) / 32768
    loop = int(round(theme["bars"] * 4 * 60 / theme["tempo"] * RATE))
    if len(samples) < loop:
        samples = np.concatenate([samples, np.zeros((loop - len(samples), channels))])
    body, tail = samples[:loop].copy(), samples[loop:]
    tail = tail[: loop]
    body[: len(tail)] += tail
    return body
