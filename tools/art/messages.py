"""440 × 222 pictures of the message dialogs and the world time dialog, and their buttons.

Each is a dark frame with rounded corners (magenta outside, cut from the window region), a
title strip, a light panel and the button places at the bottom right: (327, 184) for the
right button and (209, 184) for the left one, 108 × 34 each.
"""
import icons
import strips
from canvas import cut_outside, fill, first_frame, new, place, round_box, text, wrap
from palette import ACCENT, BAR, FRAME, INK, INK_SOFT, PANEL, WHITE

W, H = 440, 222
RIGHT_BUTTON = (327, 184)
LEFT_BUTTON = (209, 184)
PANEL_BOX = (10, 40, 430, 174)


def ok_button():
    return strips.dark_button(108, 34, strips.draw_tick, "확인", FRAME, size=14)


def apply_button():
    return strips.dark_button(108, 34, strips.draw_tick, "적용", FRAME, size=14)


def cancel_button():
    return strips.dark_button(108, 34, strips.draw_cross, "취소", FRAME, size=14)


def dialog_frame(title):
    img = new(W, H, FRAME)
    fill(img, BAR, (0, 0, W, 36))
    text(img, (20, 19), title, 15, ACCENT, bold=True, anchor="lm")
    round_box(img, PANEL_BOX, 6, PANEL)
    return img


def place_button(img, strip_img, at):
    place(img, first_frame(strip_img, 108), at)


def message_picture(title, heading, body):
    """Orange exclamation sign on the left, the heading and the wrapped body beside it."""
    img = dialog_frame(title)
    icons.exclamation(img, 56, 92, 24, ACCENT, WHITE)
    text_x, text_w = 100, PANEL_BOX[2] - 100 - 16
    lines = wrap(body, 13, text_w)
    block_h = 22 + 8 + 19 * len(lines)
    top = (PANEL_BOX[1] + PANEL_BOX[3]) / 2 - block_h / 2
    text(img, (text_x, top + 11), heading, 15, INK, bold=True, anchor="lm")
    for i, line in enumerate(lines):
        text(img, (text_x, top + 22 + 8 + 9.5 + 19 * i), line, 13, INK_SOFT, anchor="lm")
    place_button(img, ok_button(), RIGHT_BUTTON)
    cut_outside(img, 12)
    return img


def exit_picture():
    return message_picture(
        "ZENTARO",
        "설정값이 변경되었습니다.",
        "변경된 설정은 USB 케이블을 분리한 후 블랙박스에 전원을 다시 연결하면 "
        "적용됩니다.")


def notice_picture():
    return message_picture(
        "주의",
        "녹화영역별 메모리 설정을 변경합니다.",
        "메모리 카드의 녹화영역을 나누면 저장된 영상이 모두 삭제되며 복구할 수 "
        "없습니다. 설정을 변경하기 전에 필요한 영상을 PC나 개인 휴대기기에 복사해 "
        "두십시오.")


def no_card_picture():
    return message_picture(
        "알림",
        "블랙박스와 연결할 수 없습니다.",
        "블랙박스를 USB 케이블로 PC에 연결한 후 프로그램을 다시 실행해 주십시오.")


def unreadable_config_picture():
    return message_picture(
        "알림",
        "설정 파일을 읽을 수 없습니다.",
        "카드의 설정 파일(config.txt)이 있지만 읽을 수 없어 기본 설정값을 "
        "표시합니다. 적용하면 카드의 설정이 이 값으로 바뀝니다.")


def world_time_picture():
    """Face of the time zone dialog; the drop-down list lies at about (123, 110)."""
    img = dialog_frame("표준 시간대 설정")
    icons.globe(img, 58, 104, 30, (74, 79, 86), 2.2)
    round_box(img, (70, 116, 102, 148), 16, PANEL)
    icons.clock(img, 86, 132, 14, ACCENT, 2.4)
    text(img, (123, 93), "표준 시간대", 13, INK, bold=True, anchor="lm")
    place_button(img, apply_button(), LEFT_BUTTON)
    place_button(img, cancel_button(), RIGHT_BUTTON)
    cut_outside(img, 12)
    return img
