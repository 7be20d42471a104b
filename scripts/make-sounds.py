#!/usr/bin/env python3
"""Writes the game's small synthetic sound set into content/sounds (deterministic: the same bytes every run).

Run from the repository root: python3 scripts/make-sounds.py
"""
import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
OUT = Path(__file__).resolve().parent.parent / "content" / "sounds"


def write(name, samples):
    OUT.mkdir(parents=True, exist_ok=True)
    with wave.open(str(OUT / name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def gameplay_loop(seconds=2.0):
    # A chord whose swell repeats twice per loop, so the loop point is seamless. Mastered near full scale like any
    # music track: the music player plays it at its own low level, under the interface sounds.
    n = int(seconds * RATE)
    freqs = (220.0, 277.18, 329.63)
    out = []
    for i in range(n):
        t = i / RATE
        swell = 0.6 + 0.4 * math.sin(2.0 * math.pi * t * 2.0 / seconds)
        out.append(0.9 * swell * sum(math.sin(2.0 * math.pi * f * t) for f in freqs) / len(freqs))
    return out


def wind_loop(seconds=2.0):
    # Low-passed noise, faded across the loop point so it wraps without a click.
    rng = random.Random(7)
    n = int(seconds * RATE)
    raw, y = [], 0.0
    for _ in range(n):
        y += 0.05 * (rng.uniform(-1.0, 1.0) - y)
        raw.append(y)
    fade = int(0.1 * RATE)
    out = raw[:]
    for i in range(fade):
        k = i / fade
        out[i] = raw[i] * k + raw[n - fade + i] * (1.0 - k)
    return [0.6 * s for s in out[: n - fade]]


def click(seconds=0.03):
    # A short decaying tick: a button press.
    n = int(seconds * RATE)
    return [0.5 * math.exp(-i / (0.004 * RATE)) * math.sin(2.0 * math.pi * 2000.0 * i / RATE) for i in range(n)]


def pop(seconds=0.12):
    # A quick upward sweep with a soft end: something appearing.
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        k = i / n
        phase += 2.0 * math.pi * (400.0 + 800.0 * k) / RATE
        out.append(0.4 * math.sin(phase) * (1.0 - k) * min(1.0, i / 40.0))
    return out


def whoosh(seconds=0.25):
    # Band-limited noise swelling and fading: a panel sliding.
    rng = random.Random(11)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += 0.2 * (rng.uniform(-1.0, 1.0) - y)
        out.append(0.5 * y * math.sin(math.pi * i / n))
    return out


def chime(seconds=0.8):
    # Two bell partials, decaying: a new area opens.
    n = int(seconds * RATE)
    return [
        0.3 * math.exp(-3.0 * i / RATE) * (math.sin(2.0 * math.pi * 880.0 * i / RATE)
                                           + 0.5 * math.sin(2.0 * math.pi * 1320.0 * i / RATE))
        for i in range(n)
    ]


if __name__ == "__main__":
    write("gameplay.wav", gameplay_loop())
    write("wind.wav", wind_loop())
    write("click.wav", click())
    write("pop.wav", pop())
    write("whoosh.wav", whoosh())
    write("chime.wav", chime())
