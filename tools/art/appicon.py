"""The program icon: a dash camera with an orange lens, drawn anew for each size it carries."""
from PIL import Image

from canvas import Pen, SS
from palette import ACCENT

BODY = (44, 48, 54)
BODY_EDGE = (78, 84, 92)
PUPIL = (18, 20, 23)
GLINT = (236, 240, 245)

SIZES = (16, 20, 24, 32, 40, 48, 64)  # 16, 32 and 48 at every display scale up to 200 %


def _layer(out, colour, painter):
    """Composite one colour through the coverage painter(pen, size) draws."""
    n = out.width
    pen = Pen(n, n)
    painter(pen, n)
    cover = pen.mask.reduce(SS)
    layer = Image.new("RGBA", (n, n), colour + (0,))
    layer.putalpha(cover)
    return Image.alpha_composite(out, layer)


def camera_icon(n):
    out = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    detailed = n >= 32
    out = _layer(out, BODY_EDGE, lambda p, s: (
        p.rect(0.04 * s, 0.22 * s, 0.96 * s, 0.86 * s, 0.16 * s),
        p.rect(0.58 * s, 0.10 * s, 0.86 * s, 0.30 * s, 0.06 * s)))
    inset = max(1.0, 0.03 * n)
    out = _layer(out, BODY, lambda p, s: (
        p.rect(0.04 * s + inset, 0.22 * s + inset, 0.96 * s - inset, 0.86 * s - inset,
               0.16 * s - inset),
        p.rect(0.58 * s + inset, 0.10 * s + inset, 0.86 * s - inset, 0.30 * s)))
    cx, cy = 0.42 * n, 0.55 * n
    out = _layer(out, ACCENT, lambda p, s: p.disc(cx, cy, 0.26 * s))
    out = _layer(out, PUPIL, lambda p, s: p.disc(cx, cy, 0.15 * s))
    if detailed:
        out = _layer(out, GLINT, lambda p, s: p.disc(cx - 0.05 * s, cy - 0.05 * s, 0.045 * s))
        out = _layer(out, ACCENT, lambda p, s: p.disc(0.82 * s, 0.40 * s, 0.04 * s))
    return out


def icon_images():
    return [camera_icon(n) for n in SIZES]
