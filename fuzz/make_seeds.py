#!/usr/bin/env python3
"""Writes the hand-made seed inputs of every fuzz target into fuzz/corpus/<target>/.

Small inputs made here from scratch (nothing from any real game data): one or two well-formed
files of each kind and a few near-misses. The JPEG and Ogg seeds are copied from files the test
suite makes or ships (tests/fixtures); what the fuzzers find is added beside these by hand.
"""
import os
import struct
import sys
import wave
import zlib
import io

root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def put(target, name, data):
    d = os.path.join(root, target)
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def utf16(text, bom=True):
    return (("\ufeff" if bom else "") + text).encode("utf-16-le")


def png(w, h, color_type=6, extra=b""):
    def chunk(t, d):
        return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xFFFFFFFF)
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[color_type]
    raw = b"".join(b"\0" + bytes((x * 37 + y * 11 + c * 5) & 0xFF for x in range(w) for c in range(channels))
                   for y in range(h))
    body = chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, color_type, 0, 0, 0)) + extra
    if color_type == 3:
        body += chunk(b"PLTE", bytes(range(256)) * 3) + chunk(b"tRNS", b"\x80" * 4)
    return b"\x89PNG\r\n\x1a\n" + body + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b"")


def bmp(w, h, bits=24):
    row = ((w * bits + 31) // 32) * 4
    pixels = bytes((i * 7) & 0xFF for i in range(row * h))
    info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, 0, len(pixels), 2835, 2835, 0, 0)
    head = struct.pack("<2sIHHI", b"BM", 14 + len(info) + len(pixels), 0, 0, 14 + len(info))
    return head + info + pixels


def wav(channels, rate, width, frames):
    b = io.BytesIO()
    with wave.open(b, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(bytes((i * 13) & 0xFF for i in range(frames * channels * width)))
    return b.getvalue()


def replay(records):
    h = bytearray(408)
    struct.pack_into("<i", h, 0x50, 1)  # ship 2
    struct.pack_into("<i", h, 0x54, 2)  # ship 3
    struct.pack_into("<i", h, 0x58, 1)  # stage
    struct.pack_into("<iii", h, 0x80, -1, 0, 0)  # practice boss, phase
    struct.pack_into("<iii", h, 0x8C, -1, -1, 1)  # faction, table, level
    h[0x154:0x154 + 10] = "1.20f".encode("utf-16-le")
    recs = b"".join(struct.pack("<16Bi", *([1 if i == r % 8 else 0 for i in range(16)]), 3 + r) for r in range(records))
    return bytes(h) + struct.pack("<i", records) + recs


# Save record: form byte, then either tiled bytes or an offset and bytes.
put("Save_fuzz", "tiled_ff", b"\x00" + b"\xff" * 8)
put("Save_fuzz", "tiled_counting", b"\x00" + bytes(range(256)))
money = 0xA310BC
put("Save_fuzz", "money_high", b"\x01" + money.to_bytes(3, "little") + b"\xff\xff\xff\x7f")
levels = 0x88189A
put("Save_fuzz", "levels_max", b"\x01" + levels.to_bytes(3, "little") + b"\xff\xff" * 38)
put("Save_fuzz", "pad_map", b"\x01" + (0x8817DC).to_bytes(3, "little") + struct.pack("<16i", *range(20, 36)))

# Configuration: form byte (odd current file, even older), then the file (first 4 bytes as stored).
put("Config_fuzz", "current", b"\x01" + struct.pack("<3i", 1, 0, 0))
put("Config_fuzz", "current_bad", b"\x01" + struct.pack("<3i", 7, -1, 9))
put("Config_fuzz", "older", b"\x00" + struct.pack("<2i", 0, 1))
put("Config_fuzz", "short", b"\x01\x02")

put("Replay_fuzz", "empty_run", replay(0))
put("Replay_fuzz", "three_records", replay(3))
put("Replay_fuzz", "count_off", replay(2)[:-5])

header = "appear,move,sprite,x,y,hp,...\nsecond header line\n"
row_a = "100,0,0,200,50,10,0,0,FALSE,1,0,30,0,0,0,2,-1,-1,-1,-1,-1"
row_b = '101,1,10,"RAND","RAND",4,1.5,60,TRUE,-1,2,0,3,2,7,-1,-1,-1,-1,-1,5'
put("Enemy_table_fuzz", "two_rows", utf16(header + row_a + "\r\n" + row_b + "\r\n@\r\n"))
put("Enemy_table_fuzz", "split_and_comments", utf16(header + "/ wave\n100,0,0,200,50,10\n0,0,FALSE,1,0,30,0,0,0,2,-1,-1,-1,-1,-1\n@"))
put("Enemy_table_fuzz", "no_end_mark", utf16(header + row_a))
# A small input for a table past the row cap: its one row 5,000 times.
put("Enemy_table_fuzz", "repeated_rows", b"REP" + struct.pack("<H", 4999) + utf16(header + row_a + "\n"))

put("Talk_fuzz", "lines", utf16("-1,Pilot,3,Hello,@ world,Second line\r\n/ comment\r\n1,Boss,2,Only text one\r\n99,,0,,\r\n"))
put("Talk_fuzz", "long_fields", utf16("-1," + "n" * 70 + ",77," + "t" * 130 + ",b,extra\r\n2147483648999,x,-5,a,b\r\n99,,0,,"))

put("Text_line_fuzz", "three_lines", b"\x4f" + utf16("first\r\nsecond line\r\nthird\r\n"))
put("Text_line_fuzz", "narrow_no_bom", b"\x03" + utf16("abcdef\nxy\n", bom=False))
put("Text_line_fuzz", "odd_byte", b"\xe0" + utf16("a\r\nb") + b"\x41")

cube = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "seeds_model.mqo"), "rb").read()
put("Model_fuzz", "cube", cube)
put("Model_fuzz", "cut", cube[: len(cube) // 2])

put("Png_fuzz", "rgba_4x3", png(4, 3))
put("Png_fuzz", "gray_2x2", png(2, 2, color_type=0))
put("Png_fuzz", "palette_3x2", png(3, 2, color_type=3))
chrm = struct.pack(">8I", *[31270 + 1000 * i for i in range(8)])
put("Png_fuzz", "with_chrm", png(2, 2, 2, struct.pack(">I", 32) + b"cHRM" + chrm +
                                 struct.pack(">I", zlib.crc32(b"cHRM" + chrm) & 0xFFFFFFFF)))
put("Png_fuzz", "cut_60", png(8, 8, 6, struct.pack(">I", 32) + b"cHRM" + chrm +
                              struct.pack(">I", zlib.crc32(b"cHRM" + chrm) & 0xFFFFFFFF))[:60])

put("Bmp_fuzz", "rgb24_3x2", bmp(3, 2))
put("Bmp_fuzz", "rgb32_2x2", bmp(2, 2, 32))
put("Bmp_fuzz", "gray8_top_down", bmp(4, -2, 8))

put("Wav_fuzz", "mono16", wav(1, 22050, 2, 64))
put("Wav_fuzz", "stereo8", wav(2, 11025, 1, 32))

here = os.path.dirname(os.path.abspath(__file__))
ogg = os.path.join(here, "..", "tests", "fixtures", "sound", "tone_441hz_mono_22050.ogg")
put("Ogg_fuzz", "tone", open(ogg, "rb").read())
put("Ogg_fuzz", "tone_cut", open(ogg, "rb").read()[:300])
