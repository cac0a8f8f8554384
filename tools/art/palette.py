"""Colours and per-state looks shared by every picture."""
from collections import namedtuple

MAGENTA = (255, 0, 255)          # colour key: see-through wherever the skin draws
WHITE = (255, 255, 255)

ACCENT = (255, 122, 0)           # same orange as the header texts
ACCENT_DEEP = (222, 98, 0)
ACCENT_SOFT = (255, 243, 232)

FRAME = (27, 29, 33)             # window frame, side column
BAR = (38, 41, 46)               # header and footer bars
FIELD = (20, 22, 25)             # sunken fields in the header
BAR_INK = (170, 175, 182)        # labels on the dark bars

PAGE = (245, 245, 243)
PANEL = (255, 255, 255)
SEPARATOR = (220, 220, 216)
INK = (50, 55, 60)               # dark labels; matches the clock text colour
INK_SOFT = (105, 110, 117)
GROOVE = (206, 207, 210)
STOP_DOT = (160, 163, 168)

DRIVE_BLUE = (38, 118, 214)
EVENT_RED = (214, 58, 48)

# One look per state, indexed normal, hover, pressed-or-checked, disabled.
Look = namedtuple("Look", "fill border ink mark")

LIGHT_LOOKS = (
    Look(PANEL, (198, 200, 204), INK, INK_SOFT),
    Look(ACCENT_SOFT, ACCENT, INK, ACCENT),
    Look(ACCENT, ACCENT_DEEP, WHITE, WHITE),
    Look((233, 233, 231), (215, 215, 212), (170, 170, 170), (190, 190, 190)),
)

DARK_LOOKS = (
    Look((56, 60, 66), (80, 85, 92), (232, 233, 235), ACCENT),
    Look((70, 75, 82), ACCENT, WHITE, ACCENT),
    Look(ACCENT, ACCENT_DEEP, WHITE, WHITE),
    Look((46, 48, 52), (58, 60, 64), (110, 112, 116), (110, 112, 116)),
)

# The page buttons sit in the dark side column; only the checked one is orange.
TAB_LOOKS = (
    Look((46, 49, 55), (62, 66, 72), (186, 190, 196), (186, 190, 196)),
    Look((60, 64, 71), ACCENT, WHITE, ACCENT),
    Look(ACCENT, ACCENT_DEEP, WHITE, WHITE),
    Look((38, 40, 44), (48, 50, 54), (96, 98, 102), (96, 98, 102)),
)

# Header close button: no box at rest, so the cross floats on the bar.
CLOSE_LOOKS = (
    Look(BAR, BAR, (190, 194, 200), None),
    Look((62, 66, 73), ACCENT, WHITE, None),
    Look(ACCENT, ACCENT_DEEP, WHITE, None),
    Look(BAR, BAR, (88, 90, 95), None),
)

# Slider thumbs: white knob, orange ring on hover, orange when held.
THUMB_LOOKS = (
    Look(WHITE, (128, 132, 138), (128, 132, 138), ACCENT),
    Look(WHITE, ACCENT, ACCENT, ACCENT),
    Look(ACCENT, ACCENT_DEEP, WHITE, WHITE),
    Look((226, 226, 224), (186, 186, 184), (186, 186, 184), (200, 200, 198)),
)
