"""Small pictograms, each drawn in one or two colours at a centre point and size."""
import math

from PIL import Image, ImageDraw, ImageOps

from canvas import font, font_size, stamp, text, to_pixels


def _area(cx, cy, half):
    return (math.floor(cx - half) - 2, math.floor(cy - half) - 2,
            math.ceil(cx + half) + 2, math.ceil(cy + half) + 2)


def tick(img, cx, cy, size, colour, width=2.4):
    s = size / 2
    pts = [(cx - 0.8 * s, cy + 0.02 * s), (cx - 0.25 * s, cy + 0.55 * s),
           (cx + 0.8 * s, cy - 0.55 * s)]
    stamp(img, colour, lambda p: p.line(pts, width), _area(cx, cy, s + width))


def cross(img, cx, cy, size, colour, width=2.4):
    s = size / 2

    def paint(p):
        p.line([(cx - s, cy - s), (cx + s, cy + s)], width)
        p.line([(cx - s, cy + s), (cx + s, cy - s)], width)
    stamp(img, colour, paint, _area(cx, cy, s + width))


def _arrow_head(p, cx, cy, r, angle_deg, clockwise, size):
    """Triangle at the arc end, pointing along the direction of travel."""
    a = math.radians(angle_deg)
    x, y = cx + r * math.cos(a), cy + r * math.sin(a)
    # tangent of a clockwise (screen) travel is (-sin, cos)
    tx, ty = (-math.sin(a), math.cos(a)) if clockwise else (math.sin(a), -math.cos(a))
    nx, ny = math.cos(a), math.sin(a)
    tip = (x + tx * size, y + ty * size)
    p.polygon([tip, (x + nx * size * 0.9, y + ny * size * 0.9),
               (x - nx * size * 0.9, y - ny * size * 0.9)])


def circular_arrows(img, cx, cy, r, colour, width=2.2):
    """Two arcs chasing each other: the usual 'reset' sign."""
    def paint(p):
        for start in (200, 20):
            p.arc(cx, cy, r, start, start + 120, width)
            _arrow_head(p, cx, cy, r - width / 2, start + 120, True, width * 1.7)
    stamp(img, colour, paint, _area(cx, cy, r + width * 2))


def clock(img, cx, cy, r, colour, width=2.0):
    def paint(p):
        p.ring(cx, cy, r, width)
        p.line([(cx, cy - r * 0.55), (cx, cy), (cx + r * 0.42, cy + r * 0.22)], width * 0.9)
    stamp(img, colour, paint, _area(cx, cy, r))


def globe(img, cx, cy, r, colour, width=1.8):
    def paint(p):
        p.ring(cx, cy, r, width)
        # meridian: a narrow ellipse ring
        p.ellipse(cx - r * 0.45, cy - r, cx + r * 0.45, cy + r)
        p.ellipse(cx - r * 0.45 + width, cy - r + width, cx + r * 0.45 - width,
                  cy + r - width, ink=0)
        p.line([(cx, cy - r), (cx, cy + r)], width * 0.8)
        p.line([(cx - r, cy), (cx + r, cy)], width * 0.8)
        chord = r * math.sqrt(1 - 0.5 ** 2)
        for dy in (-0.5 * r, 0.5 * r):
            p.line([(cx - chord, cy + dy), (cx + chord, cy + dy)], width * 0.8)
    stamp(img, colour, paint, _area(cx, cy, r))


def exclamation(img, cx, cy, r, disc_colour, mark_colour):
    stamp(img, disc_colour, lambda p: p.disc(cx, cy, r), _area(cx, cy, r))

    def mark(p):
        p.line([(cx, cy - r * 0.52), (cx, cy + r * 0.12)], r * 0.22)
        p.disc(cx, cy + r * 0.5, r * 0.13)
    stamp(img, mark_colour, mark, _area(cx, cy, r))


def gauge(img, cx, cy, r, colour, width=2.0, needle_deg=-50):
    """Speedometer: an open arc, its scale marks and a needle (0 deg = straight up)."""
    def paint(p):
        p.arc(cx, cy, r, 150, 390, width)
        for deg in (150, 210, 270, 330, 390):
            a = math.radians(deg)
            p.line([(cx + (r - width * 2.2) * math.cos(a), cy + (r - width * 2.2) * math.sin(a)),
                    (cx + (r - width * 1.2) * math.cos(a), cy + (r - width * 1.2) * math.sin(a))],
                   width * 0.7)
        a = math.radians(needle_deg - 90)
        p.line([(cx, cy), (cx + r * 0.62 * math.cos(a), cy + r * 0.62 * math.sin(a))], width)
        p.disc(cx, cy, width * 1.2)
    stamp(img, colour, paint, _area(cx, cy, r + width))


def slash(img, cx, cy, r, colour, width=2.0):
    stamp(img, colour, lambda p: p.line([(cx - r, cy + r), (cx + r, cy - r)], width),
          _area(cx, cy, r + width))


def dash_camera(img, cx, cy, size, body, lens):
    """Front view of a small dash camera; size is the body width."""
    w, h = size, size * 0.62
    x0, y0 = cx - w / 2, cy - h / 2
    area = _area(cx, cy, w / 2 + 2)

    def shape(p):
        p.rect(x0, y0, x0 + w, y0 + h, h * 0.22)
        p.rect(x0 + w * 0.62, y0 - h * 0.22, x0 + w * 0.88, y0 + h * 0.1, h * 0.08)
    stamp(img, body, shape, area)
    r = h * 0.36
    lx, ly = cx - w * 0.08, cy + h * 0.02
    stamp(img, lens, lambda p: p.ring(lx, ly, r, max(1.2, r * 0.38)), area)
    stamp(img, lens, lambda p: p.disc(x0 + w * 0.84, y0 + h * 0.3, max(0.8, h * 0.07)), area)


def windshield(img, cx, cy, size, colour, accent, width=1.8):
    """A windshield seen from inside, the camera hanging at its top edge."""
    w, h = size, size * 0.62
    top, bottom = cy - h / 2, cy + h / 2
    outline = [(cx - w * 0.36, top), (cx + w * 0.36, top), (cx + w / 2, bottom),
               (cx - w / 2, bottom), (cx - w * 0.36, top)]
    stamp(img, colour, lambda p: p.line(outline, width), _area(cx, cy, w / 2 + 2))
    stamp(img, accent, lambda p: p.rect(cx - w * 0.12, top, cx + w * 0.12, top + h * 0.3,
                                        1.5), _area(cx, cy, w / 2 + 2))


def dashboard(img, cx, cy, size, colour, accent, width=1.8):
    """The dashboard's curve with the camera standing on it."""
    w = size
    base = cy + size * 0.18

    def paint(p):
        p.line([(cx - w / 2, base + 3), (cx - w * 0.3, base), (cx + w * 0.3, base),
                (cx + w / 2, base + 3)], width)
        p.line([(cx - w * 0.5, base + 7), (cx + w * 0.5, base + 7)], width * 0.7)
    stamp(img, colour, paint, _area(cx, cy, w / 2 + 4))
    stamp(img, accent, lambda p: p.rect(cx - w * 0.14, base - size * 0.36,
                                        cx + w * 0.14, base - width / 2, 1.5),
          _area(cx, cy, w / 2 + 4))


def auto_mark(img, cx, cy, r, colour, width=2.0):
    """'A' inside two chasing arrows: the camera finds its position by itself."""
    circular_arrows(img, cx, cy, r, colour, width)
    text(img, (cx, cy + 0.5), "A", round(r * 1.05), colour, bold=True)


def letter(img, cx, cy, s, size, colour, mirrored=False):
    """A letter as a sign, optionally mirrored left to right."""
    f = font(font_size(size), bold=True)
    l, t, r, b = ImageDraw.Draw(Image.new("L", (1, 1))).textbbox((0, 0), s, font=f)
    glyph = Image.new("L", (r - l + 2, b - t + 2), 0)
    ImageDraw.Draw(glyph).text((1 - l, 1 - t), s, fill=255, font=f)
    if mirrored:
        glyph = ImageOps.mirror(glyph)
    px, py = to_pixels(img, cx, cy)
    x, y = round(px - glyph.width / 2), round(py - glyph.height / 2)
    img.paste(Image.new("RGB", glyph.size, colour), (x, y), glyph)


def film_strip(img, cx, cy, w, h, colour):
    """A short film strip: frame holes along both edges."""
    x0, y0 = cx - w / 2, cy - h / 2

    def paint(p):
        p.rect(x0, y0, x0 + w, y0 + h, 1.5)
        p.rect(x0 + w * 0.22, y0 + h * 0.25, x0 + w * 0.78, y0 + h * 0.75, 0.8, ink=0)
        n = 4
        for i in range(n):
            hx = x0 + 1.5 + i * (w - 3) / n + 0.5
            p.rect(hx, y0 + 1, hx + 1.6, y0 + h * 0.17, ink=0)
            p.rect(hx, y0 + h * 0.83, hx + 1.6, y0 + h - 1, ink=0)
    stamp(img, colour, paint, _area(cx, cy, max(w, h) / 2 + 2))
