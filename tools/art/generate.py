#!/usr/bin/env python3
"""Draws every picture of the settings program into a resource folder.

    python3 tools/art/generate.py --out app/res [--sheet /tmp/art-sheet.png]
    python3 tools/art/generate.py --scaled-sets build/art     # 125 % to 200 %, for the build
    python3 tools/art/generate.py --out /tmp/s150 --scale 150   # one scale, for looking at it

Writes <id>.bmp (24-bit, uncompressed), 243.ico and pictures.txt, one line per picture:
"<id> <width> <height> <frames> <description>". The rows of PICTURES below are the one
place that says which pictures exist and how many frames each has; every check reads the
sizes and frames from pictures.txt. The output is the same, byte for byte, on every run.
"""
import argparse
import os
import sys

try:
    import PIL  # noqa: F401  (only probing for Pillow)
except ImportError:
    # A private Python on PATH may lack Debian's Pillow; the system one has it.
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import appicon  # noqa: E402
import canvas  # noqa: E402
import icons  # noqa: E402
import messages  # noqa: E402
import pages  # noqa: E402
import sliders  # noqa: E402
import strips as s  # noqa: E402
import scaled_sets  # noqa: E402
from bmpio import bmp24_bytes, ico_bytes  # noqa: E402

ICON_ID = 243


def _windshield(f, ink, accent):
    icons.windshield(f, 28, 24, 32, ink, accent)


def _dashboard(f, ink, accent):
    icons.dashboard(f, 28, 22, 34, ink, accent)


def _auto(f, ink, accent):
    icons.auto_mark(f, 28, 25, 13, accent)


def _globe(f, ink, accent):
    icons.globe(f, 20, 17, 10.5, accent, 1.7)


def _clock(f, ink, accent):
    icons.clock(f, 19, 17, 10.5, accent, 1.9)


# (id, frames, description, factory). Frames side by side: normal, hover, pressed or
# checked, disabled.
PICTURES = [
    (140, 4, "resolution row 1600x900", lambda: s.resolution_row("1600 × 900", "900p HD+ 녹화")),
    (141, 4, "resolution row 1280x720", lambda: s.resolution_row("1280 × 720", "720p HD 녹화")),
    (142, 4, "resolution row 960x540", lambda: s.resolution_row("960 × 540", "540p qHD 녹화")),
    (173, 4, "close button", s.close_button),
    (175, 4, "slider thumb", sliders.knob_thumb),
    (176, 4, "page button basic settings", lambda: s.vertical_tab("기본설정")),
    (177, 4, "page button advanced settings", lambda: s.vertical_tab("고급설정")),
    (178, 4, "page button user settings", lambda: s.vertical_tab("사용자설정")),
    (181, 4, "auto parking not used", lambda: s.tick_box_tile(85, 34, "사용안함")),
    (182, 4, "auto parking used", lambda: s.tick_box_tile(85, 34, "사용")),
    (183, 4, "volume segment 1", lambda: s.volume_segment(1)),
    (184, 4, "volume segment 2", lambda: s.volume_segment(2)),
    (185, 4, "volume segment 3", lambda: s.volume_segment(3)),
    (186, 4, "volume segment 4", lambda: s.volume_segment(4)),
    (187, 4, "voice recording not used", lambda: s.tick_box_tile(106, 34, "사용안함")),
    (188, 4, "voice recording used", lambda: s.tick_box_tile(106, 34, "사용")),
    (191, 4, "30 frames tile", lambda: s.fps_tile(30)),
    (192, 4, "24 frames tile", lambda: s.fps_tile(24)),
    (193, 4, "15 frames tile", lambda: s.fps_tile(15)),
    (194, 4, "5 frames tile", lambda: s.fps_tile(5)),
    (195, 4, "speed km/h tile", lambda: s.speed_tile("km/h", False)),
    (196, 4, "speed mph tile", lambda: s.speed_tile("mph", False)),
    (197, 4, "speed not shown tile", lambda: s.speed_tile("표시안함", True)),
    (198, 1, "main window background (magenta outside)", pages.main_window),
    (199, 1, "page 1 background", pages.page_basic),
    (200, 1, "page 2 background", pages.page_advanced),
    (201, 1, "page 3 background", pages.page_user),
    (202, 4, "reset button", pages.reset_button),
    (203, 4, "apply button", pages.apply_button),
    (206, 1, "split bar driving part (blue)", sliders.drive_part),
    (207, 4, "world time button (globe)", lambda: s.pictogram_tile(40, 34, _globe)),
    (208, 4, "system time button (clock)", lambda: s.pictogram_tile(38, 34, _clock)),
    (209, 4, "mounting automatic tile", lambda: s.pictogram_tile(56, 50, _auto)),
    (210, 4, "mounting windshield tile", lambda: s.pictogram_tile(56, 50, _windshield)),
    (211, 4, "mounting dashboard tile", lambda: s.pictogram_tile(56, 50, _dashboard)),
    (212, 4, "video output default", lambda: s.mirror_tile(["기본값"], False)),
    (213, 4, "video output mirrored", lambda: s.mirror_tile(["좌/우 반전", "(후방장착)"], True)),
    (214, 4, "memory split default", lambda: s.text_tile(106, 34, ["기본값"])),
    (215, 4, "memory split user setting", lambda: s.text_tile(106, 34, ["사용자 설정"])),
    (216, 4, "video standard NTSC", lambda: s.text_tile(106, 34, ["NTSC"])),
    (217, 4, "video standard PAL", lambda: s.text_tile(106, 34, ["PAL"])),
    (220, 4, "message OK button", messages.ok_button),
    (221, 4, "world time cancel button", messages.cancel_button),
    (222, 4, "world time apply button", messages.apply_button),
    (223, 1, "world time dialog face (magenta corners)", messages.world_time_picture),
    (225, 4, "not used toggle", lambda: s.tick_box_tile(56, 50, "사용안함")),
    (229, 1, "exit message (magenta corners)", messages.exit_picture),
    (231, 1, "notice message (magenta corners)", messages.notice_picture),
    (232, 1, "no card message (magenta corners)", messages.no_card_picture),
    (233, 1, "unreadable settings message (magenta corners)", messages.unreadable_config_picture),
    (241, 1, "split bar event part (red)", sliders.event_part),
    (249, 4, "split bar thumb", sliders.split_thumb),
    (252, 1, "track 224 five stops", lambda: sliders.track(224, 222, [0, 25, 50, 75, 100])),
    (253, 1, "track 224 three stops", lambda: sliders.track(224, 222, [0, 50, 100])),
    (254, 1, "track 182 five stops", lambda: sliders.track(182, 182, [0, 25, 50, 75, 100])),
    (255, 1, "track 182 four stops", lambda: sliders.track(182, 182, [0, 33, 66, 100])),
]


def render_all():
    """Returns [(id, image, frames, description)] in ID order."""
    return [(pid, make(), frames, desc) for pid, frames, desc, make in PICTURES]


def write(out_dir, pictures, icon_images=None, percent=100):
    """Writes one set; the icon, which carries all its sizes in one file, only at 100 %."""
    os.makedirs(out_dir, exist_ok=True)
    lines = [scaled_sets.listing_header(percent)
             or "# id width height frames description; <id>.bmp, the icon is <id>.ico"]
    for pid, img, frames, desc in pictures:
        with open(os.path.join(out_dir, f"{pid}.bmp"), "wb") as f:
            f.write(bmp24_bytes(img))
        lines.append(f"{pid} {img.width} {img.height} {frames} {desc}")
    if icon_images:
        with open(os.path.join(out_dir, f"{ICON_ID}.ico"), "wb") as f:
            f.write(ico_bytes(icon_images))
        big = max(im.width for im in icon_images)
        sizes = "/".join(str(im.width) for im in icon_images)
        lines.append(f"{ICON_ID} {big} {big} 1 icon: program icon, sizes {sizes}")
    with open(os.path.join(out_dir, "pictures.txt"), "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_scaled_set(folder, percent):
    write(folder, render_all(), percent=percent)
    return [pid for pid, _, _, _ in PICTURES]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    target = ap.add_mutually_exclusive_group(required=True)
    target.add_argument("--out", help="resource folder to write")
    target.add_argument("--scaled-sets", metavar="DIR",
                        help="write every scale above 100 %% and ScaledPictures.rc into DIR")
    ap.add_argument("--scale", type=int, default=100, help="percent for --out (default 100)")
    ap.add_argument("--sheet", help="also write a contact sheet PNG here (for viewing)")
    args = ap.parse_args()
    if args.scaled_sets:
        scaled_sets.write_scaled_sets(args.scaled_sets, "ScaledPictures.rc", write_scaled_set)
        print(f"{len(PICTURES)} pictures at {scaled_sets.SCALES} % written to {args.scaled_sets}")
        return
    canvas.set_scale(args.scale)
    if args.scale != 100:
        write(args.out, render_all(), percent=args.scale)
        print(f"{len(PICTURES)} pictures at {args.scale} % written to {args.out}")
        return
    pictures = render_all()
    icon_images = appicon.icon_images()
    write(args.out, pictures, icon_images)
    if args.sheet:
        import contact_sheet
        contact_sheet.save(args.sheet, pictures, icon_images)
    print(f"{len(pictures)} pictures and 1 icon written to {args.out}")


if __name__ == "__main__":
    main()
