#!/usr/bin/env python3
"""Writes ringreference.h: the ring lookup of the effects' stop lists and the grey level,
computed here independently of the program, in single precision step by step."""
import struct

def f32(x):
    return struct.unpack('f', struct.pack('f', x))[0]

def ring(stops, w, blend_double):
    s = sorted(stops, key=lambda p: (p[0], p[1]))
    first, last = s[0], s[-1]
    if first[0] <= w < last[0]:
        i = 1
        while not (w < s[i][0]):
            i += 1
        lo, hi = s[i - 1], s[i]
    else:
        lo = last
        hi = (f32(first[0] + 1), first[1])
        if w < first[0]:
            w = f32(w + 1)
    if hi[0] == lo[0]:
        return lo[1]
    f = f32(f32(w - lo[0]) / f32(hi[0] - lo[0]))
    if blend_double:
        return int((1.0 - f) * lo[1] + f * hi[1])
    return int(f32(f32(f32(1 - f) * lo[1]) + f32(f * hi[1])))

STOPS = [(f32(0.1), 10), (f32(0.35), 200), (f32(0.6), 40), (f32(0.85), 255)]
SWEEP = [f32(i / 64.0) for i in range(65)]

def gray(r, g, b):
    return (11 * r + 16 * g + 5 * b) // 32

COLOURS = [(r, g, b) for r in range(0, 256, 51) for g in range(0, 256, 85) for b in range(0, 256, 127)]

out = ['// Written by ringreference.py; do not edit.', '#pragma once', '',
       'namespace ringreference {', '',
       'const float kStops[][2] = {' + ', '.join('{%r, %d}' % (p, v) for p, v in STOPS) + '};',
       'const int kSweepSize = %d;' % len(SWEEP),
       '// w = i / 64 in single precision; the blend in single, then in double precision.',
       'const int kSingle[] = {' + ', '.join(str(ring(STOPS, w, False)) for w in SWEEP) + '};',
       'const int kDouble[] = {' + ', '.join(str(ring(STOPS, w, True)) for w in SWEEP) + '};',
       '// (red, green, blue, grey level)',
       'const int kGray[][4] = {' + ', '.join('{%d, %d, %d, %d}' % (r, g, b, gray(r, g, b)) for r, g, b in COLOURS) + '};',
       '', '} // namespace ringreference', '']
open(__file__.replace('.py', '.h'), 'w').write('\n'.join(out))
