#!/usr/bin/env python3
"""Draws the firmware updater's icons (PNG) into icons/.

Run once; the images are kept in the tree. The drawing canvas is the one of
the main plug-in's icon script.
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHARED = os.path.join(HERE, '..', '..', 'zeltoscope', 'resources', 'make_icons.py')

# Only the canvas part of the shared script (it draws its own icons below it).
with open(SHARED) as f:
    source = f.read()
exec(source[:source.index('\ndef gif(')])  # noqa: S102 - our own script
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'icons')

RED, YELLOW, BLUE, WHITE, BLACK = hexcolor('d13438'), hexcolor('f2b600'), hexcolor('0078d7'), hexcolor('ffffff'), hexcolor('222222')
GREEN, GREY = hexcolor('2a9d3c'), hexcolor('555555')


def badge(size, colour, mark):
    c = Canvas(size, size)
    r = size / 2
    c.circle(r, r, r - 0.5, colour)
    mark(c, size)
    return c


def cross(c, s, colour=WHITE, w=None):
    w = w or s / 8
    c.line(s * 0.3, s * 0.3, s * 0.7, s * 0.7, w, colour)
    c.line(s * 0.7, s * 0.3, s * 0.3, s * 0.7, w, colour)


def info(c, s):
    c.circle(s / 2, s * 0.28, s / 14 + 0.6, WHITE)
    c.rect(int(s * 0.44), int(s * 0.42), int(s * 0.56) - 1, int(s * 0.78), WHITE)


def question(c, s):
    c.ring(s / 2, s * 0.38, s * 0.12, s * 0.2, WHITE, 180, 450)
    c.rect(int(s * 0.46), int(s * 0.52), int(s * 0.54), int(s * 0.64), WHITE)
    c.circle(s / 2, s * 0.76, s / 16 + 0.5, WHITE)


for s in (16, 24, 32):
    badge(s, RED, cross).png('error_icon_%dx%d_en.png' % (s, s))
    badge(s, BLUE, info).png('info_icon_%dx%d_en.png' % (s, s))
    badge(s, BLUE, question).png('help_icon_%dx%d_en.png' % (s, s))
    c = Canvas(s, s)
    c.polygon([(s / 2, 0.5), (s - 0.5, s - 1), (0.5, s - 1)], YELLOW)
    c.rect(int(s * 0.46), int(s * 0.35), int(s * 0.54), int(s * 0.68), BLACK)
    c.circle(s / 2, s * 0.8, s / 16 + 0.4, BLACK)
    c.png('warning_icon_%dx%d_en.png' % (s, s))

for s in (16, 24):
    c = Canvas(s, s)
    m = s / 8
    c.rect(int(m * 2), int(m * 2), int(s - m * 2) - 1, int(s - m * 2) - 1, GREY)
    for k in range(3):
        y = int(m * 2.5 + k * m * 1.3)
        c.rect(0, y, int(m * 2), y, GREY)
        c.rect(int(s - m * 2), y, s - 1, y, GREY)
    c.polygon([(s / 2, m * 2.6), (s * 0.72, s / 2), (s * 0.58, s / 2), (s * 0.58, s - m * 2.6), (s * 0.42, s - m * 2.6),
               (s * 0.42, s / 2), (s * 0.28, s / 2)], GREEN)
    c.png('firmware_updater_icon_%dx%d_en.png' % (s, s))


def refresh(w, h, colour):
    c = Canvas(w, h)
    r = min(w, h) / 2
    c.ring(w / 2, h / 2, r * 0.55, r * 0.95, colour, 30, 320)
    c.polygon([(w / 2 + r * 0.95, h / 2 - r * 0.2), (w / 2 + r * 0.35, h / 2 - r * 0.2), (w / 2 + r * 0.85, h / 2 - r)], colour)
    return c


refresh(16, 16, GREEN).png('refresh_green_icon_16x16_en.png')
refresh(14, 12, BLACK).png('refresh_black_icon_14x12_en.png')
c = Canvas(12, 8); c.line(1, 4, 4.5, 7, 2, GREEN); c.line(4.5, 7, 11, 1, 2, GREEN); c.png('update_ok_icon_12x8_en.png')
c = Canvas(12, 11); c.line(1.5, 1.5, 10.5, 9.5, 2.2, RED); c.line(10.5, 1.5, 1.5, 9.5, 2.2, RED); c.png('update_failed_icon_12x11_en.png')
c = Canvas(12, 3); c.rect(0, 0, 11, 2, GREY); c.png('update_skipped_icon_12x3_en.png')
c = Canvas(10, 7); c.polygon([(0, 0), (10, 0), (5, 7)], GREY); c.png('sort_icon_10x7_en.png')
