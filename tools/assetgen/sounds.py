"""The feedback sounds under sounds/: 16-bit mono 44.1 kHz WAV files, each
normalised to a gentle peak well below full scale."""
import math
import os
import random
import struct
import wave

RATE = 44100
PEAK = 0.45          # of full scale: gentle, and never clipping


def _normalise(samples, peak=PEAK):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def _write(path, samples):
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in _normalise(samples))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def click():
    # 40 ms: a bright, fast-decaying tick with a short noise transient on top.
    rng = random.Random(11)
    n = int(RATE * 0.040)
    out = []
    for i in range(n):
        t = i / RATE
        attack = min(1.0, i / 40.0)
        body = math.sin(2 * math.pi * 1800 * t) * math.exp(-t / 0.006)
        snap = (rng.random() * 2 - 1) * math.exp(-t / 0.0015) * 0.5
        out.append(attack * (body + snap) * (1.0 - i / n))
    return out


def swipe():
    # 200 ms: noise through a band-pass whose centre sweeps up, rising then fading.
    rng = random.Random(23)
    n = int(RATE * 0.200)
    low = band = 0.0
    q = 0.9
    out = []
    for i in range(n):
        p = i / n
        centre = 500.0 + 3500.0 * p
        f = 2 * math.sin(math.pi * centre / RATE)
        x = rng.random() * 2 - 1
        high = x - low - q * band
        band += f * high
        low += f * band
        envelope = math.sin(math.pi * p) ** 1.5
        out.append(band * envelope)
    return out


def boo():
    # 700 ms: a low, descending voice-like tone with vibrato and a soft release.
    n = int(RATE * 0.700)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        p = i / n
        pitch = 220.0 * (0.5 ** (p * 0.85))                  # about 220 Hz down to 122 Hz
        pitch *= 1.0 + 0.025 * math.sin(2 * math.pi * 5.5 * t)
        phase += 2 * math.pi * pitch / RATE
        tone = (math.sin(phase) + 0.45 * math.sin(2 * phase) + 0.2 * math.sin(3 * phase)
                + 0.08 * math.sin(4 * phase))
        attack = min(1.0, t / 0.04)
        release = min(1.0, (n - i) / (RATE * 0.18))
        out.append(tone * attack * release)
    return out


def generate(out_dir):
    folder = os.path.join(out_dir, "sounds")
    os.makedirs(folder, exist_ok=True)
    for name, make in (("click", click), ("swipe", swipe), ("boo", boo)):
        _write(os.path.join(folder, name + ".wav"), make())
