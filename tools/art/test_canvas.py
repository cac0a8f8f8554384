#!/usr/bin/env python3
"""How the canvas maps 100 % drawing onto a picture at another display scale."""
import os
import sys
import unittest

try:
    import PIL  # noqa: F401  (only probing for Pillow)
except ImportError:
    if os.path.exists("/usr/bin/python3") and sys.executable != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import canvas  # noqa: E402
from scaled_sets import SCALES  # noqa: E402
from strips import strip  # noqa: E402

INK, PAPER = (0, 0, 0), (255, 255, 255)


def column(img, x):
    return [img.getpixel((x, y)) for y in range(img.height)]


def runs_of(pixels, colour):
    runs, n = [], 0
    for p in pixels + [None]:
        if p == colour:
            n += 1
        elif n:
            runs.append(n)
            n = 0
    return runs


class AtEveryScale(unittest.TestCase):
    def tearDown(self):
        canvas.set_scale(100)

    def test_a_thin_rule_keeps_one_thickness_wherever_it_lies(self):
        for percent in SCALES:
            with self.subTest(percent=percent):
                canvas.set_scale(percent)
                img = canvas.new(20, 100, PAPER)
                for y in range(3, 97, 3):
                    canvas.rule(img, INK, (0, y, 20, y + 1))
                self.assertEqual(set(runs_of(column(img, 5), INK)), {canvas.scaled(1)})

    def test_a_rule_on_the_far_edge_stays_on_it(self):
        for percent in SCALES:
            with self.subTest(percent=percent):
                canvas.set_scale(percent)
                img = canvas.new(38, 12, PAPER)
                canvas.rule(img, INK, (0, 11, 38, 12))
                self.assertEqual(column(img, 5)[-canvas.scaled(1):], [INK] * canvas.scaled(1))
                self.assertEqual(column(img, 5)[-canvas.scaled(1) - 1], PAPER)

    def test_neighbouring_fills_meet_without_gap_or_overlap(self):
        for percent in SCALES:
            with self.subTest(percent=percent):
                canvas.set_scale(percent)
                img = canvas.new(10, 57, PAPER)
                colours = [(i, 0, 0) for i in range(1, 20)]
                for i, colour in enumerate(colours):
                    canvas.fill(img, colour, (0, 3 * i, 10, 3 * i + 3))
                self.assertNotIn(PAPER, column(img, 4))
                self.assertEqual(len(set(column(img, 4))), len(colours))

    def test_strip_frames_are_equal_and_each_drawn_edge_to_edge(self):
        def paint(frame, look, state):
            w, h = canvas.logical_size(frame)
            canvas.fill(frame, INK, (0, 0, w, h))
            canvas.fill(frame, look, (1, 1, w - 1, h - 1))

        looks = [(10, 0, 0), (20, 0, 0), (30, 0, 0), (40, 0, 0)]
        for percent in SCALES:
            with self.subTest(percent=percent):
                canvas.set_scale(percent)
                img = strip(31, 31, looks, PAPER, paint)
                frame = canvas.scaled(31)
                self.assertEqual((img.width, img.height), (4 * frame, frame))
                row = [img.getpixel((x, frame // 2)) for x in range(img.width)]
                for state in range(4):
                    self.assertEqual(row[state * frame], INK)
                    self.assertEqual(row[state * frame + frame - 1], INK)
                    self.assertEqual(row[state * frame + frame // 2], looks[state])


if __name__ == "__main__":
    unittest.main()
