#!/usr/bin/env python3
"""Checks that tones rise in a run's sound file: each frequency is louder over the later stretch than over the
earlier one, by a factor and above a floor.

    scripts/check-tone.py FILE.wav FROM1 TO1 FROM2 TO2 FACTOR FLOOR HZ...

FILE is a 16-bit PCM WAV (as `vexa --audio-out` writes); the stretches are in seconds from its start. Prints each
tone's level over both stretches and exits 1 when one does not rise (2 when the arguments or the file do not read).
"""
import cmath
import math
import sys
import wave


def samples(path, start, end):
    with wave.open(path, "rb") as wav:
        if wav.getsampwidth() != 2:
            raise ValueError("not 16-bit PCM")
        rate, channels = wav.getframerate(), wav.getnchannels()
        first = max(0, int(start * rate))
        last = min(wav.getnframes(), int(end * rate))
        if last <= first:
            raise ValueError(f"nothing between {start} s and {end} s")
        wav.setpos(first)
        raw = wav.readframes(last - first)
    values = memoryview(raw).cast("h")
    # Both channels mixed, full scale 1.
    return [sum(values[i:i + channels]) / (channels * 32768.0) for i in range(0, len(values), channels)], rate


def tone(mono, rate, hz):
    """The amplitude of one frequency over the stretch (a full-scale sine reads 1)."""
    step = cmath.exp(-2j * math.pi * hz / rate)
    turn, total = 1 + 0j, 0j
    for x in mono:
        total += x * turn
        turn *= step
    return 2.0 * abs(total) / len(mono)


def main(argv):
    if len(argv) < 9:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    try:
        path = argv[1]
        from1, to1, from2, to2, factor, floor = (float(a) for a in argv[2:8])
        freqs = [float(a) for a in argv[8:]]
        before, rate = samples(path, from1, to1)
        during, _ = samples(path, from2, to2)
    except (ValueError, OSError, wave.Error) as error:
        print(f"check-tone: {error}", file=sys.stderr)
        return 2
    failed = False
    for hz in freqs:
        a, b = tone(before, rate, hz), tone(during, rate, hz)
        rises = b > floor and b > factor * a
        print(f"{hz} Hz: {a:.5f} over {from1}-{to1} s, {b:.5f} over {from2}-{to2} s{'' if rises else ': no rise'}")
        failed |= not rises
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
