#!/usr/bin/env python3
"""Draws the slider test pictures (24-bit BMP) into this folder.

Each picture is made so that a test can tell its parts apart by colour:
- thumb22.bmp:  four 22 x 12 state frames, one flat colour each;
- thumb38.bmp:  four 38 x 12 state frames, one flat colour each;
- split_lower.bmp / split_upper.bmp: 38 x 12 nine-grids (corners 12 x 4) with one colour per
  piece, a red ramp along the top-left corner and a magenta pixel in the top-right corner;
- track182.bmp: a 182 x 12 track, grey with a darker middle line.
Run: python3 make_pictures.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def write_bmp(name, width, height, pixel):
    row_size = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            row += bytes((b, g, r))
        row += b"\0" * (row_size - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(header + info + data)


FRAMES22 = [(40, 160, 40), (40, 40, 160), (160, 40, 40), (128, 128, 128)]
FRAMES38 = [(0, 128, 128), (0, 96, 192), (192, 96, 0), (112, 112, 112)]


def frames(width, colours):
    return lambda x, y: colours[x // width]


def nine_grid(colours):
    # colours: top, bottom, left, right, centre, top-right, bottom-left, bottom-right
    def pixel(x, y):
        col = 0 if x < 12 else (2 if x >= 26 else 1)
        row = 0 if y < 4 else (2 if y >= 8 else 1)
        if (col, row) == (0, 0):
            return (10 + x * 10, 0, colours["base"])
        if (col, row) == (2, 0) and x == 37 and y == 0:
            return (255, 0, 255)
        return colours[(col, row)]
    return pixel


LOWER = {"base": 200, (1, 0): (0, 0, 100), (1, 2): (0, 0, 120), (0, 1): (0, 0, 140),
         (2, 1): (0, 0, 160), (1, 1): (0, 0, 180), (2, 0): (0, 40, 220), (0, 2): (0, 60, 220),
         (2, 2): (0, 80, 220)}
UPPER = {"base": 50, (1, 0): (100, 0, 0), (1, 2): (120, 0, 0), (0, 1): (140, 0, 0),
         (2, 1): (160, 0, 0), (1, 1): (180, 0, 0), (2, 0): (220, 40, 0), (0, 2): (220, 60, 0),
         (2, 2): (220, 80, 0)}

if __name__ == "__main__":
    write_bmp("thumb22.bmp", 88, 12, frames(22, FRAMES22))
    write_bmp("thumb38.bmp", 152, 12, frames(38, FRAMES38))
    write_bmp("split_lower.bmp", 38, 12, nine_grid(LOWER))
    write_bmp("split_upper.bmp", 38, 12, nine_grid(UPPER))
    write_bmp("track182.bmp", 182, 12, lambda x, y: (96, 96, 96) if 5 <= y <= 6 else (200, 200, 200))
