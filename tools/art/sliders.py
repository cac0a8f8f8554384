"""Slider parts: tracks with stop dots, thumbs and the two halves of the split bar.

The slider draws a track with a nine-grid whose corners are a third of the bitmap, and puts
the thumb centre of position p (0 to 100) at t/2 + trunc(p × (L − t) / 100), L being the
slider's length and t the thumb's. The dots are placed where those centres land.
"""
from canvas import fill, new, round_box, rule, stamp
from palette import (DRIVE_BLUE, EVENT_RED, GROOVE, PAGE, STOP_DOT, THUMB_LOOKS)
from strips import strip


def thumb_centres(slider_len, thumb_len, positions):
    return [thumb_len // 2 + int(p * (slider_len - thumb_len) / 100) for p in positions]


def nine_grid_source_x(dest_x, bitmap_w, dest_w):
    """Where a destination column of a stretched nine-grid comes from in the bitmap."""
    c = bitmap_w // 3
    if dest_x < c:
        return dest_x
    if dest_x >= dest_w - c:
        return dest_x + (bitmap_w - dest_w)
    return c + (dest_x - c) * (bitmap_w - 2 * c) / (dest_w - 2 * c)


def track(bitmap_w, slider_len, positions, thumb_len=22):
    """12-pixel-high groove with a dot at every stop, on the page colour."""
    h = 12
    img = new(bitmap_w, h, PAGE)
    round_box(img, (3, 4, bitmap_w - 3, 8), 2, GROOVE)
    for centre in thumb_centres(slider_len, thumb_len, positions):
        x = nine_grid_source_x(centre, bitmap_w, slider_len) + 0.5
        stamp(img, STOP_DOT, lambda p, x=x: p.disc(x, 6, 3.5),
              (int(x) - 5, 0, int(x) + 6, h))
    return img


def knob_thumb():
    """22 × 12 thumb of the setting sliders: a small pill with an accent core."""
    def paint(f, look, state):
        round_box(f, (0, 0, 22, 12), 5.5, look.fill, look.border, 1.5)
        stamp(f, look.mark, lambda p: p.rect(9, 3.5, 13, 8.5, 1.2))
    return strip(22, 12, THUMB_LOOKS, PAGE, paint)


def split_thumb():
    """38 × 12 frames for the split bar's thumb.

    The slider shrinks this thumb to 20 pixels and the nine-grid then shows columns 0–7
    followed by columns 26–37; so the grip lines sit in those columns, symmetric in both the
    20-pixel and the full 38-pixel drawing.
    """
    def paint(f, look, state):
        fill(f, look.border, (0, 0, 38, 12))
        fill(f, look.fill, (1, 1, 37, 11))
        for x in (5, 7, 30, 32):
            rule(f, look.ink, (x, 3, x + 1, 9))
    return strip(38, 12, THUMB_LOOKS, PAGE, paint)


def split_part(colour):
    """38 × 12 half of the split bar: flat along its length so any stretch looks the same."""
    img = new(38, 12, colour)
    lighter = tuple(min(255, c + 48) for c in colour)
    darker = tuple(max(0, c - 40) for c in colour)
    rule(img, darker, (0, 0, 38, 1))
    rule(img, lighter, (0, 1, 38, 3))
    rule(img, darker, (0, 11, 38, 12))
    return img


def drive_part():
    return split_part(DRIVE_BLUE)


def event_part():
    return split_part(EVENT_RED)
