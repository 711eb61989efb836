"""Loudness as ITU-R BS.1770 measures it (K-weighting, 400 ms blocks, gating), for mastering and reports."""

import numpy as np
from scipy.signal import lfilter

RATE = 44100


def _k_weighting(rate):
    # The two stages of BS.1770 (shelf, then high-pass), with coefficients derived for any rate.
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = np.tan(np.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = np.tan(np.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    high_b = [1, -2, 1]
    high_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (high_b, high_a)


def _weighted_power(samples, rate):
    channels = samples if samples.ndim == 2 else samples[:, None]
    (sb, sa), (hb, ha) = _k_weighting(rate)
    weighted = lfilter(hb, ha, lfilter(sb, sa, channels, axis=0), axis=0)
    return weighted ** 2


def _block_loudness(samples, rate, block_seconds=0.4, step_seconds=0.1):
    power = _weighted_power(samples, rate)
    block, step = int(block_seconds * rate), int(step_seconds * rate)
    if len(power) < block:
        power = np.concatenate([power, np.zeros((block - len(power), power.shape[1]))])
    starts = range(0, len(power) - block + 1, step)
    means = np.array([power[s:s + block].mean(axis=0).sum() for s in starts])
    return -0.691 + 10 * np.log10(np.maximum(means, 1e-12)), means


def integrated(samples, rate=RATE):
    """Integrated loudness in LUFS (absolute gate -70, relative gate -10 LU)."""
    loudness, means = _block_loudness(samples, rate)
    kept = means[loudness > -70]
    if len(kept) == 0:
        return -70.0
    relative = -0.691 + 10 * np.log10(kept.mean()) - 10
    kept = means[(loudness > -70) & (loudness > relative)]
    return float(-0.691 + 10 * np.log10(kept.mean()))


def momentary_max(samples, rate=RATE):
    """The loudest 400 ms of a short clip, in LUFS: how loud an effect strikes the ear."""
    loudness, _ = _block_loudness(samples, rate, step_seconds=0.02)
    return float(loudness.max())


def peak_db(samples):
    return float(20 * np.log10(max(np.abs(samples).max(), 1e-9)))
