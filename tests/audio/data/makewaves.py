#!/usr/bin/env python3
# Writes the WAVE files of the reader's tests with Python's own wave module, so that the
# reader is checked against an independent writer. Run from this folder.
import struct
import wave


def write(name, channels, width, rate, frames):
    with wave.open(name, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(frames)


def chunk(tag, body):
    data = tag + struct.pack("<I", len(body)) + body
    return data + (b"\0" if len(body) % 2 else b"")


def with_lists(name, source):
    # The same file with a LIST chunk of odd size before "fmt " and one of even size
    # between "fmt " and "data" (RIFF pads the odd one with a byte).
    raw = open(source, "rb").read()
    assert raw[12:16] == b"fmt "
    fmt_size = struct.unpack("<I", raw[16:20])[0]
    fmt = raw[12:20 + fmt_size]
    rest = raw[20 + fmt_size:]
    body = chunk(b"LIST", b"INFOodd") + fmt + chunk(b"LIST", b"INFOeven") + rest
    open(name, "wb").write(b"RIFF" + struct.pack("<I", 4 + len(body)) + b"WAVE" + body)


# 8 bits, mono, 1000 Hz: stored bytes 128, 255, 0, then 200 frames of a ramp.
write("u8mono.wav", 1, 1, 1000, bytes([128, 255, 0] + [i % 256 for i in range(200)]))
# 16 bits, stereo, 1000 Hz: (-32768, 16384), (0, -1), then 1000 frames of (i, -i).
frames = struct.pack("<hhhh", -32768, 16384, 0, -1)
frames += b"".join(struct.pack("<hh", i, -i) for i in range(1000))
write("s16stereo.wav", 2, 2, 1000, frames)
# 24 bits, mono, 8000 Hz: FF FF FF (-1), 00 00 80 (-8388608), FF FF 7F (8388607).
write("s24mono.wav", 1, 3, 8000, bytes([0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x80, 0xFF, 0xFF, 0x7F]))
# 32 bits, stereo, 4000 Hz: (-2147483648, 1073741824), (2147483647, 0).
write("s32stereo.wav", 2, 4, 4000, struct.pack("<iiii", -2147483648, 1073741824, 2147483647, 0))
with_lists("s16lists.wav", "s16stereo.wav")
