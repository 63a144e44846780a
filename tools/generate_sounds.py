#!/usr/bin/env python3
"""Synthesises the game's sounds into assets/Sounds/ as mono 22050 Hz 16-bit WAV files.

Deterministic: the same script writes the same bytes, so the committed files can be checked with
--check. Standard library only.

    tools/generate_sounds.py            # writes assets/Sounds/*.wav
    tools/generate_sounds.py --check    # exits 1 when a committed file differs from what it would write
"""

import argparse
import io
import math
import random
import sys
import wave
from pathlib import Path

RATE = 22050
PEAK = 0.89  # -1 dBFS, leaves room for the mixer
TAU = 2.0 * math.pi


def frames(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * frames(seconds)


def note(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def add(target, source, at=0.0, gain=1.0, wrap=False):
    """Mixes `source` into `target` from `at` seconds; with `wrap` the tail continues at the start (loops)."""
    start = frames(at)
    size = len(target)
    for i, value in enumerate(source):
        j = start + i
        if j >= size:
            if not wrap:
                break
            j %= size
        target[j] += value * gain
    return target


def decay(seconds, time_constant, attack=0.002):
    """An envelope: a short linear attack, then an exponential fall."""
    out = []
    attack_frames = max(1, frames(attack))
    for i in range(frames(seconds)):
        t = i / RATE
        rise = min(1.0, i / attack_frames)
        out.append(rise * math.exp(-t / time_constant))
    return out


def tone(seconds, freq_start, freq_end=None, shape="sine", vibrato=(0.0, 0.0)):
    """An oscillator whose frequency glides exponentially from freq_start to freq_end."""
    freq_end = freq_end or freq_start
    count = frames(seconds)
    phase = 0.0
    out = []
    vib_rate, vib_depth = vibrato
    for i in range(count):
        t = i / RATE
        progress = i / max(1, count - 1)
        freq = freq_start * (freq_end / freq_start) ** progress
        freq *= 1.0 + vib_depth * math.sin(TAU * vib_rate * t)
        phase += freq / RATE
        phase -= math.floor(phase)
        if shape == "sine":
            out.append(math.sin(TAU * phase))
        elif shape == "triangle":
            out.append(4.0 * abs(phase - 0.5) - 1.0)
        elif shape == "soft_saw":
            # The first four harmonics of a saw: buzzy without harshness.
            out.append(sum(math.sin(TAU * phase * k) / k for k in range(1, 5)) * 0.6)
        else:
            raise ValueError(shape)
    return out


def noise(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(frames(seconds))]


def lowpass(signal, cutoff_start, cutoff_end=None):
    """One-pole low-pass whose cutoff glides from cutoff_start to cutoff_end (Hz)."""
    cutoff_end = cutoff_end or cutoff_start
    out = []
    state = 0.0
    count = len(signal)
    for i, value in enumerate(signal):
        cutoff = cutoff_start * (cutoff_end / cutoff_start) ** (i / max(1, count - 1))
        alpha = 1.0 - math.exp(-TAU * cutoff / RATE)
        state += alpha * (value - state)
        out.append(state)
    return out


def highpass(signal, cutoff):
    low = lowpass(signal, cutoff)
    return [value - smooth for value, smooth in zip(signal, low)]


def shaped(signal, envelope):
    return [value * gain for value, gain in zip(signal, envelope)]


def bell(midi, seconds, time_constant=0.25):
    """A soft bell: a sine with a quieter octave and twelfth that fade faster."""
    freq = note(midi)
    body = shaped(tone(seconds, freq), decay(seconds, time_constant))
    for multiple, fall, gain in ((2.0, 0.5, 0.35), (3.0, 0.3, 0.15)):
        # Partials above the Nyquist limit would fold back as off-key whistles.
        if freq * multiple < 0.45 * RATE:
            add(body, shaped(tone(seconds, freq * multiple), decay(seconds, time_constant * fall)), gain=gain)
    return body


def finish(signal, fade=0.01, loop=False):
    """Normalises to PEAK; one-shots get a short fade at the end so that they never click."""
    peak = max(1e-9, max(abs(v) for v in signal))
    out = [v * PEAK / peak for v in signal]
    if not loop:
        fade_frames = min(len(out), frames(fade))
        for i in range(fade_frames):
            out[len(out) - 1 - i] *= i / fade_frames
    return out


# --- the sounds ------------------------------------------------------------------------------------


def shoot(rng):
    """Cannon shot: a falling low thump with a puff of air."""
    length = 0.45
    out = shaped(tone(length, 170.0, 45.0), decay(length, 0.09))
    add(out, shaped(lowpass(noise(length, rng), 2500.0, 300.0), decay(length, 0.05)), gain=0.8)
    add(out, shaped(tone(0.03, 900.0, 300.0), decay(0.03, 0.006)), gain=0.3)
    return finish(out)


def hit(rng, pitch):
    """A shell knocking a block: a short wooden knock."""
    length = 0.2
    out = shaped(tone(length, pitch, pitch * 0.85), decay(length, 0.035))
    add(out, shaped(tone(length, pitch * 1.6), decay(length, 0.02)), gain=0.4)
    add(out, shaped(lowpass(noise(length, rng), 3000.0), decay(length, 0.012)), gain=0.6)
    return finish(out)


def glass(rng):
    """Glass shattering: a bright crack and a shower of small tinkles."""
    length = 0.75
    out = shaped(highpass(noise(length, rng), 2500.0), decay(length, 0.04))
    for _ in range(14):
        at = rng.uniform(0.0, 0.3)
        freq = rng.uniform(2200.0, 5200.0)
        ring = shaped(tone(0.3, freq), decay(0.3, rng.uniform(0.03, 0.08)))
        add(out, ring, at=at, gain=rng.uniform(0.2, 0.45))
    return finish(out)


def explosion(rng):
    """TNT and the big shell: a deep boom that rumbles away."""
    length = 1.0
    out = shaped(lowpass(noise(length, rng), 1800.0, 120.0), decay(length, 0.28, attack=0.004))
    add(out, shaped(tone(length, 70.0, 28.0), decay(length, 0.2)), gain=1.2)
    add(out, shaped(highpass(noise(0.08, rng), 1500.0), decay(0.08, 0.015)), gain=0.4)
    return finish(out)


def ice(rng):
    """The ice cannon: a rising frosty chirp over a hiss, with a crystal ring."""
    length = 0.55
    out = shaped(tone(length, 900.0, 2200.0, vibrato=(28.0, 0.02)), decay(length, 0.12))
    add(out, shaped(highpass(noise(length, rng), 4000.0), decay(length, 0.1)), gain=0.5)
    add(out, bell(96, 0.45, 0.12), at=0.05, gain=0.35)
    add(out, shaped(tone(length, 140.0, 60.0), decay(length, 0.05)), gain=0.6)
    return finish(out)


def crackle(seconds, rng, density):
    """Sparse sharp impulses, the texture of an electric arc."""
    out = [0.0] * frames(seconds)
    for i in range(len(out)):
        if rng.random() < density:
            out[i] = rng.uniform(-1.0, 1.0)
    return lowpass(out, 6000.0)


def thunder(rng):
    """The lightning cannon: a sharp electric zap that buzzes out."""
    length = 0.6
    out = shaped(tone(length, 180.0, 70.0, shape="soft_saw", vibrato=(43.0, 0.08)), decay(length, 0.12))
    add(out, shaped(crackle(length, rng, 0.08), decay(length, 0.15)), gain=1.0)
    add(out, shaped(highpass(noise(0.05, rng), 3000.0), decay(0.05, 0.01)), gain=0.5)
    return finish(out)


def lightning_loop(rng):
    """The laser beam: a steady humming buzz that loops without a seam (whole cycles in one second)."""
    length = 1.0
    out = tone(length, 110.0, shape="soft_saw")
    add(out, tone(length, 220.0), gain=0.4)
    tremolo = [0.75 + 0.25 * math.sin(TAU * 8.0 * i / RATE) for i in range(frames(length))]
    out = shaped(out, tremolo)
    add(out, crackle(length, rng, 0.02), gain=0.8, wrap=True)
    return finish(out, loop=True)


def blackhole(rng):
    """The black hole: a deep swirling whoosh that sinks away."""
    length = 1.3
    env = [math.sin(math.pi * min(1.0, i / frames(length))) ** 0.7 for i in range(frames(length))]
    swirl = lowpass(noise(length, rng), 1400.0, 200.0)
    wobble = [0.6 + 0.4 * math.sin(TAU * 6.0 * i / RATE) for i in range(frames(length))]
    out = shaped(shaped(swirl, env), wobble)
    add(out, shaped(tone(length, 320.0, 50.0, vibrato=(5.0, 0.05)), env), gain=0.5)
    return finish(out)


def jingle(notes, step, tail, time_constant=0.25, sparkle=0):
    """Bell notes one `step` apart; `sparkle` adds that many high glints at the end."""
    length = step * len(notes) + tail
    out = silence(length)
    for index, midi in enumerate(notes):
        add(out, bell(midi, tail + step, time_constant), at=index * step)
    rng = random.Random(len(notes) * 1000 + sparkle)
    for _ in range(sparkle):
        at = step * (len(notes) - 1) + rng.uniform(0.0, tail * 0.5)
        add(out, bell(rng.choice([96, 100, 103, 108]), 0.2, 0.05), at=at, gain=0.25)
    return finish(out)


def click(rng):
    """A UI button: a small soft tick."""
    length = 0.07
    out = shaped(tone(length, 1400.0, 900.0), decay(length, 0.012, attack=0.001))
    add(out, shaped(lowpass(noise(length, rng), 5000.0), decay(length, 0.004)), gain=0.3)
    return finish(out)


def bgm(rng):
    """Background music: eight seconds of a calm C - Am - F - G loop at 120 beats a minute."""
    beat = 0.5
    length = 16 * beat
    out = silence(length)
    chords = [(60, 64, 67), (57, 60, 64), (53, 57, 60), (55, 59, 62)]
    for bar, chord in enumerate(chords):
        start = bar * 4 * beat
        # A soft pad under each bar; its release rings into the next one (and the last into the first).
        pad_length = 4 * beat + 0.4
        pad_env = [min(1.0, i / frames(0.3)) * math.exp(-max(0.0, i / RATE - 4 * beat) / 0.15)
                   for i in range(frames(pad_length))]
        for midi in chord:
            add(out, shaped(tone(pad_length, note(midi), shape="triangle"), pad_env), at=start, gain=0.07,
                wrap=True)
        # Bass on beats one and three.
        for b in (0, 2):
            bass = shaped(tone(1.0, note(chord[0] - 24)), decay(1.0, 0.35, attack=0.01))
            add(out, bass, at=start + b * beat, gain=0.35, wrap=True)
        # A plucked arpeggio in eighths.
        pattern = [0, 1, 2, 1, 2, 1, 0, 2]
        for step, index in enumerate(pattern):
            midi = chord[index] + 12
            pluck = shaped(tone(0.6, note(midi), shape="triangle"), decay(0.6, 0.12, attack=0.003))
            add(out, pluck, at=start + step * beat / 2.0, gain=0.16, wrap=True)
    # A quiet shaker keeps time.
    for step in range(32):
        shake = shaped(highpass(noise(0.06, rng), 6000.0), decay(0.06, 0.012))
        add(out, shake, at=step * beat / 2.0, gain=0.05 if step % 2 else 0.03, wrap=True)
    return finish(out, loop=True)


SOUNDS = {
    "Shoot1": shoot,
    "Hit1": lambda rng: hit(rng, 430.0),
    "Hit2": lambda rng: hit(rng, 330.0),
    "glass": glass,
    "bigball": explosion,
    "ice": ice,
    "thunder": thunder,
    "lightning_loop": lightning_loop,
    "blackhole": blackhole,
    "strike": lambda rng: jingle([72, 76, 79, 84], 0.09, 0.6, sparkle=6),
    "spare": lambda rng: jingle([72, 76, 79], 0.1, 0.5, sparkle=3),
    "good": lambda rng: jingle([76, 79], 0.11, 0.45),
    "safe": lambda rng: jingle([67, 72], 0.13, 0.4, time_constant=0.18),
    "lucky": lambda rng: jingle([79, 76, 84, 88], 0.08, 0.55, sparkle=4),
    # Not named by a catalogue: for the scene's music object, buttons and panels.
    "bgm": bgm,
    "click": click,
    "win": lambda rng: jingle([67, 72, 76, 79, 84], 0.12, 0.8, sparkle=8),
    "lose": lambda rng: jingle([67, 63, 60, 55], 0.2, 0.6, time_constant=0.3),
    "diamond": lambda rng: jingle([88, 91, 96], 0.06, 0.35, time_constant=0.12, sparkle=4),
}


def encode(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        pcm = bytearray()
        for value in samples:
            level = max(-32767, min(32767, int(round(value * 32767.0))))
            pcm += level.to_bytes(2, "little", signed=True)
        out.writeframes(bytes(pcm))
    return buffer.getvalue()


def render(name):
    # Each sound has its own seed, so changing one never changes the others.
    seed = sum((i + 1) * ord(c) for i, c in enumerate(name))
    return encode(SOUNDS[name](random.Random(seed)))


def main():
    root = Path(__file__).resolve().parent.parent
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", type=Path, default=root / "assets" / "Sounds")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out, write nothing")
    args = parser.parse_args()

    differing = []
    if not args.check:
        args.out.mkdir(parents=True, exist_ok=True)
    for name in SOUNDS:
        data = render(name)
        path = args.out / (name + ".wav")
        if args.check:
            if not path.is_file() or path.read_bytes() != data:
                differing.append(path)
        else:
            path.write_bytes(data)
    if differing:
        for path in differing:
            print(f"{path}: differs from what tools/generate_sounds.py writes", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
