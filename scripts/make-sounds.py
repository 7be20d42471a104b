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


def chord_loop(freqs, pulses, depth, seconds=2.0, overtone=0.0):
    # A chord throbbing `pulses` times per loop (a whole number, so the loop point is seamless); `overtone` adds the
    # second harmonic for a harder edge. Mastered near full scale like the gameplay loop.
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        throb = 1.0 - depth + depth * (0.5 + 0.5 * math.cos(2.0 * math.pi * t * pulses / seconds))
        tone = sum(math.sin(2.0 * math.pi * f * t) + overtone * math.sin(4.0 * math.pi * f * t) for f in freqs)
        out.append(0.9 * throb * tone / (len(freqs) * (1.0 + overtone)))
    return out


def chirp(seconds=0.18):
    # Two quick falling whistles: a bird somewhere in the base.
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        k = (i % (n // 2)) / (n // 2)
        phase += 2.0 * math.pi * (3200.0 - 1200.0 * k) / RATE
        out.append(0.3 * math.sin(phase) * math.sin(math.pi * k))
    return out


def gust(seconds=1.2):
    # Noise swelling and dying away, darker than the wind bed: a gust over the raid grounds.
    rng = random.Random(23)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        y += 0.03 * (rng.uniform(-1.0, 1.0) - y)
        out.append(2.0 * y * math.sin(math.pi * i / n) ** 2)
    return out


def caw(seconds=0.3):
    # A harsh call with a buzzing overtone, far off: a crow over the raid grounds.
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        f = 700.0 - 200.0 * i / n
        buzz = 0.6 + 0.4 * math.sin(2.0 * math.pi * 45.0 * t)
        out.append(0.25 * buzz * math.sin(2.0 * math.pi * f * t) * math.sin(math.pi * i / n))
    return out


def knock(seconds=0.15):
    # A hollow wooden thud with a splintery click on top: a crate taking a hit.
    rng = random.Random(31)
    n = int(seconds * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        body = math.exp(-t / 0.03) * (math.sin(2.0 * math.pi * 190.0 * t) + 0.5 * math.sin(2.0 * math.pi * 410.0 * t))
        click = math.exp(-t / 0.004) * rng.uniform(-1.0, 1.0)
        out.append(0.5 * body + 0.3 * click)
    return out


def clang(seconds=0.6):
    # Inharmonic partials ringing down: a metal barrel struck.
    n = int(seconds * RATE)
    partials = ((523.0, 1.0, 0.25), (1187.0, 0.6, 0.15), (1741.0, 0.4, 0.08), (2620.0, 0.25, 0.05))
    return [
        0.4 * sum(a * math.exp(-(i / RATE) / d) * math.sin(2.0 * math.pi * f * i / RATE) for f, a, d in partials)
        / 2.25 * min(1.0, i / 20.0)
        for i in range(n)
    ]


def crash(seconds=0.7):
    # A noise burst with a low thump under it and crackles dying away: something breaking apart.
    rng = random.Random(37)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        t = i / RATE
        y += 0.35 * (rng.uniform(-1.0, 1.0) - y)
        crackle = rng.uniform(-1.0, 1.0) if rng.random() < 0.02 else 0.0
        thump = math.exp(-t / 0.06) * math.sin(2.0 * math.pi * 90.0 * t)
        out.append(0.7 * y * math.exp(-t / 0.15) + 0.4 * crackle * math.exp(-t / 0.3) + 0.5 * thump)
    return out


def plop(seconds=0.1):
    # A soft falling blip: loot thrown out onto the ground.
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        k = i / n
        phase += 2.0 * math.pi * (700.0 - 400.0 * k) / RATE
        out.append(0.4 * math.sin(phase) * (1.0 - k) ** 2 * min(1.0, i / 30.0))
    return out


def pickup(seconds=0.16):
    # Two quick rising notes: loot taken up and off to its counter.
    n = int(seconds * RATE)
    half = n // 2
    out = []
    for i in range(n):
        f = 880.0 if i < half else 1318.5
        k = (i % half) / half
        out.append(0.35 * math.sin(2.0 * math.pi * f * i / RATE) * (1.0 - k) * min(1.0, (i % half) / 30.0))
    return out


def tick(seconds=0.06):
    # A bright little ring: one icon landing in its counter.
    n = int(seconds * RATE)
    return [0.3 * math.exp(-i / (0.012 * RATE)) * (math.sin(2.0 * math.pi * 2637.0 * i / RATE)
                                                  + 0.4 * math.sin(2.0 * math.pi * 3951.0 * i / RATE))
            for i in range(n)]


def thwack(seconds=0.12):
    # A blow landing: a falling low thud under a short slap of noise.
    rng = random.Random(41)
    n = int(seconds * RATE)
    out, phase = [], 0.0
    for i in range(n):
        t = i / RATE
        phase += 2.0 * math.pi * (140.0 - 70.0 * i / n) / RATE
        out.append(0.6 * math.exp(-t / 0.04) * math.sin(phase) + 0.35 * math.exp(-t / 0.006) * rng.uniform(-1.0, 1.0))
    return out


def success(seconds=0.7):
    # Three bell notes rising (a major chord broken upward): a quest done.
    n = int(seconds * RATE)
    notes = ((0.0, 659.25), (0.09, 830.61), (0.18, 987.77))
    out = []
    for i in range(n):
        t = i / RATE
        s = 0.0
        for start, f in notes:
            if t >= start:
                u = t - start
                s += math.exp(-4.0 * u) * (math.sin(2.0 * math.pi * f * u) + 0.3 * math.sin(4.0 * math.pi * f * u))
        out.append(0.25 * s * min(1.0, i / 40.0))
    return out


def step(seconds=0.09):
    # A soft scuff on dirt: low-passed noise with a short dull thump under it, kept quiet beside the blows.
    rng = random.Random(43)
    n = int(seconds * RATE)
    out, y = [], 0.0
    for i in range(n):
        t = i / RATE
        y += 0.12 * (rng.uniform(-1.0, 1.0) - y)
        thump = math.exp(-t / 0.015) * math.sin(2.0 * math.pi * 110.0 * t)
        out.append((1.2 * y + 0.3 * thump) * math.exp(-t / 0.025) * min(1.0, i / 20.0))
    return out


# The sectioned loop: two sections of one clip, each a lead-in, a main part and a tail. Every main part opens on an
# accent at its start cue, and nothing else in the clip comes near its level, so a listener (or a test) hears where
# a section begins.
SECTIONS = (
    # name, lead-in start, main start, main end, tail end (seconds), chord of the main part
    ("Explore", 0.0, 0.5, 2.5, 3.0, (220.0, 261.63, 329.63)),
    ("Fight", 3.0, 3.5, 5.5, 6.0, (293.66, 349.23, 440.0)),
)
CUE_FIELDS = ("intro", "start", "end", "stop")


def sectioned_loop():
    out = [0.0] * int(SECTIONS[-1][4] * RATE)
    for _, intro, start, end, stop, freqs in SECTIONS:
        a, b, c, d = (int(x * RATE) for x in (intro, start, end, stop))
        for i in range(a, b):
            # The lead-in swells toward the downbeat on the chord's root.
            k = (i - a) / (b - a)
            out[i] = 0.15 * k * math.sin(2.0 * math.pi * freqs[0] * i / RATE)
        for i in range(b, d):
            t = (i - b) / RATE
            fade = 1.0 if i < c else 1.0 - (i - c) / (d - c)
            chord = 0.3 * fade * sum(math.sin(2.0 * math.pi * f * i / RATE) for f in freqs) / len(freqs)
            accent = 0.95 * math.exp(-t / 0.0015) * math.sin(2.0 * math.pi * 1500.0 * t)
            out[i] = chord + accent
    return out


def cue_positions():
    # (label, sample) per section boundary, in the order of the clip.
    return [(f"{name}:{field}", int(x * RATE))
            for name, *times, _ in SECTIONS for field, x in zip(CUE_FIELDS, times)]


def chunk(fourcc, body):
    return fourcc + struct.pack("<I", len(body)) + body + (b"\0" if len(body) % 2 else b"")


def write_with_cues(name, samples, cues):
    # The wave module writes no cue points: this file is put together chunk by chunk, its cues (cue chunk) named by
    # labels in the same order (LIST adtl), as the music authoring reads them.
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    data = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, s)) * 32767)) for s in samples)
    cue = struct.pack("<I", len(cues)) + b"".join(
        struct.pack("<II4sIII", i + 1, pos, b"data", 0, 0, pos) for i, (_, pos) in enumerate(cues))
    labels = b"".join(chunk(b"labl", struct.pack("<I", i + 1) + label.encode() + b"\0")
                      for i, (label, _) in enumerate(cues))
    body = b"WAVE" + chunk(b"fmt ", fmt) + chunk(b"data", data) + chunk(b"cue ", cue) + chunk(b"LIST", b"adtl" + labels)
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / name).write_bytes(b"RIFF" + struct.pack("<I", len(body)) + body)


if __name__ == "__main__":
    write("gameplay.wav", gameplay_loop())
    write("wind.wav", wind_loop())
    write("click.wav", click())
    write("pop.wav", pop())
    write("whoosh.wav", whoosh())
    write("chime.wav", chime())
    # The encounters' music: the first raid's boss, the farm raid's boss, and the farm itself.
    write("boss.wav", chord_loop((146.83, 174.61, 220.0), pulses=8, depth=0.6, overtone=0.3))
    write("farmboss.wav", chord_loop((123.47, 146.83, 185.0), pulses=6, depth=0.5, overtone=0.5))
    write("farm.wav", chord_loop((196.0, 246.94, 293.66), pulses=2, depth=0.3))
    write("chirp.wav", chirp())
    write("gust.wav", gust())
    write("caw.wav", caw())
    write_with_cues("sections.wav", sectioned_loop(), cue_positions())
    # The breakables: a wooden knock, a metal clang, and the crash of either breaking; then their loot: thrown out,
    # picked up, and each icon landing in its counter.
    write("knock.wav", knock())
    write("clang.wav", clang())
    write("crash.wav", crash())
    write("plop.wav", plop())
    write("pickup.wav", pickup())
    write("tick.wav", tick())
    # A player's blow landing on anything, and the quest banner's quest done.
    write("thwack.wav", thwack())
    write("success.wav", success())
    # A footstep on the ground (on planks the wooden knock plays, higher and quieter).
    write("step.wav", step())
