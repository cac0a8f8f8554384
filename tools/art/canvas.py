"""Fonts, anti-aliased shapes and text on top of Pillow, at one display scale.

Shapes are drawn four times larger into a coverage mask and reduced, then the colour is
blended onto the pixels already in the picture; so edges always mix with the real
background colour below them, never with the colour key.

Every drawing routine takes coordinates at 100 % (96 DPI). A picture made by new() at
another scale is MulDiv(size, percent, 100) pixels per dimension (a frame strip is its
frame count times the scaled frame), and coordinates map onto it so that the picture's own
edges and frame boundaries land exactly on pixel edges; strokes and fonts grow with the
scale, and anti-aliasing happens at the target size. At 100 % nothing is mapped at all, so
that set stays what it always was.
"""
import math

from PIL import Image, ImageDraw, ImageFont

from palette import MAGENTA

SS = 4  # supersampling factor of shape masks

_percent = 100  # the display scale being drawn


def set_scale(percent):
    global _percent
    _percent = percent


def scaled(length):
    """MulDiv(length, percent, 100): a whole-pixel length at the current scale."""
    return (length * _percent + 50) // 100


def _grow():
    """Factor for strokes, radii and fonts (an int at 100 %, so nothing changes there)."""
    return 1 if _percent == 100 else _percent / 100


def font_size(size):
    return size if _percent == 100 else max(1, round(size * _percent / 100))

FONT_DIR = "/usr/share/fonts/truetype/nanum/"
_FONT_FILES = {False: "NanumGothic.ttf", True: "NanumGothicBold.ttf"}
_fonts = {}


def font(size, bold=False):
    key = (size, bold)
    if key not in _fonts:
        _fonts[key] = ImageFont.truetype(FONT_DIR + _FONT_FILES[bold], size)
    return _fonts[key]


def new(w, h, colour, frames=1):
    """A w × h picture (100 % units) of `frames` equal frames side by side."""
    img = Image.new("RGB", (frames * scaled(w // frames), scaled(h)), colour)
    img.info["logical"] = (w, h)
    return img


def _ratios(img):
    lw, lh = img.info.get("logical", img.size)
    return (1 if img.width == lw else img.width / lw, 1 if img.height == lh else img.height / lh)


def to_pixels(img, x, y):
    """Where the 100 % point (x, y) lies on img, in pixels (fractions kept)."""
    rx, ry = _ratios(img)
    return x * rx, y * ry


def _edge(v, ratio):
    return v if ratio == 1 else math.floor(v * ratio + 0.5)


def fill(img, colour, box):
    """Hard-edged rectangle [x0, x1) × [y0, y1); edges rounded so neighbours still meet."""
    rx, ry = _ratios(img)
    x0, y0, x1, y1 = box
    img.paste(colour, (_edge(x0, rx), _edge(y0, ry), _edge(x1, rx), _edge(y1, ry)))


def rule(img, colour, box):
    """A hard-edged line: like fill(), but a side of at most 2 pixels at 100 % keeps one
    thickness, MulDiv(side, percent, 100), wherever the line lies (fill's rounded edges
    would make the same 1-pixel line 1 or 2 pixels thick at 150 %). A line on the picture's
    far edge stays on that edge."""
    rx, ry = _ratios(img)
    lw, lh = logical_size(img)
    x0, x1 = _line_span(box[0], box[2], rx, lw)
    y0, y1 = _line_span(box[1], box[3], ry, lh)
    img.paste(colour, (x0, y0, x1, y1))


def _line_span(v0, v1, ratio, extent):
    start, end = _edge(v0, ratio), _edge(v1, ratio)
    if ratio == 1 or v1 - v0 > 2:
        return start, end
    if v1 == extent:
        return end - scaled(v1 - v0), end
    return start, start + scaled(v1 - v0)


def place(img, part, xy):
    """Paste a picture drawn at the same scale with its top left at the 100 % point xy."""
    rx, ry = _ratios(img)
    img.paste(part, (_edge(xy[0], rx), _edge(xy[1], ry)))


def first_frame(strip_img, frame_w):
    """The normal-state frame of a strip whose frames are frame_w wide at 100 %."""
    part = strip_img.crop((0, 0, scaled(frame_w), strip_img.height))
    part.info["logical"] = (frame_w, strip_img.info.get("logical", strip_img.size)[1])
    return part


def logical_size(img):
    return img.info.get("logical", img.size)


class Pen:
    """Draws into a supersampled coverage mask; coordinates are output pixels."""

    def __init__(self, w, h, ox=0, oy=0, ratios=(1, 1)):
        """A w × h pixel mask whose top left is pixel (ox, oy); ratios map coordinates."""
        self.mask = Image.new("L", (w * SS, h * SS), 0)
        self.draw = ImageDraw.Draw(self.mask)
        self.ox, self.oy = ox, oy
        self.rx, self.ry = ratios
        self.grow = _grow() if ratios != (1, 1) else 1

    def _xy(self, x, y):
        return ((x * self.rx - self.ox) * SS, (y * self.ry - self.oy) * SS)

    def _box(self, x0, y0, x1, y1):
        a, b = self._xy(x0, y0)
        c, d = self._xy(x1, y1)
        return [a, b, c - 1, d - 1]

    def rect(self, x0, y0, x1, y1, radius=0, ink=255):
        """Filled rectangle covering [x0, x1) × [y0, y1), optionally rounded."""
        if radius > 0:
            self.draw.rounded_rectangle(self._box(x0, y0, x1, y1), radius * self.grow * SS,
                                        fill=ink)
        else:
            self.draw.rectangle(self._box(x0, y0, x1, y1), fill=ink)

    def ring_rect(self, x0, y0, x1, y1, radius, width):
        """Outline of a (rounded) rectangle, width pixels thick, inside the box."""
        self.rect(x0, y0, x1, y1, radius)
        self.rect(x0 + width, y0 + width, x1 - width, y1 - width,
                  max(0, radius - width), ink=0)

    def disc(self, cx, cy, r, ink=255):
        self.draw.ellipse(self._box(cx - r, cy - r, cx + r, cy + r), fill=ink)

    def ellipse(self, x0, y0, x1, y1, ink=255):
        self.draw.ellipse(self._box(x0, y0, x1, y1), fill=ink)

    def ring(self, cx, cy, r, width):
        self.disc(cx, cy, r)
        self.disc(cx, cy, r - width, ink=0)

    def line(self, points, width, ink=255):
        """Polyline with round caps and joints."""
        pts = [self._xy(x, y) for x, y in points]
        self.draw.line(pts, fill=ink, width=max(1, round(width * self.grow * SS)),
                       joint="curve")
        for x, y in points:
            self.disc(x, y, width / 2, ink)

    def polygon(self, points, ink=255):
        self.draw.polygon([self._xy(x, y) for x, y in points], fill=ink)

    def arc(self, cx, cy, r, start_deg, end_deg, width, ink=255):
        """Arc with round caps; angles in degrees, 0 = east, clockwise (screen)."""
        box = self._box(cx - r, cy - r, cx + r, cy + r)
        self.draw.arc(box, start_deg, end_deg, fill=ink,
                      width=max(1, round(width * self.grow * SS)))
        for a in (start_deg, end_deg):
            rad = math.radians(a)
            rr = r - width / 2
            self.disc(cx + rr * math.cos(rad), cy + rr * math.sin(rad), width / 2, ink)


def stamp(img, colour, painter, box=None):
    """Blend `colour` onto img wherever painter(pen) draws; box (100 % units) limits the work."""
    rx, ry = _ratios(img)
    if box is None:
        x0, y0, x1, y1 = 0, 0, img.width, img.height
    else:
        x0, y0 = math.floor(box[0] * rx), math.floor(box[1] * ry)
        x1, y1 = math.ceil(box[2] * rx), math.ceil(box[3] * ry)
    pen = Pen(x1 - x0, y1 - y0, x0, y0, (rx, ry))
    painter(pen)
    cover = pen.mask.reduce(SS)
    img.paste(Image.new("RGB", cover.size, colour), (x0, y0), cover)


def round_box(img, box, radius, fill, border=None, border_width=1):
    """Rounded box with an optional border, anti-aliased against what is below."""
    x0, y0, x1, y1 = box
    if border is not None:
        stamp(img, border, lambda p: p.rect(x0, y0, x1, y1, radius), box)
        inner = (x0 + border_width, y0 + border_width, x1 - border_width, y1 - border_width)
        stamp(img, fill, lambda p: p.rect(*inner, max(0, radius - border_width)), box)
    else:
        stamp(img, fill, lambda p: p.rect(x0, y0, x1, y1, radius), box)


def text(img, xy, s, size, colour, bold=False, anchor="mm"):
    """Text drawn straight onto the picture, so its edges blend with the real background."""
    ImageDraw.Draw(img).text(to_pixels(img, *xy), s, fill=colour,
                             font=font(font_size(size), bold), anchor=anchor)


def text_width(s, size, bold=False):
    """Width in 100 % units of s drawn at the current scale."""
    length = ImageDraw.Draw(Image.new("L", (1, 1))).textlength(
        s, font=font(font_size(size), bold))
    return length / _grow()


def fit_size(s, max_width, size, bold=False, smallest=9):
    """Largest font size up to `size` at which s fits into max_width pixels."""
    while size > smallest and text_width(s, size, bold) > max_width:
        size -= 1
    return size


def text_lines(img, x, y_centre, lines, size, colour, bold=False, leading=None, anchor="lm"):
    """Several lines centred as a block on y_centre."""
    leading = leading or round(size * 1.3)
    top = y_centre - leading * (len(lines) - 1) / 2
    for i, line in enumerate(lines):
        text(img, (x, top + i * leading), line, size, colour, bold, anchor)


def wrap(s, size, width, bold=False):
    """Greedy word wrap at spaces, measured with the real font."""
    lines, current = [], ""
    for word in s.split(" "):
        trial = word if not current else current + " " + word
        if current and text_width(trial, size, bold) > width:
            lines.append(current)
            current = word
        else:
            current = trial
    if current:
        lines.append(current)
    return lines


def cut_outside(img, radius):
    """Turn everything outside a rounded silhouette into the colour key.

    The silhouette is hard-edged on purpose: a pixel is either the picture's own colour or
    pure magenta, so the colour key never leaves a pink fringe.
    """
    w, h = img.size
    pen = Pen(w, h)
    pen.rect(0, 0, w, h, radius * _grow())
    inside = pen.mask.reduce(SS).point(lambda v: 255 if v >= 128 else 0)
    key = Image.new("RGB", (w, h), MAGENTA)
    img.paste(key, (0, 0), inside.point(lambda v: 255 - v))
