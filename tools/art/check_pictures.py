#!/usr/bin/env python3
"""Checks the committed pictures against what the program expects of them.

    python3 tools/art/check_pictures.py app/res [--compare-generator]

Per picture: the file exists, is an uncompressed 24-bit bottom-up BMP of the exact size,
its width splits evenly into its state frames, and the colour key (magenta) appears only
where a window is meant to be see-through, with no pink half-tones next to it. Also the icon
and the manifest. --compare-generator redraws everything into a temporary folder and
requires the same bytes (the committed pictures are the generator's current output).
Ends with the line "N passed, M failed"; exit status 1 when anything failed.
"""
import os
import struct
import subprocess
import sys
import tempfile

# id: (frame width, height, frames), as the dialogs and controls use them
EXPECTED = {
    140: (258, 30, 4), 141: (258, 30, 4), 142: (258, 30, 4),
    173: (31, 31, 4), 175: (22, 12, 4),
    176: (38, 142, 4), 177: (38, 142, 4), 178: (38, 142, 4),
    181: (85, 34, 4), 182: (85, 34, 4),
    183: (48, 22, 4), 184: (48, 22, 4), 185: (48, 22, 4), 186: (48, 22, 4),
    187: (106, 34, 4), 188: (106, 34, 4),
    191: (62, 55, 4), 192: (62, 55, 4), 193: (62, 55, 4), 194: (62, 55, 4),
    195: (56, 50, 4), 196: (56, 50, 4), 197: (56, 50, 4),
    198: (520, 680, 1), 199: (470, 565, 1), 200: (470, 565, 1), 201: (470, 565, 1),
    202: (165, 38, 4), 203: (165, 38, 4),
    206: (38, 12, 1), 207: (40, 34, 4), 208: (38, 34, 4),
    209: (56, 50, 4), 210: (56, 50, 4), 211: (56, 50, 4),
    212: (106, 50, 4), 213: (106, 50, 4),
    214: (106, 34, 4), 215: (106, 34, 4), 216: (106, 34, 4), 217: (106, 34, 4),
    220: (108, 34, 4), 221: (108, 34, 4), 222: (108, 34, 4),
    223: (440, 222, 1), 225: (56, 50, 4),
    229: (440, 222, 1), 231: (440, 222, 1), 232: (440, 222, 1), 233: (440, 222, 1),
    241: (38, 12, 1), 249: (38, 12, 4),
    252: (224, 12, 1), 253: (224, 12, 1), 254: (182, 12, 1), 255: (182, 12, 1),
}
ICON_ID, ICON_SIZES = 243, (16, 32, 48)
# Windows shaped by their picture: magenta only in the rounded-off corners.
KEYED = {198, 223, 229, 231, 232, 233}
CORNER_REACH = 16          # magenta may lie only this close to a corner (both ways)
MAGENTA = (255, 0, 255)


class Bmp:
    def __init__(self, data):
        magic, size, _, _, offset = struct.unpack_from("<2sIHHI", data, 0)
        (self.header_size, self.width, self.height, planes, self.bits, self.compression,
         _, _, _, _, _) = struct.unpack_from("<IiiHHIIiiII", data, 14)
        self.magic, self.file_size, self.offset, self.data = magic, size, offset, data
        self.stride = (abs(self.width) * 3 + 3) & ~3

    def pixel(self, x, y):
        """RGB at (x, y), y counted from the top; rows are stored bottom-up."""
        row = self.height - 1 - y
        i = self.offset + row * self.stride + x * 3
        b, g, r = self.data[i:i + 3]
        return (r, g, b)

    def pixels(self):
        for y in range(self.height):
            for x in range(self.width):
                yield x, y, self.pixel(x, y)


def near_magenta(rgb):
    r, g, b = rgb
    return rgb != MAGENTA and r > 180 and b > 180 and g < 120


class Checker:
    def __init__(self):
        self.passed = self.failed = 0

    def check(self, name, problems):
        if problems:
            self.failed += 1
            print(f"FAIL {name}: " + "; ".join(problems[:5]))
        else:
            self.passed += 1
            print(f"ok   {name}")


def bitmap_problems(path, pid):
    fw, h, frames = EXPECTED[pid]
    if not os.path.exists(path):
        return [f"{path} missing"]
    data = open(path, "rb").read()
    bmp = Bmp(data)
    problems = []
    if bmp.magic != b"BM" or bmp.header_size != 40:
        return ["not a BMP with a BITMAPINFOHEADER"]
    if bmp.bits != 24 or bmp.compression != 0:
        problems.append(f"{bmp.bits} bits, compression {bmp.compression}; want 24, none")
    if bmp.height <= 0:
        problems.append("rows not bottom-up")
    if (bmp.width, bmp.height) != (fw * frames, h):
        problems.append(f"size {bmp.width}x{bmp.height}, want {fw * frames}x{h}")
    if bmp.width % frames:
        problems.append(f"width {bmp.width} does not split into {frames} frames")
    if bmp.file_size != len(data) or bmp.offset + bmp.stride * abs(bmp.height) > len(data):
        problems.append("file size does not match its header")
    if problems:
        return problems
    return problems + key_problems(bmp, pid)


def key_problems(bmp, pid):
    w, h = bmp.width, bmp.height
    problems = []
    keyed = [(x, y) for x, y, c in bmp.pixels() if c == MAGENTA]
    fringe = [(x, y) for x, y, c in bmp.pixels() if near_magenta(c)]
    if fringe:
        problems.append(f"{len(fringe)} pink half-tone pixels, first at {fringe[0]}")
    if pid not in KEYED:
        if keyed:
            problems.append(f"{len(keyed)} magenta pixels, first at {keyed[0]}")
        return problems
    for corner in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        if bmp.pixel(*corner) != MAGENTA:
            problems.append(f"corner {corner} is not magenta")
    for inside in ((w // 2, h // 2), (w // 2, 0), (0, h // 2), (w - 1, h // 2), (w // 2, h - 1)):
        if bmp.pixel(*inside) == MAGENTA:
            problems.append(f"{inside} is magenta")
    stray = [(x, y) for x, y in keyed
             if min(x, w - 1 - x) >= CORNER_REACH or min(y, h - 1 - y) >= CORNER_REACH]
    if stray:
        problems.append(f"magenta away from the corners at {stray[0]}")
    return problems


def icon_problems(path):
    if not os.path.exists(path):
        return [f"{path} missing"]
    data = open(path, "rb").read()
    reserved, kind, count = struct.unpack_from("<HHH", data, 0)
    if reserved != 0 or kind != 1:
        return ["not an icon file"]
    sizes, problems = [], []
    for i in range(count):
        w, h, _, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        w, h = w or 256, h or 256
        sizes.append(w)
        if offset + size > len(data):
            problems.append(f"entry {i} runs past the end of the file")
            continue
        hdr, dw, dh, _, dbits = struct.unpack_from("<IiiHH", data, offset)
        if (hdr, dw, dh, dbits, bits) != (40, w, 2 * h, 32, 32):
            problems.append(f"entry {i} ({w}x{h}) is not a 32-bit DIB of its size")
        expected = 40 + w * h * 4 + ((w + 31) // 32) * 4 * h
        if size != expected:
            problems.append(f"entry {i} holds {size} bytes, want {expected}")
    if tuple(sorted(sizes)) != ICON_SIZES:
        problems.append(f"sizes {sorted(sizes)}, want {list(ICON_SIZES)}")
    return problems


def manifest_problems(path):
    if not os.path.exists(path):
        return [f"{path} missing"]
    seen, problems = {}, []
    for line in open(path, encoding="ascii"):
        if not line.strip() or line.startswith("#"):
            continue
        pid, w, h, frames = (int(v) for v in line.split()[:4])
        seen[pid] = (w, h, frames)
    for pid, (fw, h, frames) in EXPECTED.items():
        if seen.get(pid) != (fw * frames, h, frames):
            problems.append(f"{pid}: listed {seen.get(pid)}, want {(fw * frames, h, frames)}")
    if ICON_ID not in seen:
        problems.append(f"icon {ICON_ID} not listed")
    extra = set(seen) - set(EXPECTED) - {ICON_ID}
    if extra:
        problems.append(f"unknown ids {sorted(extra)}")
    return problems


def generator_problems(res_dir):
    generator = os.path.join(os.path.dirname(os.path.abspath(__file__)), "generate.py")
    with tempfile.TemporaryDirectory() as tmp:
        run = subprocess.run([sys.executable, generator, "--out", tmp],
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            return ["generator failed: " + run.stderr.strip().splitlines()[-1]]
        problems = []
        for name in sorted(os.listdir(tmp)):
            committed = os.path.join(res_dir, name)
            if not os.path.exists(committed):
                problems.append(f"{name} not committed")
            elif open(committed, "rb").read() != open(os.path.join(tmp, name), "rb").read():
                problems.append(f"{name} differs from the generator's output")
        return problems


def main(argv):
    args = [a for a in argv if not a.startswith("--")]
    res_dir = args[0] if args else "app/res"
    checker = Checker()
    for pid in sorted(EXPECTED):
        checker.check(f"{pid}.bmp", bitmap_problems(os.path.join(res_dir, f"{pid}.bmp"), pid))
    checker.check(f"{ICON_ID}.ico", icon_problems(os.path.join(res_dir, f"{ICON_ID}.ico")))
    checker.check("pictures.txt", manifest_problems(os.path.join(res_dir, "pictures.txt")))
    if "--compare-generator" in argv:
        checker.check("generator output", generator_problems(res_dir))
    print(f"{checker.passed} passed, {checker.failed} failed")
    return 1 if checker.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
