#!/usr/bin/env python3
"""Writes NV862 configuration files for the legacy import tests.

An independent writer: it lays out the controller's 2 MiB memory image byte by byte,
compresses it as Qt's qCompress does (a big-endian u32 size, then a zlib stream) and
wraps it as a generation 2 or 3 file with its own X.25 CRC.

    make_cfg862.py OUTDIR     writes every case of CASES into OUTDIR
    make_cfg862.py --check    checks the CRC against its published check value
"""

import os
import struct
import sys
import zlib

IMAGE_SIZE = 0x200000

TIMER_TABLE = 0x002000
GROUP_TABLE = 0x0048C0
MASK_TIMES = 0x005000
DELAY_TABLE = 0x005800
SCENE_VALUES = 0x010000
SCENE_TIMES = 0x190000
PROGRAM_FIRST_STEP = 0x196000
PROGRAM_STEP_COUNT = 0x196800
PROGRAM_BREAK_TIME = 0x19BC00
PROGRAM_STEPS = 0x1A0000
ASSOC_TABLE = 0x1B0000
MASK_VALUES = 0x1E0000
STEP_ADDRESS_BASE = 0x621A0000

NAME_CODEC = "iso8859_2"  # the tests set the reader to this 8-bit encoding


def crc16_x25(data):
    """CRC of ISO 3309 (X.25): reflected 0x1021, start 0xFFFF, final complement."""
    crc = 0xFFFF
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0x8408 if crc & 1 else crc >> 1
    return crc ^ 0xFFFF


def q_compress(data, announced=None):
    size = len(data) if announced is None else announced
    return struct.pack(">I", size) + zlib.compress(bytes(data))


class Image:
    def __init__(self):
        self.b = bytearray(IMAGE_SIZE)

    def u8(self, at, v):
        self.b[at] = v

    def u16(self, at, v):
        struct.pack_into("<H", self.b, at, v)

    def u32(self, at, v):
        struct.pack_into("<I", self.b, at, v)

    def scene(self, i, values=None, rise=0, last=0, fall=0):
        for k, v in (values or {}).items():
            self.u8(SCENE_VALUES + 512 * i + k, v)
        struct.pack_into("<HHH", self.b, SCENE_TIMES + 8 * i, rise, last, fall)

    def mask(self, k, values=None, rise=0, last=0, fall=0):
        for c, v in (values or {}).items():
            self.u8(MASK_VALUES + 512 * k + c, v)
        struct.pack_into("<HHH", self.b, MASK_TIMES + 8 * k, rise, last, fall)

    def program(self, p, first_step, count, steps=(), break_time=0, address=None):
        """steps: (scene, switch-in, step time, end mark) from first_step on."""
        self.u32(PROGRAM_FIRST_STEP + 4 * p, STEP_ADDRESS_BASE + 8 * first_step if address is None else address)
        self.u16(PROGRAM_STEP_COUNT + 2 * p, count)
        self.u16(PROGRAM_BREAK_TIME + 2 * p, break_time)
        for s, record in enumerate(steps):
            struct.pack_into("<HHHH", self.b, PROGRAM_STEPS + 8 * (first_step + s), *record)

    def groups(self, entries):
        for e in range(64):
            self.u16(GROUP_TABLE + 2 * e, entries[e] if e < len(entries) else 0xFFFF)

    def delay(self, index, entry):
        self.u32(DELAY_TABLE + 4 * index, entry)

    def timer(self, r, event, year, month, day, weekday, hour, minute):
        struct.pack_into("<HBBBBBB", self.b, TIMER_TABLE + 8 * r, event, year, month, day, weekday, hour, minute)

    def no_assocs(self):
        for i in range(8192):
            self.u16(ASSOC_TABLE + 24 * i, 0xFFFF)

    def assoc(self, i, event, param, kind, op, start=0xFF, end=0xFF):
        struct.pack_into("<HHBBB", self.b, ASSOC_TABLE + 24 * i, event, param, (op << 4) | kind, start, end)


def generation3(image, text=b"", misalign=0, crc=None, data_length=None, text_offset=None,
                announced=None, payload=None, head=b"Nv862v3CFG written by the tests\r\n"):
    """Head text, a run of 0x1A, one skipped byte, the 16-byte header on a 16-byte
    boundary (plus `misalign`), the compressed image and the text part."""
    compressed = q_compress(image, announced) if payload is None else payload
    prefix = head + b"\x1a"
    while (len(prefix) + 1) % 16 != misalign % 16:
        prefix += b"\x1a"
    prefix += b"\x00"
    data_offset = len(prefix) + 16
    length = len(compressed) if data_length is None else data_length
    checksum = crc16_x25(compressed) if crc is None else crc
    text_at = data_offset + len(compressed) if text_offset is None else text_offset
    header = struct.pack("<QQ", data_offset | (checksum << 16) | (length << 32), text_at)
    return prefix + header + compressed + text


def generation2(block, crc=None, announced=None, payload=None, head=b"Nv862v2CFG written by the tests\x00"):
    body = head + (q_compress(block, announced) if payload is None else payload)
    checksum = crc16_x25(body) if crc is None else crc
    return body + struct.pack("<H", checksum)


def name_records(names, count):
    """100-byte records, each ending at a NUL; bytes given as such are taken raw."""
    out = bytearray()
    for i in range(count):
        name = names.get(i, "")
        raw = name if isinstance(name, bytes) else name.encode(NAME_CODEC) + b"\x00"
        out += raw[:100].ljust(100, b"\x00")
    return bytes(out)


def full_image():
    """Scenes, masks, programs, groups, events, delays and sequences of the tests."""
    im = Image()
    im.scene(0, {0: 10, 5: 255}, rise=10, last=0xFFFF, fall=20)
    im.scene(1, {2: 7}, last=50)
    im.mask(0, {3: 100}, rise=5, last=15, fall=25)
    im.groups([0x2005, 0x0003, 0xFFFF, 0x2001])

    im.program(0, 10, 2, [(1, 5, 0xFFFF, 0), (0, 0, 30, 0xFFFE)], break_time=0xFFFF)
    im.program(1, 12, 0)                                   # no steps
    im.program(2, 12, 1000)                                # too many steps
    im.program(3, 0, 1, address=STEP_ADDRESS_BASE - 8)     # below the step area
    im.program(4, 0, 1, address=STEP_ADDRESS_BASE + 0xFFF9)  # above it
    im.program(5, 8191, 1, [(3072, 0, 10, 0)])             # last step record, no scene
    im.program(6, 20, 1, [(1, 0, 10, 25)], break_time=40)

    im.no_assocs()
    # delay table: plain delays have entries from 0x08000000 on
    for k in range(512):
        im.delay(k, 0xFFFFFFFF)
    im.delay(0, 0xFFF0012C)   # plain, 300 tenths
    im.delay(1, 0x080FFFFF)   # plain, beyond a day
    im.delay(2, 0x07FFFFFF)   # sequence step
    im.delay(3, 50)           # step of 5 s
    im.delay(4, 80)           # step of 8 s
    im.delay(6, 60)
    im.delay(7, 70)
    im.delay(8, 0x08000000)   # plain, zero

    im.timer(0, 2050, 0xFF, 0xFF, 0x15, 0x03, 0x12, 0x30)
    im.timer(1023, 0, 0x24, 0x02, 0x01, 0x05, 0x07, 0x45)

    a = iter(range(8192))
    im.assoc(next(a), 0, 0, 0, 0, 0, 144)            # scene 1 on, all day
    im.assoc(next(a), 0, 0, 6, 0)                    # starts a sequence: not an event action
    im.assoc(next(a), 1, 1, 0, 1, 0xFE, 0xFF)        # operation 1: NoAction, sunrise to sunset
    im.assoc(next(a), 1, 3072, 0, 0)                 # no such scene
    im.assoc(next(a), 4736, 0, 7, 0, 0xFF, 0xFF)     # mask on, no window
    im.assoc(next(a), 4738, 0, 1, 0, 10, 200)        # program on, from 01:40
    im.assoc(next(a), 4739, 1, 1, 0)                 # program not imported
    im.assoc(next(a), 4960, 0, 0, 5, 0xFE, 0xFE)     # internal input, sunset to sunrise
    im.assoc(next(a), 4928, 0, 5, 0)                 # digital input 1: delay 1 on
    im.assoc(next(a), 4096, 2, 0, 0)                 # plain delay: no actions taken
    im.assoc(next(a), 4097, 0, 0, 0)
    im.assoc(next(a), 4104, 0, 0, 0)
    im.assoc(next(a), 4098, 0, 0, 0)                 # a step delay no sequence reaches
    im.assoc(next(a), 2048, 0, 0, 0)
    im.assoc(next(a), 2050, 0, 0, 0)
    im.assoc(next(a), 2051, 0, 0, 0)
    # sequence 1: 4608 -> delay 3 -> delay 4, which ends the chain
    im.assoc(next(a), 4608, 8, 5, 0)                 # plain delay first: not a link
    im.assoc(next(a), 4608, 3, 5, 0)
    im.assoc(next(a), 4099, 4, 5, 0)
    im.assoc(next(a), 4100, 2, 0, 0)
    # sequence 2 loops: 4609 -> delay 6 -> delay 7 -> delay 6
    im.assoc(next(a), 4609, 6, 5, 0)
    im.assoc(next(a), 4102, 7, 5, 0)
    im.assoc(next(a), 4103, 6, 5, 0)
    im.assoc(next(a), 0xFFFF, 0, 0, 0)               # belongs to no event
    return im


def limits_image():
    """The full image with numbers at the limits of their fields, and of an int."""
    im = full_image()
    im.scene(2, {0: 255}, rise=0xFFFF, last=0x7FFF, fall=0x8000)
    im.mask(1, {1: 255}, rise=0x8000, last=0xFFFF, fall=0)
    im.groups([0x7FFF, 0x8000, 0xFFFE, 0x2FFF])
    im.program(7, 0x1FFF, 0xFFFF, [(0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF)], break_time=0x8000)
    im.program(8, 0, 0x8000, address=0x7FFFFFFF)
    im.program(9, 0, 0x7FFF, address=0x80000000)
    im.program(10, 0, 1, address=0xFFFFFFFF)
    im.program(11, 0, 0, address=0)
    im.delay(9, 0x7FFFFFFF)
    im.delay(10, 0x80000000)
    im.delay(11, 0xFFFFFFFE)
    im.delay(12, 0)
    im.timer(2, 0xFFFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF)
    im.timer(3, 0x7FFF, 0, 0, 0, 0, 0, 0)
    im.assoc(30, 0x7FFF, 0xFFFF, 15, 15, 0xFF, 0xFE)
    im.assoc(31, 0x8000, 0x7FFF, 0, 0, 0, 0)
    im.assoc(32, 0, 0x8000, 1, 0, 0xFE, 0)
    return im


# Numbers at an int's limits, and at -1 and 0, where the names give numbers.
LIMITS_TEXT = """<?xml version="1.0" encoding="ISO-8859-2"?>
<project>
 <descriptions>
  <scenes>
   <scene nr="2147483647">max</scene>
   <scene nr="-2147483648">min</scene>
   <scene nr="-1">minus one</scene>
   <scene nr="0">zero</scene>
   <scene nr="2147483648">past max</scene>
  </scenes>
  <programs>
   <program nr="2147483647">max</program>
   <program nr="-2147483648">min</program>
  </programs>
  <events>
   <dmxin nr="2147483647" mode="on">max</dmxin>
   <RCU nr="-2147483648" mode="rlsd">min</RCU>
   <timers nr="-1">minus one</timers>
   <inputs nr="0" mode="off">zero</inputs>
  </events>
 </descriptions>
</project>
<!-- end -->
""".replace("\n", "\r\n").encode(NAME_CODEC)


FULL_TEXT = """<?xml version="1.0" encoding="ISO-8859-2"?>
<project>
 <descriptions>
  <scenes>
   <scene nr="1">A&lt;B</scene>
   <scene nr="2">first</scene>
   <scene nr="2">second</scene>
   <scene nr="0">zero</scene>
   <scene nr="-1">negative</scene>
   <scene nr="3073">beyond</scene>
   <scene nr="x">nan</scene>
   <scene nr="4">\u017b\u00f3\u0142w</scene>
  </scenes>
  <masks>
   <mask nr="129">Max</mask>
  </masks>
  <programs>
   <program nr="1">Prog&&One</program>
  </programs>
  <events>
   <dmxin nr="1" mode="off">dmx off</dmxin>
   <RCU nr="1" mode="rlsd">remote</RCU>
  </events>
 </descriptions>
</project>
<!-- end -->
""".replace("\n", "\r\n").encode(NAME_CODEC)

# Text whose closing tags do not match: the tree does not validate.
BAD_TEXT = b"<project>\r\n <descriptions>\r\n  <scenes>\r\n   <scene nr=\"1\">x</mask>\r\n  </scenes>\r\n </descriptions>\r\n</project>\r\n<!-- end -->\r\n"

# The only tag stands on the file's last line: no names.
LAST_LINE_TEXT = b"\r\n\r\n<project><descriptions><scenes><scene nr=\"1\">late</scene></scenes></descriptions></project>"


def cases():
    zero = bytes(IMAGE_SIZE)
    full = bytes(full_image().b)
    scene_names = {0: "\u017b\u00f3\u0142w", 1: b"x" * 100, 2: "Third"}
    program_names = {0: "Prog"}
    block_a = zero + name_records(scene_names, 3072) + name_records(program_names, 512)
    block_b = block_a + name_records({0: "Seq"}, 128)
    block_c = block_b + name_records({0: "Maske"}, 256)
    short_image = bytes(IMAGE_SIZE // 2)
    return {
        # readable files
        "zero3.cfg862": generation3(zero),
        "full3.cfg862": generation3(full, FULL_TEXT),
        "limits3.cfg862": generation3(bytes(limits_image().b), LIMITS_TEXT),
        "badtext3.cfg862": generation3(zero, BAD_TEXT),
        "lastline3.cfg862": generation3(zero, LAST_LINE_TEXT),
        "plain2.cfg862": generation2(zero),
        "names2a.cfg862": generation2(block_a),
        "names2b.cfg862": generation2(block_b),
        "names2c.cfg862": generation2(block_c),
        # damaged files
        "empty.cfg862": b"",
        "onebyte.cfg862": b"N",
        "otherhead.cfg862": b"PK\x03\x04 some archive, not a configuration",
        "generation1.cfg862": b"Nv862CFG" + bytes(64),
        "misaligned3.cfg862": generation3(zero, misalign=1),
        "badcrc3.cfg862": generation3(zero, crc=0x1234),
        "badcrc2.cfg862": generation2(zero, crc=0x1234),
        "truncated3.cfg862": generation3(zero)[:100],
        "pastend3.cfg862": generation3(zero, data_length=0xFFFFFFF0),
        "textpastend3.cfg862": generation3(zero, text_offset=0xFFFFFF00),
        "hugesize3.cfg862": generation3(zero, announced=0x7FFFFFFF),
        "hugesize2.cfg862": generation2(zero, announced=0x7FFFFFFF),
        "shortimage3.cfg862": generation3(short_image, announced=IMAGE_SIZE),
        "wrongsize2.cfg862": generation2(bytes(IMAGE_SIZE + 100), announced=IMAGE_SIZE),
        "notzlib3.cfg862": generation3(zero, payload=struct.pack(">I", IMAGE_SIZE) + b"not a zlib stream"),
        "nosub3.cfg862": b"Nv862v3CFG" + b"-" * 54,
        "runtoend3.cfg862": b"Nv862v3CFG" + b"\x1a" * 21,
        "nonul2.cfg862": generation2(zero, head=b"Nv862v2CFG", payload=b"\x01" * 20),
    }


def main(argv):
    if len(argv) == 2 and argv[1] == "--check":
        value = crc16_x25(b"123456789")
        print("0x%04X" % value)
        return 0 if value == 0x906E else 1
    if len(argv) != 2:
        print(__doc__)
        return 2
    assert crc16_x25(b"123456789") == 0x906E
    os.makedirs(argv[1], exist_ok=True)
    for name, data in cases().items():
        with open(os.path.join(argv[1], name), "wb") as out:
            out.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
