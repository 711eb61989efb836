"""Vellomir's own small synthesiser: the sound effects are built from layers of these voices."""

import numpy as np
from scipy.signal import butter, sosfilt

RATE = 44100


def _times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def _phase(f0, f1, seconds, vibrato):
    t = _times(seconds)
    if f1 is None or f1 == f0:
        freq = np.full_like(t, float(f0))
    else:
        # Exponential glide: equal musical steps per unit of time.
        freq = f0 * (f1 / f0) ** (t / max(seconds, 1e-6))
    if vibrato:
        rate, semitones = vibrato
        freq = freq * 2 ** (semitones / 12 * np.sin(2 * np.pi * rate * t))
    return 2 * np.pi * np.cumsum(freq) / RATE


def voice(layer, rng):
    seconds = layer["dur"]
    wave = layer.get("wave", "sine")
    if wave == "noise":
        signal = rng.uniform(-1, 1, len(_times(seconds)))
    elif wave == "pluck":
        signal = pluck(layer["f0"], seconds, layer.get("brightness", 0.5), rng)
    else:
        phase = _phase(layer["f0"], layer.get("f1"), seconds, layer.get("vibrato"))
        partials = layer.get("partials", [[1, 1]])
        signal = np.zeros_like(phase)
        for ratio, amplitude in partials:
            p = phase * ratio
            if wave == "sine":
                signal += amplitude * np.sin(p)
            elif wave == "triangle":
                signal += amplitude * (2 / np.pi) * np.arcsin(np.sin(p))
            elif wave == "square":
                signal += amplitude * np.sign(np.sin(p))
            elif wave == "saw":
                signal += amplitude * (2 * ((p / (2 * np.pi)) % 1) - 1)
            else:
                raise ValueError(f"unknown wave {wave}")
    signal = filtered(signal, layer)
    return signal * envelope(layer, len(signal)) * 10 ** (layer.get("gain", 0) / 20)


def filtered(signal, layer):
    for kind in ("lowpass", "highpass"):
        if kind in layer:
            cutoff = layer[kind]
            if isinstance(cutoff, list):  # a sweep from the first to the second frequency
                signal = swept(signal, kind, cutoff[0], cutoff[1])
            else:
                sos = butter(2, min(cutoff, RATE * 0.45), btype=kind[:-4], fs=RATE, output="sos")
                signal = sosfilt(sos, signal)
    if "band" in layer:
        low, high = layer["band"]
        sos = butter(2, [low, min(high, RATE * 0.45)], btype="band", fs=RATE, output="sos")
        signal = sosfilt(sos, signal)
    return signal


def swept(signal, kind, start, end, pieces=24):
    # A filter sweep in short overlapping pieces: enough for whooshes and swishes.
    out = np.zeros_like(signal)
    size = max(1, len(signal) // pieces)
    window = np.hanning(2 * size)
    for i in range(pieces + 1):
        a = max(0, i * size - size // 2)
        b = min(len(signal), a + 2 * size)
        if a >= b:
            break
        cutoff = start * (end / start) ** (i / pieces)
        sos = butter(2, min(cutoff, RATE * 0.45), btype=kind[:-4], fs=RATE, output="sos")
        out[a:b] += sosfilt(sos, signal[a:b]) * window[: b - a]
    return out


def envelope(layer, count):
    t = np.arange(count) / RATE
    attack = max(layer.get("attack", 0.003), 1.0 / RATE)
    decay = layer.get("decay")
    shape = np.minimum(t / attack, 1.0)
    if decay:
        shape = shape * np.exp(-np.maximum(t - attack, 0) / decay)
    tremolo = layer.get("tremolo")
    if tremolo:
        rate, depth = tremolo
        shape = shape * (1 - depth * 0.5 * (1 + np.sin(2 * np.pi * rate * t)))
    release = min(layer.get("release", 0.01), count / RATE)
    fade = int(release * RATE)
    if fade > 0:
        shape[-fade:] *= np.linspace(1, 0, fade)
    return shape


def pluck(freq, seconds, brightness, rng):
    """A plucked string (Karplus-Strong): the koto and shamisen colour of the jingles."""
    period = max(2, int(round(RATE / freq)))
    ring = rng.uniform(-1, 1, period)
    out = np.zeros(int(round(seconds * RATE)))
    keep = 0.5 + 0.499 * brightness
    index = 0
    for n in range(len(out)):
        following = ring[(index + 1) % period]
        out[n] = ring[index]
        ring[index] = keep * ring[index] + (1 - keep) * following if n > period else ring[index] * 0.996
        index = (index + 1) % period
    return out


def render(effect, seed):
    rng = np.random.default_rng(seed)
    layers = []
    for layer in effect["layers"]:
        for note in layer.get("notes", [[0, 0]]):
            shifted = dict(layer)
            semitones, offset = note[0], note[1]
            for key in ("f0", "f1"):
                if key in shifted and shifted[key] is not None:
                    shifted[key] = shifted[key] * 2 ** (semitones / 12)
            shifted["start"] = layer.get("start", 0) + offset
            layers.append(shifted)
    length = max(l["start"] + l["dur"] for l in layers)
    mix = np.zeros(int(round(length * RATE)) + 1)
    for layer in layers:
        sound = voice(layer, rng)
        begin = int(round(layer["start"] * RATE))
        mix[begin:begin + len(sound)] += sound[: len(mix) - begin]
    echo = effect.get("echo")
    if echo:
        delay, feedback, repeats = echo
        shift = int(delay * RATE)
        tail = np.zeros(len(mix) + shift * repeats)
        tail[: len(mix)] = mix
        for r in range(1, repeats + 1):
            tail[r * shift: r * shift + len(mix)] += mix * feedback ** r
        mix = tail
    # Never start or end on a click.
    edge = min(len(mix) // 4, int(0.004 * RATE))
    mix[-edge:] *= np.linspace(1, 0, edge)
    return mix
