#!/usr/bin/env python3
"""Writes the two answer sounds, data/click.wav and data/wrong.wav.

Standard library only, and deterministic: running it again gives the same bytes.
Both are 16-bit mono at 22050 Hz, short, with soft edges so they never pop.
"""
import math
import pathlib
import struct
import wave

RATE = 22050
DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def envelope(i, count, fade_in, fade_out):
    """Raised-cosine ramps at both ends; 1 in between."""
    if i < fade_in:
        return 0.5 - 0.5 * math.cos(math.pi * i / fade_in)
    if i >= count - fade_out:
        return 0.5 - 0.5 * math.cos(math.pi * (count - 1 - i) / fade_out)
    return 1.0


def click():
    """A soft wooden tick: two damped partials, 85 ms."""
    count = int(RATE * 0.085)
    samples = []
    for i in range(count):
        t = i / RATE
        body = math.sin(2 * math.pi * 1320 * t) * math.exp(-t * 70)
        knock = 0.5 * math.sin(2 * math.pi * 2640 * t) * math.exp(-t * 140)
        low = 0.35 * math.sin(2 * math.pi * 660 * t) * math.exp(-t * 45)
        samples.append(0.42 * (body + knock + low) * envelope(i, count, int(RATE * 0.002), int(RATE * 0.02)))
    return samples


def tone(freq, seconds, volume):
    """A mellow note: fundamental with a little second and third harmonic, gentle attack and release."""
    count = int(RATE * seconds)
    out = []
    for i in range(count):
        t = i / RATE
        wave_ = (math.sin(2 * math.pi * freq * t)
                 + 0.30 * math.sin(2 * math.pi * 2 * freq * t)
                 + 0.12 * math.sin(2 * math.pi * 3 * freq * t))
        decay = math.exp(-t * 3.0)
        out.append(volume * wave_ * decay * envelope(i, count, int(RATE * 0.012), int(RATE * 0.06)))
    return out


def wrong():
    """A low two-note "uh-oh": G4 then E flat 4, 400 ms in all."""
    gap = [0.0] * int(RATE * 0.03)
    return tone(392.0, 0.15, 0.38) + gap + tone(311.13, 0.22, 0.38)


def write(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, round(s * 32767)))) for s in samples)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def main():
    DATA.mkdir(exist_ok=True)
    write(DATA / "click.wav", click())
    write(DATA / "wrong.wav", wrong())


if __name__ == "__main__":
    main()
