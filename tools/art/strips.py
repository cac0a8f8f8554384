"""Frame strips: four state images side by side (normal, hover, pressed or checked,
disabled), each exactly the size of its control. All strips are opaque; the corners of
rounded faces carry the colour of the surface the control sits on."""
import icons
from canvas import (fit_size, logical_size, new, place, round_box, stamp, text, text_lines,
                    text_width)
from palette import (ACCENT, ACCENT_SOFT, BAR, CLOSE_LOOKS, DARK_LOOKS, FRAME, INK_SOFT,
                     LIGHT_LOOKS, Look, PAGE, TAB_LOOKS, WHITE, ACCENT_DEEP)

FRAMES = 4


def strip(w, h, looks, surface, paint):
    """Calls paint(frame, look, state) for each state and lays the frames side by side."""
    out = new(w * FRAMES, h, surface, frames=FRAMES)
    for state in range(FRAMES):
        frame = new(w, h, surface)
        paint(frame, looks[state], state)
        place(out, frame, (state * w, 0))
    return out


def face(frame, look, radius=5, inset=(0, 0, 0, 0)):
    l, t, r, b = inset
    w, h = logical_size(frame)
    round_box(frame, (l, t, w - r, h - b), radius, look.fill, look.border)


def icon_colour(look, state):
    """Pictograms are orange while idle or hovered, the state's ink once pressed."""
    return ACCENT if state in (0, 1) else look.ink


# --- page controls (light) -------------------------------------------------------------

def resolution_row(main, detail):
    """258 × 30 list row: a radio ring, the resolution and its name."""
    def paint(f, look, state):
        face(f, look, radius=4, inset=(0, 1, 0, 1))
        ring = WHITE if state == 2 else (look.border if state == 1 else look.mark)
        stamp_ring(f, 16, 15, 6.5, ring, dot=(state == 2))
        text(f, (32, 15), main, 13, look.ink, bold=True, anchor="lm")
        sub = look.ink if state >= 2 else INK_SOFT
        text(f, (32 + text_width(main, 13, True) + 10, 15), detail, 12, sub, anchor="lm")
    return strip(258, 30, LIGHT_LOOKS, PAGE, paint)


def stamp_ring(f, cx, cy, r, colour, dot):
    box = (int(cx - r - 2), int(cy - r - 2), int(cx + r + 3), int(cy + r + 3))
    stamp(f, colour, lambda p: p.ring(cx, cy, r, 1.6), box)
    if dot:
        stamp(f, colour, lambda p: p.disc(cx, cy, r - 3.2), box)


def tick_box(f, x, y, look, state, size=14):
    """A check box drawn at (x, y); ticked in the checked state."""
    box_fill = WHITE if state != 3 else (242, 242, 240)
    edge = {0: (150, 154, 160), 1: ACCENT, 2: WHITE, 3: look.border}[state]
    round_box(f, (x, y, x + size, y + size), 3, box_fill, edge, 1.5 if state != 2 else 1)
    if state == 2:
        icons.tick(f, x + size / 2, y + size / 2 + 0.5, size * 0.62, ACCENT, 2.2)


def tick_box_tile(w, h, label):
    """Push-like toggle with a check box and its label (use / not used)."""
    def paint(f, look, state):
        face(f, look)
        if h >= 44:          # tall tile: box above, label below
            tick_box(f, (w - 14) // 2, 9, look, state)
            text(f, (w / 2, 36), label, fit_size(label, w - 12, 11, True), look.ink, bold=True)
        else:                # wide tile: box left of the label
            tw = text_width(label, 13, True)
            x0 = round((w - (14 + 8 + tw)) / 2)
            tick_box(f, x0, (h - 14) // 2, look, state)
            text(f, (x0 + 22, h / 2), label, 13, look.ink, bold=True, anchor="lm")
    return strip(w, h, LIGHT_LOOKS, PAGE, paint)


def text_tile(w, h, lines, size=13):
    def paint(f, look, state):
        face(f, look)
        text_lines(f, w / 2, h / 2, lines, size, look.ink, bold=True, anchor="mm",
                   leading=size + 4)
    return strip(w, h, LIGHT_LOOKS, PAGE, paint)


def mirror_tile(lines, mirrored):
    """106 × 50 video output tile: a sign letter (mirrored or not) and the label."""
    w, h = 106, 50

    def paint(f, look, state):
        face(f, look)
        icons.letter(f, 24, h / 2, "R", 22, icon_colour(look, state), mirrored)
        text_lines(f, 66, h / 2, lines, 12, look.ink, bold=True, anchor="mm", leading=16)
    return strip(w, h, LIGHT_LOOKS, PAGE, paint)


def fps_tile(rate):
    """62 × 55 frame-rate tile: the rate in large figures over 'fps'."""
    def paint(f, look, state):
        face(f, look)
        text(f, (31, 23), str(rate), 22, look.ink, bold=True)
        text(f, (31, 42), "fps", 11, icon_colour(look, state) if state != 0 else INK_SOFT,
             bold=True)
    return strip(62, 55, LIGHT_LOOKS, PAGE, paint)


def speed_tile(label, crossed):
    """56 × 50 speed display tile: a speedometer over the unit (or crossed out)."""
    def paint(f, look, state):
        face(f, look)
        colour = icon_colour(look, state)
        icons.gauge(f, 28, 22, 11, colour, 2.0)
        if crossed:
            icons.slash(f, 28, 17, 11, look.ink if state != 0 else (200, 60, 50), 2.2)
        text(f, (28, 40), label, fit_size(label, 44, 11, True), look.ink, bold=True)
    return strip(56, 50, LIGHT_LOOKS, PAGE, paint)


def pictogram_tile(w, h, draw_icon):
    """A tile carrying only a pictogram: draw_icon(frame, ink, accent)."""
    def paint(f, look, state):
        face(f, look)
        draw_icon(f, look.ink if state != 0 else (74, 79, 86), icon_colour(look, state))
    return strip(w, h, LIGHT_LOOKS, PAGE, paint)


VOLUME_LOOKS = (
    Look((212, 214, 218), (212, 214, 218), None, None),
    Look(ACCENT_SOFT, ACCENT, None, None),
    Look(ACCENT, ACCENT_DEEP, None, None),
    Look((232, 232, 230), (232, 232, 230), None, None),
)


def volume_segment(n):
    """Segment n (1 to 4) of a rising wedge 192 pixels long; segments touch left to right."""
    w, h = 48, 22

    def height_at(gx):
        return 6 + (h - 6) * gx / 192

    def paint(f, look, state):
        gx0, gx1 = 48 * (n - 1), 48 * n - 4
        pts = [(0, h), (0, h - height_at(gx0)), (gx1 - gx0, h - height_at(gx1)),
               (gx1 - gx0, h)]
        stamp(f, look.border, lambda p: p.polygon(pts))
        inner = [(1.3, h - 1.3), (1.3, h - height_at(gx0) + 1.6),
                 (gx1 - gx0 - 1.3, h - height_at(gx1) + 1.6), (gx1 - gx0 - 1.3, h - 1.3)]
        stamp(f, look.fill, lambda p: p.polygon(inner))
    return strip(w, h, VOLUME_LOOKS, PAGE, paint)


# --- window controls (dark) ------------------------------------------------------------

def vertical_tab(label):
    """38 × 142 page button in the side column, its label written top to bottom."""
    def paint(f, look, state):
        face(f, look, radius=4, inset=(0, 1, 0, 1))
        chars = [c for c in label if c != " "]
        step = 17
        top = 71 - step * (len(chars) - 1) / 2
        for i, c in enumerate(chars):
            text(f, (19, top + i * step), c, 14, look.ink, bold=True)
    return strip(38, 142, TAB_LOOKS, FRAME, paint)


def dark_button(w, h, draw_icon, label, surface, size=15):
    """Footer and message buttons: pictogram and label centred as one group."""
    icon_w = round(h * 0.45)
    gap = 8

    def paint(f, look, state):
        face(f, look)
        tw = text_width(label, size, True)
        x0 = (w - (icon_w + gap + tw)) / 2
        dy = 1 if state == 2 else 0
        draw_icon(f, x0 + icon_w / 2, h / 2 + dy, icon_w, look.mark)
        text(f, (x0 + icon_w + gap, h / 2 + dy), label, size, look.ink, bold=True,
             anchor="lm")
    return strip(w, h, DARK_LOOKS, surface, paint)


def close_button():
    """31 × 31 close cross for the header."""
    def paint(f, look, state):
        if state in (1, 2):
            round_box(f, (1, 1, 30, 30), 6, look.fill, look.border, 1.5)
        icons.cross(f, 15.5, 15.5, 10, look.ink, 2.2)
    return strip(31, 31, CLOSE_LOOKS, BAR, paint)


def draw_tick(f, cx, cy, size, colour):
    icons.tick(f, cx, cy, size, colour, 2.6)


def draw_cross(f, cx, cy, size, colour):
    icons.cross(f, cx, cy, size * 0.78, colour, 2.4)


def draw_reset(f, cx, cy, size, colour):
    icons.circular_arrows(f, cx, cy, size / 2 - 1.5, colour, 2.2)
