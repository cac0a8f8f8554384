"""Contact sheets for looking at the pictures: every strip enlarged, and mock-ups of the
window with each page and its controls laid out where the program puts them."""
from PIL import Image, ImageDraw

import sliders
from canvas import font

GREY = (128, 128, 128)

# Controls of each page: (picture id, left, top, state) in page coordinates.
PAGE_CONTROLS = {
    199: [(140, 184, 13, 2), (141, 184, 43, 1), (142, 184, 73, 0), (225, 402, 131, 0),
          (182, 187, 218, 2), (181, 274, 218, 0), (225, 402, 325, 0), (183, 196, 506, 2),
          (184, 244, 506, 2), (185, 292, 506, 1), (186, 340, 506, 0), (225, 402, 501, 3)],
    200: [(191, 173, 224, 2), (192, 245, 224, 1), (193, 317, 224, 0), (194, 389, 224, 3),
          (191, 173, 312, 0), (192, 245, 312, 0), (193, 317, 312, 2), (194, 389, 312, 0),
          (188, 187, 424, 2), (187, 295, 424, 0), (195, 176, 501, 2), (196, 284, 501, 1),
          (197, 392, 501, 0)],
    201: [(209, 176, 20, 2), (210, 284, 20, 1), (211, 392, 20, 0), (212, 187, 105, 2),
          (213, 295, 105, 0), (216, 187, 186, 0), (217, 295, 186, 2), (214, 187, 285, 0),
          (215, 295, 285, 2), (208, 144, 505, 0), (207, 412, 505, 1)],
}
# Sliders: (track id, left, top, length, position, thumb state)
PAGE_SLIDERS = {
    199: [(254, 200, 142, 182, 50, 0), (254, 200, 282, 182, 25, 1), (255, 200, 336, 182, 66, 2),
          (254, 200, 431, 182, 75, 3)],
    200: [(253, 200, 38, 222, 50, 0), (252, 200, 124, 222, 75, 1)],
    201: [],
}


def frame(img, frames, state):
    w = img.width // frames
    return img.crop((state * w, 0, state * w + w, img.height))


def nine_grid(img, w, h):
    """The slider's nine-grid, enough for the track pictures (height unchanged)."""
    bw = img.width
    c = bw // 3
    out = Image.new("RGB", (w, img.height))
    out.paste(img.crop((0, 0, c, img.height)), (0, 0))
    mid = img.crop((c, 0, bw - c, img.height)).resize((w - 2 * c, img.height), Image.NEAREST)
    out.paste(mid, (c, 0))
    out.paste(img.crop((bw - c, 0, bw, img.height)), (w - c, 0))
    return out


def split_thumb_20(img):
    f = frame(img, 4, 0)
    out = Image.new("RGB", (20, 12))
    out.paste(f.crop((0, 0, 8, 12)), (0, 0))
    out.paste(f.crop((26, 0, 38, 12)), (8, 0))
    return out


def mockup(by_id, page_id, tab):
    win = by_id[198][0].copy()
    page = by_id[page_id][0].copy()
    for pid, x, y, state in PAGE_CONTROLS[page_id]:
        img, frames = by_id[pid]
        page.paste(frame(img, frames, state), (x, y))
    for tid, x, y, length, pos, state in PAGE_SLIDERS[page_id]:
        page.paste(nine_grid(by_id[tid][0], length, 12), (x, y))
        centre = sliders.thumb_centres(length, 22, [pos])[0]
        page.paste(frame(by_id[175][0], 4, state), (x + centre - 11, y))
    if page_id == 201:
        bar_l, bar_w = 76, 323
        centre = sliders.thumb_centres(bar_w, 20, [63])[0]
        page.paste(nine_grid(by_id[206][0], centre, 12), (bar_l, 379))
        page.paste(nine_grid(by_id[241][0], bar_w - centre - 10, 12), (bar_l + centre + 10, 379))
        page.paste(split_thumb_20(by_id[249][0]), (bar_l + centre - 10, 379))
        ImageDraw.Draw(page).text((194, 522), "2026-12-14 오후 03 : 07 : 45",
                                  fill=(50, 55, 60), font=font(13, True), anchor="lm")
    win.paste(page, (6, 57))
    win.paste(frame(by_id[176 + tab][0], 4, 2), (476, 57 + 142 * tab))
    d = ImageDraw.Draw(win)
    d.text((117, 24), "ZENTARO R7", fill=(255, 122, 0), font=font(16, True), anchor="lm")
    d.text((379, 24), "1.0.3", fill=(255, 122, 0), font=font(16, True), anchor="lm")
    return win


def save(path, pictures, icon_images):
    by_id = {pid: (img, frames) for pid, img, frames, _ in pictures}
    tiles = [mockup(by_id, 199 + i, i) for i in range(3)]
    dialogs = [by_id[i][0] for i in (229, 231, 232, 223)]
    strips = [(pid, img) for pid, img, frames, _ in pictures if frames == 4 or img.width < 300]

    sheet_w = 3 * 540 + 20
    col_y = 700
    dialog_h = 2 * 232
    strips_top = col_y + dialog_h + 20
    # lay the enlarged strips out in columns, each as wide as its widest strip
    columns, column, height = [], [], 0
    for pid, img in strips:
        h = img.height * 2 + 22
        if column and height + h > 1400:
            columns.append(column)
            column, height = [], 0
        column.append((pid, img))
        height += h
    columns.append(column)
    col_widths = [max(img.width * 2 for _, img in c) + 20 for c in columns]
    sheet_w = max(sheet_w, 10 + sum(col_widths))
    sheet = Image.new("RGB", (sheet_w, strips_top + 1420), GREY)
    for i, t in enumerate(tiles):
        sheet.paste(t, (10 + i * 540, 10))
    for i, d in enumerate(dialogs):
        sheet.paste(d, (10 + (i % 2) * 460, col_y + (i // 2) * 232))
    for k, im in enumerate(icon_images):
        sheet.paste(im, (960 + k * 60, col_y), im)
    draw = ImageDraw.Draw(sheet)
    x = 10
    for column, width in zip(columns, col_widths):
        y = strips_top
        for pid, img in column:
            big = img.resize((img.width * 2, img.height * 2), Image.NEAREST)
            draw.text((x, y), str(pid), fill=(255, 255, 255), font=font(14, True))
            sheet.paste(big, (x, y + 18))
            y += big.height + 22
        x += width
    sheet.save(path)
