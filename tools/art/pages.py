"""Backgrounds of the main window and its three setting pages.

Pages are 470 × 565 and carry every label: orange section titles at the left edge, grey
separators between sections and dark labels under the controls. The positions are those
at which the page lays out its controls (page coordinates).
"""
import icons
import sliders
import strips
from canvas import (cut_outside, fill, first_frame, new, place, round_box, rule, stamp, text,
                    text_lines)
from palette import (ACCENT, BAR, BAR_INK, DRIVE_BLUE, EVENT_RED, FIELD, FRAME, GROOVE, INK,
                     INK_SOFT, PAGE, PANEL, SEPARATOR)

PAGE_W, PAGE_H = 470, 565
TITLE_X = 18


# --- page building blocks -------------------------------------------------------------

def section_title(img, y_centre, title):
    """Orange section title; a title may be given as several lines."""
    lines = title if isinstance(title, list) else [title]
    text_lines(img, TITLE_X, y_centre, lines, 14, ACCENT, bold=True, leading=18)


def separator(img, y):
    rule(img, SEPARATOR, (14, y, PAGE_W - 14, y + 1))


def labels_under(img, y, items, size=12):
    """Dark labels centred on x positions: items is [(x, text), ...]."""
    for x, s in items:
        text(img, (x, y), s, size, INK, bold=True)


def slider_labels(img, slider_left, slider_len, y, positions_and_texts, thumb_len=22):
    positions = [p for p, _ in positions_and_texts]
    xs = sliders.thumb_centres(slider_len, thumb_len, positions)
    labels_under(img, y, [(slider_left + x, s) for x, (_, s) in zip(xs, positions_and_texts)])


def new_page():
    return new(PAGE_W, PAGE_H, PAGE)


# --- the three pages ------------------------------------------------------------------

def page_basic():
    """Page 1: resolution, impact and motion sensitivities, parking mode, night, speaker."""
    img = new_page()
    five = [(0, "둔감"), (50, "보통"), (100, "민감")]
    section_title(img, 58, "녹화모드")
    separator(img, 117)
    section_title(img, 156, "주행시 충격 감도")
    slider_labels(img, 200, 182, 166, five)
    separator(img, 205)
    section_title(img, 235, "주차모드 진입")
    separator(img, 266)
    section_title(img, 296, "주차시 충격 감도")
    slider_labels(img, 200, 182, 306, five)
    separator(img, 319)
    section_title(img, 350, "주차시 동작 감지 감도")
    slider_labels(img, 200, 182, 360, [(0, "둔감"), (100, "민감")])
    separator(img, 400)
    section_title(img, 445, "야간 녹화영상 밝기")
    slider_labels(img, 200, 182, 455, [(0, "기본값"), (50, "보통"), (100, "밝게")])
    separator(img, 484)
    section_title(img, 526, "스피커 음량")
    volume_wedge(img, 196, 506)
    labels_under(img, 540, [(196 + 22 + 48 * i, str(i + 1)) for i in range(4)], 11)
    return img


def volume_wedge(img, x, y):
    """Faint outline of the volume wedge, seen when the segments are hidden."""
    pts = [(x, y + 22), (x, y + 16), (x + 188, y), (x + 188, y + 22)]
    inner = [(x + 1.5, y + 20.5), (x + 1.5, y + 17.3), (x + 186.5, y + 2.2),
             (x + 186.5, y + 20.5)]
    stamp(img, GROOVE, lambda p: p.polygon(pts), (x - 1, y - 1, x + 190, y + 23))
    stamp(img, PAGE, lambda p: p.polygon(inner), (x - 1, y - 1, x + 190, y + 23))


def page_advanced():
    """Page 2: quality, sharpness, frame rates, voice recording, speed display."""
    img = new_page()
    section_title(img, 52, "녹화영상 화질")
    slider_labels(img, 200, 222, 62, [(0, "초고화질"), (50, "고화질"), (100, "보통화질")])
    separator(img, 92)
    section_title(img, 138, "녹화영상 선명도")
    slider_labels(img, 200, 222, 148, [(0, "부드럽게"), (50, "중간"), (100, "선명하게")])
    separator(img, 180)
    fps = ["30 프레임", "24 프레임", "15 프레임", "5 프레임"]
    tile_centres = [204, 276, 348, 420]
    section_title(img, 258, "주행 녹화 프레임")
    labels_under(img, 290, list(zip(tile_centres, fps)), 11)
    separator(img, 304)
    section_title(img, 346, ["주차/동작 감지", "녹화 프레임"])
    labels_under(img, 378, list(zip(tile_centres, fps)), 11)
    separator(img, 400)
    section_title(img, 441, "음성녹음")
    separator(img, 480)
    section_title(img, 526, "차량속도 (GPS 옵션)")
    return img


def page_user():
    """Page 3: mounting, mirroring, video standard, memory split and the clock."""
    img = new_page()
    section_title(img, 50, "장착위치")
    labels_under(img, 82, [(204, "자동"), (312, "유리"), (420, "대시보드")])
    separator(img, 96)
    section_title(img, 130, "영상출력 좌/우 반전")
    separator(img, 170)
    section_title(img, 203, "영상출력방식")
    separator(img, 250)
    section_title(img, 302, "녹화영역별 메모리 할당")
    territory_panel(img)
    separator(img, 462)
    section_title(img, 522, "시간설정")
    round_box(img, (188, 505, 406, 539), 5, PANEL, (198, 200, 204), 1)
    return img


def territory_panel(img):
    """Legends over the split bar's place (76..399, 379..391) and the 0–100 % scale."""
    round_box(img, (16, 334, 454, 434), 6, PANEL, SEPARATOR, 1)
    bar_l, bar_r, bar_t = 76, 399, 379
    stamp(img, DRIVE_BLUE, lambda p: p.rect(bar_l, 352, bar_l + 10, 362, 2))
    text(img, (bar_l + 15, 357), "(주행 녹화영역)", 12, INK, bold=True, anchor="lm")
    stamp(img, EVENT_RED, lambda p: p.rect(bar_r - 10, 352, bar_r, 362, 2))
    text(img, (bar_r - 15, 357), "(충격/주차/동작 녹화영역)", 12, INK, bold=True, anchor="rm")
    fill(img, GROOVE, (bar_l, bar_t, bar_r, bar_t + 12))
    # the split bar's thumb is 20 pixels wide once laid out
    for pct, x in zip(range(0, 101, 20), sliders.thumb_centres(bar_r - bar_l, 20,
                                                              range(0, 101, 20))):
        rule(img, INK_SOFT, (bar_l + x, 394, bar_l + x + 1, 399))
        text(img, (bar_l + x + 0.5, 411), f"{pct}%", 11, INK_SOFT, bold=True)


# --- main window ----------------------------------------------------------------------

def main_window():
    """520 × 680 window: dark header and footer, light page area, tab column at the right.

    Outside its rounded outline the picture is magenta, which the layered window keys out.
    """
    img = new(520, 680, FRAME)
    fill(img, BAR, (0, 0, 520, 50))
    rule(img, (52, 56, 62), (0, 50, 520, 51))
    fill(img, BAR, (0, 628, 520, 680))
    rule(img, (52, 56, 62), (0, 627, 520, 628))

    icons.dash_camera(img, 27, 25, 26, (150, 156, 164), ACCENT)
    text(img, (48, 24), "모델명", 13, BAR_INK, bold=True, anchor="lm")
    round_box(img, (111, 13, 283, 35), 4, FIELD)
    text(img, (369, 24), "펌웨어버전", 13, BAR_INK, bold=True, anchor="rm")
    round_box(img, (376, 13, 467, 35), 4, FIELD)
    place(img, first_frame(strips.close_button(), 31), (484, 8))

    fill(img, PAGE, (6, 57, 476, 622))
    resize_mark(img, 476, 622)
    for i, label in enumerate(("기본설정", "고급설정", "사용자설정")):
        place(img, first_frame(strips.vertical_tab(label), 38), (476, 57 + 142 * i))

    place(img, first_frame(reset_button(), 165), (5, 637))
    place(img, first_frame(apply_button(), 165), (350, 637))
    cut_outside(img, 10)
    return img


def resize_mark(img, right, bottom):
    """Three short diagonals in the page area's lower right corner."""
    def paint(p):
        for d in (4, 8, 12):
            p.line([(right - 3 - d, bottom - 3), (right - 3, bottom - 3 - d)], 1.2)
    stamp(img, (190, 192, 196), paint, (right - 18, bottom - 18, right, bottom))


def reset_button():
    return strips.dark_button(165, 38, strips.draw_reset, "설정 초기화", BAR)


def apply_button():
    return strips.dark_button(165, 38, strips.draw_tick, "적 용", BAR)
