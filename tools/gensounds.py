#!/usr/bin/env python3
"""Generates the shipped sound files into data/ (or the folder given as the argument).

Every file is 16-bit PCM mono WAV at 22050 Hz, whatever its extension: the player
decodes by content. Simple additive synthesis with attack/decay envelopes, peaks
normalised to -3 dBFS, a short fade at both ends against clicks. Deterministic: the
same bytes on every run.

    python3 tools/gensounds.py [out-folder]
"""

import math
import os
import random
import struct
import sys
import wave

RATE = 22050
PEAK = 10 ** (-3 / 20)  # -3 dBFS
TWO_PI = 2 * math.pi

# Partials as (frequency ratio, relative amplitude, decay multiplier). Higher partials
# die away faster, which is what makes a struck sound read as a bell or a pluck.
TIMBRES = {
    "bell": [(1.0, 1.0, 1.0), (2.0, 0.5, 1.6), (2.76, 0.35, 2.2), (5.4, 0.15, 3.5)],
    "chime": [(1.0, 1.0, 1.0), (3.0, 0.3, 2.0), (4.2, 0.2, 2.8)],
    "marimba": [(1.0, 1.0, 1.0), (4.0, 0.25, 4.0), (9.9, 0.05, 6.0)],
    "harp": [(1.0, 1.0, 1.0), (2.0, 0.4, 1.8), (3.0, 0.2, 2.6), (4.0, 0.1, 3.4)],
    "flute": [(1.0, 1.0, 1.0), (2.0, 0.12, 1.0), (3.0, 0.05, 1.0)],
    "warm": [(1.0, 1.0, 1.0), (2.0, 0.3, 1.3), (3.0, 0.12, 1.6)],
    "reed": [(1.0, 1.0, 1.0), (3.0, 0.3, 1.2), (5.0, 0.14, 1.4), (7.0, 0.06, 1.6)],
    "brass": [(1.0, 1.0, 1.0), (2.0, 0.6, 1.1), (3.0, 0.4, 1.2), (4.0, 0.2, 1.4)],
}

MAJOR = [0, 2, 4, 5, 7, 9, 11]


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def scale_note(root, degree):
    """Semitone of a major-scale degree (0-based, may exceed an octave or go below)."""
    octave, step = divmod(degree, 7)
    return root + 12 * octave + MAJOR[step]


class Mix:
    def __init__(self, seconds):
        self.data = [0.0] * int(seconds * RATE)

    def note(self, start, freq, dur, timbre, amp=1.0, attack=0.006, decay=4.0,
             glide=0.0, vibrato=0.0, sustain=False):
        """Adds one note at start seconds. decay is the exponential rate (1/s) of the
        fundamental; sustain holds the level and releases over the note's last third.
        glide bends the pitch by that many semitones over the note."""
        first = int(start * RATE)
        count = int(dur * RATE)
        if first + count > len(self.data):
            count = len(self.data) - first
        if count <= 0:
            return
        attack_n = max(1, int(attack * RATE))
        release_n = max(1, int(0.02 * RATE))
        partials = [(r, a, d) for r, a, d in TIMBRES[timbre] if freq * r < RATE * 0.45]
        phases = [0.0] * len(partials)
        out = self.data
        for i in range(count):
            t = i / RATE
            bend = 2 ** (glide * (i / count) / 12) if glide else 1.0
            if vibrato:
                bend *= 1.0 + 0.006 * math.sin(TWO_PI * vibrato * t)
            env = min(1.0, i / attack_n)
            tail = count - i
            if tail < release_n:
                env *= tail / release_n
            if sustain:
                hold = count * 2 // 3
                if i > hold:
                    env *= 1.0 - (i - hold) / (count - hold)
            value = 0.0
            for k, (ratio, pamp, pdecay) in enumerate(partials):
                phases[k] += TWO_PI * freq * ratio * bend / RATE
                level = pamp if sustain else pamp * math.exp(-decay * pdecay * t)
                value += level * math.sin(phases[k])
            out[first + i] += amp * env * value

    def samples(self):
        data = self.data
        # Trim trailing near-silence so files stay small.
        peak = max((abs(v) for v in data), default=0.0) or 1.0
        end = len(data)
        while end > 1 and abs(data[end - 1]) < peak * 0.006:
            end -= 1
        data = data[:end]
        fade_in = min(len(data), int(0.003 * RATE))
        fade_out = min(len(data), int(0.03 * RATE))
        for i in range(fade_in):
            data[i] *= i / fade_in
        for i in range(fade_out):
            data[len(data) - 1 - i] *= i / fade_out
        scale = PEAK / peak
        return [int(round(v * scale * 32767)) for v in data]


def write(folder, name, mix):
    assert len(name) <= 18, name
    samples = mix.samples()
    with wave.open(os.path.join(folder, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack("<%dh" % len(samples), *samples))
    return len(samples) / RATE


# Welcome: cheerful rising arpeggios, each in its own key, pattern and instrument.
WELCOME = [
    (60, [0, 2, 4, 7], "bell", 0.13),
    (62, [0, 4, 7, 9, 11], "marimba", 0.10),
    (65, [0, 2, 4, 6, 7], "chime", 0.12),
    (67, [4, 2, 4, 7], "harp", 0.14),
    (57, [0, 2, 4, 7, 9, 14], "marimba", 0.09),
    (64, [0, 4, 2, 5, 7], "bell", 0.12),
    (69, [0, 1, 2, 4, 7], "harp", 0.10),
    (63, [0, 2, 4, 2, 7], "flute", 0.13),
]


def welcome(index):
    root, degrees, timbre, step = WELCOME[index]
    mix = Mix(1.8)
    t = 0.0
    for k, degree in enumerate(degrees):
        last = k == len(degrees) - 1
        dur = 0.6 if last else step * 2.5
        mix.note(t, midi(scale_note(root, degree)), dur, timbre, amp=0.8,
                 decay=4.0 if last else 6.0, vibrato=5.0 if timbre == "flute" else 0.0)
        if last:
            # Close on a chord under the top note.
            for extra in (-3, -5):
                mix.note(t, midi(scale_note(root, degree + extra)), dur, timbre,
                         amp=0.35, decay=3.5)
        t += step
    return mix


# Exit: gentle falling motifs, soft attacks, the last note held a little longer.
GOODBYE = [
    (72, [7, 4, 2, 0], "flute", 0.20),
    (69, [4, 2, 0], "warm", 0.24),
    (74, [7, 5, 4, 2, 0], "harp", 0.16),
    (67, [9, 7, 4, 0], "bell", 0.20),
    (71, [4, 3, 2, 0], "chime", 0.22),
    (65, [7, 6, 4, 0], "flute", 0.20),
    (70, [9, 7, 5, 4], "marimba", 0.18),
    (64, [4, 0, -3], "warm", 0.26),
    (76, [7, 4, 7, 0], "harp", 0.18),
    (62, [7, 5, 2, 0], "bell", 0.20),
    (68, [4, 2, 1, 0], "chime", 0.22),
]


def goodbye(index):
    root, degrees, timbre, step = GOODBYE[index]
    soft = timbre in ("flute", "warm")
    mix = Mix(1.8)
    t = 0.0
    step *= 0.85
    for k, degree in enumerate(degrees):
        last = k == len(degrees) - 1
        dur = 0.6 if last else step * 1.6
        mix.note(t, midi(scale_note(root, degree)), dur, timbre, amp=0.75,
                 attack=0.04 if soft else 0.008, decay=3.0 if last else 5.0,
                 sustain=soft, vibrato=4.5 if soft else 0.0)
        t += step
    return mix


def wrong(index, rng):
    """Soft low figures: two falling notes, a sagging tone or a muted bump."""
    kind, variant = index % 4, index // 4
    base = 45 + (variant * 5 + kind * 3) % 12  # A2 to G#3, each kind in six keys
    mix = Mix(0.8)
    if kind == 0:
        # "uh-oh": two notes falling a minor third or a fourth
        drop = [3, 5, 4][variant % 3]
        mix.note(0.0, midi(base + drop), 0.18, "warm", amp=0.8, attack=0.02, sustain=True)
        mix.note(0.2, midi(base), 0.32, "warm", amp=0.8, attack=0.02, sustain=True,
                 glide=-0.7)
    elif kind == 1:
        # soft buzz: a few odd partials, bent down
        mix.note(0.0, midi(base), 0.4 + rng.random() * 0.15, "reed", amp=0.6, attack=0.015,
                 sustain=True, glide=-1.5, vibrato=7.0)
    elif kind == 2:
        # descending two-note figure, plucked
        mix.note(0.0, midi(base + 7), 0.25, "marimba", amp=0.8, decay=7.0)
        mix.note(0.17, midi(base + 1), 0.38, "marimba", amp=0.8, decay=5.5)
    else:
        # sagging "wah"
        mix.note(0.0, midi(base + 5), 0.5, "warm", amp=0.8, attack=0.03, sustain=True,
                 glide=-4.0 - rng.random() * 2.0)
    return mix


def right(index, rng):
    """Bright bell figures rising in the upper register."""
    root = 72 + (index * 7) % 12  # C5 to B5
    timbre = ["bell", "chime", "harp", "marimba"][index % 4]
    figures = [[0, 4], [0, 2, 4], [0, 4, 7], [4, 7], [0, 7], [2, 4, 7], [0, 2, 4, 7]]
    degrees = figures[index % len(figures)]
    step = 0.06 + rng.random() * 0.03
    mix = Mix(1.0)
    t = 0.0
    for k, degree in enumerate(degrees):
        last = k == len(degrees) - 1
        mix.note(t, midi(scale_note(root, degree)), 0.35 if last else step * 3, timbre,
                 amp=0.7, decay=7.0 if last else 9.0)
        t += step
    return mix


def picked_right():
    sounds = {}
    mix = Mix(1.2)
    for k, n in enumerate([84, 88, 91]):
        mix.note(k * 0.09, midi(n), 0.7, "chime", amp=0.6, decay=4.5)
    sounds["Chime.wav"] = mix

    mix = Mix(1.2)
    for k, n in enumerate([79, 84, 88, 84, 91]):
        mix.note(k * 0.08, midi(n), 0.6, "bell", amp=0.6, decay=5.0)
    sounds["Bells.wav"] = mix

    mix = Mix(1.2)
    for start, n, dur in [(0.0, 67, 0.1), (0.11, 67, 0.1), (0.22, 72, 0.12), (0.36, 76, 0.5)]:
        mix.note(start, midi(n), dur, "brass", amp=0.6, attack=0.02, sustain=True,
                 vibrato=5.5 if dur > 0.3 else 0.0)
    sounds["Fanfare.wav"] = mix

    mix = Mix(1.2)
    for k, n in enumerate([60, 64, 67, 72, 76, 79]):
        mix.note(k * 0.06, midi(n), 0.6, "harp", amp=0.5, decay=4.5)
    sounds["Harp.wav"] = mix

    mix = Mix(1.0)
    for k, n in enumerate([91, 96, 93, 98, 100]):
        mix.note(k * 0.05, midi(n), 0.45, "bell", amp=0.45, decay=7.0)
    sounds["Sparkle.wav"] = mix
    return sounds


def picked_wrong():
    sounds = {}
    mix = Mix(0.6)
    mix.note(0.0, midi(43), 0.45, "reed", amp=0.6, attack=0.015, sustain=True, vibrato=9.0)
    sounds["Buzz.waw"] = mix

    mix = Mix(0.5)
    mix.note(0.0, midi(50), 0.35, "marimba", amp=0.8, decay=9.0, glide=-3.0)
    sounds["Bonk.waw"] = mix

    mix = Mix(0.7)
    mix.note(0.0, midi(62), 0.17, "warm", amp=0.7, attack=0.02, sustain=True)
    mix.note(0.19, midi(57), 0.35, "warm", amp=0.7, attack=0.02, sustain=True, glide=-1.0)
    sounds["Oops.waw"] = mix

    mix = Mix(0.45)
    mix.note(0.0, midi(36), 0.35, "warm", amp=1.0, attack=0.004, decay=10.0, glide=-5.0)
    sounds["Thud.waw"] = mix

    mix = Mix(0.8)
    mix.note(0.0, midi(52), 0.65, "warm", amp=0.8, attack=0.03, sustain=True, glide=-3.0)
    # a slow wobble layered as a beating second voice
    mix.note(0.0, midi(52) * 1.02, 0.65, "warm", amp=0.5, attack=0.03, sustain=True,
             glide=-3.0)
    sounds["Wobble.waw"] = mix
    return sounds


def default_sound():
    mix = Mix(0.5)
    mix.note(0.0, midi(76), 0.4, "chime", amp=0.7, decay=7.0)
    return mix


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, os.pardir, "data")
    os.makedirs(folder, exist_ok=True)
    rng = random.Random(4242)
    files = {}
    for i in range(8):
        files["Start%d.wa1" % (i + 1)] = welcome(i)
    for i in range(11):
        files["GEnd%d.wa1" % (i + 1)] = goodbye(i)
    for i in range(21):
        files["%d.wa2" % (i + 1)] = wrong(i, rng)
    for i in range(27):
        files["%d.wa4" % (i + 1)] = right(i, rng)
    files.update(picked_right())
    files.update(picked_wrong())
    files["Default.snd"] = default_sound()
    total = 0
    for name, mix in files.items():
        seconds = write(folder, name, mix)
        total += seconds
    print("%d files, %.1f s of sound, about %d KB" % (len(files), total, total * RATE * 2 / 1024))


if __name__ == "__main__":
    main()
