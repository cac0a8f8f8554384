#!/usr/bin/env python3
"""Draws the pictures of the skin control gallery (ThemeGallery.exe) into its resource folder.

    python3 tools/art/gallery.py --out gallery/res
    python3 tools/art/gallery.py --check gallery/res   # the committed files are this output
    python3 tools/art/gallery.py --scaled-sets build/art-gallery   # 125 % to 200 %, for the build

Writes <id>.bmp (24-bit, uncompressed), one per picture of gallery/GalleryResources.h, and
pictures.txt. The output is the same, byte for byte, on every run.
"""
import argparse
import os
import sys
import tempfile

try:
    import PIL  # noqa: F401  (only probing for Pillow)
except ImportError:
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import canvas  # noqa: E402
import icons  # noqa: E402
import scaled_sets  # noqa: E402
from bmpio import bmp24_bytes  # noqa: E402
from canvas import fill, new, round_box, rule, stamp, text  # noqa: E402
from palette import ACCENT, ACCENT_DEEP, ACCENT_SOFT, DRIVE_BLUE, GROOVE, INK, WHITE  # noqa: E402
from strips import strip  # noqa: E402
from palette import Look  # noqa: E402

SEPARATOR_GREY = (214, 216, 220)
PANEL = WHITE  # the gallery's group frames, on which most controls sit

BUTTON_LOOKS = (
    Look((58, 63, 70), (40, 44, 50), WHITE, ACCENT),
    Look((76, 82, 90), ACCENT, WHITE, ACCENT),
    Look(ACCENT, ACCENT_DEEP, WHITE, WHITE),
    Look((214, 216, 220), (196, 198, 202), (150, 152, 156), (150, 152, 156)),
)


def button():
    """120 x 34 push button: a dark pill with an orange dot, orange when pressed."""
    def paint(f, look, state):
        round_box(f, (0, 0, 120, 34), 8, look.fill, look.border, 1.5)
        stamp(f, look.mark, lambda p: p.disc(16, 17, 4))
    return strip(120, 34, BUTTON_LOOKS, PANEL, paint)


def mark(round_mark):
    """16 x 16 mark, unchecked on the left half, checked on the right, on the panel."""
    img = new(32, 16, PANEL, frames=2)
    for checked in (0, 1):
        x = checked * 16
        edge = ACCENT if checked else (150, 154, 160)
        if round_mark:
            stamp(img, edge, lambda p, x=x: p.ring(x + 8, 8, 7, 1.6), (x, 0, x + 16, 16))
            if checked:
                stamp(img, ACCENT, lambda p, x=x: p.disc(x + 8, 8, 3.6), (x, 0, x + 16, 16))
        else:
            round_box(img, (x + 1, 1, x + 15, 15), 3, ACCENT if checked else WHITE, edge, 1.5)
            if checked:
                icons.tick(img, x + 8, 8.5, 9, WHITE, 2.0)
    return img


def track():
    """240 x 30 slider track: a groove with tick marks every tenth, on the panel."""
    img = new(240, 30, PANEL)
    round_box(img, (4, 12, 236, 18), 3, GROOVE)
    round_box(img, (4, 12, 120, 18), 3, ACCENT)
    for i in range(11):
        x = 10 + i * 22
        rule(img, (170, 173, 178), (x, 23, x + 1, 28))
    return img


THUMB_LOOKS = (
    Look(WHITE, (150, 154, 160), INK, ACCENT),
    Look(WHITE, ACCENT, INK, ACCENT),
    Look(ACCENT, ACCENT_DEEP, WHITE, WHITE),
    Look((236, 236, 234), (205, 205, 202), (170, 170, 170), (190, 190, 190)),
)


def thumb():
    """20 x 30 slider thumb: a rounded knob with a grip line."""
    def paint(f, look, state):
        round_box(f, (1, 2, 19, 28), 6, look.fill, look.border, 1.5)
        stamp(f, look.mark, lambda p: p.rect(9, 8, 11, 22, 1))
    return strip(20, 30, THUMB_LOOKS, PANEL, paint)


def panel():
    """60 x 60 blue panel with a lighter rim: a nine-grid background."""
    img = new(60, 60, PANEL)
    round_box(img, (0, 0, 60, 60), 10, (28, 86, 160), (90, 150, 220), 2)
    stamp(img, (40, 104, 182), lambda p: p.rect(6, 6, 54, 22, 6))
    return img


def scene():
    """160 x 100 picture: a road under a dusk sky, with the camera's view marks."""
    img = new(160, 100, (40, 52, 86))
    for y in range(60):
        t = y / 59
        fill(img, (int(40 + 200 * t), int(52 + 90 * t), int(86 + 40 * t)), (0, y, 160, y + 1))
    fill(img, (46, 50, 56), (0, 60, 160, 100))
    stamp(img, (90, 96, 104), lambda p: p.polygon([(70, 60), (90, 60), (150, 100), (10, 100)]))
    for y in (66, 76, 88):
        w = 1 + (y - 60) // 10
        fill(img, (240, 220, 120), (80 - w, y, 80 + w, y + 4 + w))
    stamp(img, (255, 200, 120), lambda p: p.disc(120, 46, 9))
    for x0, x1 in ((8, 24), (136, 152)):
        rule(img, WHITE, (x0, 8, x1, 9))
        rule(img, WHITE, (x0, 91, x1, 92))
    text(img, (80, 14), "REC 00:42", 10, WHITE, bold=True)
    return img


def tile():
    """24 x 24 pattern: a light check with a dot, for tiled backgrounds."""
    img = new(24, 24, (250, 246, 240))
    fill(img, (243, 236, 226), (0, 0, 12, 12))
    fill(img, (243, 236, 226), (12, 12, 24, 24))
    stamp(img, (255, 200, 150), lambda p: p.disc(18, 6, 2.2))
    return img


def badge():
    """40 x 40 round badge with a camera, for aligned drawing."""
    img = new(40, 40, PANEL)
    stamp(img, ACCENT, lambda p: p.disc(20, 20, 19))
    icons.dash_camera(img, 20, 20, 22, WHITE, DRIVE_BLUE)
    return img


MENU_LOOKS = (
    (PANEL, None),
    (ACCENT_SOFT, ACCENT),
    (ACCENT, ACCENT_DEEP),
)


def menu_states():
    """Menu item backgrounds, 3 frames of 40 x 24 (normal, hot, pressed), for nine-grids."""
    img = new(120, 24, PANEL, frames=3)
    for state, (fill, border) in enumerate(MENU_LOOKS):
        x = state * 40
        if border:
            round_box(img, (x + 1, 1, x + 39, 23), 5, fill, border, 1)
    return img


def menu_separator():
    """40 x 8 menu separator: a thin line with an orange middle."""
    img = new(40, 8, PANEL)
    rule(img, SEPARATOR_GREY, (2, 4, 38, 5))
    fill(img, ACCENT, (16, 3, 24, 5))
    return img


def list_check():
    """11 x 11 list check box: unchecked on the left half, checked (orange, ticked) on the right."""
    img = new(22, 11, PANEL, frames=2)
    fill(img, (150, 154, 160), (0, 0, 11, 11))
    fill(img, WHITE, (1, 1, 10, 10))
    fill(img, ACCENT_DEEP, (11, 0, 22, 11))
    fill(img, ACCENT, (12, 1, 21, 10))
    icons.tick(img, 16.5, 5.5, 7, WHITE, 1.6)
    return img


# (id, frames, description, factory); the IDs of gallery/GalleryResources.h
PICTURES = [
    (300, 4, "push button strip", button),
    (301, 2, "check mark, unchecked and checked", lambda: mark(False)),
    (302, 2, "radio mark, unchecked and checked", lambda: mark(True)),
    (303, 1, "slider track", track),
    (304, 4, "slider thumb strip", thumb),
    (305, 1, "rounded panel for nine-grid backgrounds", panel),
    (306, 1, "picture: road at dusk", scene),
    (307, 1, "tile pattern", tile),
    (308, 1, "round badge", badge),
    (309, 3, "menu item states", menu_states),
    (310, 1, "menu separator", menu_separator),
    (311, 2, "list check box, unchecked and checked", list_check),
]


def write(out_dir, percent=100):
    os.makedirs(out_dir, exist_ok=True)
    lines = [scaled_sets.listing_header(percent) or "# id width height frames description; <id>.bmp"]
    for pid, frames, desc, make in PICTURES:
        img = make()
        with open(os.path.join(out_dir, f"{pid}.bmp"), "wb") as f:
            f.write(bmp24_bytes(img))
        lines.append(f"{pid} {img.width} {img.height} {frames} {desc}")
    with open(os.path.join(out_dir, "pictures.txt"), "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    return [pid for pid, _, _, _ in PICTURES]


def check(res_dir):
    """Names of the files in res_dir that differ from a fresh drawing (or are missing)."""
    with tempfile.TemporaryDirectory() as fresh:
        write(fresh)
        differ = []
        for name in sorted(os.listdir(fresh)):
            committed = os.path.join(res_dir, name)
            with open(os.path.join(fresh, name), "rb") as a:
                ok = os.path.exists(committed) and open(committed, "rb").read() == a.read()
            if not ok:
                differ.append(name)
        return differ


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    group = ap.add_mutually_exclusive_group(required=True)
    group.add_argument("--out", help="resource folder to write")
    group.add_argument("--check", help="resource folder that must hold exactly this output")
    group.add_argument("--scaled-sets", metavar="DIR",
                       help="write every scale above 100 %% and GalleryScaledPictures.rc into DIR")
    ap.add_argument("--scale", type=int, default=100, help="percent for --out (default 100)")
    args = ap.parse_args()
    if args.scaled_sets:
        scaled_sets.write_scaled_sets(args.scaled_sets, "GalleryScaledPictures.rc", write)
        print(f"{len(PICTURES)} gallery pictures at {scaled_sets.SCALES} % written")
        return 0
    canvas.set_scale(args.scale)
    if args.out:
        write(args.out, args.scale)
        print(f"{len(PICTURES)} gallery pictures written to {args.out}")
        return 0
    differ = check(args.check)
    for name in differ:
        print(f"differs from the generator: {name}")
    print("gallery pictures match the generator" if not differ else f"{len(differ)} files differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
