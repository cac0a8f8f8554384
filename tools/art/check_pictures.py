#!/usr/bin/env python3
"""Checks the committed pictures against what the program expects of them.

    python3 tools/art/check_pictures.py app/res [--compare-generator]
    python3 tools/art/check_pictures.py build/art/s150 --base app/res [--compare-generator]
    python3 tools/art/check_pictures.py gallery/res --gallery [--compare-generator]

The pictures, their sizes and frames are those the generator listed in pictures.txt
("<id> <width> <height> <frames> <description>"). Per picture: the file exists, is an
uncompressed 24-bit bottom-up BMP of the listed size, its width splits evenly into its state
frames, and the colour key (magenta) appears only where a window is meant to be see-through,
with no pink half-tones next to it. Also the icon's sizes. A set drawn for another display
scale (its pictures.txt starts "# scale <percent> %") must list the pictures of the 100 %
set named by --base, each MulDiv(size, percent, 100) per dimension and its frames
MulDiv(frame width, percent, 100) wide. --compare-generator redraws everything into a temporary folder and
requires the same bytes (the committed pictures are the generator's current output).
Ends with the line "N passed, M failed"; exit status 1 when anything failed.
"""
import argparse
import os
import struct
import subprocess
import sys
import re
import tempfile

# A description that names magenta marks a window shaped by its picture: magenta only in the
# rounded-off corners.
KEY_WORD = "magenta"
CORNER_REACH = 16          # at 100 %: magenta may lie only this close to a corner (both ways)
MAGENTA = (255, 0, 255)


class Listed:
    """One line of pictures.txt."""

    def __init__(self, line):
        fields = line.split(maxsplit=4)
        self.id, self.width, self.height, self.frames = (int(v) for v in fields[:4])
        self.description = fields[4] if len(fields) > 4 else ""
        self.is_icon = self.description.startswith("icon:")
        self.keyed = KEY_WORD in self.description

    def icon_sizes(self):
        """The sizes an icon line names: "icon: ..., sizes 16/32/48"."""
        return sorted(int(v) for v in self.description.rsplit("sizes", 1)[-1].strip().split("/"))


def muldiv(length, percent):
    return (length * percent + 50) // 100


def read_listing(path):
    """(pictures, scale in percent, problems) of a pictures.txt."""
    if not os.path.exists(path):
        return None, 100, [f"{path} missing"]
    listed, percent, problems = [], 100, []
    for number, line in enumerate(open(path, encoding="ascii"), 1):
        scale = re.match(r"# scale (\d+) %", line)
        if scale and number == 1:
            percent = int(scale.group(1))
        if not line.strip() or line.startswith("#"):
            continue
        try:
            listed.append(Listed(line))
        except ValueError:
            problems.append(f"line {number} is not <id> <width> <height> <frames> ...")
    if not listed:
        problems.append("lists no picture")
    ids = [p.id for p in listed]
    if len(set(ids)) != len(ids):
        problems.append("an id is listed twice")
    return listed, percent, problems


def scale_problems(listed, percent, base_dir):
    """The scaled set against the 100 % set: the same pictures at the scaled sizes."""
    if not base_dir:
        return ["a scaled set needs --base <the 100 % set>"]
    base, base_percent, problems = read_listing(os.path.join(base_dir, "pictures.txt"))
    if problems or base_percent != 100:
        return problems or [f"{base_dir} is not the 100 % set"]
    wanted = {p.id: p for p in base if not p.is_icon}
    have = {p.id: p for p in listed}
    problems = [f"{pid} missing" for pid in sorted(set(wanted) - set(have))]
    problems += [f"{pid} is not in the 100 % set" for pid in sorted(set(have) - set(wanted))]
    for pid in sorted(set(wanted) & set(have)):
        b, p = wanted[pid], have[pid]
        size = (b.frames * muldiv(b.width // b.frames, percent), muldiv(b.height, percent))
        if (p.width, p.height, p.frames) != size + (b.frames,):
            problems.append(f"{pid}: listed {p.width}x{p.height} in {p.frames} frames, "
                            f"want {size[0]}x{size[1]} in {b.frames}")
    return problems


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

    def pinkish(self):
        """(x, y, rgb) of every pixel that is magenta or near it, in reading order.

        Searched in the raw rows (B, G, R bytes) rather than pixel by pixel: the scaled sets
        hold some 25 million pixels.
        """
        found = []
        for y in range(self.height):
            start = self.offset + (self.height - 1 - y) * self.stride
            row = self.data[start:start + self.width * 3]
            for match in PINKISH_BGR.finditer(row):
                if match.start() % 3 == 0:
                    x = match.start() // 3
                    found.append((x, y, self.pixel(x, y)))
        return found


def near_magenta(rgb):
    r, g, b = rgb
    return rgb != MAGENTA and r > 180 and b > 180 and g < 120


# Blue above 180, green below 120, red above 180: magenta and every pink half-tone near it.
# A lookahead, so that a match across two pixels cannot hide the pixel-aligned one.
PINKISH_BGR = re.compile(b"(?=[\\xb5-\\xff][\\x00-\\x77][\\xb5-\\xff])")


class Checker:
    def __init__(self, quiet=False):
        self.passed = self.failed = 0
        self.quiet = quiet

    def check(self, name, problems):
        if problems:
            self.failed += 1
            print(f"FAIL {name}: " + "; ".join(problems[:5]))
        else:
            self.passed += 1
            if not self.quiet:
                print(f"ok   {name}")


def bitmap_problems(path, picture, percent):
    w, h, frames = picture.width, picture.height, picture.frames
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
    if (bmp.width, bmp.height) != (w, h):
        problems.append(f"size {bmp.width}x{bmp.height}, want {w}x{h}")
    if frames < 1 or bmp.width % frames:
        problems.append(f"width {bmp.width} does not split into {frames} frames")
    if bmp.file_size != len(data) or bmp.offset + bmp.stride * abs(bmp.height) > len(data):
        problems.append("file size does not match its header")
    if problems:
        return problems
    return problems + key_problems(bmp, picture.keyed, muldiv(CORNER_REACH, percent))


def key_problems(bmp, keyed_window, corner_reach):
    w, h = bmp.width, bmp.height
    problems = []
    pinkish = bmp.pinkish()
    keyed = [(x, y) for x, y, c in pinkish if c == MAGENTA]
    fringe = [(x, y) for x, y, c in pinkish if near_magenta(c)]
    if fringe:
        problems.append(f"{len(fringe)} pink half-tone pixels, first at {fringe[0]}")
    if not keyed_window:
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
             if min(x, w - 1 - x) >= corner_reach or min(y, h - 1 - y) >= corner_reach]
    if stray:
        problems.append(f"magenta away from the corners at {stray[0]}")
    tinted = tinted_outline(bmp, set(keyed))
    if tinted:
        problems.append(f"{len(tinted)} outline pixels blended with magenta, first at {tinted[0]}")
    return problems


def tinted_outline(bmp, keyed):
    """Outline pixels (beside the key) that lean towards magenta more than the picture does
    two pixels further in: a blend of magenta into a dark frame stays far from pink, so the
    half-tone test alone would miss it. Blending by a share a raises red and blue by
    a × (255 - colour) and lowers green; 12 levels catch a share of about 5 % on the frame.
    """
    tinted = []
    for x, y in sorted(keyed, key=lambda p: (p[1], p[0])):
        for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            ox, oy, ix, iy = x + dx, y + dy, x + 3 * dx, y + 3 * dy
            if not (0 <= ix < bmp.width and 0 <= iy < bmp.height) or (ox, oy) in keyed:
                continue
            if (ix, iy) in keyed:
                continue
            (r, g, b), (ir, ig, ib) = bmp.pixel(ox, oy), bmp.pixel(ix, iy)
            if r - ir > 12 and b - ib > 12 and g <= ig and (ox, oy) not in tinted:
                tinted.append((ox, oy))
    return tinted


def icon_problems(path, picture):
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
    if sorted(sizes) != picture.icon_sizes():
        problems.append(f"sizes {sorted(sizes)}, want {picture.icon_sizes()}")
    return problems


def generator_problems(res_dir, generator_name, percent):
    generator = os.path.join(os.path.dirname(os.path.abspath(__file__)), generator_name)
    with tempfile.TemporaryDirectory() as tmp:
        run = subprocess.run([sys.executable, generator, "--out", tmp, "--scale", str(percent)],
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


def check_set(checker, res_dir, base_dir, generator, compare):
    listed, percent, problems = read_listing(os.path.join(res_dir, "pictures.txt"))
    checker.check(f"{res_dir}/pictures.txt", problems)
    if listed and percent != 100:
        checker.check(f"sizes at {percent} %", scale_problems(listed, percent, base_dir))
    for picture in listed or []:
        if picture.is_icon:
            checker.check(f"{picture.id}.ico",
                          icon_problems(os.path.join(res_dir, f"{picture.id}.ico"), picture))
        else:
            path = os.path.join(res_dir, f"{picture.id}.bmp")
            checker.check(f"{percent} % {picture.id}.bmp", bitmap_problems(path, picture, percent))
    if compare:
        checker.check(f"generator output at {percent} %",
                      generator_problems(res_dir, generator, percent))


def scaled_set_dirs(parent):
    """The s<percent> folders that generate.py --scaled-sets wrote, or None."""
    if not os.path.isdir(parent):
        return None
    found = [d for d in os.listdir(parent) if re.fullmatch(r"s\d+", d)]
    return [os.path.join(parent, d) for d in sorted(found, key=lambda d: int(d[1:]))] or None


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("res_dir", nargs="?", default="app/res")
    ap.add_argument("--compare-generator", action="store_true",
                    help="redraw the set and require the same bytes")
    ap.add_argument("--gallery", action="store_true", help="the set is the gallery's")
    ap.add_argument("--base", help="the 100 %% set that a scaled set is checked against")
    ap.add_argument("--scaled-sets", metavar="DIR",
                    help="check every s<percent> set in DIR against res_dir, the 100 %% set")
    ap.add_argument("--quiet", action="store_true", help="print only what failed")
    args = ap.parse_args(argv)
    checker = Checker(args.quiet)
    generator = "gallery.py" if args.gallery else "generate.py"
    if args.scaled_sets:
        sets = scaled_set_dirs(args.scaled_sets)
        checker.check(f"scaled sets in {args.scaled_sets}", [] if sets else ["none found"])
        for set_dir in sets or []:
            check_set(checker, set_dir, args.res_dir, generator, args.compare_generator)
    else:
        check_set(checker, args.res_dir, args.base, generator, args.compare_generator)
    print(f"{checker.passed} passed, {checker.failed} failed")
    return 1 if checker.failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
